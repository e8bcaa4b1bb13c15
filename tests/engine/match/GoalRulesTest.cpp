/*
 * Checks how a total becomes goals through the bands, and how the league's special rules then
 * change those goals. Gol runs both stages: it looks up the goals and band of each total, then
 * passes them to ApplicaRegoleSpecialiGol, which alters the goals in place but keeps testing the
 * bands of the original totals. The cases put totals on and just beside the thresholds, for match
 * kinds given by number; the last tests combine rules and take the band table away.
 */
#include "engine/match/GoalRules.h"
#include "engine/match/MatchTypes.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace qvr;
using namespace qvr::test;

namespace {

const Arrotondamento R;

// Returns the goals after the rules, not those of the bands: 80 against 70 starts as 3-1 and comes
// back as 4-1 under the ten-point rule.
std::pair<int, int> Gol(const cCompetizione &c, qint32 tipo, double t0, double t1)
{
    const QList<cFascia> fasce = FasceGolStandard();
    const GolFascia a = CalcolaGolDaFasce(fasce, t0, R);
    const GolFascia b = CalcolaGolDaFasce(fasce, t1, R);
    qint16 g0 = a.gol;
    qint16 g1 = b.gol;
    ApplicaRegoleSpecialiGol(c, tipo, fasce, t0, t1, a.fascia, b.fascia, g0, g1, R);
    return {g0, g1};
}

} // namespace

// A band runs from its own Min up to the next band's Min, so a total at or past the last Min finds
// no band. nextafter(66, 0) is about 65.99999999999999 and must be read as 66, not cut to 65.999.
TEST(GolDaFasce, AMinBelongsToItsBandAndTheLastBandOnlyCloses)
{
    const QList<cFascia> fasce = FasceGolStandard();   // 66, 72, ... 108
    // Here fascia numbers the bands from 1, and 0 means that no band holds the total.
    struct Caso { double totale; int gol; int fascia; };
    const Caso casi[] = {
        {65.999, 0, 0},
        {66, 1, 1},
        {std::nextafter(66.0, 0.0), 1, 1},   // noise below a Min does not drop a band
        {71.999, 1, 1},
        {72, 2, 2},
        {0.1 * 720, 2, 2},
        {107.9, 7, 7},
        {108, 0, 0},                         // at the last band's Min: no band
        {150, 0, 0},
    };
    for (const Caso &c : casi) {
        const GolFascia g = CalcolaGolDaFasce(fasce, c.totale, R);
        EXPECT_EQ(g.gol, c.gol) << c.totale;
        EXPECT_EQ(g.fascia, c.fascia) << c.totale;
    }
    EXPECT_EQ(CalcolaGolDaFasce({}, 80, R).gol, 0);
    EXPECT_EQ(CalcolaGolDaFasce({Fascia(60, 70, 1)}, 65, R).gol, 0);   // one band closes itself
}

TEST(GolDaFasce, ValoreRoundsHalvesToEven)
{
    // Max can stay 0 because the lookup goes by Min. Both values are needed to pin the rounding:
    // halves rounded up would give 3 and 4, a dropped fraction 2 and 3.
    const QList<cFascia> fasce{Fascia(60, 0, 2.5), Fascia(70, 0, 3.5), Fascia(80, 0, 0)};
    EXPECT_EQ(CalcolaGolDaFasce(fasce, 65, R).gol, 2);
    EXPECT_EQ(CalcolaGolDaFasce(fasce, 75, R).gol, 4);
}

