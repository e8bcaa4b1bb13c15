#include "engine/match/CompetitionTables.h"
#include "engine/match/ModifierBands.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

const Arrotondamento R;

VotiLinea Linea(std::initializer_list<double> voti)
{
    VotiLinea l = LineaVuota();
    int i = 1;
    for (double v : voti)
        l[i++] = VotoFonti{v, 1};
    return l;
}

} // namespace

TEST(ModPortiere, BandsAreInclusiveAndTheLowestMinWins)
{
    const QList<cFascia> fasce{Fascia(-100, -90, 7), Fascia(-1, -1, 3), Fascia(5.5, 6, 0.5), Fascia(6, 6.5, 1)};
    struct Caso { double voto; int parati; bool noRigori; double atteso; };
    const Caso casi[] = {
        {6.0, 0, false, 0.5},    // both bands hold 6: the first wins
        {6.25, 0, false, 1},
        {-99, 0, false, 0},      // no goalkeeper, even with a band around -99
        {-1, 0, false, 3},       // no grade is looked up like any grade
        {6.0, 1, true, 0},       // a saved penalty cancels the modifier
        {6.0, 1, false, 0.5},
        {7.0, 0, false, 0},      // no band
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(CalcolaModPortiere(fasce, c.noRigori, c.voto, c.parati, R), c.atteso) << c.voto;
    EXPECT_DOUBLE_EQ(CalcolaModPortiere({}, false, 6, 0, R), 0);
}

TEST(ModPortiere, DecimalNoiseDoesNotMoveAGradeOutOfItsBand)
{
    const QList<cFascia> fasce{Fascia(6.1, 6.3, 1)};
    EXPECT_DOUBLE_EQ(CalcolaModPortiere(fasce, false, 0.1 * 61, 0, R), 1);   // 6.1000000000000005
    EXPECT_DOUBLE_EQ(CalcolaModPortiere(fasce, false, 6.3 - 1e-13, 0, R), 1);
}

TEST(ModDifesa, AverageOfGradedDefendersAndTheirNumber)
{
    const QList<cFascia> media{Fascia(6, 6.49, 1), Fascia(6.5, 7, 2)};
    const QList<cFascia> numero{Fascia(3, 3, -1), Fascia(4, 4, 0.5)};
    // Four on the pitch, one without a grade: average over three, number band of three.
    EXPECT_DOUBLE_EQ(CalcolaModDifesa(media, numero, Linea({7, 6.5, 6.5, -1}), false, R), 2 - 1);
    // An official grade or empty slot (0) is left out in the same way.
    EXPECT_DOUBLE_EQ(CalcolaModDifesa(media, numero, Linea({7, 6.5, 6.5, 0}), false, R), 1);
    // No graded player: average 0, number 0.
    EXPECT_DOUBLE_EQ(CalcolaModDifesa(media, numero, Linea({-1, -1}), false, R), 0);
    // Only six entries count.
    EXPECT_DOUBLE_EQ(CalcolaModDifesa(media, numero, Linea({6, 6, 6, 6, 6, 6, 10}), false, R), 1);
}

TEST(ModDifesa, FillInCountsTheFormationsMissingPlayers)
{
    cCompetizione c = Competizione();
    c.VUDifensore = 5;
    const QList<cFascia> media{Fascia(5.5, 5.99, -1), Fascia(6, 6.49, 1)};
    const QList<cFascia> numero{Fascia(3, 3, 0.25), Fascia(4, 4, 0.5)};
    double perCasa = 0;   // the away line's value
    double perFuori = 0;  // the home line's value
    // Home: four defenders, one ungraded, counted at 5: (6.5*3+5)/4 = 6.125 -> 1, number 4 -> 0.5.
    // Away: three of a formation of four graded 6 (the fourth missing): (18+5)/4 = 5.75 -> -1.
    CalcolaModDifesaVU(c, 4, 4, media, numero, Linea({6.5, 6.5, 6.5, -1}), Linea({6, 6, 6}), perCasa, perFuori,
                       false, R);
    EXPECT_DOUBLE_EQ(perFuori, 1.5);
    EXPECT_DOUBLE_EQ(perCasa, -1 + 0.5);
    // Seven in a formation: only six are read, the seventh gets the fill-in grade.
    CalcolaModDifesaVU(c, 7, 0, media, numero, Linea({6, 6, 6, 6, 6, 6, 6}), Linea({}), perCasa, perFuori, false, R);
    EXPECT_DOUBLE_EQ(perFuori, -1);  // (36 + 5) / 7 = 5.857; no number band for 7
    EXPECT_DOUBLE_EQ(perCasa, 0);    // a formation without defenders: average 0
}

TEST(ModCentrocampo, DifferenceTopsUpTheThinnerMidfield)
{
    cCompetizione c = Competizione();
    c.RegolaCentDiffe = true;
    c.VUCentrocampista = 5;
    TabelleCompetizione t;
    t.centrocampoDiffe = {Fascia(0, 0.25, 0.5), Fascia(0.5, 1, 1)};
    double casa = 0;
    double fuori = 0;
    // 33.0 over five against 27.5 over four: 27.5 + 5 = 32.5, d = 0.5.
    CalcolaModCentrocampo(c, t, Linea({7, 7, 7, 6, 6}), Linea({7, 7, 7, 6.5}), casa, fuori, false, R);
    EXPECT_DOUBLE_EQ(casa, 1);
    EXPECT_DOUBLE_EQ(fuori, -1);
    // Equal sums favour the away side.
    casa = fuori = 0;
    CalcolaModCentrocampo(c, t, Linea({6, 6}), Linea({6, 6}), casa, fuori, false, R);
    EXPECT_DOUBLE_EQ(casa, -0.5);
    EXPECT_DOUBLE_EQ(fuori, 0.5);
    // No band: both stay 0.
    casa = fuori = 0;
    CalcolaModCentrocampo(c, t, Linea({9, 9}), Linea({6, 6}), casa, fuori, false, R);
    EXPECT_DOUBLE_EQ(casa, 0);
    EXPECT_DOUBLE_EQ(fuori, 0);
}

TEST(ModCentrocampo, AverageGoesToTheOpponent)
{
    cCompetizione c = Competizione();
    TabelleCompetizione t;
    t.centrocampoMedia = {Fascia(6.5, 7, -1)};
    t.numCentrocampisti = {Fascia(5, 5, 0.5)};
    double casa = 0;
    double fuori = 0;
    CalcolaModCentrocampo(c, t, Linea({7, 7, 6.5, 6.5, 6.5}), Linea({5, 5}), casa, fuori, false, R);
    EXPECT_DOUBLE_EQ(fuori, -1 + 0.5);
    EXPECT_DOUBLE_EQ(casa, 0);
}

TEST(SommaLinea, PreciseRoundsOnceAfterTheSixths)
{
    const Arrotondamento r(true);
    VotiLinea l = LineaVuota();
    l[1] = VotoFonti{12.0005, 2};   // 6.00025 per source
    l[2] = VotoFonti{6.0005, 1};
    const SommaLinea preciso = CalcolaSommaLinea(l, true, r);
    EXPECT_EQ(preciso.graduati, 2);
    EXPECT_DOUBLE_EQ(preciso.somma, 12.001);   // (3 * 12.0005 + 6 * 6.0005) / 6 = 12.00075
    // Without it each value is rounded before it is added (12.0005 -> 12, 6.0005 -> 6).
    EXPECT_DOUBLE_EQ(CalcolaSommaLinea(l, false, r).somma, 18);
}
