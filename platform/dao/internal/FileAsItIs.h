#pragma once
// A database file judged as it is, on a plain connection of its own rather than on an
// engine: by a reader that must judge a file before anything is written to it, the
// conversion of a file of another text encoding among them (see TextEncoding.h).
#include "platform/dao/DaoError.h"
#include "platform/dao/FileCheck.h"

#include <optional>

struct sqlite3;

namespace qvr::dao::internal::asItIs {

// How far a file is checked: SQLite's quick check reads every page and every row against its
// table's rules; its full check also compares every index entry with its row.
enum class Check { Quick, Full };

// What is wrong with the file of `db`'s main database as a database of this program: a
// schema that takes longer to read than an engine's opening allows (SchemaReadBound.h), no
// catalog, SQLite's check's first finding, or SQLite's words when it cannot be read; empty
// when nothing is. It must be the connection's first reading of the file, so that it reads
// the schema within the bound. A read that a lock, the disk or memory refused says nothing of
// the file: its words are given all the same, and its error in `refused` when asked for.
QString damage(sqlite3 *db, Check check = Check::Quick, std::optional<DaoError> *refused = nullptr);

// The file's catalog tables and what SQLite stores of them (FileAsItIs's lists); SQLite's
// words in `error` when they cannot be read. Only once damage() found nothing: a catalog
// table whose pages are out of order could be read for ever.
void readSchema(sqlite3 *db, FileAsItIs &file, QString &error);

// The tables and fields the catalog describes that SQLite does not store, as "table" and
// "table.field", in the catalog's order.
QStringList missingParts(const FileAsItIs &file);

// The first unique index of the catalog, on a table and fields `file` lists as stored, that
// two rows break in the program's order of texts, as "table.index"; SQLite's words when the
// rows cannot be read; empty when none. The opening builds such an index again, in that order,
// in a file it cannot trust (one another program wrote, or that dropped the index), and
// refuses the file when the rows break it: a reader that must not write a file the opening
// would refuse asks this first. Only once readSchema() has read the lists.
QString brokenUniqueIndex(sqlite3 *db, const FileAsItIs &file);

// What the opening would refuse a file judged as it is for, in words for the log: its damage,
// a table or field its catalog describes and SQLite does not store (another program dropped
// it), or rows that break a unique index the opening builds again; empty when none. A reader
// that rewrites a file when it opens it asks this first, so that a file refused keeps every byte.
QString refusal(const FileAsItIs &file);

} // namespace qvr::dao::internal::asItIs
