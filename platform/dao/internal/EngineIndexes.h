#pragma once
// How the engine makes and keeps the indexes of its own (platform/dao/EngineIndex.h).
#include "platform/dao/EngineIndex.h"
#include "platform/dao/internal/Meta.h"

#include <QStringList>

namespace qvr::dao::internal {

class Connection;
struct FileState;

// Makes each of `indexes` that the tables of the file at `alias` (described by `tables`)
// lack, on a table stored there that has every column it names, in one transaction. Nothing
// is written when none is missing.
void addMissingEngineIndexes(Connection &c, const QString &alias, const QList<TableMeta> &tables,
                             const QList<EngineIndex> &indexes);

// Whether the file at `alias` holds the index named `name`.
bool hasIndex(Connection &c, const QString &alias, const QString &name);

// The same for one of the engine's own indexes, asked of the file's schema once while the
// schema stays as it is: the readers ask it at every read through such an index.
bool hasEngineIndex(Connection &c, FileState &file, const QString &name);

// The definitions of the engine's indexes on `table` of the file at `alias`, as SQLite keeps
// them, for a rebuild of the table to make them again (remakeEngineIndexes).
QStringList engineIndexDefinitions(Connection &c, const QString &alias, const QString &table);

// Makes again, on the rebuilt table, each index of `definitions` whose columns it still has.
void remakeEngineIndexes(Connection &c, const QString &alias, const QStringList &definitions);

} // namespace qvr::dao::internal
