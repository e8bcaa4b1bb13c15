#pragma once
// What tells one state of a database file from another, for whoever keeps something derived
// from a file between two openings of it: equal stamps mean the very file, unchanged.
#include <QByteArray>
#include <QString>

namespace qvr::dao {

// The file itself (a file put in its place is another one), SQLite's file change counter
// (bytes 24-27 of the header, raised by every commit in rollback-journal mode), the size and
// the modification time. Empty when the file cannot be read.
QByteArray FileStamp(const QString &path);

} // namespace qvr::dao
