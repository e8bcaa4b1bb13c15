#pragma once
// How the engine's schema objects become SQLite ones, and the table rebuild for the changes
// SQLite cannot make in place.
//
// A table becomes a rowid table whose columns follow the fields' order; a Long auto-increment
// field is the rowid itself (INTEGER PRIMARY KEY AUTOINCREMENT: numbers never come back after a
// delete). The value rules live in the table so that they hold for SQL statements too: Required
// is NOT NULL; Text size (in UTF-16 units) and zero-length, the ranges of the number and date
// types and Boolean's -1/0 are named CHECK constraints whose names carry the engine's error
// number. SQL writes pass each value through JETSTORE first (see ValueRules.h), so what the
// constraints refuse is what AddNew refuses. Text and Memo columns compare with
// the engine's text collation. Indexes are SQLite indexes named "Table$Index". Relations with
// referential integrity are triggers (checks and cascades), so they come and go without
// rebuilding a table.
#include "platform/dao/internal/Meta.h"

#include <QHash>
#include <QStringList>

namespace qvr::dao::internal {

class Connection;

QString columnTypeName(const FieldMeta &f);
QString createTableSql(const QString &alias, const TableMeta &t, const QString &physicalName);
QString physicalIndexName(const QString &table, const QString &index);
// An index on the auto-increment field alone is the rowid and has no SQLite index of its own.
bool indexIsRowid(const TableMeta &t, const IndexMeta &ix);
QStringList createIndexSql(const QString &alias, const TableMeta &t, const IndexMeta &ix);
QStringList relationTriggerSql(const QString &alias, const RelationMeta &r);
// The names of the triggers relationTriggerSql makes for `r` (none for a relation not enforced).
QStringList relationTriggerNames(const RelationMeta &r);
QStringList dropRelationTriggerSql(const QString &alias, const RelationMeta &r);

// Checks that every default of `t` is an expression the engine understands (3388 otherwise).
void checkDefaults(const TableMeta &t);

// Rebuilds table `oldMeta.name` as `newMeta` keeping its rows: each new field takes the old
// column named by `sources` (new field name, case-folded -> old field name), or Null when it has
// none. Indexes and the triggers of the relations that touch the table are made again.
// Runs inside the caller's AtomicOp.
void rebuildTable(Connection &c, const QString &alias, const TableMeta &oldMeta, const TableMeta &newMeta,
                  const QHash<QString, QString> &sources, const QList<RelationMeta> &relations);

} // namespace qvr::dao::internal
