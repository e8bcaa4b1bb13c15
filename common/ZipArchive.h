#pragma once
// The zip archives of compression codes 30-39, through libzip. Both calls throw RuntimeError.
#include <QString>

namespace qvr {

// Adds a file, or every plain file of the current folder matching a wildcard pattern such as
// "*.*", to `archive` (relative paths from the current folder), creating the archive at the
// first call. Each file is stored under its bare name, replacing a member of that name; the
// archive never adds itself. `level` 0 stores, 1 to 9 deflate; any other value takes the
// library's default deflate level.
void zipAdd(const QString &archive, const QString &fileOrPattern, int level);

// Extracts every file member of `archive` into `folder` under its bare name, replacing files
// of that name. Members are never written outside `folder`: stored folders, "..", absolute
// names and links are dropped, and a link already lying in `folder` is replaced, not followed.
// With `maxBytes` >= 0 a member larger than that stops the extraction with RuntimeError
// Overflow before more of it is written.
void zipExtract(const QString &archive, const QString &folder, qint64 maxBytes = -1);

} // namespace qvr
