#include "tests/support/FonteClassificaInMemoria.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/TabellaClassifica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace qvr::test {
namespace {

constexpr qint32 G = 20;

double cella(const Classifiche &c, qint32 squadra, int colonna, qint32 lega = 0)
{
    const int r = c.CercaRigaSquadra(squadra, lega);
    EXPECT_NE(r, 0);
    return r ? c.tabella().valore(r, colonna) : -9999;
}

cIncontro &conPunteggi(cIncontro &m, double pc, double tc, double pf, double tf)
{
    m.ParzCasa = pc;
    m.TotCasa = tc;
    m.ParzFuori = pf;
    m.TotFuori = tf;
    return m;
}

TEST(StandingFiguresTest, WorkedExampleGivesEveryFigure)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    conPunteggi(f.gioca(G, 1, 2, 2, 1, 1), 70.5, 72, 66, 67.5);
    conPunteggi(f.gioca(G, 3, 1, 1, 1, 2), 64, 66, 68.5, 69);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, false));
    struct Atteso
    {
        int colonna;
        double valore;
    };
    const Atteso attesi[] = {
        {colonna::PcV, 1}, {colonna::PcN, 0}, {colonna::PcP, 0}, {colonna::PfV, 0}, {colonna::PfN, 1},
        {colonna::PfP, 0}, {colonna::PtV, 1}, {colonna::PtN, 1}, {colonna::PtP, 0}, {colonna::MediaInglese, 0},
        {colonna::RcF, 2}, {colonna::RcS, 1}, {colonna::RfF, 1}, {colonna::RfS, 1}, {colonna::RtF, 3},
        {colonna::RtS, 2}, {colonna::PMin, 68.5}, {colonna::PMax, 70.5}, {colonna::PDSt, 1}, {colonna::PAvv, 65},
        {colonna::TMin, 69}, {colonna::TMax, 72}, {colonna::TDSt, 1.5}, {colonna::TAvv, 66.75},
        // Filled in although the ranking did not use them.
        {colonna::MediaParziali, 69.5}, {colonna::MediaTotali, 70.5}, {colonna::SommaParziali, 139},
        {colonna::SommaTotali, 141},
    };
    for (const Atteso &a : attesi)
        EXPECT_DOUBLE_EQ(cella(c, 1, a.colonna), a.valore) << "column " << a.colonna;
}

// A figure computed from the matches keeps the decimal value's three decimals, halves away
// from zero: the opponents' partials 66.001 and 64.002 average 65.0015, and 74.3 and 56.131
// average 65.2155, which binary arithmetic holds a hair below (65.21549999999999).
TEST(StandingFiguresTest, CellsKeepTheDecimalValuesThreeDecimals)
{
    struct Caso
    {
        double avversari[2], media;
    };
    for (const Caso &k : {Caso{{66.001, 64.002}, 65.002}, Caso{{74.3, 56.131}, 65.216}}) {
        FonteClassificaInMemoria f;
        f.criteriGirone[G] = {1};
        conPunteggi(f.gioca(G, 1, 2, 2, 1, 1), 70, 72, k.avversari[0], 67);
        conPunteggi(f.gioca(G, 3, 1, 1, 1, 2), k.avversari[1], 66, 68, 69);
        Classifiche c(f);
        ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, false));
        EXPECT_EQ(cella(c, 1, colonna::PAvv), k.media) << k.avversari[0] << " " << k.avversari[1];
    }
}

