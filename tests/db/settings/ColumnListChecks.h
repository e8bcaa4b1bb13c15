#pragma once
// What the checks of a settings record's column list (LeagueColumnsTest, CompetitionColumnsTest)
// share: the engine type a field's column has, a table's column in a league file, and whether
// the schema written out for the read-back test holds a column.
#include "platform/dao/Dao.h"
#include "tests/db/ExpectedSchema.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

namespace qvr::test {

inline constexpr char kRicettaColonna[] = "CONTRIBUTING.md, 'A column of a league table'";

template <class T>
struct TipoDiMembro;
template <class T, class Record>
struct TipoDiMembro<T Record::*>
{
    using Tipo = T;
};

// The engine type of the column a field of the record is stored in.
template <class Membro>
int tipoDelCampo(const Membro &membro)
{
    return std::visit(
        [](auto puntatore) {
            using T = typename TipoDiMembro<decltype(puntatore)>::Tipo;
            if constexpr (std::is_same_v<T, bool>)
                return int(dao::dbBoolean);
            else if constexpr (std::is_same_v<T, quint8>)
                return int(dao::dbByte);
            else if constexpr (std::is_same_v<T, qint16>)
                return int(dao::dbInteger);
            else if constexpr (std::is_same_v<T, qint32>)
                return int(dao::dbLong);
            else if constexpr (std::is_same_v<T, double>)
                return int(dao::dbDouble);
            else if constexpr (std::is_same_v<T, QString>)
                return int(dao::dbText);
            else {
                static_assert(std::is_same_v<T, QDate>);
                return int(dao::dbDate);
            }
        },
        membro);
}

// The column of a table in a league file; none when the file lacks it.
inline std::optional<dao::Field> campoDellaTabella(dao::Database &db, const QString &tabella, const char *nome)
{
    std::optional<dao::Field> campo;
    dao::onErrorResumeNext([&] { campo = db.TableDefs()[tabella].Fields()[QString::fromLatin1(nome)]; });
    return campo;
}

// Whether the schema written out (tests/db/ExpectedSchema.cpp) gives the table that column,
// its name compared as the engine compares it.
inline bool nelloSchemaScritto(const QString &tabella, const char *nome)
{
    const auto &tabelle = expectedLeagueTables();
    const auto t = std::find_if(tabelle.begin(), tabelle.end(),
                                [&](const ExpectedTable &x) { return tabella == QLatin1String(x.name); });
    return t != tabelle.end() && std::any_of(t->fields.begin(), t->fields.end(), [&](const char *campo) {
               return QString::fromLatin1(campo).section(u' ', 0, 0).compare(QLatin1String(nome), Qt::CaseInsensitive)
                      == 0;
           });
}

} // namespace qvr::test
