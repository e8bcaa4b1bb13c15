#include "platform/dao/JetFunctions.h"

#include "platform/dao/Constants.h"
#include "platform/dao/JetFunctionsText.h"
#include "platform/dao/SqliteInterface.h"
#include "platform/dao/internal/ValueRules.h"

#include <QString>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// ---- values -------------------------------------------------------------------------------

QString textOf(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool isNull(sqlite3_value *v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// A number argument: integers stay integers, numeric text is read as a number, other text is
// Jet's type mismatch (an error is set and nothing returned).
struct Number
{
    double real = 0;
    qint64 integer = 0;
    bool isInteger = false;
};

std::optional<Number> numberOf(sqlite3_context *ctx, sqlite3_value *v)
{
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_INTEGER: {
        const qint64 integer = sqlite3_value_int64(v);
        return Number{double(integer), integer, true};
    }
    case SQLITE_FLOAT:
        return Number{sqlite3_value_double(v), 0, false};
    default:
        sqlite3_result_error(ctx, "Data type mismatch in criteria expression.", -1);
        return std::nullopt;
    }
}

void overflow(sqlite3_context *ctx)
{
    sqlite3_result_error(ctx, kJetOverflow, -1);
}

// Jet's whole-number operands (\, Mod, the counts of Left, Right, Mid and InStr) round half
// to even first. A value no 64-bit whole number holds (infinite, or at 2^63 and past) is an
// overflow: converted, it would be undefined, and -2^63 on this processor.
bool roundedOf(sqlite3_context *ctx, sqlite3_value *v, qint64 *value)
{
    const std::optional<Number> n = numberOf(ctx, v);
    if (!n)
        return false;
    if (n->isInteger) {
        *value = n->integer;
        return true;
    }
    const double rounded = std::nearbyint(n->real);
    // 2^63 is exact as a double; a NaN fails both comparisons.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) {
        overflow(ctx);
        return false;
    }
    *value = qint64(rounded);
    return true;
}

bool countOf(sqlite3_context *ctx, sqlite3_value *v, qint64 *value)
{
    if (isNull(v)) {
        sqlite3_result_error(ctx, "Invalid use of Null", -1);
        return false;
    }
    return roundedOf(ctx, v, value);
}

void invalidArgument(sqlite3_context *ctx)
{
    sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
}

// How Jet turns a number into text: no decimals for a whole number, the decimal comma of the
// locale the program requires otherwise.
QString jetText(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        return QString::number(d, 'g', 15).replace(u'.', u',');
    }
    default:
        return textOf(v);
    }
}

// ---- functions ----------------------------------------------------------------------------

// a & b & c ...: Null terms add nothing; the result is Null only when every term is.
void jetConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    QString text;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            continue;
        allNull = false;
        text += jetText(argv[i]);
    }
    if (allNull)
        return sqlite3_result_null(ctx);
    resultText(ctx, text);
}

// Jet's +: two texts are joined; otherwise both sides are numbers (numeric text included) and
// are added; Null on either side gives Null.
void jetAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const bool textA = sqlite3_value_type(argv[0]) == SQLITE_TEXT;
    const bool textB = sqlite3_value_type(argv[1]) == SQLITE_TEXT;
    if (textA && textB)
        return resultText(ctx, textOf(argv[0]) + textOf(argv[1]));
    const std::optional<Number> a = numberOf(ctx, argv[0]);
    const std::optional<Number> b = a ? numberOf(ctx, argv[1]) : std::nullopt;
    if (!b)
        return;
    qint64 sum = 0;
    if (a->isInteger && b->isInteger && !__builtin_add_overflow(a->integer, b->integer, &sum))
        return sqlite3_result_int64(ctx, sum);
    sqlite3_result_double(ctx, a->real + b->real);
}

