#include "tests/support/FonteClassificaInMemoria.h"
#include "common/ListValues.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/CodiciClassifica.h"
#include "tests/engine/standings/SommeArrotondate.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <limits>

namespace qvr::test {
namespace {

constexpr qint32 G = 10;

// The team numbers of the table's rows, in ranking order.
QList<qint32> ordine(const Classifiche &c)
{
    QList<qint32> out;
    for (int r = 1; r <= c.tabella().righe(); ++r)
        out.append(c.LeggiSquadraRiga(r));
    return out;
}

double valoreDi(const Classifiche &c, qint32 squadra, int colonna, qint32 lega = 0)
{
    const int r = c.CercaRigaSquadra(squadra, lega);
    EXPECT_NE(r, 0) << "team " << squadra;
    return r ? c.tabella().valore(r, colonna) : -9999;
}

TEST(StandingsCriteriaTest, PointsForWinsDrawsAndLossesOnlyFromCountedMatches)
{
    for (qint16 pv : {qint16(3), qint16(2)}) {
        FonteClassificaInMemoria f;
        f.puntiPerVittoria = pv;
        f.criteriGirone[G] = {1};
        f.gioca(G, 1, 2, 2, 0);                   // 1 wins
        f.gioca(G, 2, 3, 1, 1);                   // draw
        f.gioca(G, 3, 1, 0, 0, 2, 1, false);      // not played
        f.gioca(G, 3, 0, 0, 0, 2, 2);             // a rest, stored as played
        f.gioca(G, 1, 0, 5, 0, 3, 3);             // a Grand Prix day
        f.gioca(G, 4, 1, 3, 1, 4, 4);             // neutral ground: 4 wins as stored home
        Classifiche c(f);
        ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
        EXPECT_EQ(valoreDi(c, 1, colonna::Punti), pv) << pv;
        EXPECT_EQ(valoreDi(c, 2, colonna::Punti), 1) << pv;
        EXPECT_EQ(valoreDi(c, 3, colonna::Punti), 1) << pv;
        EXPECT_EQ(valoreDi(c, 4, colonna::Punti), pv) << pv;
        EXPECT_EQ(f.letturePuntiPerVittoria, 1);
    }
}

// A reader that got only part of the group's teams says so: no standings are made from the
// part, which would rank the teams it read as the whole group.
TEST(StandingsCriteriaTest, ATeamListThatFailsGivesNoStandings)
{
    struct FonteInterrotta : FonteClassificaInMemoria
    {
        bool ListaSquadreIncontriGirone(qint32 g, QList<SquadraLega> &squadre) override
        {
            FonteClassificaInMemoria::ListaSquadreIncontriGirone(g, squadre);
            squadre.removeLast();
            return false;
        }
    } f;
    f.criteriGirone[G] = {1};
    f.gioca(G, 1, 2, 2, 0);
    f.gioca(G, 3, 1, 1, 0, 2, 2);
    Classifiche c(f);
    EXPECT_FALSE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(c.tabella().righe(), 0);
}

TEST(StandingsCriteriaTest, EmptyGroupHasNoRowsAndKeepsProgressAtTen)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    f.gioca(G, 5, 0, 0, 0, 1, 2); // only a rest... which still names team 5
    f.incontri.clear();
    f.gioca(G, 0, 0, 0, 0);       // a match naming no team
    QList<double> visti;
    Classifiche::Progresso p = [&](double v) { visti.append(v); };
    Classifiche c(f);
    EXPECT_FALSE(c.CalcolaClassificaGirone(1, G, -1, true, &p));
    EXPECT_EQ(c.tabella().righe(), 0);
    EXPECT_EQ(visti, QList<double>{10});
}

TEST(StandingsCriteriaTest, ProgressMovesWithTheCriteria)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 3, 10};
    f.gioca(G, 1, 2, 1, 0);
    QList<double> visti;
    Classifiche::Progresso p = [&](double v) { visti.append(v); };
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, true, &p));
    ASSERT_EQ(visti.size(), 5);
    EXPECT_DOUBLE_EQ(visti[0], 10);
    EXPECT_NEAR(visti[1], 33.333, 0.001);
    EXPECT_NEAR(visti[2], 56.667, 0.001);
    EXPECT_DOUBLE_EQ(visti[3], 80);
    EXPECT_DOUBLE_EQ(visti[4], 100);
}

