#pragma once
// The value of a field, a parameter or a query column: Null or one of the engine's kinds.
//
// Booleans read as -1 (True) and 0 (False) when taken as numbers; dates are OLE Automation day
// numbers (days after 30 December 1899, the fraction being the time of day); currency keeps
// ten-thousandths exactly. The to...() conversions are lenient (Null and text that is no number
// give 0 or the empty text); the engine itself checks values strictly when they are stored.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace qvr::dao {

class Variant
{
public:
    enum class Kind : quint8 { Null, Boolean, Integer, Double, Currency, Date, Text, Binary };

    Variant() = default;
    Variant(bool b) : m_kind(Kind::Boolean), m_data(qint64(b ? -1 : 0)) {}
    Variant(int i) : m_kind(Kind::Integer), m_data(qint64(i)) {}
    Variant(unsigned i) : m_kind(Kind::Integer), m_data(qint64(i)) {}
    Variant(long i) : m_kind(Kind::Integer), m_data(qint64(i)) {}
    Variant(long long i) : m_kind(Kind::Integer), m_data(qint64(i)) {}
    Variant(double d) : m_kind(Kind::Double), m_data(d) {}
    Variant(const QString &s) : m_kind(Kind::Text), m_data(s) {}
    Variant(QString &&s) : m_kind(Kind::Text), m_data(std::move(s)) {}
    Variant(const char *utf8) : m_kind(Kind::Text), m_data(QString::fromUtf8(utf8)) {}
    Variant(const char16_t *s) : m_kind(Kind::Text), m_data(QString::fromUtf16(s)) {}
    Variant(const QByteArray &bytes) : m_kind(Kind::Binary), m_data(bytes) {}
    Variant(const QDateTime &dt);
    // Copying and destroying the std::variant inside is a lot of code; it is compiled once, in
    // Variant.cpp, rather than in every file that passes a value around.
    Variant(const Variant &other);
    Variant(Variant &&other) noexcept;
    Variant &operator=(const Variant &other);
    Variant &operator=(Variant &&other) noexcept;
    ~Variant();

    static Variant null() { return {}; }
    static Variant fromOleDate(double days);
    static Variant fromCurrency(qint64 tenThousandths);
    static Variant fromCurrency(double amount);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumeric() const;

    bool toBool() const;              // non-zero number, "True"/"Yes"/"-1"... are True
    int toInt() const;                // numbers round half to even, as the engine does
    qint64 toLongLong() const;
    double toDouble() const;          // a date gives its day number, a currency its amount
    qint64 toCurrency() const;        // ten-thousandths
    QString toString() const;         // Null gives the empty text; numbers use "." as decimal sign
    QByteArray toByteArray() const;
    double toOleDate() const;
    QDateTime toDateTime() const;     // local time of the day number; invalid for Null

    // Same kind and value (texts compared exactly); Null equals only Null.
    friend bool operator==(const Variant &a, const Variant &b);
    friend bool operator!=(const Variant &a, const Variant &b) { return !(a == b); }

private:
    Kind m_kind = Kind::Null;
    std::variant<std::monostate, qint64, double, QString, QByteArray> m_data;
};

// OLE Automation day numbers and local date-times.
double oleDateFromDateTime(const QDateTime &dt);
QDateTime dateTimeFromOleDate(double days);

// Round half to even, the engine's rule when a fraction goes into a whole-number field.
qint64 roundHalfEven(double d);

// For test messages.
void PrintTo(const Variant &v, std::ostream *os);

} // namespace qvr::dao
