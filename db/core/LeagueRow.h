#pragma once
// One column of the single row of a league file's table Lega, by name: what the opening
// needs of the league settings before the settings storage is at hand (the stored version,
// the rounding choice, the league's identifier). Both throw DaoError when the file has no
// such table, row or column.
#include "platform/dao/Variant.h"

#include <QString>

namespace qvr::dao {
class Database;
}

namespace qvr {

dao::Variant LeggiCampoLega(dao::Database &db, const QString &campo);
void ScriviCampoLega(dao::Database &db, const QString &campo, const dao::Variant &valore);

} // namespace qvr
