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

#include <new>
#include <utility>

namespace qvr::dao {

class Variant
{
public:
    enum class Kind : quint8 { Null, Boolean, Integer, Double, Currency, Date, Text, Binary };

    Variant() = default;
    Variant(bool b) : m_kind(Kind::Boolean) { m_data.integer = b ? -1 : 0; }
    Variant(int i) : m_kind(Kind::Integer) { m_data.integer = i; }
    Variant(unsigned i) : m_kind(Kind::Integer) { m_data.integer = i; }
    Variant(long i) : m_kind(Kind::Integer) { m_data.integer = i; }
    Variant(long long i) : m_kind(Kind::Integer) { m_data.integer = i; }
    Variant(double d) : m_kind(Kind::Double) { m_data.real = d; }
    Variant(const QString &s) : m_kind(Kind::Text) { new (&m_data.text) QString(s); }
    Variant(QString &&s) : m_kind(Kind::Text) { new (&m_data.text) QString(std::move(s)); }
    Variant(const char *utf8) : Variant(QString::fromUtf8(utf8)) {}
    Variant(const char16_t *s) : Variant(QString::fromUtf16(s)) {}
    Variant(const QByteArray &bytes) : m_kind(Kind::Binary) { new (&m_data.bytes) QByteArray(bytes); }
    Variant(QByteArray &&bytes) : m_kind(Kind::Binary) { new (&m_data.bytes) QByteArray(std::move(bytes)); }
    Variant(const QDateTime &dt);
    // Values are copied and moved by the million when rows are read, so these stay small and
    // inline: numbers are copied as they are, texts and bytes share their data.
    Variant(const Variant &other) : m_kind(other.m_kind) { copyData(other); }
    Variant(Variant &&other) noexcept : m_kind(other.m_kind) { takeData(other); }
    Variant &operator=(const Variant &other)
    {
        if (this != &other) {
            destroyData();
            m_kind = other.m_kind;
            copyData(other);
        }
        return *this;
    }
    Variant &operator=(Variant &&other) noexcept
    {
        if (this != &other) {
            destroyData();
            m_kind = other.m_kind;
            takeData(other);
        }
        return *this;
    }
    ~Variant() { destroyData(); }

    static Variant null() { return {}; }
    static Variant fromOleDate(double days);
    static Variant fromCurrency(qint64 tenThousandths);
    static Variant fromCurrency(double amount);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumeric() const;
    // A number, or a text the to...() conversions read as one.
    bool readsAsNumber() const;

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
    void copyData(const Variant &other)
    {
        if (m_kind == Kind::Text)
            new (&m_data.text) QString(other.m_data.text);
        else if (m_kind == Kind::Binary)
            new (&m_data.bytes) QByteArray(other.m_data.bytes);
        else
            copyNumber(other);
    }
    // Leaves `other` Null.
    void takeData(Variant &other) noexcept
    {
        if (m_kind == Kind::Text) {
            new (&m_data.text) QString(std::move(other.m_data.text));
            other.m_data.text.~QString();
        } else if (m_kind == Kind::Binary) {
            new (&m_data.bytes) QByteArray(std::move(other.m_data.bytes));
            other.m_data.bytes.~QByteArray();
        } else {
            copyNumber(other);
        }
        other.m_kind = Kind::Null;
    }
    void copyNumber(const Variant &other) noexcept
    {
        if (m_kind == Kind::Double || m_kind == Kind::Date)
            m_data.real = other.m_data.real;
        else if (m_kind != Kind::Null)
            m_data.integer = other.m_data.integer;
    }
    void destroyData() noexcept
    {
        if (m_kind == Kind::Text)
            m_data.text.~QString();
        else if (m_kind == Kind::Binary)
            m_data.bytes.~QByteArray();
    }

    // Which member is live follows m_kind: integer for Boolean, Integer and Currency; real for
    // Double and Date; text; bytes; none for Null.
    union Data
    {
        Data() : integer(0) {}
        ~Data() {}
        qint64 integer;
        double real;
        QString text;
        QByteArray bytes;
    };
    Kind m_kind = Kind::Null;
    Data m_data;
};

// OLE Automation day numbers and local date-times.
double oleDateFromDateTime(const QDateTime &dt);
QDateTime dateTimeFromOleDate(double days);

// Round half to even, the engine's rule when a fraction goes into a whole-number field. A value
// past 64 bits gives the nearer end of them, a NaN 0: converted as it is, it would be undefined.
qint64 roundHalfEven(double d);

// For test messages.
void PrintTo(const Variant &v, std::ostream *os);

} // namespace qvr::dao

// Every member (numbers, QString, QByteArray) can be moved in memory as it is, so lists of
// values grow by moving bytes.
Q_DECLARE_TYPEINFO(qvr::dao::Variant, Q_RELOCATABLE_TYPE);
