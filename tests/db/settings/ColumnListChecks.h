#pragma once
// What the checks of a settings record's column list (LeagueColumnsTest, CompetitionColumnsTest)
// share: the recipe they name and a table's column in a league file.
#include "platform/dao/Dao.h"

#include <QString>

#include <optional>

namespace qvr::test {

inline constexpr char kRicettaColonna[] = "CONTRIBUTING.md, 'A column of a league table'";
// What an older file that an opening left without a column lacks.
inline constexpr char kSenzaVersione[] =
    "a column that comes with no new version (its row without .versione()) is given at every opening to a file that "
    "lacks it (AggiungiColonneMancanti, db/opening/upgrade/UpgradeColumns.cpp): one a stored row cannot leave empty "
    "(.req()) takes a default, .def(), or a value for the stored rows, .esistenti()";

// The column of a table in a league file; none when the file lacks it.
inline std::optional<dao::Field> campoDellaTabella(dao::Database &db, const QString &tabella, const char *nome)
{
    std::optional<dao::Field> campo;
    dao::onErrorResumeNext([&] { campo = db.TableDefs()[tabella].Fields()[QString::fromLatin1(nome)]; });
    return campo;
}

} // namespace qvr::test
