/*
 * Checks which team the ranking engine returns for a place in one group, and for a place in a
 * ranking made across several groups. Each test fills an in-memory source with criteria and
 * matches, builds the engine on it and queries it. For a group of groups, the engine takes the
 * team at a given place in each group and ranks those teams by the criteria of the group of
 * groups. A place that cannot be filled gives SquadraNonRisolta.
 */
#include "tests/support/FonteClassificaInMemoria.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/CodiciClassifica.h"

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// A group of four teams where team t scored t goals in each of its wins.
void gironeDiQuattro(FonteClassificaInMemoria &f, qint32 g, qint32 base, qint32 lega = 0)
{
    // The matches below rank the teams in the order of their numbers: base+1 has 6 points, base+2
    // has 3, and base+3 and base+4 have none but are split by goal differences of -1 and -2.
    f.criteriGirone[g] = {1, 3};
    cIncontro &a = f.gioca(g, base + 1, base + 2, 3, 0, 1);
    a.IDLegaCasa = lega;
    a.IDLegaFuori = lega;
    cIncontro &b = f.gioca(g, base + 1, base + 3, 1, 0, 2);
    b.IDLegaCasa = lega;
    b.IDLegaFuori = lega;
    cIncontro &c = f.gioca(g, base + 2, base + 4, 2, 0, 3);
    c.IDLegaCasa = lega;
    c.IDLegaFuori = lega;
}

TEST(TeamAtPositionTest, PositionOfAGroup)
{
    FonteClassificaInMemoria f;
    gironeDiQuattro(f, 1, 0);
    Classifiche c(f);
    // Starts at a value the ranking would not give here, so that the 6 read below proves the call
    // wrote it.
    qint16 punti = -1;
    EXPECT_EQ(c.SquadraInPosizione(1, 1, 1, &punti), (SquadraLega{1, 0}));
    EXPECT_EQ(punti, 6);
    EXPECT_EQ(c.SquadraInPosizione(1, 1, 4), (SquadraLega{4, 0}));
    EXPECT_EQ(c.SquadraInPosizione(1, 1, 5, &punti), SquadraNonRisolta);
    EXPECT_EQ(c.SquadraInPosizione(1, 1, 0), SquadraNonRisolta);
    EXPECT_EQ(c.SquadraInPosizione(1, 99, 1), SquadraNonRisolta);
}

TEST(TeamAtPositionTest, TeamOfAnotherLeagueKeepsItsLeague)
{
    FonteClassificaInMemoria f;
    gironeDiQuattro(f, 1, 0, 4242);
    Classifiche c(f);
    EXPECT_EQ(c.SquadraInPosizione(1, 1, 1), (SquadraLega{1, 4242}));
}

TEST(TeamAtPositionTest, PointsIncludeBonusOnlyWithPointsFirstAndRoundHalvesToEven)
{
    struct Caso
    {
        QList<qint32> criteri;
        double bonus;
        qint16 attesi;
    };
    // Team 1 wins its only match, so it has 3 points before the bonus. The last two cases work as
    // a pair: truncation would turn 45.5 into 45, and rounding halves up would turn 44.5 into 45,
    // so only rounding to even passes both.
    const Caso casi[] = {
        {{1, 3}, 2, 5},      // 3 + 2
        {{3}, 2, 0},         // no "Punti" at all: 0
        {{1}, 42.5, 46},     // 45.5 -> 46
        {{1}, 41.5, 44},     // 44.5 -> 44
    };
    for (const Caso &k : casi) {
        FonteClassificaInMemoria f;
        f.criteriGirone[1] = k.criteri;
        f.gioca(1, 1, 2, 1, 0);
        f.iscrivi(1, 1, k.bonus, 1, 1);
        Classifiche c(f);
        qint16 punti = -1;
        EXPECT_EQ(c.SquadraInPosizione(1, 1, 1, &punti), (SquadraLega{1, 0}));
        EXPECT_EQ(punti, k.attesi) << k.bonus;
    }
}