TEST(StandingsCriteriaTest, UnplayedGroupGivesEveryTeamARowWithZeros)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 6, 3};
    f.gioca(G, 1, 2, 0, 0, 1, 1, false);
    f.gioca(G, 3, 4, 0, 0, 1, 1, false);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(ordine(c), (QList<qint32>{1, 3, 2, 4})); // the team list's order: homes, then aways
    for (int r = 1; r <= 4; ++r)
        for (int col : {colonna::Punti, colonna::MediaParziali, colonna::DifferenzaReti})
            EXPECT_EQ(c.tabella().valore(r, col), 0);
}

// A 10 points, B and C 8, D 6: only B and C are level, and only their mutual match counts.
TEST(StandingsCriteriaTest, HeadToHeadPointsCountOnlyTheMatchesAmongTheLevelTeams)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 2};
    enum { A = 1, B = 2, C = 3, D = 4 };
    f.gioca(G, A, D, 1, 0, 1);
    f.gioca(G, A, B, 1, 0, 2);
    f.gioca(G, A, C, 1, 0, 3);
    f.gioca(G, A, D, 0, 0, 4);
    f.gioca(G, C, B, 2, 0, 5);  // C beats B among themselves
    f.gioca(G, B, D, 1, 0, 6);
    f.gioca(G, B, D, 1, 0, 7);
    f.gioca(G, B, C, 1, 1, 8);
    f.gioca(G, D, B, 0, 0, 9);
    f.gioca(G, C, D, 1, 0, 10);
    f.gioca(G, C, D, 0, 0, 11);
    f.gioca(G, D, A, 1, 0, 13);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, A, colonna::Punti), 10);
    EXPECT_EQ(valoreDi(c, B, colonna::Punti), 8);
    EXPECT_EQ(valoreDi(c, C, colonna::Punti), 8);
    EXPECT_EQ(valoreDi(c, D, colonna::Punti), 6);
    EXPECT_EQ(valoreDi(c, C, colonna::PuntiScontriDiretti), 4); // win 3 + draw 1
    EXPECT_EQ(valoreDi(c, B, colonna::PuntiScontriDiretti), 1);
    EXPECT_EQ(valoreDi(c, A, colonna::PuntiScontriDiretti), 0); // a run of one gets nothing
    EXPECT_TRUE(c.tabella().vuota(c.CercaRigaSquadra(A, 0), colonna::PuntiScontriDiretti));
    EXPECT_EQ(ordine(c).mid(0, 3), (QList<qint32>{A, C, B}));
}

// Three teams level on points whose mutual results leave two of them level again: the goal
// difference among the level teams is computed for those two only, over their own matches.
TEST(StandingsCriteriaTest, LaterHeadToHeadCriterionWorksWithinTheSubRunsLeftLevel)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 2, 4};
    enum { A = 1, B = 2, C = 3, D = 4 };
    f.gioca(G, A, B, 1, 0, 1);
    f.gioca(G, A, C, 4, 0, 2);
    f.gioca(G, B, C, 2, 0, 3);
    f.gioca(G, C, B, 1, 0, 4);
    f.gioca(G, D, A, 1, 0, 5);
    f.gioca(G, B, D, 1, 0, 6);
    f.gioca(G, C, D, 1, 0, 7);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    for (qint32 t : {A, B, C})
        ASSERT_EQ(valoreDi(c, t, colonna::Punti), 6) << t;
    EXPECT_EQ(valoreDi(c, A, colonna::PuntiScontriDiretti), 6);
    EXPECT_EQ(valoreDi(c, B, colonna::PuntiScontriDiretti), 3);
    EXPECT_EQ(valoreDi(c, C, colonna::PuntiScontriDiretti), 3);
    EXPECT_EQ(valoreDi(c, B, colonna::DifferenzaRetiScontriDiretti), 1);
    EXPECT_EQ(valoreDi(c, C, colonna::DifferenzaRetiScontriDiretti), -1);
    EXPECT_TRUE(c.tabella().vuota(c.CercaRigaSquadra(A, 0), colonna::DifferenzaRetiScontriDiretti));
    EXPECT_EQ(ordine(c), (QList<qint32>{A, B, C, D}));
}

