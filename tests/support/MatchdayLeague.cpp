/*
 * Fills an open league with enough data to play matchdays: a season archive, one group, a roster
 * for each team, a calendar and a line-up for both sides of each match. A test opens the league
 * described by lega and then passes its database to riempi. The IDs created are returned in a
 * LegaPartite, where squadre and rose share the same index and incontri holds one list per
 * matchday.
 */
#include "tests/support/MatchdayLeague.h"

#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Matches.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "tests/support/SeasonArchive.h"

#include <gtest/gtest.h>

namespace qvr::test {

TestLeague LegaPartite::lega(int squadre)
{
    TestLeague l;
    // Clears the default team names, which would otherwise stay in front of the numbered ones.
    l.squadre.clear();
    for (int i = 1; i <= squadre; ++i)
        l.squadre << QStringLiteral("Fanta %1").arg(i, 2, 10, QLatin1Char('0'));
    l.competizioni = {QStringLiteral("Campionato")};
    return l;
}

namespace {

// Positions of the 25 bought players (3 P, 8 D, 8 C, 6 A): starters 0, bench 1 to 7, -1 out.
qint16 posizione(int ruolo, int k)
{
    // Indexed by role, with slot 0 unused: 1 + 4 + 4 + 2 makes eleven starters.
    static const int titolari[5] = {0, 1, 4, 4, 2};
    if (k < titolari[ruolo])
        return 0;
    if (ruolo == 1)
        return k == 1 ? 1 : -1;
    const int panchina = k - titolari[ruolo];
    if (panchina >= 2)
        return -1;
    // Two bench places for each role after the first: role 2 gets 2 and 3, role 3 gets 4 and 5,
    // role 4 gets 6 and 7. Place 1 belongs to the second player of role 1.
    return qint16(2 + (ruolo - 2) * 2 + panchina);
}

} // namespace

LegaPartite LegaPartite::riempi(LeagueDb &db, const OpzioniLegaPartite &opzioni)
{
    LegaPartite l;
    OpzioniStagioneArchivio archivio;
    archivio.giornate = opzioni.giornate;
    archivio.giornateGiocate = opzioni.giornate;
    const SeasonArchive stagione = SeasonArchive::riempi(db, archivio);

    db.IniziaTransazione();
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    EXPECT_FALSE(competizioni.isEmpty());
    l.competizione = competizioni.isEmpty() ? 0 : competizioni.first().ID;

    cGiornata giornata;
    giornata.Desc = QStringLiteral("Giornata");
    EXPECT_TRUE(AggiungiGiornata(db, giornata));
    l.giornata = giornata.ID;
    cGirone girone;
    girone.IDCompetizione = l.competizione;
    girone.Nome = QStringLiteral("Unico");
    EXPECT_TRUE(AggiungiGirone(db, girone));
    l.girone = girone.ID;

    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    static const int perRuolo[5] = {0, 3, 8, 8, 6};
    // The archive holds more players per role than a team buys, so primo advances by these counts
    // and not by perRuolo. From a team's first player, role 2 takes offsets 3 to 10, role 3 takes
    // 12 to 19 and role 4 takes 21 to 26.
    static const int inArchivio[5] = {0, 3, 9, 9, 9};
    for (int s = 0; s < squadre.size() && s < SeasonArchive::kSquadre; ++s) {
        if (squadre[s].ID == 0)
            continue;
        l.squadre << squadre[s].ID;
        QList<qint32> rosa;
        int primo = s * SeasonArchive::kGiocatoriPerSquadra;
        for (int ruolo = 1; ruolo <= 4; ++ruolo) {
            for (int k = 0; k < perRuolo[ruolo]; ++k) {
                cTesserato t;
                t.IDGiocatore = stagione.giocatori.value(primo + k);
                t.IDSquadra = squadre[s].ID;
                t.Ruolo = quint8(ruolo);
                t.AnnoDiContratto = 1;
                t.InizioInfortunio = -1;
                EXPECT_TRUE(AggiungiTesserato(db, t));
                rosa << t.IDGiocatore;
            }
            primo += inArchivio[ruolo];
        }
        l.rose << rosa;
    }

    // Circle method; the return half swaps home and away.
    const int n = int(l.squadre.size());
    for (int g = 1; g <= opzioni.giornate; ++g) {
        QList<qint32> giornataIncontri;
        // Needs an even number of teams, at least two, for a full calendar. Team 0 stays fixed
        // while the others rotate: with four teams the rounds are 0-3 1-2, then 0-1 2-3, then 0-2
        // 3-1. Matchday 4 repeats the first round swapped, 3-0 2-1, and matchday 7 starts again
        // unswapped.
        const int turno = (g - 1) % (n - 1);
        for (int k = 0; k < n / 2; ++k) {
            int a = k == 0 ? 0 : 1 + (turno + k - 1) % (n - 1);
            int b = 1 + (turno + n - 2 - k) % (n - 1);
            if (((g - 1) / (n - 1)) % 2 == 1)
                std::swap(a, b);
            cIncontro i;
            i.IDTipo = 1;
            i.IDCasa = l.squadre[a];
            i.IDFuori = l.squadre[b];
            i.IDGirone = l.girone;
            // All matches share the single Giornata record; GiornataDiA is what tells the
            // matchdays apart.
            i.IDGiornata = l.giornata;
            i.GiornataDiA = qint16(g);
            EXPECT_TRUE(AggiungiIncontro(db, i));
            giornataIncontri << i.ID;
            for (int lato : {a, b}) {
                // Must come before the loop, which expects LeggiFormazione to find a row for each
                // player it places.
                AzzeraFormazione(db, i.ID, l.squadre[lato], 0);
                int indice = 0;
                qint16 rigore = 0;
                for (int ruolo = 1; ruolo <= 4; ++ruolo) {
                    // indice advances even when a player is left out, so it stays in step with the
                    // roster.
                    for (int k = 0; k < perRuolo[ruolo]; ++k, ++indice) {
                        const qint16 pos = posizione(ruolo, k);
                        if (pos == -1)
                            continue;
                        cFormazione riga;
                        riga.IDGIoc = l.rose[lato][indice];
                        riga.IDIncontro = i.ID;
                        riga.IDSquadra = l.squadre[lato];
                        EXPECT_TRUE(LeggiFormazione(db, riga));
                        riga.pos = pos;
                        // Starters are numbered 1 to 11 in roster order, so role 1 has 1, role 2
                        // has 2 to 5, role 3 has 6 to 9 and role 4 has 10 and 11. Bench players
                        // keep 0.
                        riga.Rig = pos == 0 ? quint8(++rigore) : 0;
                        EXPECT_TRUE(AggiornaFormazione(db, riga));
                    }
                }
            }
        }
        l.incontri << giornataIncontri;
    }
    // The expectations above do not stop the function, so the transaction is confirmed even after
    // one has failed.
    db.ConfermaTransazione();
    return l;
}

} // namespace qvr::test