void jetLike(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    // The pattern is usually the same for every row: keep it compiled.
    const auto *pattern = static_cast<const jettext::LikePattern *>(sqlite3_get_auxdata(ctx, 1));
    if (!pattern) {
        auto compiled = std::make_unique<jettext::LikePattern>();
        if (!compiled->compile(textOf(argv[1])))
            return sqlite3_result_error(ctx, "Invalid pattern string", -1);
        const bool matched = compiled->matches(textOf(argv[0]));
        // SQLite owns the pattern from here and may free it at once.
        sqlite3_set_auxdata(ctx, 1, compiled.release(), [](void *p) { delete static_cast<jettext::LikePattern *>(p); });
        return sqlite3_result_int(ctx, matched ? 1 : 0);
    }
    sqlite3_result_int(ctx, pattern->matches(textOf(argv[0])) ? 1 : 0);
}

template <double (*Round)(double)>
void jetRoundDown(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const std::optional<Number> n = numberOf(ctx, argv[0]);
    if (!n)
        return;
    if (n->isInteger)
        return sqlite3_result_int64(ctx, n->integer);
    sqlite3_result_double(ctx, Round(n->real));
}

double floorOf(double d) { return std::floor(d); }
double truncOf(double d) { return std::trunc(d); }

void jetSgn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (const std::optional<Number> n = numberOf(ctx, argv[0]))
        sqlite3_result_int(ctx, n->real > 0 ? 1 : n->real < 0 ? -1 : 0);
}

// Val reads the number at the start of a text: blanks anywhere are skipped, "." is the decimal
// point, &H and &O introduce hexadecimal and octal, and reading stops at the first other character.
// No value (an overflow) when the digits make a number past 64 bits or past a double's range.
std::optional<double> valueOfText(const QString &input)
{
    QString s;
    for (const QChar c : input) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    }
    if (s.size() > 1 && s[0] == u'&') {
        const QChar radixMark = s[1].toUpper();
        const int radix = radixMark == u'H' ? 16 : radixMark == u'O' ? 8 : 0;
        if (radix) {
            qint64 value = 0;
            for (int i = 2; i < s.size(); ++i) {
                const int digit = s[i].isDigit() ? s[i].digitValue() : (radix == 16 && s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F') ? s[i].toUpper().unicode() - 'A' + 10 : -1;
                if (digit < 0 || digit >= radix)
                    break;
                if (__builtin_mul_overflow(value, radix, &value) || __builtin_add_overflow(value, digit, &value))
                    return std::nullopt;
            }
            return double(value);
        }
    }
    int i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number += s[i++];
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 0x80) {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number += s[i++];
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 0x80) {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        QString exponent = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 0x80) {
            exponent += s[j++];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    const double value = number.toDouble();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

void jetVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_result_value(ctx, argv[0]);
    default:
        if (const std::optional<double> value = valueOfText(textOf(argv[0])))
            return sqlite3_result_double(ctx, *value);
        overflow(ctx);
    }
}

// JETSTORE(value, fieldType): the value as a field of that type stores it (the rule of
// AddNew and Edit too); a value the type cannot take is returned as it is, for the column's
// CHECK constraint to refuse with 3421.
void jetStore(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A whole number given to a whole-number field is what it stores, or what its CHECK
    // refuses as it is: no Variant is needed for the values an INSERT ... SELECT mostly copies.
    const int fieldType = sqlite3_value_int(argv[1]);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && (fieldType == dbByte || fieldType == dbInteger || fieldType == dbLong))
        return sqlite3_result_value(ctx, argv[0]);
    Variant v;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        v = Variant(qint64(sqlite3_value_int64(argv[0])));
        break;
    case SQLITE_FLOAT:
        v = Variant(sqlite3_value_double(argv[0]));
        break;
    case SQLITE_TEXT:
        v = Variant(textOf(argv[0]));
        break;
    default:
        v = Variant(QByteArray(static_cast<const char *>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0])));
        break;
    }
    const std::optional<Variant> stored = internal::storedValue(v, fieldType);
    if (!stored)
        return sqlite3_result_value(ctx, argv[0]);
    switch (stored->kind()) {
    case Variant::Kind::Null:
        return sqlite3_result_null(ctx);
    case Variant::Kind::Boolean:
    case Variant::Kind::Integer:
        return sqlite3_result_int64(ctx, stored->toLongLong());
    case Variant::Kind::Double:
    case Variant::Kind::Currency:
    case Variant::Kind::Date:
        return sqlite3_result_double(ctx, stored->toDouble());
    case Variant::Kind::Text:
        return resultText(ctx, stored->toString());
    case Variant::Kind::Binary:
        return sqlite3_result_value(ctx, argv[0]);
    }
}

