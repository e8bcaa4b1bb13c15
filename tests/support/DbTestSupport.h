#pragma once
// Small helpers for the schema tests: adding rows through a table-type recordset, as the
// storage layers do, and reading what a table or a query holds.
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qvr::test {

using Values = QList<QPair<QString, dao::Variant>>;

// Adds one row with the given values (the others left unset); 0 when it was stored, else the
// engine's error number.
int tryAddRow(dao::Database &db, const QString &table, const Values &values);

// Adds one row; a refusal fails the test.
void addRow(dao::Database &db, const QString &table, const Values &values);

// The last row added to a table without index order: its value of each named field.
dao::Variant lastRowValue(dao::Database &db, const QString &table, const QString &field);

int rowCount(dao::Database &db, const QString &table);

// Deletes the rows that `where` (Jet SQL) selects; 0 or the engine's error number.
int tryDelete(dao::Database &db, const QString &table, const QString &where);

} // namespace qvr::test

namespace qvr::test {

// A new league file and a new player archive, both open on the default workspace as the
// opening of a league has them: each file's tables and stored queries reachable by name from
// the other.
class NewLeagueFiles
{
public:
    explicit NewLeagueFiles(const QString &folder);

    dao::DBEngine engine;
    dao::Database archive;
    dao::Database league;
};

} // namespace qvr::test