TEST(StandingsCriteriaTest, HeadToHeadThatLeavesAllLevelHandsTheWholeRunOn)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 2, 4};
    enum { A = 1, B = 2, C = 3, D = 4 };
    // A, B, C level on 4 points each (a cycle of wins among them plus a draw with D each);
    // head-to-head points are 3 each, so all three stay level, then goal difference among
    // them decides. D separates by having 3 points.
    f.gioca(G, A, B, 3, 0, 1);
    f.gioca(G, B, C, 1, 0, 2);
    f.gioca(G, C, A, 1, 0, 3);
    f.gioca(G, A, D, 0, 0, 4);
    f.gioca(G, B, D, 0, 0, 5);
    f.gioca(G, C, D, 0, 0, 6);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, A, colonna::DifferenzaRetiScontriDiretti), 2);
    EXPECT_EQ(valoreDi(c, B, colonna::DifferenzaRetiScontriDiretti), -2);
    EXPECT_EQ(valoreDi(c, C, colonna::DifferenzaRetiScontriDiretti), 0);
    EXPECT_EQ(ordine(c), (QList<qint32>{A, C, B, D}));
}

TEST(StandingsCriteriaTest, RunEndingOnTheLastRowIsTieBrokenAndALoneLastRowIsNot)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 14};
    f.gioca(G, 1, 2, 1, 0, 1); // 1: 3 points
    f.gioca(G, 3, 4, 2, 2, 2); // 3 and 4: 1 point each, level at the bottom
    f.gioca(G, 1, 2, 1, 0, 3); // 1: 6, 2: 0
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(ordine(c).first(), 1);
    EXPECT_EQ(valoreDi(c, 3, colonna::GolFattiScontriDiretti), 2);
    EXPECT_EQ(valoreDi(c, 4, colonna::GolFattiScontriDiretti), 2);
    EXPECT_TRUE(c.tabella().vuota(c.CercaRigaSquadra(2, 0), colonna::GolFattiScontriDiretti));
}

TEST(StandingsCriteriaTest, LevelTeamsThatNeverMetGetZeroAndStayLevel)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 2, 10};
    f.gioca(G, 1, 3, 1, 0, 1);
    f.gioca(G, 2, 4, 3, 0, 1);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, 1, colonna::PuntiScontriDiretti), 0);
    EXPECT_EQ(valoreDi(c, 2, colonna::PuntiScontriDiretti), 0);
    EXPECT_EQ(ordine(c).mid(0, 2), (QList<qint32>{2, 1})); // goals scored decide
}

TEST(StandingsCriteriaTest, HeadToHeadFirstComputesNothingAndSetsNoKey)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {2, 10};
    f.gioca(G, 1, 2, 1, 3);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(ordine(c), (QList<qint32>{2, 1}));
    EXPECT_TRUE(c.tabella().vuota(1, colonna::PuntiScontriDiretti));
}

TEST(StandingsCriteriaTest, UnknownCodeComputesNothing)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 99, 10};
    f.gioca(G, 1, 3, 0, 0);
    f.gioca(G, 2, 3, 2, 2);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(ordine(c), (QList<qint32>{3, 2, 1})); // points, then goals scored
}

// Goals of a penalty shoot-out: the plain goal criteria count the stored goals, the "x2 fuori
// casa" criteria take each side's shoot-out goals off (twice for the away side).
TEST(StandingsCriteriaTest, AwayGoalCriteriaTakeShootOutGoalsOff)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 3, 10, 5, 15, 12};
    // Stored 6-5 after a shoot-out of 4-3; a neutral-ground match 1-2 without one.
    const qint32 m1 = f.gioca(G, 1, 2, 6, 5, 1, 7).ID;
    f.gioca(G, 2, 1, 2, 1, 2, 4);
    f.rigori[{m1, 1, 0}] = {true, 4};
    f.rigori[{m1, 2, 0}] = {true, 3};
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, 1, colonna::GolFatti), 7);
    EXPECT_EQ(valoreDi(c, 2, colonna::GolFatti), 7);
    EXPECT_EQ(valoreDi(c, 1, colonna::DifferenzaReti), 0);
    // x2: team 1 = (6-4) + 2*1 = 4; team 2 = 2*(5-3) + 2 = 6.
    EXPECT_EQ(valoreDi(c, 1, colonna::GolFattiX2), 4);
    EXPECT_EQ(valoreDi(c, 2, colonna::GolFattiX2), 6);
    // Both level on points (3 each), goal difference 0, goals 7: the head-to-head x2 decide.
    // Code 5: team 1 = (6 - 2*5 - 4 + 2*3) + (2*1 - 2) = -2; team 2 = (2*5 - 6 - 2*3 + 4) + (2 - 2*1) = 2.
    EXPECT_EQ(valoreDi(c, 1, colonna::DifferenzaRetiScontriDirettiX2), -2);
    EXPECT_EQ(valoreDi(c, 2, colonna::DifferenzaRetiScontriDirettiX2), 2);
    EXPECT_EQ(ordine(c), (QList<qint32>{2, 1}));
}