// JETTEXTSIZE(text): its length in UTF-16 units, NULs included: the measure of a Text field's
// size on every write path (SQLite's length() counts code points and stops at a NUL).
void jetTextSize(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, sqlite3_value_bytes16(argv[0]) / 2);
}

void jetLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, textOf(argv[0]).size());
}

// Left and Right: the first or last `count` characters.
template <bool FromLeft>
void jetEnd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    qint64 count = 0;
    if (!countOf(ctx, argv[1], &count))
        return;
    if (count < 0)
        return invalidArgument(ctx);
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString text = textOf(argv[0]);
    resultText(ctx, FromLeft ? text.left(qsizetype(count)) : text.right(qsizetype(count)));
}

void jetMid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    qint64 start = 0, length = -1;
    if (!countOf(ctx, argv[1], &start))
        return;
    if (argc > 2 && !countOf(ctx, argv[2], &length))
        return;
    if (start < 1 || (argc > 2 && length < 0))
        return invalidArgument(ctx);
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString text = textOf(argv[0]);
    if (start > text.size())
        return resultText(ctx, QString());
    resultText(ctx, text.mid(qsizetype(start - 1), qsizetype(length)));
}

template <bool Upper>
void jetCase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, Upper ? textOf(argv[0]).toUpper() : textOf(argv[0]).toLower());
}

// JETINSTR(start, text, sought, compare): the 1-based position of `sought` from `start`, 0 when
// it is not there; compare 0 compares codes, any other value ignores case.
void jetInStr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    qint64 start = 0, compare = 1;
    if (!countOf(ctx, argv[0], &start) || !countOf(ctx, argv[3], &compare))
        return;
    if (start < 1)
        return invalidArgument(ctx);
    if (isNull(argv[1]) || isNull(argv[2]))
        return sqlite3_result_null(ctx);
    const QString text = textOf(argv[1]);
    const QString sought = textOf(argv[2]);
    if (start > text.size())
        return sqlite3_result_int(ctx, 0);
    if (sought.isEmpty())
        return sqlite3_result_int64(ctx, start);
    const qsizetype at = text.indexOf(sought, qsizetype(start - 1), compare == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// \ and Mod: whole-number division and its remainder (with the sign of the dividend).
template <bool Remainder>
void jetIntegerDivide(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    qint64 a = 0, b = 0;
    if (!roundedOf(ctx, argv[0], &a) || !roundedOf(ctx, argv[1], &b))
        return;
    if (b == 0)
        return sqlite3_result_error(ctx, "Division by zero", -1);
    // -2^63 \ -1 has no 64-bit quotient, and the processor traps on it and on its remainder.
    if (b == -1 && a == std::numeric_limits<qint64>::min())
        return Remainder ? sqlite3_result_int64(ctx, 0) : overflow(ctx);
    sqlite3_result_int64(ctx, Remainder ? a % b : a / b);
}

void jetPower(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const std::optional<Number> a = numberOf(ctx, argv[0]);
    const std::optional<Number> b = a ? numberOf(ctx, argv[1]) : std::nullopt;
    if (b)
        sqlite3_result_double(ctx, std::pow(a->real, b->real));
}

int collateUtf8(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    return jettext::compareUtf8(static_cast<const char *>(a), aBytes, static_cast<const char *>(b), bBytes);
}

int collateUtf16(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    return jettext::compareUtf16(static_cast<const char16_t *>(a), aBytes / 2, static_cast<const char16_t *>(b),
                                 bBytes / 2);
}

using Function = void (*)(sqlite3_context *, int, sqlite3_value **);

struct Entry
{
    const char *name;
    int argc;
    int encoding;
    Function function;
};

// SQLite calls a function from its C frames, which no exception may cross: one would end the
// process (a pattern of a hundred megabytes is enough to run out of memory). Every function
// runs inside this frame: out of memory is SQLite's own error, and the statement fails with it
// as with any other; any other failure is the function's error, with its text.
void guarded(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    const auto *entry = static_cast<const Entry *>(sqlite3_user_data(ctx));
    try {
        entry->function(ctx, argc, argv);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(ctx, "Unexpected failure of a function", -1); // nothing allocated here
    }
}

} // namespace THIS_FILE
} // namespace

