#pragma once
// What SQLite holds of the tables, fields, indexes and relations a file's catalog describes.
// Another program (the shell, say) can drop a table, a column, an index or the triggers that
// keep a relation without a word to the catalog, which then names what is not there: every
// reading of such a table fails, a statement that reads by such an index fails with it, and a
// deletion no trigger carries leaves the children of what it deleted.
#include "platform/dao/Database.h"

#include <QString>

namespace qvr::dao::internal {

class Connection;
struct FileState;

// The catalog's tables that SQLite stores (links left out), in the catalog's order, each with
// the catalog's fields it has as columns and the catalog's indexes.
QList<StoredTable> storedSchema(Connection &c, FileState &file);
// The catalog's tables (links left out), in its order, each with all its fields and indexes.
QList<StoredTable> definedSchema(Connection &c, FileState &file);

// Builds again each index of the catalog that SQLite lacks, on a stored table that has its
// columns, in the program's text order, and the triggers of each enforced relation that lacks
// one of them, between stored tables that have its columns. Inside the caller's transaction.
// Returns the name of a unique index the table's rows break, with nothing made; empty when
// done.
QString restoreMissingIndexesAndTriggers(Connection &c, FileState &file);

} // namespace qvr::dao::internal
