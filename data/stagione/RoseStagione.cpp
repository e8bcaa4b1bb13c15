/*
 * Gives the fantasy teams of a league their players and line-ups, working from an archive that
 * already holds players. CompraRose deals the players out role by role, charges each purchase to
 * the team's ledger and returns the rosters as parallel lists. SchieraFormazioni takes those lists
 * and writes a line-up for each side of the league's matches, which IncontriLega loads. Each of
 * the two writing functions runs in its own transaction, and the purchases must come first because
 * the line-ups draw on their rosters.
 */
#include "data/stagione/RoseStagione.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/Ledger.h"
#include "db/teams/LineupRows.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/Rosters.h"
#include "platform/dao/Dao.h"

namespace qvr::stagione {

namespace {

// The eleven and the bench by role, from the team's players of that role in rotation.
constexpr int kTitolariPerRuolo[] = {1, 4, 4, 2};
// Both tables are indexed by role minus 1. They add up to 11 starters and 7 on the bench.
constexpr int kPanchinaPerRuolo[] = {1, 2, 2, 2};

struct Giocatore
{
    qint32 id = 0;
    int ruolo = 0;
    QString nome;
    int costo = 1;
};

// The order by Serie A team matters to CompraRose, which relies on it to spread its picks. Costs
// are raised to at least 1.
QList<Giocatore> giocatoriDelRuolo(LeagueDb &db, int ruolo)
{
    // The players with a Serie A team at the archive's latest matchday, team by team.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT GiocatoreA.ID, GiocatoreA.Nome, GiocatoreA.CostoDudud FROM GiocatoreA INNER JOIN "
                       "GiocaIn ON GiocaIn.IDGiocatore = GiocatoreA.ID WHERE GiocatoreA.Ruolo=%1 AND GiocaIn.Giornata="
                       "(SELECT Max(Giornata) FROM GiornataDiA) ORDER BY GiocaIn.IDSquadra, GiocatoreA.ID;")
            .arg(ruolo),
        dao::dbOpenForwardOnly);
    QList<Giocatore> giocatori;
    for (; !rs.Eof(); rs.MoveNext())
        giocatori.append({rs[0].Value().toInt(), ruolo, rs[1].Value().toString(), qMax(1, rs[2].Value().toInt())});
    rs.Close();
    return giocatori;
}

} // namespace

QList<cIncontro> IncontriLega(LeagueDb &db, const Verifica &verifica)
{
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Incontro ORDER BY ID;"), dao::dbOpenForwardOnly);
    // The IDs are collected and the recordset closed before the matches are loaded one by one, so
    // no match is read while the cursor is open.
    QList<cIncontro> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        cIncontro m;
        m.ID = rs[0].Value().toInt();
        lista << m;
    }
    rs.Close();
    for (cIncontro &m : lista)
        verifica(LeggiIncontro(db, m), "match");
    return lista;
}