TEST(StandingsCriteriaTest, AnotherLeagueFileCountsStoredGoalsInTheAwayCriteria)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {12};
    const qint32 m1 = f.gioca(G, 1, 2, 6, 5, 1, 7).ID;
    f.rigori[{m1, 1, 0}] = {true, 4};
    f.rigori[{m1, 2, 0}] = {true, 3};
    Classifiche c(f, RegoleClassifica{false, false, false});
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, 1, colonna::GolFattiX2), 6);
    EXPECT_EQ(valoreDi(c, 2, colonna::GolFattiX2), 10);
}

// The open league's run: level on every earlier criterion. Another league file's run: level
// in the column of the criterion just before, even across a different earlier key.
TEST(StandingsCriteriaTest, RunsOfTheTwoEnginesDiffer)
{
    enum { A = 1, B = 2, C = 3 };
    FonteClassificaInMemoria g;
    g.criteriGirone[G] = {1, 3, 2};
    // A 5 points diff +1, B 4 points diff +1, C 1 point diff -2: on the goal-difference column
    // A and B are neighbours with equal values and form a run; A stays ahead by points.
    g.gioca(G, A, C, 1, 0, 1);
    g.gioca(G, A, B, 0, 0, 2);
    g.gioca(G, B, C, 1, 0, 3);
    g.gioca(G, C, A, 0, 0, 4);
    Classifiche altra(g, RegoleClassifica{false, false, false});
    ASSERT_TRUE(altra.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(altra, A, colonna::DifferenzaReti), 1);
    EXPECT_EQ(valoreDi(altra, B, colonna::DifferenzaReti), 1);
    EXPECT_EQ(valoreDi(altra, A, colonna::PuntiScontriDiretti), 1);
    EXPECT_EQ(valoreDi(altra, B, colonna::PuntiScontriDiretti), 1);
    EXPECT_EQ(ordine(altra).first(), A);
    Classifiche aperta2(g);
    ASSERT_TRUE(aperta2.CalcolaClassificaGirone(1, G, -1));
    EXPECT_TRUE(aperta2.tabella().vuota(aperta2.CercaRigaSquadra(A, 0), colonna::PuntiScontriDiretti));
}

TEST(StandingsCriteriaTest, AveragesAreRoundedToThreeDecimalsWithTheLeagueRounding)
{
    for (bool approssima : {false, true}) {
        FonteClassificaInMemoria f;
        f.approssima = approssima;
        f.criteriGirone[G] = {6, 7};
        // Team 1: partials 8 + 8 + 9 = 25 over 3; totals 6 + 7 + 7 = 20 over 3.
        for (int i = 0; i < 3; ++i) {
            cIncontro &m = f.gioca(G, 1, 2, 0, 0, qint16(i + 1));
            m.ParzCasa = i < 2 ? 8 : 9;
            m.TotCasa = i == 0 ? 6 : 7;
        }
        Classifiche c(f);
        ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
        EXPECT_DOUBLE_EQ(valoreDi(c, 1, colonna::MediaParziali), 8.333);
        EXPECT_DOUBLE_EQ(valoreDi(c, 1, colonna::MediaTotali), approssima ? 6.667 : 6.666);
        EXPECT_EQ(valoreDi(c, 2, colonna::MediaParziali), 0);
    }
}

