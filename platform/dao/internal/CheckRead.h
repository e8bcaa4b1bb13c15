#pragma once
// A check that could not read its file has found nothing in it. A lock another program holds,
// a disk that refuses a read, or memory short stops SQLite's checks before they judge a page:
// such a failure is the engine's error, never a finding, so that nobody records the file as
// damaged or tells a person so. What else stops a check (a damaged page, a file that is no
// database) is the file's own, and its words are the finding.
#include "platform/dao/DaoError.h"

#include <QString>

#include <optional>

struct sqlite3;

namespace qvr::dao::internal {

// The engine's error number for a failure SQLite met outside the file's contents, by SQLite's
// primary result code: a lock, the disk, memory, a statement stopped. None for any other.
std::optional<int> faultOutsideTheFile(int primaryCode);
// Whether `error` is the engine's error for one of those failures: a check it stopped found
// nothing in the file.
bool isFaultOutsideTheFile(const DaoError &error);

// After a check's statement on `db` failed: the DaoError of a failure outside the file's
// contents; none for one that is the file's own.
std::optional<DaoError> readRefusedBy(sqlite3 *db);
// The same, thrown.
void throwIfTheCheckCouldNotRead(sqlite3 *db);

// SQLite's checks go on past a page they cannot get, and give the code that refused it as one of
// their findings ("unable to get the page. error code=266"): the DaoError of such a finding
// where the code is a failure outside the file's contents; none for any other finding.
std::optional<DaoError> readRefusedIn(const QString &finding);
// The same, thrown.
void throwIfAFindingIsAReadRefused(const QString &finding);

} // namespace qvr::dao::internal
