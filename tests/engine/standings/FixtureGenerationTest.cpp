/*
 * Runs the fixture generator against a league held in memory and checks the matches, pass entries
 * and roll of honour it leaves there. A typical test enters teams and match templates, generates,
 * plays a source group and generates again, because a pass can fill a position only once its
 * source has ended. The generator works on stored state, so repeated runs on the same league also
 * show what it keeps, adds or deletes. Groups it cannot complete, and cycles of passes, are read
 * from the returned result.
 */
#include "LegaInMemoria.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/GenerazioneIncontri.h"

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// One league with the standings and the generator built on it. Members are initialised in
// declaration order, so lega must stay first and classifiche must come before generazione, which
// takes both.
struct Generazione
{
    LegaInMemoria lega;
    Classifiche classifiche{lega};
    GenerazioneIncontri generazione{lega, classifiche};
    EsitoGenerazioneIncontri esegui() { return generazione.GeneraIncontri(); }
};

// A championship of four entered teams, a double round robin.
void campionato(LegaInMemoria &l, qint32 c = 1, qint32 g = 10, qint32 base = 0)
{
    // The entered teams are base + 1 to base + 4, at positions 1 to 4, so team number and position
    // agree when base is 0.
    l.competizione(c, QStringLiteral("Campionato"));
    l.girone(g, c);
    l.andataRitornoQuattro(g);
    for (qint16 pos = 1; pos <= 4; ++pos)
        l.iscrivi(g, base + pos, 0, 0, pos);
}

TEST(FixtureGenerationTest, ChampionshipGetsItsMatchesAndKeepsThemOnTheNextRun)
{
    Generazione t;
    campionato(t.lega);
    const EsitoGenerazioneIncontri esito = t.esegui();
    EXPECT_TRUE(esito.GironiIncompleti.isEmpty());
    const auto incontri = t.lega.incontriDi(10);
    // Four teams make six pairings, each played home and away: 12 matches.
    ASSERT_EQ(incontri.size(), 12);
    for (const cIncontro &m : incontri) {
        EXPECT_GT(m.GiornataDiA, 0);
        EXPECT_NE(m.IDCasa, 0);
        EXPECT_NE(m.IDFuori, 0);
        EXPECT_FALSE(m.Giocato);
    }
    // A played match keeps its identity and scores; a stray stored match is deleted.
    t.lega.incontri[0].Giocato = true;
    t.lega.incontri[0].GolCasa = 3;
    const qint32 id = t.lega.incontri[0].ID;
    t.lega.gioca(10, 3, 1, 5, 5, 2);
    t.esegui();
    // Still 12, so the stray match is gone and none of the regular ones was added twice.
    ASSERT_EQ(t.lega.incontriDi(10).size(), 12);
    EXPECT_EQ(t.lega.incontri[0].ID, id);
    EXPECT_EQ(t.lega.incontri[0].GolCasa, 3);
    EXPECT_TRUE(t.lega.incontri[0].Giocato);
}

TEST(FixtureGenerationTest, GroupWithoutEntriesGetsMatchesWithoutTeamsAndRestsArePlayed)
{
    Generazione t;
    t.lega.competizione(1, QStringLiteral("GP"));
    t.lega.girone(10, 1);
    t.lega.modello(10, 1, 1, 1, 0, 2);
    t.lega.modello(10, 2, 40, 1, 2); // beyond the archive's last matchday
    t.esegui();
    const auto incontri = t.lega.incontriDi(10);
    // Only the template within the archive's matchdays gives a match. Its second position is 0, a
    // rest, so it is stored as played at once; its home team is 0 because nobody is entered at
    // position 1.
    ASSERT_EQ(incontri.size(), 1);
    EXPECT_EQ(incontri[0].IDCasa, 0);
    EXPECT_TRUE(incontri[0].Giocato);
}

// A cup: the first two of group A meet in the final group F through passes.
TEST(FixtureGenerationTest, CupPassesFillTheFinalOnceTheSourceHasEnded)
{
    Generazione t;
    campionato(t.lega, 1, 10);
    t.lega.girone(20, 1);
    t.lega.modello(20, 7, 7, 1, 2, 7);
    t.lega.passaGirone.append(cPassaGirone{10, 20, 1, 1, 0, 0, 2.0});
    t.lega.passaGirone.append(cPassaGirone{10, 20, 2, 2, 0, 0, 0.0});
    t.lega.passaGirone.append(cPassaGirone{10, 99, 3, 1, 0, 77, 0.0}); // leaves this file: skipped

    EsitoGenerazioneIncontri esito = t.esegui();
    // The final is reported as incomplete while group 10 is unplayed, and neither a match nor a
    // pass entry is stored for it yet.
    EXPECT_EQ(esito.GironiIncompleti, QList<qint32>{20});
    EXPECT_TRUE(t.lega.incontriDi(20).isEmpty());
    EXPECT_TRUE(t.lega.iscrittePassaggio.isEmpty());

    t.lega.giocaTutto(10); // the higher team number wins: 4 first, 3 second
    esito = t.esegui();
    EXPECT_TRUE(esito.GironiIncompleti.isEmpty());
    const auto finale = t.lega.incontriDi(20);
    ASSERT_EQ(finale.size(), 1);
    EXPECT_EQ(finale[0].IDCasa, 4);
    EXPECT_EQ(finale[0].IDFuori, 3);
    ASSERT_EQ(t.lega.iscrittePassaggio.size(), 2);
    EXPECT_EQ(t.lega.iscrittePassaggio[0].IDSquadra, 4);
    EXPECT_EQ(t.lega.iscrittePassaggio[0].GironeGruppo, 1);
    // The competition has not ended: the final is still to play.
    EXPECT_TRUE(t.lega.albo.isEmpty());
}

