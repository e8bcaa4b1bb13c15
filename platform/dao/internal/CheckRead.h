#pragma once
// A check that could not read its file has found nothing in it. A lock another program holds,
// a disk that refuses a read, or memory short stops SQLite's checks before they judge a page:
// such a failure is the engine's error, never a finding, so that nobody records the file as
// damaged or tells a person so. What else stops a check (a damaged page, a file that is no
// database) is the file's own, and its words are the finding.
#include <QString>

#include <optional>

struct sqlite3;

namespace qvr::dao::internal {

// The engine's error number for a failure SQLite met outside the file's contents, by SQLite's
// primary result code: a lock, the disk, memory, a statement stopped. None for any other.
std::optional<int> faultOutsideTheFile(int primaryCode);

// After a check's statement on `db` failed: throws the DaoError of a failure outside the file's
// contents, and returns for one that is the file's own.
void throwIfTheCheckCouldNotRead(sqlite3 *db);

// SQLite's checks go on past a page they cannot get, and give the code that refused it as one of
// their findings ("unable to get the page. error code=266"): throws the DaoError of such a
// finding where the code is a failure outside the file's contents, returns for any other.
void throwIfAFindingIsAReadRefused(const QString &finding);

} // namespace qvr::dao::internal