TEST(RegoleSpecialiGol, EachRuleAndItsKinds)
{
    struct Caso
    {
        const char *nome;
        std::function<void(cCompetizione &)> regole;
        qint32 tipo;
        double t0, t1;
        int g0, g1;
    };
    // Level goals and a lead of at least 4 give the leader one more, once both totals reach band
    // 1's Max: 77 and 73 go from 2-2 to 3-2, 70 and 66 stay 1-1. The flag is captured by value
    // because the returned function runs after diff4 has ended.
    const auto diff4 = [](bool dirette) {
        return [dirette](cCompetizione &c) {
            c.RegolaDiff4 = true;
            c.RegolaDiff4Valore = 4;
            c.RegolaDiff4Dirette = dirette;
        };
    };
    // The side behind must be under 60 and at least 6 back: 58 against 64 turns 0-0 into 0-1, 58
    // against 63.5 changes nothing.
    const auto min60 = [](cCompetizione &c) {
        c.RegolaMin60 = true;
        c.RegolaMin60Valore = 60;
        c.RegolaMin60Delta = 6;
    };
    const auto diff10 = [](cCompetizione &c) {
        c.RegolaDiff10 = true;
        c.RegolaDiff10Valore = 10;
    };
    // A gap under 3 evens out goals one apart: 72.5 against 70 goes from 2-1 to 2-2. A side behind
    // that has no band is not lifted; the leader drops instead, 66.5 against 64 going from 1-0 to
    // 0-0. With both flags set, a home side ahead also drops, giving 1-1.
    const auto delta3 = [](bool dirette, bool drevani) {
        return [=](cCompetizione &c) {
            c.RegolaDelta3 = true;
            c.RegolaDelta3Valore = 3;
            c.RegolaDelta3Dirette = dirette;
            c.RegolaDelta3Drevani = drevani;
        };
    };
    // Valore bounds the side behind, not the leader. 55 against 58 gives 0-1, while 45 against
    // 48.5 gives nothing, though the gap is wide enough, since neither total reaches 49.
    const auto min59 = [](cCompetizione &c) {
        c.RegolaMin59 = true;
        c.RegolaMin59Valore = 59;
        c.RegolaMin59Almeno = 49;
        c.RegolaMin59Delta = 3;
    };
    const Caso casi[] = {
        {"diff4 below band 1's Max", diff4(false), 1, 70, 66, 1, 1},
        {"diff4 level, both past Max", diff4(false), 1, 77, 73, 3, 2},
        {"diff4 away ahead", diff4(false), 1, 73, 77, 2, 3},
        {"diff4 first leg without Dirette", diff4(false), 5, 77, 73, 2, 2},
        {"diff4 return leg with Dirette", diff4(true), 6, 77, 73, 3, 2},
        {"diff4 single knock-out", diff4(false), 8, 77, 73, 3, 2},
        {"diff4 not level", diff4(false), 1, 78.5, 74, 3, 2},
        {"min60 away gets a goal", min60, 1, 58, 64, 0, 1},
        {"min60 gap below delta", min60, 1, 58, 63.5, 0, 0},
        {"min60 60 is not below 60", min60, 1, 60, 66, 0, 1},
        {"min60 home gets a goal", min60, 1, 70, 59, 2, 0},
        {"diff10 whatever the goals", diff10, 1, 80, 70, 4, 1},
        {"diff10 away", diff10, 4, 60, 70, 0, 2},
        {"delta3 lifts the side behind", delta3(false, false), 1, 72.5, 70, 2, 2},
        {"delta3 brings the leader down", delta3(false, false), 1, 66.5, 64, 0, 0},
        {"delta3 away ahead", delta3(false, false), 1, 70, 72.5, 2, 2},
        {"delta3 gap of exactly 3", delta3(false, false), 1, 72, 69, 2, 1},
        {"delta3 kind 8 without Dirette", delta3(false, false), 8, 72.5, 70, 2, 1},
        {"delta3 kind 7", delta3(false, false), 7, 72.5, 70, 2, 2},
        {"delta3 kind 8 with Dirette", delta3(true, false), 8, 72.5, 70, 2, 2},
        {"delta3 home-only, home behind", delta3(true, true), 6, 70, 72.5, 2, 2},
        {"delta3 home-only, home ahead", delta3(true, true), 6, 72.5, 70, 1, 1},
        {"delta3 Drevani without Dirette", delta3(false, true), 6, 72.5, 70, 2, 1},
        {"min59 away gets a goal", min59, 1, 55, 58, 0, 1},
        {"min59 leader's gap below 3", min59, 1, 55, 57, 0, 0},
        {"min59 other side below Almeno", min59, 1, 45, 48.5, 0, 0},
    };
    for (const Caso &caso : casi) {
        // A fresh competition for each case, so that no rule stays switched on from the one
        // before.
        cCompetizione c = Competizione();
        caso.regole(c);
        const auto [g0, g1] = Gol(c, caso.tipo, caso.t0, caso.t1);
        EXPECT_EQ(g0, caso.g0) << caso.nome;
        EXPECT_EQ(g1, caso.g1) << caso.nome;
    }
}

TEST(RegoleSpecialiGol, RulesStackInTheirOrder)
{
    cCompetizione c = Competizione();
    c.RegolaMin60 = true;
    c.RegolaMin60Valore = 60;
    c.RegolaMin60Delta = 6;
    c.RegolaDiff10 = true;
    c.RegolaDiff10Valore = 10;
    c.RegolaMin59 = true;
    c.RegolaMin59Valore = 59;
    c.RegolaMin59Almeno = 49;
    c.RegolaMin59Delta = 3;
    // 85 is worth 4 goals; 58 is under both 60 and 59 and 27 points back, so each of the three
    // rules adds one.
    EXPECT_EQ(Gol(c, 1, 85, 58), std::make_pair(4 + 3, 0));

    // The close-totals rule tests the bands of the totals but moves the goals as the low-score
    // rule left them: 1-0 becomes 2-0, then the leader is brought down to 1-0.
    cCompetizione d = Competizione();
    d.RegolaMin60 = true;
    d.RegolaMin60Valore = 66;
    d.RegolaMin60Delta = 1;
    d.RegolaDelta3 = true;
    d.RegolaDelta3Valore = 3;
    EXPECT_EQ(Gol(d, 1, 66.5, 65), std::make_pair(1, 0));
}

TEST(RegoleSpecialiGol, EmptyGoalTableSwitchesOffTheBandRules)
{
    cCompetizione c = Competizione();
    c.RegolaDiff4 = true;
    c.RegolaDiff4Valore = 1;
    c.RegolaDelta3 = true;
    c.RegolaDelta3Valore = 3;
    qint16 g0 = 0;
    qint16 g1 = 0;
    // A lead of 10 is well over the threshold of 1, but that rule also compares the totals with
    // band 1's Max, and an empty list has no band 1. The two zeros before g0 are the bands, as the
    // lookup reports them when none is found.
    ApplicaRegoleSpecialiGol(c, 1, {}, 80, 70, 0, 0, g0, g1, R);
    EXPECT_EQ(g0, 0);
    EXPECT_EQ(g1, 0);
}