// The decision on unfilled positions: a group whose pass cannot be resolved now keeps its
// played matches (and so their line-ups), and is reported.
TEST(FixtureGenerationTest, UnresolvedPassNeverDeletesPlayedMatches)
{
    Generazione t;
    campionato(t.lega, 1, 10);
    t.lega.girone(20, 1);
    t.lega.modello(20, 7, 7, 1, 2, 7);
    // The second leg swaps the two positions, so the final group has two matches to lose.
    t.lega.modello(20, 8, 8, 2, 1, 7);
    t.lega.passaGirone.append(cPassaGirone{10, 20, 1, 1, 0, 0, 0.0});
    t.lega.passaGirone.append(cPassaGirone{10, 20, 2, 2, 0, 0, 0.0});
    t.esegui();
    t.lega.giocaTutto(10);
    t.esegui();
    t.lega.giocaTutto(20);
    // A result of the source is undone: its positions cannot be filled now.
    for (cIncontro &m : t.lega.incontri)
        if (m.IDGirone == 10) {
            // One match set back to unplayed is enough for the source group to count as not ended.
            m.Giocato = false;
            break;
        }
    const EsitoGenerazioneIncontri esito = t.esegui();
    EXPECT_EQ(esito.GironiIncompleti, QList<qint32>{20});
    const auto finale = t.lega.incontriDi(20);
    ASSERT_EQ(finale.size(), 2);
    for (const cIncontro &m : finale) {
        // Both legs survive as played matches and keep a valid matchday, although group 20 is
        // reported as incomplete.
        EXPECT_TRUE(m.Giocato);
        EXPECT_GT(m.GiornataDiA, 0);
    }
}

TEST(FixtureGenerationTest, EntryOverridesPassButThePassEntryIsStillRecorded)
{
    Generazione t;
    campionato(t.lega, 1, 10);
    t.lega.girone(20, 1);
    t.lega.modello(20, 7, 7, 1, 2, 7);
    t.lega.passaGirone.append(cPassaGirone{10, 20, 1, 1, 0, 0, 0.0});
    t.lega.passaGirone.append(cPassaGirone{10, 20, 2, 2, 0, 0, 0.0});
    // Team 9 is entered directly at position 1, the same position the first pass fills with the
    // winner of group 10.
    t.lega.iscrivi(20, 9, 0, 0, 1);
    t.esegui();
    t.lega.giocaTutto(10);
    t.esegui();
    const auto finale = t.lega.incontriDi(20);
    ASSERT_EQ(finale.size(), 1);
    EXPECT_EQ(finale[0].IDCasa, 9);
    // The match uses team 9, while the recorded pass entry still names team 4, the actual winner
    // of the source.
    EXPECT_EQ(t.lega.iscrittePassaggio[0].IDSquadra, 4);
}

TEST(FixtureGenerationTest, GroupOfGroupsPassWaitsForEveryGroupAndRanksTheirTeams)
{
    Generazione t;
    t.lega.competizione(1, QStringLiteral("Coppa"));
    // The last argument puts groups 10 and 11 in the group of groups 5, which the pass below names
    // as its source.
    t.lega.girone(10, 1, 5);
    t.lega.girone(11, 1, 5);
    t.lega.andataRitornoQuattro(10);
    t.lega.andataRitornoQuattro(11);
    for (qint16 pos = 1; pos <= 4; ++pos) {
        t.lega.iscrivi(10, pos, 0, 0, pos);
        t.lega.iscrivi(11, 10 + pos, 0, 0, pos);
    }
    t.lega.criteriGruppo[5] = {1, 10};
    t.lega.girone(20, 1);
    // Position 1 against a rest: the single pass is enough to complete this group.
    t.lega.modello(20, 7, 7, 1, 0, 2);
    t.lega.passaGruppo.append(cPassaGruppo{5, 20, 1, 1, 1, 0, 0, 0.0});
    t.esegui();
    EXPECT_TRUE(t.lega.incontriDi(20).isEmpty());
    t.lega.giocaTutto(10);
    t.esegui();
    EXPECT_TRUE(t.lega.incontriDi(20).isEmpty()); // group 11 has not ended
    t.lega.giocaTutto(11);
    // Group 11's winner scores more: make its wins bigger.
    for (cIncontro &m : t.lega.incontri)
        if (m.IDGirone == 11 && m.GolCasa > 0)
            m.GolCasa = 3;
    t.esegui();
    const auto finale = t.lega.incontriDi(20);
    ASSERT_EQ(finale.size(), 1);
    // Teams 4 and 14 win their own groups; the raised home goals put 14 ahead when the two groups
    // are ranked together. Its entry records 2, the second group of the set.
    EXPECT_EQ(finale[0].IDCasa, 14);
    EXPECT_EQ(t.lega.iscrittePassaggio[0].GironeGruppo, 2);
}