TEST(StandingsCriteriaTest, GrandPrixCountsOnlyForTheScoreCriteriaOfItsTeam)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1, 6, 8, 9, 10};
    cIncontro &gp = f.gioca(G, 1, 0, 0, 0, 1, 3);
    gp.ParzCasa = 70;
    gp.TotCasa = 72;
    cIncontro &m = f.gioca(G, 1, 2, 2, 0, 2);
    m.ParzCasa = 60;
    m.TotCasa = 61;
    m.ParzFuori = 50;
    m.TotFuori = 51;
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(c.tabella().righe(), 2);
    EXPECT_EQ(valoreDi(c, 1, colonna::Punti), 3);
    EXPECT_EQ(valoreDi(c, 1, colonna::MediaParziali), 65);
    EXPECT_EQ(valoreDi(c, 1, colonna::SommaParziali), 130);
    EXPECT_EQ(valoreDi(c, 1, colonna::SommaTotali), 133);
    EXPECT_EQ(valoreDi(c, 1, colonna::GolFatti), 2);
    EXPECT_EQ(valoreDi(c, 2, colonna::SommaTotali), 51);
}

// Bonus/malus enters only a first "Punti", "Somma parziali" or "Somma totali", in its own
// list, and column 41 shows it apart.
TEST(StandingsCriteriaTest, BonusMalusOnlyWhenPointsOrSumsStandFirst)
{
    struct Caso
    {
        QList<qint32> criteri;
        double punti1;
        bool colonna41;
    };
    const Caso casi[] = {
        {{1, 3}, 3 + 2.5 + 1, true},
        {{3, 1}, 3, false},
        {{8, 1}, 3, true},
        {{9, 1}, 3, true},
        {{10, 1}, 3, false},
    };
    for (const Caso &caso : casi) {
        FonteClassificaInMemoria f;
        f.criteriGirone[G] = caso.criteri;
        f.gioca(G, 1, 2, 1, 0);
        f.iscrivi(G, 1, 2.5, 1, 1);
        f.iscrivi(G, 9, 7, 1, 3); // a team without matches: no row
        f.bonusPassaggio[{G, 1, 0}] = 1;
        Classifiche c(f);
        ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
        EXPECT_EQ(valoreDi(c, 1, colonna::Punti), caso.punti1) << caso.criteri.first();
        const int r = c.CercaRigaSquadra(1, 0);
        EXPECT_EQ(!c.tabella().vuota(r, colonna::BonusMalus), caso.colonna41) << caso.criteri.first();
        if (caso.colonna41) {
            EXPECT_EQ(c.tabella().valore(r, colonna::BonusMalus), 3.5);
        }
    }
}

TEST(StandingsCriteriaTest, EntryMatchdayRanksTheLowerFirstAndATeamWithoutEntryBeforeAll)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {11};
    f.gioca(G, 1, 2, 0, 0);
    f.gioca(G, 3, 0, 0, 0, 1, 3);
    f.iscrivi(G, 1, 0, 5, 1);
    f.iscrivi(G, 2, 0, 3, 2);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(ordine(c), (QList<qint32>{3, 2, 1}));
}

TEST(StandingsCriteriaTest, DrawByLotIsReproducibleDistinctAndIndependentOfRowOrder)
{
    auto estrazione = [](bool rovescia, qint32 idLega) {
        FonteClassificaInMemoria f;
        f.idLega = idLega;
        f.criteriGirone[G] = {1, 13};
        QList<std::pair<int, int>> coppie{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
        if (rovescia)
            std::reverse(coppie.begin(), coppie.end());
        for (auto [a, b] : coppie)
            f.gioca(G, a, b, 0, 0);
        Classifiche c(f);
        EXPECT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
        QSet<double> valori;
        for (int r = 1; r <= c.tabella().righe(); ++r)
            valori.insert(c.tabella().valore(r, colonna::Sorteggio));
        EXPECT_EQ(valori.size(), 8);
        return ordine(c);
    };
    const auto prima = estrazione(false, 777);
    EXPECT_EQ(estrazione(false, 777), prima);
    EXPECT_EQ(estrazione(true, 777), prima);
    bool cambia = false;
    for (qint32 lega = 1; lega < 6 && !cambia; ++lega)
        cambia = !StessiValori(estrazione(false, lega), prima);
    EXPECT_TRUE(cambia);
}

// Sums that differ only by floating-point noise are level after rounding to three decimals.
TEST(StandingsCriteriaTest, RowsAreLevelWhenEqualAtThreeDecimals)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {8, 10};
    cIncontro &a = f.gioca(G, 1, 3, 0, 0, 1);
    a.ParzCasa = 0.1;
    cIncontro &b = f.gioca(G, 1, 3, 0, 0, 2);
    b.ParzCasa = 0.2;
    cIncontro &c3 = f.gioca(G, 2, 3, 1, 0, 3);
    c3.ParzCasa = 0.3;
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_EQ(valoreDi(c, 1, colonna::SommaParziali), valoreDi(c, 2, colonna::SommaParziali));
    EXPECT_EQ(ordine(c).first(), 2); // goals decide, not the noise of 0.1 + 0.2
}

