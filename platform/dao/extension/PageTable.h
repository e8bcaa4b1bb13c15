#pragma once
// The pages of a database file as the table sqlite_dbpage(pgno, data, schema hidden), read
// only, for the shells whose SQLite is built without its own (Debian's is): their .recover and
// .dbinfo read a file's pages through it, and fail without it whatever the file holds.
struct sqlite3;

namespace qvr::dao::extension {

// Registers the table on `db` unless its SQLite has one. Returns SQLite's result code.
int registerPageTable(sqlite3 *db);

} // namespace qvr::dao::extension