int compareJetText(const char16_t *a, int aLength, const char16_t *b, int bLength)
{
    return jettext::compareUtf16(a, aLength, b, bLength);
}

bool registerJetFunctions(sqlite3 *db)
{
    // The collations allocate nothing and cannot fail: they need no guard.
    if (sqlite3_create_collation(db, kTextCollation, SQLITE_UTF8, nullptr, THIS_FILE::collateUtf8) != SQLITE_OK
        || sqlite3_create_collation(db, kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, THIS_FILE::collateUtf16) != SQLITE_OK)
        return false;

    using THIS_FILE::Entry;
    static const Entry entries[] = {
        {"JETCONCAT", -1, SQLITE_UTF8, THIS_FILE::jetConcat},
        {"JETADD", 2, SQLITE_UTF8, THIS_FILE::jetAdd},
        {"JETLIKE", 2, SQLITE_UTF8, THIS_FILE::jetLike},
        {"JETINT", 1, SQLITE_UTF8, THIS_FILE::jetRoundDown<THIS_FILE::floorOf>},
        {"JETFIX", 1, SQLITE_UTF8, THIS_FILE::jetRoundDown<THIS_FILE::truncOf>},
        {"JETSGN", 1, SQLITE_UTF8, THIS_FILE::jetSgn},
        {"JETVAL", 1, SQLITE_UTF8, THIS_FILE::jetVal},
        {"JETLEN", 1, SQLITE_UTF8, THIS_FILE::jetLen},
        {"JETLEFT", 2, SQLITE_UTF8, THIS_FILE::jetEnd<true>},
        {"JETRIGHT", 2, SQLITE_UTF8, THIS_FILE::jetEnd<false>},
        {"JETMID", 2, SQLITE_UTF8, THIS_FILE::jetMid},
        {"JETMID", 3, SQLITE_UTF8, THIS_FILE::jetMid},
        {"JETUCASE", 1, SQLITE_UTF8, THIS_FILE::jetCase<true>},
        {"JETLCASE", 1, SQLITE_UTF8, THIS_FILE::jetCase<false>},
        {"JETINSTR", 4, SQLITE_UTF8, THIS_FILE::jetInStr},
        {"JETIDIV", 2, SQLITE_UTF8, THIS_FILE::jetIntegerDivide<false>},
        {"JETMOD", 2, SQLITE_UTF8, THIS_FILE::jetIntegerDivide<true>},
        {"JETPOW", 2, SQLITE_UTF8, THIS_FILE::jetPower},
        {"JETSTORE", 2, SQLITE_UTF8, THIS_FILE::jetStore},
        // Columns' CHECK constraints use JETTEXTSIZE: it takes texts as the files hold them.
        {"JETTEXTSIZE", 1, SQLITE_UTF16, THIS_FILE::jetTextSize},
    };
    for (const Entry &entry : entries) {
        // Each function is called through the guard, which finds it in its entry.
        if (sqlite3_create_function_v2(db, entry.name, entry.argc, entry.encoding | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                       const_cast<Entry *>(&entry), THIS_FILE::guarded, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return false;
    }
    return true;
}

} // namespace qvr::dao
