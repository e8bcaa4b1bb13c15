/*
 * Turns a value into the form a field type stores, or refuses it with nullopt. storedValue lets
 * Null through, then picks a rule by field type. The number rules, and the Boolean and date rules
 * for what they do not read as words or ISO text, take their input through realNumber, which
 * refuses binary. No state is kept between calls.
 */
#include "platform/dao/internal/ValueRules.h"

#include "platform/dao/Constants.h"

#include <cmath>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// Parses in the C locale whatever the system's: "1.5" passes, "1,5" does not. Empty or blank text
// is refused, not taken as 0.
std::optional<double> textToNumber(const QString &text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

std::optional<double> realNumber(const Variant &v)
{
    switch (v.kind()) {
    case Variant::Kind::Binary:
        return std::nullopt;
    case Variant::Kind::Text:
        return textToNumber(v.toString());
    default:
        return v.toDouble();
    }
}

std::optional<Variant> wholeNumber(const Variant &v, qint64 low, qint64 high)
{
    // Most values are whole numbers already: the same number, without the round trip through
    // a double.
    if (v.kind() == Variant::Kind::Integer) {
        const qint64 i = v.toLongLong();
        return i >= low && i <= high ? std::optional<Variant>(v) : std::nullopt;
    }
    const std::optional<double> d = realNumber(v);
    // The range is tested on the rounded number: for dbByte, 255.4 becomes 255 and is stored,
    // 255.5 becomes 256 and is refused. NaN compares false with both bounds, so it needs the
    // finite test.
    if (!d || !std::isfinite(*d) || std::nearbyint(*d) < double(low) || std::nearbyint(*d) > double(high))
        return std::nullopt;
    return Variant(roundHalfEven(*d));
}

std::optional<Variant> realInRange(const Variant &v, double limit)
{
    const std::optional<double> d = realNumber(v);
    if (!d || !std::isfinite(*d) || std::fabs(*d) > limit)
        return std::nullopt;
    return d;
}

std::optional<Variant> boolean(const Variant &v)
{
    if (v.kind() == Variant::Kind::Text) {
        const QString t = v.toString().trimmed();
        for (const char *word : {"true", "yes", "on", "false", "no", "off"})
            if (t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return Variant(v.toBool());
    }
    // Text that is none of the words must be a number: "2" gives True, "0" False, "maybe" nullopt.
    const std::optional<double> d = realNumber(v);
    if (!d)
        return std::nullopt;
    return Variant(*d != 0);
}

std::optional<Variant> date(const Variant &v)
{
    double days = 0;
    if (v.kind() == Variant::Kind::Text) {
        // A day number written as text, such as "36526", is no ISO date and is refused, while the
        // number 36526 is 1 January 2000.
        const QDateTime dt = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
        if (!dt.isValid())
            return std::nullopt;
        days = oleDateFromDateTime(dt);
    } else {
        const std::optional<double> d = realNumber(v);
        if (!d)
            return std::nullopt;
        days = *d;
    }
    // The end is exclusive so that times on the last day pass: 2958465.75 is kept, 2958466 is not.
    if (!std::isfinite(days) || days < kFirstOleDate || days >= kEndOleDate)
        return std::nullopt;
    return Variant::fromOleDate(days);
}

} // namespace THIS_FILE
} // namespace

std::optional<Variant> storedValue(const Variant &v, int fieldType)
{
    if (v.isNull())
        return v;
    switch (fieldType) {
    case dbBoolean:
        return THIS_FILE::boolean(v);
    case dbByte:
        return THIS_FILE::wholeNumber(v, 0, 255);
    case dbInteger:
        return THIS_FILE::wholeNumber(v, -32768, 32767);
    case dbLong:
        return THIS_FILE::wholeNumber(v, -2147483648LL, 2147483647LL);
    case dbCurrency: {
        const std::optional<Variant> amount = THIS_FILE::realInRange(v, 922337203685477.5807);
        return amount ? std::optional<Variant>(Variant::fromCurrency(amount->toDouble())) : std::nullopt;
    }
    case dbSingle: {
        const std::optional<Variant> d = THIS_FILE::realInRange(v, 3.402823466e38);
        // Passing through float leaves only the precision a Single holds: 0.1 becomes
        // 0.10000000149011612.
        return d ? std::optional<Variant>(Variant(double(float(d->toDouble())))) : std::nullopt;
    }
    case dbDouble:
        // No finite double exceeds this limit, so the finite test alone refuses numbers here.
        return THIS_FILE::realInRange(v, 1.7976931348623157e308);
    case dbDate:
        return THIS_FILE::date(v);
    case dbText:
    case dbMemo:
        return v.kind() == Variant::Kind::Text ? v : Variant(v.toString());
    case dbLongBinary:
        return Variant(v.toByteArray());
    default:
        return v;
    }
}

} // namespace qvr::dao::internal
