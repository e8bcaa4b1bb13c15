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
// holds no row. The file is only read, but for a commit cut short (its journal left beside
// the file), which is rolled back first, as any opening of the file for writing does. A file
// whose texts are in another encoding than the program's UTF-16le (a league reloaded by the
// shell, which the engine converts at its first opening for writing) is read as it is. A file
// in a form other than this program's own, or with something out of order in what is read, is
// opened read-only on an engine of its own and read through it, so the answer, or the
// DaoError, is the engine's: a file that is no database, has no catalog, or is damaged where
// the reading passes, throws as its opening or reading does (a schema past the bound of an
// opening among them); a file that a commit of another connection holds past the engine's
// wait throws 3049 (kCannotOpen), as its opening does.
std::optional<QList<Variant>> ReadFirstStoredRow(const QString &path, const QString &table, const QStringList &columns);

} // namespace qvr::dao