// Two rows are level when their criteria values are equal numbers: a zero that came out of a
// rounding as -0.0 is level with 0.0, and a list emptied of its values with one that never
// held any.
TEST(StandingsCriteriaTest, CriteriaValuesAreLevelWhenTheirNumbersAreEqual)
{
    QList<double> svuotata{1.0, 2.0};
    svuotata.clear(); // keeps its storage
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        QList<double> a, b;
        bool pari;
    } casi[] = {
        {{}, {}, true},
        {{}, svuotata, true},
        {{0.0, 3.0}, {-0.0, 3.0}, true},
        {{1.5, 2.25}, {1.5, 2.25}, true},
        {{1.5, 2.25}, {1.5, 2.251}, false},
        {{1.0}, {1.0, 0.0}, false},
        {{nan}, {nan}, false},
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(Classifiche::ConfrontaValoriCriteri(casi[i].a, casi[i].b), casi[i].pari) << "case " << i;
        EXPECT_EQ(Classifiche::ConfrontaValoriCriteri(casi[i].b, casi[i].a), casi[i].pari) << "case " << i;
    }
}

// The engines of the open league and of another league file, which find level rows apart.
struct Motore
{
    const char *nome;
    RegoleClassifica regole;
};
const Motore motori[] = {{"lega aperta", RegoleClassifica{}}, {"altra lega", RegoleClassifica{false, false, false}}};

// Sums of partials level or apart as their rounded figures are, under both engines. Team 2
// hosts the first match, so its row comes first unless the ranking puts team 1 ahead.
TEST(StandingsCriteriaTest, SumsAreLevelOrApartAsTheirRoundedFiguresAre)
{
    for (const Motore &motore : motori) {
        for (const SommeArrotondate &k : kSommeArrotondate) {
            FonteClassificaInMemoria f;
            f.criteriGirone[G] = {8, 2};
            cIncontro &scontro = f.gioca(G, 2, 1, k.golSecondo, k.golPrimo, 1);
            scontro.ParzCasa = k.secondo[0];
            scontro.ParzFuori = k.primo[0];
            f.gioca(G, 1, 3, 0, 0, 2).ParzCasa = k.primo[1];
            f.gioca(G, 2, 3, 0, 0, 3).ParzCasa = k.secondo[1];
            Classifiche c(f, motore.regole);
            ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1)) << motore.nome << " " << k.nome;
            EXPECT_EQ(valoreDi(c, 1, colonna::SommaParziali), k.sommaPrimo) << motore.nome << " " << k.nome;
            EXPECT_EQ(valoreDi(c, 2, colonna::SommaParziali), k.sommaSecondo) << motore.nome << " " << k.nome;
            const int riga = c.CercaRigaSquadra(1, 0);
            EXPECT_EQ(c.tabella().vuota(riga, colonna::PuntiScontriDiretti), !k.scontriPrimo)
                << motore.nome << " " << k.nome;
            if (k.scontriPrimo) {
                EXPECT_EQ(c.tabella().valore(riga, colonna::PuntiScontriDiretti), *k.scontriPrimo) << motore.nome;
            }
            EXPECT_EQ(ordine(c), (QList<qint32>{1, 2, 3})) << motore.nome << " " << k.nome;
        }
    }
}

// A group of groups' criteria are computed over this group's matches and set no key; a
// repeated criterion ends with the second pass's value, and its bonus follows its own list.
TEST(StandingsCriteriaTest, GroupOfGroupsCriteriaFillTheirColumnsWithoutKeys)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {10, 1};
    f.criteriGruppo[5] = {1, 3};
    f.gioca(G, 1, 2, 1, 0, 1);
    f.gioca(G, 2, 1, 3, 0, 2);
    f.iscrivi(G, 1, 4, 1, 1);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, 5));
    EXPECT_EQ(ordine(c), (QList<qint32>{2, 1}));         // goals, then points
    EXPECT_EQ(valoreDi(c, 1, colonna::Punti), 3 + 4);    // first in the second list: bonus
    EXPECT_EQ(valoreDi(c, 1, colonna::DifferenzaReti), -2);
}

} // namespace
} // namespace qvr::test
