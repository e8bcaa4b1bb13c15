#include "platform/dao/Variant.h"

#include <QTimeZone>

#include <cmath>
#include <limits>
#include <ostream>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

const QDate kOleEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;

// Spaces around the number are allowed, and the decimal sign is a point whatever the locale: "1.5"
// reads, "1,5" does not. Callers go by the result, not by out.
bool parseNumber(const QString &text, double &out)
{
    bool ok = false;
    out = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace THIS_FILE
} // namespace

// A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4. NaN gives 0, and values outside the
// range stop at its ends, since casting them would be undefined.
qint64 roundHalfEven(double d)
{
    const double rounded = std::nearbyint(d); // the default rounding mode is to nearest, ties to even
    if (std::isnan(rounded))
        return 0;
    // -2^63 and 2^63 are exact as doubles.
    if (rounded >= 0x1p63)
        return std::numeric_limits<qint64>::max();
    if (rounded < -0x1p63)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

double oleDateFromDateTime(const QDateTime &dt)
{
    // The day number counts whole days from the epoch; the fraction is the time of day, also
    // before the epoch (-1.25 is 29 December 1899, 6:00), as OLE dates are written.
    const QDateTime local = dt.toLocalTime();
    const qint64 days = THIS_FILE::kOleEpoch.daysTo(local.date());
    const double fraction = double(local.time().msecsSinceStartOfDay()) / double(THIS_FILE::kMsPerDay);
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime dateTimeFromOleDate(double days)
{
    // Truncation goes toward zero, so -1.25 splits into day -1 and the fraction 0.25, matching the
    // way oleDateFromDateTime joins them.
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(fraction * double(THIS_FILE::kMsPerDay)));
    qint64 dayCount = qint64(whole);
    if (ms >= THIS_FILE::kMsPerDay) { // rounding reached midnight
        ms -= THIS_FILE::kMsPerDay;
        dayCount += days >= 0 ? 1 : -1;
    }
    return QDateTime(THIS_FILE::kOleEpoch.addDays(dayCount), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// An invalid QDateTime becomes Null, and toDateTime() turns Null back into an invalid one.
Variant::Variant(const QDateTime &dt)
    : m_kind(dt.isValid() ? Kind::Date : Kind::Null)
{
    if (dt.isValid())
        m_data.real = oleDateFromDateTime(dt);
}

Variant Variant::fromOleDate(double days)
{
    Variant v;
    v.m_kind = Kind::Date;
    v.m_data.real = days;
    return v;
}

// The amount is held as a whole number of ten-thousandths: 12.5 is 125000.
Variant Variant::fromCurrency(qint64 tenThousandths)
{
    Variant v;
    v.m_kind = Kind::Currency;
    v.m_data.integer = tenThousandths;
    return v;
}

Variant Variant::fromCurrency(double amount)
{
    // Ties round away from zero here, unlike in roundHalfEven.
    return fromCurrency(qint64(std::llround(amount * 10000.0)));
}

bool Variant::isNumeric() const
{
    return m_kind == Kind::Boolean || m_kind == Kind::Integer || m_kind == Kind::Double
        || m_kind == Kind::Currency || m_kind == Kind::Date;
}

bool Variant::readsAsNumber() const
{
    double d = 0;
    return isNumeric() || (m_kind == Kind::Text && THIS_FILE::parseNumber(m_data.text, d));
}

bool Variant::toBool() const
{
    switch (m_kind) {
    case Kind::Text: {
        const QString t = m_data.text.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
            return true;
        // Any other text counts by its number: "-1" is true, "0" and "abc" are false.
        double d = 0;
        return THIS_FILE::parseNumber(t, d) && d != 0;
    }
    case Kind::Null:
    case Kind::Binary:
        return false;
    default:
        return toDouble() != 0;
    }
}

int Variant::toInt() const
{
    return int(toLongLong());
}

qint64 Variant::toLongLong() const
{
    switch (m_kind) {
    case Kind::Boolean:
    case Kind::Integer:
        // Returned without passing through double, which cannot hold every integer beyond 2^53.
        return m_data.integer;
    case Kind::Currency:
        // 25000 stands for 2.5 and gives 2; 35000 stands for 3.5 and gives 4.
        return roundHalfEven(double(m_data.integer) / 10000.0);
    case Kind::Double:
    case Kind::Date:
        return roundHalfEven(m_data.real);
    case Kind::Text: {
        double d = 0;
        return THIS_FILE::parseNumber(m_data.text, d) ? roundHalfEven(d) : 0;
    }
    default:
        return 0;
    }
}

double Variant::toDouble() const
{
    switch (m_kind) {
    case Kind::Boolean:
    case Kind::Integer:
        return double(m_data.integer);
    case Kind::Currency:
        return double(m_data.integer) / 10000.0;
    case Kind::Double:
    case Kind::Date:
        return m_data.real;
    case Kind::Text: {
        double d = 0;
        return THIS_FILE::parseNumber(m_data.text, d) ? d : 0.0;
    }
    default:
        return 0.0;
    }
}

qint64 Variant::toCurrency() const
{
    // A stored amount is returned exactly; other kinds are scaled from their double, so the text
    // "12.5" gives 125000.
    if (m_kind == Kind::Currency)
        return m_data.integer;
    return qint64(std::llround(toDouble() * 10000.0));
}

QString Variant::toString() const
{
    switch (m_kind) {
    case Kind::Null:
        return {};
    case Kind::Boolean:
        return m_data.integer ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return QString::number(m_data.integer);
    case Kind::Currency:
        return QString::number(double(m_data.integer) / 10000.0, 'g', 19);
    case Kind::Double:
        // Fifteen digits hide binary rounding noise: 0.1 + 0.2 reads as 0.3.
        return QString::number(m_data.real, 'g', 15);
    case Kind::Date:
        // This ISO form is the one toOleDate() parses back from text; it carries no milliseconds.
        return toDateTime().toString(Qt::ISODate);
    case Kind::Text:
        return m_data.text;
    case Kind::Binary:
        return QString::fromUtf8(m_data.bytes);
    }
    return {};
}

QByteArray Variant::toByteArray() const
{
    if (m_kind == Kind::Binary)
        return m_data.bytes;
    if (m_kind == Kind::Null)
        return {};
    return toString().toUtf8();
}

double Variant::toOleDate() const
{
    // Text is tried as an ISO date first, then as a day number: "1899-12-31T06:00:00" and "1.25"
    // both give 1.25. Text that is neither gives 0, the epoch itself.
    if (m_kind == Kind::Text) {
        const QDateTime dt = QDateTime::fromString(m_data.text.trimmed(), Qt::ISODate);
        if (dt.isValid())
            return oleDateFromDateTime(dt);
    }
    return toDouble();
}

QDateTime Variant::toDateTime() const
{
    if (m_kind == Kind::Null)
        return {};
    return dateTimeFromOleDate(toOleDate());
}

bool operator==(const Variant &a, const Variant &b)
{
    // Nothing is converted for the comparison: Integer 1 differs from Double 1.0 and from Boolean
    // true. Two Nulls are equal, unlike in SQL.
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case Variant::Kind::Null:
        return true;
    case Variant::Kind::Text:
        return a.m_data.text == b.m_data.text;
    case Variant::Kind::Binary:
        return a.m_data.bytes == b.m_data.bytes;
    case Variant::Kind::Double:
    case Variant::Kind::Date:
        return a.m_data.real == b.m_data.real;
    default:
        // Boolean, Integer and Currency end here; amounts compare exactly, as ten-thousandths.
        return a.m_data.integer == b.m_data.integer;
    }
}

void PrintTo(const Variant &v, std::ostream *os)
{
    // Indexed by the numeric value of the kind, so the names must keep the order of Variant::Kind.
    // Integer 5 prints as Integer(5), Null without parentheses.
    static const char *names[] = {"Null", "Boolean", "Integer", "Double", "Currency", "Date", "Text", "Binary"};
    *os << names[int(v.kind())];
    if (!v.isNull())
        *os << "(" << v.toString().toStdString() << ")";
}

} // namespace qvr::dao
