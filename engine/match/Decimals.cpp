#include "engine/match/Decimals.h"

#include "common/Numbers.h"
#include "platform/locale/UserLocale.h"

#include <cmath>

namespace qvr {

double FormaNormale(double x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    return QString::number(x, 'g', 15).toDouble();
}

double Arrotondamento::operator()(double x) const
{
    return Arrotonda3Decimali(x, m_approssima);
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
