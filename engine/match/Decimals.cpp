#include "engine/match/Decimals.h"

#include "common/Numbers.h"
#include "platform/locale/UserLocale.h"

#include <array>
#include <cmath>
#include <cstring>

namespace qvr {

namespace {
namespace THIS_FILE {

// True when x is the nearest double to a nonzero decimal with at most three decimals (below a
// billion, so at most twelve digits). Such a double written with fifteen digits reads back as
// itself, and is its own rounding to the thousandths: most totals and grades are, and need
// neither the text nor the rounding. k is exact below 2^53, and so is its quotient's rounding.
bool suiMillesimi(double x)
{
    if (!(std::abs(x) < 1e9))
        return false;
    // Any whole number next to x * 1000 does: when x is on the thousandths it is the one.
    const double k = double(static_cast<qint64>(x * 1000 + (x < 0 ? -0.5 : 0.5)));
    return k != 0 && k / 1000 == x;
}

} // namespace THIS_FILE
} // namespace

QString TestoFormaNormale(double x)
{
    return QString::number(x, 'g', 15);
}

double FormaNormaleGenerale(double x)
{
    if (x == 0 || !std::isfinite(x) || THIS_FILE::suiMillesimi(x))
        return x;
    return TestoFormaNormale(x).toDouble();
}

double Arrotondamento::arrotonda(double x) const
{
    if (THIS_FILE::suiMillesimi(x))
        return x;
    // The values off the thousandths a calculation rounds are mostly averages of a few grades,
    // the same few again and again; the rounding, a function of the value and the option
    // alone, is worked out through the text once and then remembered (per thread).
    struct Ricordato
    {
        quint64 bits = 0;
        double arrotondato = 0;   // bits 0 is 0.0, which rounds to 0.0
    };
    thread_local std::array<std::array<Ricordato, 256>, 2> ricordati{};
    quint64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    Ricordato &r = ricordati[m_approssima ? 1 : 0][((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> 56];
    if (r.bits != bits)
        r = {bits, Arrotonda3Decimali(x, m_approssima)};
    return r.arrotondato;
}

QString TestoNumero(double x)
{
    QString testo = TestoFormaNormale(x);
    if (testo.contains(u'e')) {
        // Very small or large values are written out in full, as the user sees them.
        testo = QString::number(x, 'f', 15);
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    if (testo == u"-0")
        testo = QStringLiteral("0");
    return testo.replace(u'.', locale::decimalSymbol());
}

} // namespace qvr
