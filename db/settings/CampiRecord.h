#pragma once
// How the record procedures of the settings storage move one column between the current row
// of a recordset and a field of a record.
//
// Three ways of reading, as the records' columns need them:
//   - plainly: a Null, a missing column or a value the field cannot hold is a failure
//     (DaoError), which the procedure reports;
//   - with a Null test: a Null gives the field a fixed substitute, a missing column fails;
//   - tolerantly (columns later file versions added): a Null or a missing column gives the
//     substitute, a value the field cannot hold leaves the field as it was.
// Writing: blank texts of columns that refuse empty text are stored as Null.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <limits>
#include <type_traits>

namespace qvr::campi {

// The failure of a plain read: the engine's conversion error naming the column.
[[noreturn]] void erroreConversione(const QString &colonna);

// The stored value converted to the field's type; a Null, a text that is no number or a
// number outside the type's range fails with erroreConversione.
template <class T>
T converti(const dao::Variant &v, const QString &colonna)
{
    if (v.isNull())
        erroreConversione(colonna);
    if constexpr (std::is_same_v<T, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.isNumeric())
            erroreConversione(colonna);
        return v.toDouble();
    } else if constexpr (std::is_same_v<T, QString>) {
        return v.toString();
    } else if constexpr (std::is_same_v<T, QDate>) {
        if (!v.isNumeric())
            erroreConversione(colonna);
        return v.toDateTime().date();
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (!v.isNumeric())
            erroreConversione(colonna);
        return v.toDateTime();
    } else {
        static_assert(std::is_integral_v<T>);
        if (!v.isNumeric())
            erroreConversione(colonna);
        const qint64 n = dao::roundHalfEven(v.toDouble());
        if (n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max()))
            erroreConversione(colonna);
        return T(n);
    }
}

// The same conversion of a value read straight from its statement: the numbers it holds as
// they are stored are taken without making the Variant, which cost more than the conversion
// for readers of many rows; anything else goes through the Variant.
template <class T>
T converti(const dao::RowValue &v, const QString &colonna)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto b = v.toBoolUnlessNull())
            return *b;
        erroreConversione(colonna);
    } else if constexpr (std::is_same_v<T, double>) {
        if (const auto d = v.storedNumber())
            return *d;
    } else if constexpr (std::is_integral_v<T>) {
        if (const auto n = v.storedWholeNumber()) {
            if (*n < qint64(std::numeric_limits<T>::min()) || *n > qint64(std::numeric_limits<T>::max()))
                erroreConversione(colonna);
            return T(*n);
        }
    }
    return converti<T>(v.value(), colonna);
}

template <class T>
void leggi(dao::Recordset &rs, const QString &colonna, T &campo)
{
    campo = converti<T>(rs[colonna].Value(), colonna);
}

template <class T>
void leggiConNull(dao::Recordset &rs, const QString &colonna, T &campo, const T &sostituto)
{
    const dao::Variant v = rs[colonna].Value();
    campo = v.isNull() ? sostituto : converti<T>(v, colonna);
}

template <class T>
void leggiTollerante(dao::Recordset &rs, const QString &colonna, T &campo, const T &sostituto)
{
    dao::Variant v;
    if (!dao::onErrorResumeNext([&] { v = rs[colonna].Value(); }) || v.isNull()) {
        campo = sostituto;
        return;
    }
    dao::onErrorResumeNext([&] { campo = converti<T>(v, colonna); });
}

// The three ways above, for the tables that list a record's columns with the way each is read.
enum class Lettura {
    Semplice,   // leggi
    ConNull,    // leggiConNull
    Tollerante, // leggiTollerante
};

// A substitute such a table writes as a number, in the field's type: a Boolean's 0 or 1, a
// date's day number (0 is 30 December 1899); a text's substitute is always "".
template <class T>
T sostitutoDa(double numero)
{
    if constexpr (std::is_same_v<T, QString>)
        return QString();
    else if constexpr (std::is_same_v<T, bool>)
        return numero != 0;
    else if constexpr (std::is_same_v<T, QDate>)
        return dao::dateTimeFromOleDate(numero).date();
    else
        return T(numero);
}

template <class T>
void leggiCome(Lettura lettura, dao::Recordset &rs, const QString &colonna, T &campo, double sostituto)
{
    switch (lettura) {
    case Lettura::Semplice:
        leggi(rs, colonna, campo);
        break;
    case Lettura::ConNull:
        leggiConNull(rs, colonna, campo, sostitutoDa<T>(sostituto));
        break;
    case Lettura::Tollerante:
        leggiTollerante(rs, colonna, campo, sostitutoDa<T>(sostituto));
        break;
    }
}

// A row read straight from its statement (RowReader.h), its columns taken in turn, each
// converted as leggi and leggiConNull convert the recordset's column of the name given.
class ColonneInFila
{
public:
    explicit ColonneInFila(const dao::Row &riga) : m_riga(riga) {}

    template <class T>
    void leggi(const QString &colonna, T &campo)
    {
        campo = converti<T>(m_riga[m_colonna++], colonna);
    }
    template <class T>
    void leggiConNull(const QString &colonna, T &campo, const T &sostituto)
    {
        const dao::RowValue v = m_riga[m_colonna++];
        campo = v.isNull() ? sostituto : converti<T>(v, colonna);
    }

private:
    const dao::Row &m_riga;
    int m_colonna = 0;
};

// The field's value as the engine takes it.
inline dao::Variant comeVariant(bool b) { return dao::Variant(b); }
inline dao::Variant comeVariant(quint8 n) { return dao::Variant(int(n)); }
inline dao::Variant comeVariant(qint16 n) { return dao::Variant(int(n)); }
inline dao::Variant comeVariant(qint32 n) { return dao::Variant(int(n)); }
inline dao::Variant comeVariant(double d) { return dao::Variant(d); }
inline dao::Variant comeVariant(const QString &s) { return dao::Variant(s); }
dao::Variant comeVariant(const QDate &d);
inline dao::Variant comeVariant(const QDateTime &d) { return dao::Variant(d); }

// A text that is empty or only blanks goes into the file as Null; any other text as it is,
// its blanks included.
inline dao::Variant testoONull(const QString &testo)
{
    return testo.trimmed().isEmpty() ? dao::Variant() : dao::Variant(testo);
}

} // namespace qvr::campi
