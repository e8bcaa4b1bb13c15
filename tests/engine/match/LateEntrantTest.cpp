/*
 * Checks what happens when a team joins a Grand Prix group after the season has started: the
 * matchdays it missed are scored from the starters of its first confirmed line-up. The test builds
 * a small league, marks two matchdays as played, enters the team on the third and calls
 * AssegnaPunteggioIniziale with that line-up. It then reads the earlier matches back from the
 * database and checks totals, copied starters and the message shown. Calls for the wrong matchday
 * or for a second time must do nothing.
 */
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matches.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/LineupTotal.h"
#include "engine/match/LateEntrant.h"
#include "tests/support/MatchdayLeague.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

TEST(PunteggioIniziale, ALateEntrantGetsItsMissedMatchdaysScored)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague(LegaPartite::lega(4));
    const LegaPartite lega = LegaPartite::riempi(db, {4, 3});
    const ContestoVoti contesto = ContestoDaLega(db, f.competizioni, false);

    // Matchdays 1 and 2 are played; team 1 enters a Grand Prix group on matchday 3.
    for (int g = 0; g < 2; ++g) {
        for (qint32 id : lega.incontri[g]) {
            cIncontro i;
            i.ID = id;
            LeggiIncontro(db, i);
            i.Giocato = true;
            ASSERT_TRUE(AggiornaIncontro(db, i));
        }
    }
    cGirone gp;
    gp.IDCompetizione = lega.competizione;
    gp.Nome = QStringLiteral("Gran Premio");
    ASSERT_TRUE(AggiungiGirone(db, gp));
    const qint32 squadra = lega.squadre[0];
    cIscritta iscritta;
    iscritta.IDSquadra = squadra;
    iscritta.IDGirone = gp.ID;
    iscritta.InPosizione = 1;
    iscritta.GiornataDiIscrizione = 3;
    ASSERT_TRUE(AggiungiIscritta(db, iscritta));
    QList<qint32> partite;
    for (qint16 g = 1; g <= 3; ++g) {
        // Declared inside the loop so that each match starts as a new record; AggiungiIncontro
        // fills in the ID that the next lines use.
        cIncontro i;
        i.IDTipo = 3;
        i.IDCasa = squadra;
        i.IDGirone = gp.ID;
        i.IDGiornata = lega.giornata;
        i.GiornataDiA = g;
        ASSERT_TRUE(AggiungiIncontro(db, i));
        AzzeraFormazione(db, i.ID, squadra, 0);
        partite << i.ID;
    }
    // The confirmed line-up of matchday 3: the team's head-to-head starters of that matchday.
    QList<RigaFormazione> righe;
    for (qint32 id : lega.incontri[2]) {
        QList<RigaFormazione> r;
        CaricaFormazione(db, id, squadra, 0, r);
        // Entry 0 of a loaded line-up is not a player, so a size of 1 or less means the team has
        // no rows in that match. This picks out the one match of the matchday it plays.
        if (r.size() > 1)
            righe = r;
    }
    ASSERT_GT(righe.size(), 1);

    // Not the matchday the team enters: nothing.
    EXPECT_FALSE(AssegnaPunteggioIniziale(db, contesto, righe, squadra, 2, partite[1]));

    ASSERT_TRUE(AssegnaPunteggioIniziale(db, contesto, righe, squadra, 3, partite[2]));
    double somma = 0;
    for (int g = 0; g < 2; ++g) {
        cIncontro i;
        i.ID = partite[g];
        LeggiIncontro(db, i);
        EXPECT_TRUE(i.Giocato);
        // The stored total must equal a fresh computation from the copied line-up, and the partial
        // equals it because nothing is added on top.
        EXPECT_DOUBLE_EQ(i.TotCasa, CalcolaTotaleFormazione(db, contesto, squadra, i.ID, 0));
        EXPECT_DOUBLE_EQ(i.ParzCasa, i.TotCasa);
        somma += i.TotCasa;
        QList<RigaFormazione> copiata;
        CaricaFormazione(db, i.ID, squadra, 0, copiata);
        int titolari = 0;
        for (int k = 1; k < copiata.size(); ++k) {
            // Position 0 marks a starter and positive positions the bench. The loop starts at 1 to
            // pass over the entry that is not a player.
            titolari += copiata[k].Pos == 0;
            EXPECT_LE(copiata[k].Pos, 0);   // no bench copied
        }
        EXPECT_EQ(titolari, 11);
    }
    // Two matchdays were scored but one message is expected. The assertion stops the test here if
    // there is none, before boxes()[0] is read.
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("La squadra Fanta 01 è entrata a campionato iniziato: "
                                                               "in base alla formazione titolare indicata, acquista "
                                                               "come punteggio iniziale il valore ")));
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Information);
    // Rules out that the totals above agreed only because they were all zero.
    EXPECT_GT(somma, 0);

    // A second confirmation changes nothing and says nothing.
    EXPECT_FALSE(AssegnaPunteggioIniziale(db, contesto, righe, squadra, 3, partite[2]));
    EXPECT_EQ(f.ui.boxes().size(), 1);
}
