/*
 * Gathers from the league database what the figure calculations need and passes it to them; no
 * averages are worked out here. Each public function reads the role, the home and away matchdays
 * and the number of matchdays played, then calls a calculation that works on the grade context and
 * the season list. The two functions returning FigureStagione also look up the opponent and copy
 * it into the result at the end.
 */
#include "engine/grades/BestElevenFigures.h"
#include "engine/grades/PlayerFigures.h"
#include "engine/grades/RegisterFigures.h"

#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"

#include <cstdlib>

// The player figures of the player card, the grades register and the best-eleven windows,
// with what the calculations need read from the open league: the role, the home and away
// matchdays, the played matchdays and the opponent.
namespace qvr {

namespace {
namespace THIS_FILE {

qint16 ruoloDi(LeagueDb &db, qint32 idGiocatore)
{
    // The record is both key and result: its ID must be set before the read, which fills in the
    // role.
    cGiocatoreA giocatore;
    giocatore.ID = idGiocatore;
    LeggiGiocatoreA(db, giocatore);
    return giocatore.Ruolo;
}

// The opponent of the player's Serie A team at the matchday.
void avversario(LeagueDb &db, qint32 idGiocatore, qint16 giornata, FigureStagione &f)
{
    // Player and matchday form the key and must be set before the read. The matchday is narrowed
    // to quint8, so it has to lie within 0 to 255.
    cGiocaIn giocaIn;
    giocaIn.IDGiocatore = idGiocatore;
    giocaIn.Giornata = quint8(giornata);
    LeggiGiocaIn(db, giocaIn);
    // Set before the early returns, so a player without a team or a team without an opponent keeps
    // "?". InCasa is 0 then as well as away, so only the name tells the two apart.
    f.Avversario = QStringLiteral("?");
    f.InCasa = 0;
    if (giocaIn.IDSquadra == 0)
        return;
    const qint32 risultato = GetAvversarioSerieA(db, giocaIn.IDSquadra, giornata);
    if (risultato == 0)
        return;
    cSquadraDiA squadra;
    // The sign carries the ground and the absolute value the team: -7 is team 7 met away, in lower
    // case with InCasa 0, while 7 is the same team met at home, in upper case with InCasa -1.
    squadra.ID = std::abs(risultato);
    LeggiSquadraDiA(db, squadra);
    if (risultato < 0) {
        f.Avversario = squadra.Nome.trimmed().toLower();
        f.InCasa = 0;
    } else {
        f.Avversario = squadra.Nome.trimmed().toUpper();
        f.InCasa = -1;
    }
}

} // namespace THIS_FILE
} // namespace

FigureRegistro CalcolaStatisticheRegistro(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                          const ListaStagione &stagione, qint16 codice,
                                          std::optional<qint16> ruolo, std::optional<qint16> giocate)
{
    // Role and played matchdays are read only when not passed. The played count does not depend on
    // the player, so a caller going through many players can read it once and pass it.
    if (!ruolo)
        ruolo = THIS_FILE::ruoloDi(db, idGiocatore);
    QList<qint16> casa, fuori, posizioni(1001, 0);
    ListaGiornateCasaFuoriGiocatore(db, idGiocatore, casa, fuori, posizioni);
    if (!giocate)
        giocate = ContaGiornateGiocate(db);
    return CalcolaStatisticheRegistro(contesto, stagione, codice, *ruolo, casa, fuori, *giocate);
}

FigureStagione CalcolaMedieStagione(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                    const ListaStagione &punteggi, qint16 giornata)
{
    // Kept apart because CalcolaFigureStagione returns a new object; its opponent fields are
    // overwritten below. The matchday passed in picks the opponent only and does not limit the
    // figures.
    FigureStagione opponente;
    THIS_FILE::avversario(db, idGiocatore, giornata, opponente);
    const qint16 ruolo = THIS_FILE::ruoloDi(db, idGiocatore);
    QList<qint16> casa, fuori;
    ListaGiornateCasaFuori(db, idGiocatore, casa, fuori);
    // The list is indexed by matchday from 1, with slot 0 left out: 39 entries cover matchdays 1
    // to 38.
    FigureStagione f = CalcolaFigureStagione(contesto, punteggi, ruolo, casa, fuori, ContaGiornateGiocate(db), 1,
                                             punteggi.size() - 1);
    f.Avversario = opponente.Avversario;
    f.InCasa = opponente.InCasa;
    return f;
}

FigureStagione CalcolaMedieIntervallo(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                      const ListaStagione &punteggi, qint16 giornata, qint16 primaGiornata,
                                      qint16 ultimaGiornata)
{
    FigureStagione opponente;
    THIS_FILE::avversario(db, idGiocatore, giornata, opponente);
    const qint16 ruolo = THIS_FILE::ruoloDi(db, idGiocatore);
    QList<qint16> casa, fuori;
    // The home and away lists, the played count and the calculation all take the same first and
    // last matchday; a different range in one of them would set grades against the wrong number of
    // matches.
    ListaGiornateCasaFuoriIntervallo(db, idGiocatore, casa, fuori, primaGiornata, ultimaGiornata);
    FigureStagione f =
        CalcolaFigureStagione(contesto, punteggi, ruolo, casa, fuori,
                              ContaGiornateGiocateIntervallo(db, primaGiornata, ultimaGiornata), primaGiornata,
                              ultimaGiornata);
    f.Avversario = opponente.Avversario;
    f.InCasa = opponente.InCasa;
    return f;
}

} // namespace qvr
