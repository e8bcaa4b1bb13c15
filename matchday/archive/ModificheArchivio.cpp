/*
 * Applies the archive editor's changes to the open league database. The team functions only
 * compute values from what they are given, while the two that add and remove a player write
 * several kinds of record in a fixed order and stop at the first step that fails. No transaction
 * is opened or rolled back here, so undoing the steps already written is up to the caller.
 */
#include "matchday/archive/ModificheArchivio.h"

#include "common/TextHelpers.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"

namespace qvr {

QString NomeSquadraDaTesto(const QString &testo)
{
    return SostituisciVirgolette(testo.trimmed());
}

QString VerificaNomeSquadra(const QString &nome)
{
    if (eSquadraSpeciale(nome))
        return QStringLiteral("I nomi {SERIE MINORE}, {SERIE ESTERA} ed {ELIMINATA} sono riservati alle squadre "
                              "speciali e non possono essere usati per un'altra squadra.");
    // Counted after trimming, as the name is stored: 40 characters pass, 41 are refused.
    if (nome.trimmed().size() > kLunghezzaNomeSquadra)
        return QStringLiteral("Il nome della squadra non può superare i 40 caratteri.");
    return {};
}

cSquadraDiA NuovaSquadraDiA(const QString &nome, qint32 maglia, qint32 pantaloncino, qint32 calzettone)
{
    // Colours hold red in the lowest byte and blue in the third: 255 is pure red, 255 * 65536 =
    // 16711680 pure blue, all three bytes full white.
    constexpr qint32 rosso = 255, blu = 16711680, bianco = 16777215;
    cSquadraDiA s;
    s.Nome = nome;
    s.TipoMaglia = maglia;
    s.TipoPantaloncino = pantaloncino;
    s.TipoCalzettone = calzettone;
    s.ColoreMaglia1 = s.ColorePantaloncino1 = s.ColoreCalzettone1 = rosso;
    s.ColoreMaglia2 = s.ColorePantaloncino2 = s.ColoreCalzettone2 = blu;
    s.ColoreMaglia3 = bianco;
    s.Penalizzazione = 0;
    return s;
}

bool AggiungiGiocatoreConAppartenenze(LeagueDb &db, cGiocatoreA &g, qint32 idSquadra, int primaGiornata,
                                      qint32 idOrigine)
{
    try {
        if (!AggiungiGiocatoreA(db, g))
            return false;
        // Both grade records are found or added once, before the loop, and their IDs shared by all
        // the memberships.
        cPunteggio senzaVoto = punteggioSenzaVoto();
        const auto idSenzaVoto = TrovaOAggiungiPunteggio(db, senzaVoto);
        cPunteggio vuoto = punteggioVuoto();
        // Skipped when the first record failed, so the one test of idVuoto covers both.
        const auto idVuoto = idSenzaVoto ? TrovaOAggiungiPunteggio(db, vuoto) : std::nullopt;
        if (!idVuoto)
            return false;
        const int ultima = UltimaGiornataDiA(db);
        // With primaGiornata 5 and 38 matchdays, 1 to 4 go to idOrigine and 5 to 38 to idSquadra;
        // with primaGiornata 1 none goes to idOrigine.
        for (int m = 1; m <= ultima; ++m) {
            const bool prima = m < primaGiornata;
            if (!AggiungiGiocaIn(db, {g.ID, prima ? idOrigine : idSquadra, quint8(m), prima ? *idSenzaVoto : *idVuoto}))
                return false;
        }
        return true;
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("frmAddGioc"));
        return false;
    }
}

bool RimuoviGiocatore(LeagueDb &db, qint32 idGiocatore)
{
    cGiocatoreA g;
    g.ID = idGiocatore;
    // This step tells its failure by its result, the next one by a DaoError; after a false here
    // the second deletion is not tried.
    if (!EliminaGiocatoreA(db, g))
        return false;
    try {
        EliminaGiocatore(db, idGiocatore);
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        return false;
    }
    return true;
}

qint32 SquadraSpecialeScelta(int scelta, qint32 idSerieMinore, qint32 idSerieEstera, qint32 idEliminata)
{
    switch (scelta) {
    case 1: return idSerieMinore;
    case 2: return idSerieEstera;
    case 3: return idEliminata;
    default: return -1;
    }
}

} // namespace qvr
