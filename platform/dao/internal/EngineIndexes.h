#pragma once
// Indexes the engine keeps for its own reads, beside those the catalog describes. Some reads
// go over thousands of rows of a table picked by one of its indexes: each row found through
// the index was then looked up in the table again. An index that also holds every column
// such a read asks for answers it alone. These indexes are SQLite's only: no catalog lists
// them, so TableDef.Indexes, the export of a file and every listing of a table's indexes stay
// as the schema describes them; no user index can take their names, which start with "qvr_"
// as the catalog's own tables do.
//
// They are made with their table, made again whenever the table is rebuilt, and added to a
// file made before them by the opening check of a writable file that found the file sound; a
// file opened read-only goes without them, and every statement gives the same rows with or
// without them.
#include "platform/dao/internal/Meta.h"

#include <QStringList>

namespace qvr::dao::internal {

class Connection;

// An index on `key` + 0, then `columns`. Only a statement that picks its rows by that very
// expression ("key+0 = ...") reads through it, and when it asks for nothing but `columns` it
// reads the index alone; every other statement goes on through the table's own indexes,
// giving its rows in the order it always did.
struct EngineIndex
{
    const char *name;
    const char *table;
    const char *key;
    QList<const char *> columns;
};

// Every index the engine keeps, on whatever file holds its table.
const QList<EngineIndex> &engineIndexes();

// The statements that make the engine's indexes of table `t` which it lacks ("IF NOT
// EXISTS"), those whose columns are all among the table's fields.
QStringList engineIndexSql(const QString &alias, const TableMeta &t);

// Makes every engine index the tables of the file at `alias` lack (described by `tables`),
// in one transaction. Nothing is written when none is missing.
void addMissingEngineIndexes(Connection &c, const QString &alias, const QList<TableMeta> &tables);

} // namespace qvr::dao::internal