RoseStagione CompraRose(LeagueDb &db, const OpzioniRose &opzioni, const Verifica &verifica)
{
    RoseStagione s;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        s.squadre << rs[0].Value().toInt();
    rs.Close();
    const int numero = int(s.squadre.size());
    // Index k means the same team in squadre, rose, ruoli and creditiRimasti.
    s.rose.resize(numero);
    s.ruoli.resize(numero);
    int posti = 0;
    for (int n : opzioni.perRuolo)
        posti += n;
    QList<int> creditiRimasti(numero, opzioni.crediti);

    db.IniziaTransazione();
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        const QList<Giocatore> disponibili = giocatoriDelRuolo(db, ruolo);
        // When the role has too few players, all are used and some rosters end up one or more
        // short. Without teams this is 0, so the modulo below is never reached.
        const int servono = std::min(int(disponibili.size()), opzioni.perRuolo[size_t(ruolo - 1)] * numero);
        // Player i of those taken goes to team i modulo the number of teams: each roster mixes
        // several Serie A teams.
        for (int i = 0; i < servono; ++i) {
            const int k = i % numero;
            // With distribuisci the picks are spaced over the whole list: 40 out of 180 take
            // positions 0, 4, 9, 13 and so on up to 175. Since servono never exceeds the list's
            // size, no player is picked twice. Otherwise the first ones are taken.
            const Giocatore &g = disponibili[opzioni.distribuisci ? i * int(disponibili.size()) / servono : i];
            int prezzo = g.costo;
            if (opzioni.crediti > 0) {
                // Keeps one credit for every place still empty after this one. With 30 credits and
                // 25 places, the first player may cost at most 30 - 24 = 6. The price never drops
                // below 1, and a budget of 0 turns the limit off.
                const int daRiempire = posti - int(s.rose[k].size()) - 1;
                prezzo = std::max(1, std::min(prezzo, creditiRimasti[k] - daRiempire));
                creditiRimasti[k] -= prezzo;
            }
            cTesserato t;
            t.IDGiocatore = g.id;
            t.IDSquadra = s.squadre[k];
            t.Ruolo = quint8(ruolo);
            t.AnnoDiContratto = 1;
            t.InizioInfortunio = -1;
            t.CostoAcq = prezzo;
            // The break leaves only the loop of this role; the next roles are still bought and the
            // transaction is confirmed.
            if (!verifica(AggiungiTesserato(db, t), "registration"))
                break;
            cEntryInBilancio voce;
            voce.IDSquadra = s.squadre[k];
            // The number is read again for each entry, as it must follow the one stored just
            // before for the same team.
            voce.Progressivo = UltimoProgressivoBilancio(db, s.squadre[k]) + 1;
            voce.Descrizione = QStringLiteral("Acquisto di ") + LetteraRuolo(ruolo) + QStringLiteral(": ")
                + g.nome.trimmed() + QStringLiteral(" al Calciomercato");
            voce.Crediti = -prezzo;
            voce.IDTesserato = t.ID;
            verifica(AggiungiEntryInBilancio(db, voce), "ledger entry");
            // rose and ruoli must grow together, because SchieraFormazioni reads a player's role
            // at the player's own position.
            s.rose[k] << g.id;
            s.ruoli[k] << ruolo;
        }
    }
    ChiudiCalciomercato(db);
    db.ConfermaTransazione();
    return s;
}

// Returns the number of line-ups, not of rows: a match with both sides in the league's rosters
// counts 2. A finoAGiornata of 0 or less sets no limit.
int SchieraFormazioni(LeagueDb &db, const RoseStagione &s, qint16 finoAGiornata, const Verifica &verifica)
{
    db.IniziaTransazione();
    int scritte = 0;
    for (const cIncontro &m : IncontriLega(db, verifica)) {
        if (finoAGiornata > 0 && m.GiornataDiA > finoAGiornata)
            continue;
        for (const auto &[squadra, lega] : {std::pair{m.IDCasa, m.IDLegaCasa}, std::pair{m.IDFuori, m.IDLegaFuori}}) {
            const int k = int(s.squadre.indexOf(squadra));
            // Skips a side with a nonzero league ID and a side that is not among the teams of s.
            if (lega != 0 || k < 0)
                continue;
            cFormazione riga;
            riga.IDIncontro = m.ID;
            riga.IDSquadra = squadra;
            int panchina = 0;
            for (int ruolo = 1; ruolo <= 4; ++ruolo) {
                QList<qint32> delRuolo;
                for (int i = 0; i < s.rose[k].size(); ++i)
                    if (s.ruoli[k][i] == ruolo)
                        delRuolo << s.rose[k][i];
                // The eleven rotates with the Serie A matchday.
                for (int j = 0; j < delRuolo.size(); ++j) {
                    // With 8 defenders on matchday 10 the count starts at position 2: positions 2
                    // to 5 start, 6 and 7 go to the bench, 0 and 1 are left out. A role without
                    // players never enters the loop, so there is no division by zero.
                    const int posto = (j + m.GiornataDiA) % int(delRuolo.size());
                    riga.IDGIoc = delRuolo[posto];
                    riga.Rig = 0;
                    if (j < kTitolariPerRuolo[ruolo - 1]) {
                        riga.pos = 0;
                        // Only the first midfielder and the first forward get a nonzero value, 1
                        // and 2 in that order.
                        riga.Rig = quint8(ruolo >= 3 && j == 0 ? ruolo - 2 : 0);
                    } else if (j < kTitolariPerRuolo[ruolo - 1] + kPanchinaPerRuolo[ruolo - 1]) {
                        // The bench is numbered across the roles, not within each: with full
                        // rosters the goalkeeper is 1, the defenders 2 and 3, the midfielders 4
                        // and 5, the forwards 6 and 7.
                        riga.pos = qint16(++panchina);
                    } else {
                        // Players beyond the bench still get a row, marked -1, so the whole roster
                        // is written for each match.
                        riga.pos = -1;
                    }
                    verifica(AggiungiFormazione(db, riga), "line-up row");
                }
            }
            ++scritte;
        }
    }
    db.ConfermaTransazione();
    return scritte;
}

} // namespace qvr::stagione
