#pragma once
// Whether SQLite reads a connection's file through a WAL, asked before the connection reads
// the file: a connection that reads it the usual way makes the WAL's index beside it
// ("<file>-shm"), and the WAL itself when there is none.
struct sqlite3;

namespace qvr::dao::internal {

// Whether the main file of `db`, which it has not read yet, has a WAL beside it or its header
// in WAL mode. The header is read through SQLite's own handle of the file.
bool readsThroughWal(sqlite3 *db);

} // namespace qvr::dao::internal
