// Band limits and rule thresholds typed with more than three decimals are compared in the
// same three-decimal form as the figures tested against them: a limit of 6.2505 is the
// 6.25 the user sees, whether the league rounds or cuts.
#include "engine/match/CompetitionTables.h"
#include "engine/match/GoalRules.h"
#include "engine/match/MatchTypes.h"
#include "engine/match/ModifierBands.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

VotiLinea Linea(std::initializer_list<double> voti)
{
    VotiLinea l = LineaVuota();
    int i = 1;
    for (double v : voti)
        l[i++] = VotoFonti{v, 1};
    return l;
}

} // namespace

TEST(BandLimits, ModifierBandsReadALimitAsItsThreeDecimals)
{
    for (const bool approssima : {false, true}) {
        SCOPED_TRACE(approssima ? "rounding" : "cutting");
        const Arrotondamento r(approssima);
        // A goalkeeper's 6.25 reaches a band from 6.2505.
        EXPECT_DOUBLE_EQ(CalcolaModPortiere({Fascia(6.2505, 7, 1)}, false, 6.25, 0, r), 1);
        // Four defenders are in a count band typed as 4.0004.
        EXPECT_DOUBLE_EQ(CalcolaModDifesa({}, {Fascia(4.0004, 4.0004, 0.5)}, Linea({6, 6, 6, 6}), false, r), 0.5);
        // A defence averaging 6.5 is inside a band closed at 6.4996 only when rounding.
        EXPECT_DOUBLE_EQ(
            CalcolaModDifesa({Fascia(6, 6.4996, 1), Fascia(6.5, 7, 2)}, {}, Linea({6.5, 6.5, 6.5, 6.5}), false, r),
            approssima ? 1 : 2);
        // Midfields two apart fall in a difference band from 2.0004.
        cCompetizione c = Competizione();
        c.RegolaCentDiffe = true;
        TabelleCompetizione t;
        t.centrocampoDiffe = {Fascia(2.0004, 3, 1)};
        double casa = 0;
        double fuori = 0;
        CalcolaModCentrocampo(c, t, Linea({7, 7}), Linea({6, 6}), casa, fuori, false, r);
        EXPECT_DOUBLE_EQ(casa, 1);
        EXPECT_DOUBLE_EQ(fuori, -1);
    }
}

TEST(BandLimits, SpecialGoalRuleThresholdsReadAsTheirThreeDecimals)
{
    struct Caso
    {
        const char *regola;
        double t0, t1;
        int g0, g1;
    };
    // Goal bands from 66 every 6 (66 one goal, 72 two, 78 three); each rule's threshold is
    // typed with a fourth decimal that the three-decimal form drops.
    const Caso casi[] = {
        {"Diff4", 76.5, 72, 3, 2},   // both totals reach band 1's Max of 72.0004 = 72
        {"Min60", 60, 66, 0, 1},     // 60 is not below a threshold of 60.0004 = 60
        {"Min60Delta", 58, 64, 0, 1}, // a gap of 6 reaches a delta of 6.0004 = 6
        {"Diff10", 80, 70, 4, 1},    // a gap of 10 reaches 10.0004 = 10
        {"Delta3", 70, 73, 1, 2},    // a gap of 3 is not below 3.0004 = 3
        {"Min59", 59, 62, 0, 0},     // 59 is not below 59.0004 = 59
    };
    for (const Caso &k : casi) {
        for (const bool approssima : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.regola << (approssima ? " rounding" : " cutting"));
            const Arrotondamento r(approssima);
            QList<cFascia> fasce;
            for (int i = 0; i < 8; ++i)
                fasce.append(Fascia(66 + 6 * i, 71.5 + 6 * i, i + 1));
            cCompetizione c = Competizione();
            const QByteArray regola(k.regola);
            if (regola == "Diff4") {
                c.RegolaDiff4 = true;
                c.RegolaDiff4Valore = 4;
                fasce[0].Max = 72.0004;
            } else if (regola == "Min60") {
                c.RegolaMin60 = true;
                c.RegolaMin60Valore = 60.0004;
                c.RegolaMin60Delta = 6;
            } else if (regola == "Min60Delta") {
                c.RegolaMin60 = true;
                c.RegolaMin60Valore = 60;
                c.RegolaMin60Delta = 6.0004;
            } else if (regola == "Diff10") {
                c.RegolaDiff10 = true;
                c.RegolaDiff10Valore = 10.0004;
            } else if (regola == "Delta3") {
                c.RegolaDelta3 = true;
                c.RegolaDelta3Valore = 3.0004;
            } else if (regola == "Min59") {
                c.RegolaMin59 = true;
                c.RegolaMin59Valore = 59.0004;
                c.RegolaMin59Almeno = 59;
                c.RegolaMin59Delta = 3;
            }
            const GolFascia a = CalcolaGolDaFasce(fasce, k.t0, r);
            const GolFascia b = CalcolaGolDaFasce(fasce, k.t1, r);
            qint16 g0 = a.gol;
            qint16 g1 = b.gol;
            ApplicaRegoleSpecialiGol(c, IncontroNormale, fasce, k.t0, k.t1, a.fascia, b.fascia, g0, g1, r);
            EXPECT_EQ(std::max<int>(g0, 0), k.g0);
            EXPECT_EQ(std::max<int>(g1, 0), k.g1);
        }
    }
}