TEST(FixtureGenerationTest, CycleOfPassesIsReportedAndNotFollowed)
{
    Generazione t;
    t.lega.competizione(1, QStringLiteral("Ciclo"));
    t.lega.girone(10, 1);
    t.lega.girone(11, 1);
    t.lega.modello(10, 1, 1, 1, 2);
    t.lega.modello(11, 1, 1, 1, 2);
    t.lega.iscrivi(10, 1, 0, 0, 1);
    t.lega.iscrivi(11, 3, 0, 0, 1);
    // Each group has its own entry at position 1 and waits for the other's first team at position
    // 2, so neither can ever be resolved first.
    t.lega.passaGirone.append(cPassaGirone{11, 10, 1, 2, 0, 0, 0.0});
    t.lega.passaGirone.append(cPassaGirone{10, 11, 1, 2, 0, 0, 0.0});
    const EsitoGenerazioneIncontri esito = t.esegui();
    // The cycle is reported once, under group 10, though both groups remain incomplete.
    EXPECT_EQ(esito.GironiInCiclo, QList<qint32>{10});
    EXPECT_EQ(esito.GironiIncompleti.size(), 2);
}

TEST(FixtureGenerationTest, PassFromAnotherLeagueFileAsksThatFile)
{
    Generazione t;
    t.lega.competizione(1, QStringLiteral("Interlega"));
    t.lega.girone(20, 1);
    t.lega.modello(20, 1, 1, 1, 2);
    t.lega.iscrivi(20, 5, 0, 0, 2);
    t.lega.passaGirone.append(cPassaGirone{300, 20, 1, 1, 4242, 0, 0.0});
    // The prepared answer is keyed by source group, place and league: first place of group 300 in
    // league 4242 is team 7. The league number must travel with the team into the match, since
    // team numbers alone belong to one league.
    t.lega.risposteInterlega[{300, 1, 4242}] = {7, 4242};
    t.esegui();
    ASSERT_EQ(t.lega.chiamateInterlega.size(), 1);
    const auto incontri = t.lega.incontriDi(20);
    ASSERT_EQ(incontri.size(), 1);
    EXPECT_EQ(incontri[0].IDCasa, 7);
    EXPECT_EQ(incontri[0].IDLegaCasa, 4242);
}

TEST(FixtureGenerationTest, ProgressReachesOneHundredInCompetitionSteps)
{
    Generazione t;
    for (qint32 c = 1; c <= 3; ++c) {
        t.lega.competizione(c, QStringLiteral("C%1").arg(c));
        t.lega.girone(c * 10, c);
    }
    QList<int> visti;
    // The generator takes a pointer to the callback, so p has to be a named object that lives
    // through the call.
    GenerazioneIncontri::Progresso p = [&](int v) { visti.append(v); };
    t.generazione.GeneraIncontri(&p);
    // 0, then per competition one group step and the competition's own value.
    EXPECT_EQ(visti, (QList<int>{0, 33, 33, 66, 67, 100, 100}));
}

TEST(FixtureGenerationTest, EndedCompetitionEntersTheRollOfHonourWithoutOtherLeaguesTeams)
{
    Generazione t;
    campionato(t.lega, 1, 10);
    t.lega.piazzamenti.append(cPiazzamento{10, 1, 1});
    t.lega.piazzamenti.append(cPiazzamento{10, 2, 2});
    // The row with 0 as its last value gives no placing: three rows go in and two come out.
    t.lega.piazzamenti.append(cPiazzamento{10, 3, 0});
    t.esegui();
    EXPECT_TRUE(t.lega.albo.isEmpty());
    t.lega.giocaTutto(10);
    t.esegui();
    ASSERT_TRUE(t.lega.albo.contains(1));
    const auto albo = t.lega.albo[1];
    ASSERT_EQ(albo.size(), 2);
    EXPECT_EQ(albo[0].IDSquadra, 4);
    EXPECT_EQ(albo[0].Posizione, 1);
    // Team 4 meets three opponents twice and wins all six matches, at three points each: 18.
    EXPECT_EQ(albo[0].Punti, 18);
    EXPECT_EQ(albo[1].IDSquadra, 3);

    // A competition without groups has ended: its year's placings are replaced by none.
    Generazione vuota;
    vuota.lega.competizione(2, QStringLiteral("Vuota"));
    vuota.esegui();
    // The key must be present with an empty list, which shows that the placings were written as
    // none and not merely left out.
    ASSERT_TRUE(vuota.lega.albo.contains(2));
    EXPECT_TRUE(vuota.lega.albo[2].isEmpty());
}

} // namespace
} // namespace qvr::test
