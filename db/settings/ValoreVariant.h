#pragma once
// A value that carries its own type, as the settings and rules read by index pass them:
// empty, Null, or a value of one of the engine's column types. Callers may test for empty and
// Null, and convert the value to the type they need; the exact type survives, so a substitute
// "16-bit 3" and a stored double 3 stay apart.
#include "platform/dao/Variant.h"

#include <QDate>
#include <QString>

namespace qvr {

class ValoreVariant
{
public:
    enum class Tipo { Vuoto, Null, Boolean, Byte, Integer, Long, Double, Date, Text };

    // Empty: what an index out of range gives.
    ValoreVariant() = default;
    static ValoreVariant null() { return ValoreVariant(Tipo::Null, {}); }
    static ValoreVariant boolean(bool b) { return ValoreVariant(Tipo::Boolean, dao::Variant(b)); }
    static ValoreVariant byte(quint8 n) { return ValoreVariant(Tipo::Byte, dao::Variant(int(n))); }
    static ValoreVariant integer(qint16 n) { return ValoreVariant(Tipo::Integer, dao::Variant(int(n))); }
    static ValoreVariant lungo(qint32 n) { return ValoreVariant(Tipo::Long, dao::Variant(int(n))); }
    static ValoreVariant doppio(double d) { return ValoreVariant(Tipo::Double, dao::Variant(d)); }
    static ValoreVariant data(double giorniOle) { return ValoreVariant(Tipo::Date, dao::Variant::fromOleDate(giorniOle)); }
    static ValoreVariant testo(const QString &s) { return ValoreVariant(Tipo::Text, dao::Variant(s)); }
    // A stored value with the engine type of its column (dao::dbBoolean ... dbText); a Null
    // value gives Null whatever the type.
    static ValoreVariant diCampo(const dao::Variant &valore, int tipoCampo);

    Tipo tipo() const { return m_tipo; }
    bool isEmpty() const { return m_tipo == Tipo::Vuoto; }
    bool isNull() const { return m_tipo == Tipo::Null; }
    const dao::Variant &valore() const { return m_valore; }

    // Conversions as the callers make them: empty and Null give 0, False, "" and the date
    // 30 December 1899; a Boolean True is -1 as a number.
    bool toBool() const { return m_valore.toBool(); }
    int toInt() const { return m_valore.toInt(); }
    double toDouble() const { return m_valore.toDouble(); }
    QString toString() const { return m_valore.toString(); }
    QDate toDate() const;

    // Same type and value.
    friend bool operator==(const ValoreVariant &a, const ValoreVariant &b)
    {
        return a.m_tipo == b.m_tipo && a.m_valore == b.m_valore;
    }
    friend bool operator!=(const ValoreVariant &a, const ValoreVariant &b) { return !(a == b); }

private:
    ValoreVariant(Tipo tipo, dao::Variant valore) : m_tipo(tipo), m_valore(std::move(valore)) {}

    Tipo m_tipo = Tipo::Vuoto;
    dao::Variant m_valore;
};

// For test messages.
void PrintTo(const ValoreVariant &v, std::ostream *os);

} // namespace qvr