// A cell holds its value as a person rounds it: the value written with fifteen significant
// digits, rounded at the third decimal with halves away from zero, never a negative zero. So
// it is when written and when a row is copied into a ranking of a group of groups. The values
// are given with the seventeen digits that tell the doubles apart.
TEST(StandingFiguresTest, CellsRoundTheDecimalFormHalvesAwayFromZero)
{
    struct Caso
    {
        double valore, atteso;
    };
    const Caso casi[] = {
        {824.23949999999991, 824.240},  // a sum of partials, 824.2395 in decimal
        {611.02649999999994, 611.027},
        {221.68449999999999, 221.685},
        {51.655499999999996, 51.656},   // an opponents' mean
        {9.6894999999999971, 9.690},    // a deviation
        {-9.6894999999999971, -9.690},
        {135.00549999999998, 135.006},  // 65.005 + 70.0005
        {65.001499999999993, 65.002},
        {-65.001499999999993, -65.002},
        {1.2345, 1.235},
        {100.0045, 100.005},
        {1.0005, 1.001},
        {2.0004998999999999, 2.000},    // below the half at fifteen digits too
        {0.30000000000000004, 0.3},     // 0.1 + 0.2
        {66.75, 66.75},
        {-0.0004, 0.0},
        {0.0005, 0.001},
        {-0.00004, 0.0},                // written in exponent form
        {1000000000000000.5, 1000000000000000.5}, // beyond whole thousandths: as it is
        {120.80000000000001, 120.8},    // 60.1 + 60.7
    };
    TabellaClassifica t;
    t.imposta({{1, 0}});
    TabellaClassifica copie;
    for (const Caso &k : casi) {
        t.scrivi(1, colonna::TDSt, k.valore);
        EXPECT_EQ(t.valore(1, colonna::TDSt), k.atteso) << std::setprecision(17) << k.valore;
        EXPECT_FALSE(std::signbit(t.valore(1, colonna::TDSt)) && k.atteso == 0) << k.valore;
        copie.aggiungiCopiaRiga(t, 1);
        EXPECT_EQ(copie.valore(copie.righe(), colonna::TDSt), k.atteso) << std::setprecision(17) << k.valore;
    }
}

TEST(StandingFiguresTest, EnglishAverageByVenueResultAndRule)
{
    struct Caso
    {
        bool casa;
        int propri, avversari;
        bool nuova;
        int atteso;
    };
    const Caso casi[] = {
        {true, 0, 1, true, -3}, {true, 0, 1, false, -2}, {false, 1, 0, true, 2}, {false, 1, 0, false, 1},
        {true, 1, 0, true, 0},  {true, 1, 0, false, 0},  {false, 1, 1, true, 0}, {false, 1, 1, false, 0},
        {false, 0, 1, true, -1}, {false, 0, 1, false, -1}, {true, 2, 2, true, -2}, {true, 2, 2, false, -1},
    };
    for (const Caso &k : casi) {
        FonteClassificaInMemoria f;
        f.nuovaMediaInglese = k.nuova;
        f.criteriGirone[G] = {16};
        if (k.casa)
            f.gioca(G, 1, 2, k.propri, k.avversari);
        else
            f.gioca(G, 2, 1, k.avversari, k.propri);
        Classifiche c(f);
        ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, true));
        EXPECT_EQ(cella(c, 1, colonna::MediaInglese), k.atteso)
            << k.casa << ' ' << k.propri << '-' << k.avversari << ' ' << k.nuova;
    }
}

TEST(StandingFiguresTest, GrandPrixRestsUnplayedAndUnknownKindsCountAsTheyShould)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {9};
    conPunteggi(f.gioca(G, 1, 0, 0, 0, 1, 3), 60, 62, 0, 0);      // Grand Prix: home side only
    conPunteggi(f.gioca(G, 1, 2, 3, 0, 2, 2), 99, 99, 99, 99);    // a rest: nothing
    conPunteggi(f.gioca(G, 1, 2, 3, 0, 3, 9), 99, 99, 99, 99);    // unknown kind: nothing
    conPunteggi(f.gioca(G, 1, 2, 3, 0, 4, 1, false), 99, 99, 99, 99); // unplayed: nothing
    conPunteggi(f.gioca(G, 1, 2, 1, 0, 5), 70, 74, 50, 52);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, true));
    EXPECT_EQ(cella(c, 1, colonna::PtV), 1);
    EXPECT_EQ(cella(c, 1, colonna::RtF), 1);
    EXPECT_EQ(cella(c, 1, colonna::PMin), 60);
    EXPECT_EQ(cella(c, 1, colonna::PMax), 70);
    EXPECT_EQ(cella(c, 1, colonna::PDSt), 5);
    EXPECT_EQ(cella(c, 1, colonna::TDSt), 6);
    EXPECT_EQ(cella(c, 1, colonna::PAvv), 25);   // the divisor counts the Grand Prix day
    EXPECT_EQ(cella(c, 1, colonna::MediaInglese), 0);
    // Team 2: one counted match, equal extremes, no deviation.
    EXPECT_EQ(cella(c, 2, colonna::PMin), 50);
    EXPECT_EQ(cella(c, 2, colonna::PMax), 50);
    EXPECT_EQ(cella(c, 2, colonna::PDSt), 0);
}

