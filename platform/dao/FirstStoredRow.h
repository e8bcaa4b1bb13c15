#pragma once
// The first stored row of one table of a database file, for a reader that wants a few
// settings of each of many files (the quick loader lists every league of the data folder):
// opening a file on an engine makes SQLite compile the file's whole schema, which costs
// milliseconds per league file, while this reads the schema's rows and one path down the
// table under the file's read lock.
#include "platform/dao/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::dao {

// The values of `columns` in the row with the lowest rowid of `table` (the first row
// Database::ReadStoredRows gives), each as ReadStoredRows gives it; nullopt when the table
// holds no row. The file is read as it is, never converted, reindexed or checkpointed: a
// reader of another league's file, which only that league's own opening may rewrite, reads it
// so. Only a commit cut short (its journal left beside the file) is rolled back first, as
// any opening of the file does, and nothing else written. A file SQLite reads through a WAL
// (ReadThroughWal, LastCommit.h), which another tool may leave, is read with the WAL's commits
// on a connection of SQLite's own that leaves the file, its WAL and the WAL's index byte for
// byte, each value as the engine reads it (3049 when another connection holds it past the
// wait). A file whose texts are in another encoding than the program's UTF-16le (a league
// reloaded by the shell, which the engine converts at its first opening for writing) is read as
// it is. A file in a form other than this program's own, or with something out of order in what
// is read, is opened read-only on an engine of its own and read through it, so the answer, or
// the DaoError, is the engine's:
// a file that is no database, has no catalog, or is damaged where the reading passes, throws
// as its opening or reading does (a schema past the bound of an opening among them); a file
// that a commit of another connection holds past the engine's wait throws 3049
// (kCannotOpen), as its opening does; so does one of another encoding the engine must read.
std::optional<QList<Variant>> ReadFirstStoredRow(const QString &path, const QString &table, const QStringList &columns);

// The same for the first row whose `keyColumn` holds `key`: the same text, case and all, or
// the same whole number; nullopt when no row does. Every row is read up to it, for a table of
// a few rows (a league's teams).
std::optional<QList<Variant>> ReadStoredRowWithKey(const QString &path, const QString &table,
                                                   const QStringList &columns, const QString &keyColumn,
                                                   const Variant &key);

// A commit cut short (its journal left beside the file) rolled back, as every opening of the
// file does first, on a connection of SQLite's own: the file holds again what it held before
// the commit, and nothing else of it is written (an engine's opening for writing would convert
// a file of another encoding, or build its indexes of text again). Throws 3049 (kCannotOpen)
// when it cannot be done (a folder that cannot be written, a commit of another connection
// holding the file past the wait).
void RollBackUnfinishedCommit(const QString &path);

} // namespace qvr::dao
