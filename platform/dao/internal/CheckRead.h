#pragma once
// A check that could not read its file has found nothing in it. A lock another program holds,
// a disk that refuses a read, or memory short stops SQLite's checks before they judge a page:
// such a failure is the engine's error, never a finding, so that nobody records the file as
// damaged or tells a person so. What else stops a check (a damaged page, a file that is no
// database) is the file's own, and its words are the finding.

struct sqlite3;

namespace qvr::dao::internal {

// After a check's statement on `db` failed: throws the DaoError of a failure that is not the
// file's own, and returns for one that is.
void throwIfTheCheckCouldNotRead(sqlite3 *db);

} // namespace qvr::dao::internal
