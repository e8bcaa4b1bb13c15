#pragma once
// The record of each database file's last clean close: the state (see dao::FileStamp) the file had
// when the workspace that had checked it closed it with nothing left to write. A file found
// in that very state can be trusted as it was then; any other state, and a file whose
// record was taken back when it was opened (so a program killed while the file was open
// leaves none), gets the full check.
//
// The records of one folder's files live in one small hidden file of that folder, so they
// travel with neither a copy nor a move of a database file. A folder that cannot be written
// keeps no record: its files are always checked in full.
#include <QByteArray>
#include <QString>

namespace qvr::dao::internal::cleanClose {

// The state recorded for the file at `path` (absolute), empty when there is none.
QByteArray recorded(const QString &path);
// Records `stamp` (not empty) for the file, replacing what was recorded.
void record(const QString &path, const QByteArray &stamp);
// Takes the file's record back. `durably` for a file found damaged: the record is gone from the
// disk too, and no power cut brings it back.
void forget(const QString &path, bool durably = false);

} // namespace qvr::dao::internal::cleanClose

// The record of the damage a check found in a file, kept until a check finds the file whole
// again. A record of a clean close only vouches for what the opening reads; damage that only
// SQLite's full check sees (an index entry that no longer matches its row) would go unsaid at
// every opening once the record vouched for the file again. Kept beside the records of clean
// closes, in a hidden file of the folder of its own, and durably: a power cut must not take
// back what a check found.
namespace qvr::dao::internal::damage {

// What the check found in the file at `path` (absolute), empty when nothing is recorded.
QString recorded(const QString &path);
// Records `finding` (not empty) for the file, replacing what was recorded. Empty when the record
// is on the disk; else what kept it off (a full disk, an I/O error, the record's name taken), in
// the words the person reads: the finding is then kept for as long as the program runs, where
// recorded() gives it, and reaches the disk with the next writing of the record that can.
QString record(const QString &path, const QString &finding);
// Takes the record back: a check found the file whole.
void clear(const QString &path);

} // namespace qvr::dao::internal::damage