TEST(StandingFiguresTest, TeamWithoutCountedMatchHasZeroFiguresNeverTheStartValue)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    f.gioca(G, 1, 2, 0, 0, 1, 1, false);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, true));
    for (int col = colonna::PcV; col <= colonna::TAvv; ++col)
        EXPECT_EQ(cella(c, 1, col), 0) << col;
}

TEST(StandingFiguresTest, SameTeamNumberInTwoLeaguesKeepsSeparateFigures)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    cIncontro &m = conPunteggi(f.gioca(G, 1, 1, 2, 0), 70, 70, 60, 60);
    m.IDLegaFuori = 55;
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, true));
    EXPECT_EQ(c.tabella().righe(), 2);
    EXPECT_EQ(cella(c, 1, colonna::PcV, 0), 1);
    EXPECT_EQ(cella(c, 1, colonna::PfP, 55), 1);
    EXPECT_EQ(cella(c, 1, colonna::PMax, 55), 60);
}

// Without the request the figures stay empty; with it (even False) they are computed, and
// points shown without "Punti" among the criteria carry no bonus and leave column 41 alone.
TEST(StandingFiguresTest, FiguresOnRequestAndPointsFilledWithoutBonus)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {10};
    f.gioca(G, 1, 2, 1, 0);
    f.iscrivi(G, 1, 5, 1, 1);
    Classifiche c(f);
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1));
    EXPECT_TRUE(c.tabella().vuota(1, colonna::PcV));
    EXPECT_TRUE(c.tabella().vuota(1, colonna::Punti));
    ASSERT_TRUE(c.CalcolaClassificaGirone(1, G, -1, false));
    EXPECT_FALSE(c.tabella().vuota(1, colonna::PcV));
    EXPECT_EQ(cella(c, 1, colonna::Punti), 3);
    EXPECT_TRUE(c.tabella().vuota(1, colonna::BonusMalus));
}

TEST(StandingFiguresTest, MatchdayRangeListsEveryTeamOfTheGroup)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    f.criteriGruppo[3] = {10};
    f.gioca(G, 1, 2, 1, 0, 1);
    f.gioca(G, 3, 1, 2, 0, 2);
    f.gioca(G, 2, 3, 1, 0, 3);
    Classifiche c(f);
    // One matchday: team 3's win alone.
    ASSERT_TRUE(c.CalcolaClassificaGironeIntervallo(1, G, 2, 2, true));
    EXPECT_EQ(c.tabella().righe(), 3);
    EXPECT_EQ(c.LeggiSquadraRiga(1), 3);
    EXPECT_EQ(cella(c, 2, colonna::Punti), 0);
    EXPECT_EQ(cella(c, 2, colonna::PtV), 0);
    // A range whose first matchday lies after its last: no match, every team listed.
    ASSERT_TRUE(c.CalcolaClassificaGironeIntervallo(1, G, 3, 1, true));
    EXPECT_EQ(c.tabella().righe(), 3);
    for (qint32 t : {1, 2, 3})
        EXPECT_EQ(cella(c, t, colonna::Punti), 0);
    EXPECT_TRUE(c.tabella().vuota(1, colonna::GolFatti)); // no group-of-groups criteria
}

TEST(StandingFiguresTest, EmptyGroupRangeIsFalse)
{
    FonteClassificaInMemoria f;
    f.criteriGirone[G] = {1};
    QList<double> visti;
    Classifiche::Progresso p = [&](double v) { visti.append(v); };
    Classifiche c(f);
    EXPECT_FALSE(c.CalcolaClassificaGironeIntervallo(1, G, 1, 38, true, &p));
    EXPECT_EQ(visti, QList<double>{10});
}

} // namespace
} // namespace qvr::test
