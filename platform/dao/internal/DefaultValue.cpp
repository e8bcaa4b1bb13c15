/*
 * Turns the text of a field's default into a constant or a clock function, together with the SQL
 * that yields the same thing. parseDefaultValue recognises the text, convertLeniently fits a
 * constant to the field's type, and sqlLiteral writes the converted value out, so the DEFAULT
 * clause and defaultFor start from one value. A clock function takes another path: it keeps a name
 * and an SQL expression, and its value is worked out at each defaultFor call.
 */
#include "platform/dao/internal/DefaultValue.h"

#include "platform/dao/Constants.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/internal/Meta.h"

#include <QDateTime>
#include <QRegularExpression>

namespace qvr::dao::internal {

// Null comes back as Null for every field type, so a default of Null does not become 0 or an empty
// text. A type that no case names falls to the last branch and is taken as bytes.
Variant convertLeniently(const Variant &v, int fieldType)
{
    if (v.isNull() || fieldType == 0)
        return v;
    switch (fieldType) {
    case dbBoolean:
        return Variant(v.toBool());
    case dbByte:
    case dbInteger:
    case dbLong:
        return Variant(v.toLongLong());
    case dbCurrency:
        return Variant::fromCurrency(v.toCurrency());
    case dbSingle:
    case dbDouble:
        return Variant(v.toDouble());
    case dbDate:
        return Variant::fromOleDate(v.toOleDate());
    case dbText:
    case dbMemo:
        // A Boolean goes into a text field as its number, not as the word that toString might
        // give.
        return Variant(v.kind() == Variant::Kind::Boolean ? QString::number(v.toLongLong()) : v.toString());
    default:
        return Variant(v.toByteArray());
    }
}

namespace {
namespace THIS_FILE {

QString sqlLiteral(const Variant &v)
{
    switch (v.kind()) {
    case Variant::Kind::Null:
        return QStringLiteral("NULL");
    case Variant::Kind::Boolean:
    case Variant::Kind::Integer:
        return QString::number(v.toLongLong());
    case Variant::Kind::Double:
    case Variant::Kind::Currency:
    case Variant::Kind::Date:
        // Seventeen significant digits let a double be read back to the same value: 0.1 is written
        // 0.10000000000000001. Currency and dates are written as plain numbers too.
        return QString::number(v.toDouble(), 'g', 17);
    case Variant::Kind::Text:
        return quoteText(v.toString());
    case Variant::Kind::Binary:
        // SQLite's blob literal: the bytes 01 AB become X'01ab'.
        return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + QLatin1Char('\'');
    }
    return QStringLiteral("NULL");
}

} // namespace THIS_FILE
} // namespace

DefaultValue parseDefaultValue(const QString &expression, int fieldType, const QString &fieldDescription)
{
    DefaultValue d;
    // "= 5" and "5" both come down to "5". A lone "=" leaves nothing and counts as no default.
    QString text = expression.trimmed();
    if (text.startsWith(QLatin1Char('=')))
        text = text.mid(1).trimmed();
    if (text.isEmpty())
        return d;
    d.none = false;

    Variant constant;
    bool known = true;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression function(QStringLiteral("^(now|date|time)\\s*\\(\\s*\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QChar first = text.front();
    // The length test keeps a single quote character from serving as both its opening and its
    // closing mark; such a text ends in the error below.
    if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && text.size() >= 2 && text.back() == first) {
        QString inner = text.mid(1, text.size() - 2);
        // Inside the quotes a doubled quote stands for one: "a ""b""" gives a "b".
        inner.replace(QString(2, first), QString(first));
        constant = Variant(inner);
    } else if (number.match(text).hasMatch()) {
        // "12" is whole; "12." and "1e3" go through double.
        const bool whole = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
        constant = whole ? Variant(text.toLongLong()) : Variant(text.toDouble());
        // A text field keeps the digits as typed, so 007 stays 007 and 1.50 keeps its last zero.
        if (fieldType == dbText || fieldType == dbMemo)
            constant = Variant(text);
    } else if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
               || text.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0) {
        constant = Variant(true);
    } else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
               || text.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0
               || text.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
        constant = Variant(false);
    } else if (text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
        constant = Variant();
    } else if (const auto m = function.match(text); m.hasMatch()) {
        d.dynamic = true;
        d.function = m.captured(1).toUpper();
        known = true;
    } else {
        known = false;
    }
    if (!known)
        throw jetError(jet::kUnknownFunctionInDefault, text, fieldDescription);

    // Returning here leaves `value` Null, so defaultFor must test `dynamic` before it uses the
    // value.
    if (d.dynamic) {
        // Day numbers: julian day 2415018.5 is 30 December 1899, 0:00.
        if (d.function == QLatin1String("NOW"))
            d.sql = QStringLiteral("(julianday('now', 'localtime') - 2415018.5)");
        else if (d.function == QLatin1String("DATE"))
            d.sql = QStringLiteral("(julianday('now', 'localtime', 'start of day') - 2415018.5)");
        else
            d.sql = QStringLiteral("(julianday('now', 'localtime') - julianday('now', 'localtime', 'start of day'))");
        return d;
    }
    // Converting comes before writing the SQL: the text "abc" on a dbLong field gives the value 0,
    // and the clause says 0 as well.
    d.value = convertLeniently(constant, fieldType);
    d.sql = THIS_FILE::sqlLiteral(d.value);
    return d;
}

Variant defaultFor(const DefaultValue &d)
{
    if (d.none)
        return {};
    if (!d.dynamic)
        return d.value;
    // The clock is read once, so the date and the time of day belong to the same instant.
    const QDateTime now = QDateTime::currentDateTime();
    if (d.function == QLatin1String("NOW"))
        return Variant::fromOleDate(oleDateFromDateTime(now));
    if (d.function == QLatin1String("DATE"))
        return Variant::fromOleDate(oleDateFromDateTime(QDateTime(now.date(), QTime(0, 0))));
    // A time alone is a fraction of day 0: 18:00 is 64800000 ms, which gives 0.75.
    return Variant::fromOleDate(double(now.time().msecsSinceStartOfDay()) / 86400000.0);
}

} // namespace qvr::dao::internal