// Three groups; the second-placed teams ranked by points, then goal difference.
TEST(TeamAtPositionTest, RankingOfTheSecondPlacedAcrossAGroupOfGroups)
{
    FonteClassificaInMemoria f;
    // The 9 ties each group to the group of groups, the same key used by criteriGruppo and by the
    // queries.
    for (qint32 g = 1; g <= 3; ++g)
        f.gironi.append(cGirone{g, 1, 9, QString(), false, false, false, false, 0, 0});
    f.criteriGruppo[9] = {1, 3};
    gironeDiQuattro(f, 1, 0);    // second: team 2, 3 points, goal difference -1
    f.criteriGirone[2] = {1, 3};
    f.gioca(2, 11, 12, 5, 0, 1);
    f.gioca(2, 12, 13, 5, 0, 2); // second: team 12, 3 points, goal difference 0
    f.gioca(2, 11, 13, 1, 0, 3);
    f.criteriGirone[3] = {1, 3};
    f.gioca(3, 21, 22, 1, 0, 1);
    // Teams 22 and 23 both end on 1 point and goal difference -1, so the criteria do not separate
    // them; the expected second place relies on how ties are ordered.
    f.gioca(3, 22, 23, 1, 1, 2); // second: team 22 with 1 point
    f.gioca(3, 21, 23, 1, 0, 3);
    Classifiche c(f);
    // The third argument is the place in the ranking across groups, the fourth the place taken
    // from each group: here, the best of the second-placed teams.
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 1, 2), (SquadraLega{12, 0}));
    EXPECT_EQ(c.tabellaGruppo().righe(), 3);
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 2, 2), (SquadraLega{2, 0}));
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 3, 2), (SquadraLega{22, 0}));
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 4, 2), SquadraNonRisolta);
    // Only group 1 ranks four teams: a group never answers with a place it does not hold.
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 1, 4), (SquadraLega{4, 0}));
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 2, 4), SquadraNonRisolta);
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 8, 1, 1), SquadraNonRisolta); // no group
}

// The ranking of a group of groups compares the rounded cells: a first place on 65.005 +
// 70.0005 (135.00549999999998 in binary) is 135.006, ahead of the other group's 135.005.
TEST(TeamAtPositionTest, GroupOfGroupsRanksOnTheRoundedCells)
{
    FonteClassificaInMemoria f;
    for (qint32 g = 1; g <= 2; ++g) {
        f.gironi.append(cGirone{g, 1, 9, QString(), false, false, false, false, 0, 0});
        f.criteriGirone[g] = {8};
    }
    f.criteriGruppo[9] = {8};
    f.gioca(1, 1, 2, 0, 0, 1).ParzCasa = 135.005;
    // Split over two matchdays so that the total comes from an addition. Rounding the plain binary
    // sum to three decimals would give 135.005, a tie with team 1 instead of a lead.
    f.gioca(2, 11, 12, 0, 0, 1).ParzCasa = 65.005;
    f.gioca(2, 11, 12, 0, 0, 2).ParzCasa = 70.0005;
    Classifiche c(f);
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 1, 1), (SquadraLega{11, 0}));
    ASSERT_EQ(c.tabellaGruppo().righe(), 2);
    EXPECT_EQ(c.tabellaGruppo().valore(1, colonna::SommaParziali), 135.006);
    EXPECT_EQ(c.tabellaGruppo().valore(2, colonna::SommaParziali), 135.005);
}

TEST(TeamAtPositionTest, HeadToHeadCriterionOfAGroupOfGroupsSetsNoKey)
{
    FonteClassificaInMemoria f;
    f.gironi.append(cGirone{1, 1, 9, QString(), false, false, false, false, 0, 0});
    f.gironi.append(cGirone{2, 1, 9, QString(), false, false, false, false, 0, 0});
    // The head-to-head criterion comes first but must not decide anything, so points do: team 11
    // has 6 from two wins and goes ahead of team 1 with 3, although its group is listed second.
    f.criteriGruppo[9] = {2, 1};
    f.criteriGirone[1] = {1};
    f.criteriGirone[2] = {1};
    f.gioca(1, 1, 2, 1, 0);
    f.gioca(2, 11, 12, 1, 0);
    f.gioca(2, 11, 12, 1, 0, 2);
    Classifiche c(f);
    EXPECT_EQ(c.SquadraInPosizioneGruppo(1, 9, 1, 1), (SquadraLega{11, 0}));
}

TEST(TeamAtPositionTest, GroupOfGroupsWhoseLastGroupRanksNobodyAnswersNone)
{
    FonteClassificaInMemoria f;
    f.gironi.append(cGirone{1, 1, 9, QString(), false, false, false, false, 0, 0});
    // Group 2 gets neither matches nor criteria and is appended last, so it is the one that ranks
    // nobody. Both engines below read the same source, so their answers differ through the rules
    // alone.
    f.gironi.append(cGirone{2, 1, 9, QString(), false, false, false, false, 0, 0});
    f.criteriGruppo[9] = {1};
    f.criteriGirone[1] = {1};
    f.gioca(1, 1, 2, 1, 0);
    Classifiche aperta(f);
    EXPECT_EQ(aperta.SquadraInPosizioneGruppo(1, 9, 1, 1), SquadraNonRisolta);
    // Another league file's engine answers when any group ranks teams.
    Classifiche altra(f, RegoleClassifica{false, false, false});
    EXPECT_EQ(altra.SquadraInPosizioneGruppo(1, 9, 1, 1), (SquadraLega{1, 0}));
}

} // namespace
} // namespace qvr::test
