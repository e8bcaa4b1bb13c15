/*
 * Turns numbers into text with a decimal comma and typed text back into numbers, taking a comma or
 * a point on the way in.
 */
#include "platform/grid/Cell.h"

#include <algorithm>
#include <cmath>

namespace qvr::grid {

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    // 15 significant digits: the shortest text of what was written, without the binary
    // noise of sums such as 0.1 + 0.2.
    QString text = QString::number(value, 'g', 15);
    // The 'g' form turns to an exponent for very small or large values: 0.00001 comes as "1e-05",
    // becomes "0.000010", then "0.00001". The point stops the chopping, so the zeros of a whole
    // number stay.
    if (text.contains(u'e')) {
        text = QString::number(value, 'f', 6);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    text.replace(u'.', u',');
    return text;
}

QString numberText(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 14);
    QString text = QString::number(value, 'f', decimals);
    // "-0,000" reads as zero.
    if (text.startsWith(u'-') && text.mid(1).remove(u'0').remove(u'.').isEmpty())
        text.remove(0, 1);
    text.replace(u'.', u',');
    return text;
}

std::optional<double> parseNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace qvr::grid
