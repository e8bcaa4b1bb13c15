#pragma once
// Several fields of a stored table changed at once. Every schema change of a stored table
// rebuilds it (and makes SQLite read the whole schema again), so a change of several fields
// made one by one costs as many rebuilds; these make one.
//
//     AppendFields(td, {td.CreateField("A", dbLong), td.CreateField("B", dbText, 50)});
#include "platform/dao/Schema.h"

#include <QList>

namespace qvr::dao {

// New fields appended as Fields().Append does them one by one; all or nothing.
void AppendFields(TableDef &table, const QList<Field> &fields);
// Stored fields given new definitions (made with CreateField) of the same name, type and
// attributes, a Text field changing its size too, rows kept; all or nothing. Definitions equal
// to the stored ones change nothing.
void ReplaceFields(TableDef &table, const QList<Field> &definitions);

} // namespace qvr::dao
