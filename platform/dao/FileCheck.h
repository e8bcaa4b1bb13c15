#pragma once
// SQLite's quick check of a database file as it is, for a reader that must judge a file it
// does not open on an engine: an engine attaches only files of its own text encoding
// (UTF-16le) and converts the others when it opens them for writing, so a file of another
// encoding (a league reloaded from the shell's dump is UTF-8) can be judged only on a
// connection of its own.
#include <QString>

namespace qvr::dao {

// Empty when the file is a database of this program (its catalog is there) in any text
// encoding and SQLite's quick check finds nothing wrong with it; else what is wrong. The file
// is only read: a file that a commit cut short left to roll back is refused.
QString QuickCheckAsItIs(const QString &path);

// A file a reader found damaged without opening it on an engine: no record of a clean close
// vouches for it any longer, so its next opening checks it in full.
void MarkDamagedAsItIs(const QString &path);

} // namespace qvr::dao
