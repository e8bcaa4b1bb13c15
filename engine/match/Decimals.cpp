#include "engine/match/Decimals.h"

#include "common/Numbers.h"
#include "platform/locale/UserLocale.h"

#include <cmath>

namespace qvr {

namespace {

// True when x is the nearest double to a nonzero decimal with at most three decimals (below a
// billion, so at most twelve digits). Such a double written with fifteen digits reads back as
// itself, and is its own rounding to the thousandths: most totals and grades are, and need
// neither the text nor the rounding. k is exact below 2^53, and so is its quotient's rounding.
bool suiMillesimi(double x)
{
    if (!(std::abs(x) < 1e9))
        return false;
    const double k = std::round(x * 1000);
    return k != 0 && k / 1000 == x;
}

} // namespace

double FormaNormale(double x)
{
    if (x == 0 || !std::isfinite(x) || suiMillesimi(x))
        return x;
    return QString::number(x, 'g', 15).toDouble();
}

double Arrotondamento::operator()(double x) const
{
    return suiMillesimi(x) ? x : Arrotonda3Decimali(x, m_approssima);
}

QString TestoNumero(double x)
{
    QString testo = QString::number(x, 'g', 15);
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
