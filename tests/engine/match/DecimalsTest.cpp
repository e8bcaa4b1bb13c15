// The decimal normal form (the number written with fifteen significant digits and read back)
// and the league's rounding to thousandths, whatever shortcut takes them.
#include "engine/match/Decimals.h"

#include "common/Numbers.h"

#include <QList>

#include <gtest/gtest.h>

#include <QList>

#include <cmath>
#include <limits>

using namespace qvr;

namespace {

double perTesto(double x)
{
    return QString::number(x, 'g', 15).toDouble();
}

// Values as the calculation meets them: exact thousandths, sums with binary noise, values
// just off a thousandth, ties, and the extremes.
QList<double> valori()
{
    QList<double> v = {
        66, 66.5, -0.25, 71.499, 6.333333333333333, 0.1 + 0.2, 66.49999999999999, 66.50000000000001, 1e-7,
        0.0005, -0.0005, 0.0015, 2.0005, 123456.0009765625, 999999999.999, 1e9 + 0.5, 123456789012344.5,
        99999999999.9995, 2.675, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(), 0.0, -0.0,
        std::nextafter(71.5, 72.0), std::nextafter(71.5, 71.0),
    };
    for (int k = -200000; k <= 200000; k += 7)
        v << k / 1000.0;
    double somma = 0;
    for (int i = 0; i < 20000; ++i) {
        somma += (i % 7) * 0.1 + (i % 3) * 0.25 - (i % 5) * 0.01;
        v << (i % 2 ? somma : -somma) / (1 + i % 4);
    }
    return v;
}

} // namespace

TEST(FormaNormale, IsTheNumberWrittenWithFifteenDigitsAndReadBack)
{
    for (double x : valori())
        ASSERT_EQ(FormaNormale(x), perTesto(x)) << std::hexfloat << x;
    EXPECT_TRUE(std::isnan(FormaNormale(std::nan(""))));
    EXPECT_EQ(FormaNormale(INFINITY), INFINITY);
}

TEST(Arrotondamento, IsTheLeaguesRoundingToThousandths)
{
    for (bool approssima : {false, true}) {
        const Arrotondamento r(approssima);
        for (double x : valori()) {
            const double atteso = Arrotonda3Decimali(x, approssima);
            const double ottenuto = r(x);
            // Zero's sign included: a rounded zero is always +0.
            ASSERT_TRUE(ottenuto == atteso && std::signbit(ottenuto) == std::signbit(atteso))
                << std::hexfloat << x << " " << approssima << " " << ottenuto << " " << atteso;
        }
    }
}

TEST(SuOttavi, TellsTheNonzeroEighthsBelowABillion)
{
    struct Caso
    {
        double x;
        bool atteso;
    };
    const double quasiMiliardo = 1e9 - 0.125;
    const Caso casi[] = {
        {0.125, true}, {-0.125, true}, {66.5, true}, {-71.375, true}, {quasiMiliardo, true}, {-quasiMiliardo, true},
        {0.0, false}, {-0.0, false}, {1e9, false}, {-1e9, false}, {1e9 + 0.5, false}, {0.1, false},
        {6.0625, false}, {std::numeric_limits<double>::denorm_min(), false},
        {-std::numeric_limits<double>::denorm_min(), false}, {INFINITY, false}, {-INFINITY, false},
        {std::nan(""), false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(SuOttavi(c.x), c.atteso) << std::hexfloat << c.x;
}