TEST(BandLimits, PreparedTablesHoldTheLimitsInTheFormTheLookupsCompare)
{
    TabelleCompetizione t;
    t.portiere = {Fascia(6.2505, 6.4996, 1)};
    t.moduliAmmessi = {cModuloAmmesso{1, 1, 0, 0.5}};
    cCompetizione c;
    c.RegolaDiff10Valore = 10.0004;
    c.RegolaMin59Almeno = 58.9996;
    const TabellePronte cut = PreparaTabelle(c, t, false);
    const TabellePronte round = PreparaTabelle(c, t, true);
    ASSERT_EQ(cut.portiere.size(), 1);
    EXPECT_DOUBLE_EQ(cut.portiere[0].min, 6.25);
    EXPECT_DOUBLE_EQ(cut.portiere[0].max, 6.499);
    EXPECT_DOUBLE_EQ(round.portiere[0].max, 6.5);
    EXPECT_DOUBLE_EQ(round.portiere[0].valore, 1);
    EXPECT_TRUE(cut.moduliModificati);
    EXPECT_FALSE(PreparaTabelle(c, TabelleCompetizione{}, false).moduliModificati);
    EXPECT_DOUBLE_EQ(cut.soglieGol.diff10, 10);
    EXPECT_DOUBLE_EQ(round.soglieGol.diff10, 10);
    EXPECT_DOUBLE_EQ(cut.soglieGol.min59Almeno, 58.999);
    EXPECT_DOUBLE_EQ(round.soglieGol.min59Almeno, 59);
    EXPECT_DOUBLE_EQ(ValoreFascia(cut.portiere, 6.499), 1);
    EXPECT_DOUBLE_EQ(ValoreFascia(cut.portiere, 6.5), 0);
    EXPECT_DOUBLE_EQ(ValoreFascia(round.portiere, 6.5), 1);
}

// A count table is looked up once for every count a pitch can hold; a count past the pitch is
// looked up in the bands: both give what the bands give, limits typed with more decimals
// included.
TEST(BandLimits, ACountTableGivesEveryCountWhatItsBandsGive)
{
    const QList<cFascia> fasce{Fascia(2.9996, 3.0004, 1), Fascia(4, 4, 0.5), Fascia(6, 6.5, -1), Fascia(11, 20, 2)};
    for (const bool approssima : {false, true}) {
        const FasceNumeroPronte pronte = PreparaFasceNumero(fasce, approssima);
        for (int numero = -1; numero <= 21; ++numero)
            EXPECT_DOUBLE_EQ(ValoreFasciaNumero(pronte, numero), ValoreFascia(pronte.fasce, numero))
                << approssima << " " << numero;
        EXPECT_DOUBLE_EQ(ValoreFasciaNumero(pronte, 4), 0.5);
        EXPECT_DOUBLE_EQ(ValoreFasciaNumero(pronte, 5), 0);
        EXPECT_DOUBLE_EQ(ValoreFasciaNumero(pronte, 11), 2);
        EXPECT_DOUBLE_EQ(ValoreFasciaNumero(pronte, 15), 2);
    }
    EXPECT_DOUBLE_EQ(ValoreFasciaNumero(PreparaFasceNumero(fasce, true), 3), 1);
}
