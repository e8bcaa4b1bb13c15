#pragma once
// A database file written again in UTF-8 at 512-byte pages, as the sqlite3 shell's dump
// reloads it: the seeds of the targets whose readers convert such files.
#include <QString>

struct sqlite3;

namespace qvr::fuzz {

// Runs the statements on the connection; aborts, saying SQLite's words, when one fails.
void EseguiSql(sqlite3 *db, const char *sql);

// Writes into `a` (which must not exist) the tables of `da` with their rows, then its indexes
// and triggers, in UTF-8 at 512-byte pages; aborts when it cannot.
void GemelloUtf8(const QString &da, const QString &a);

// Writes the file `file` again at 512-byte pages, in its own encoding: a smaller seed.
void PagineDa512(const QString &file);

} // namespace qvr::fuzz
