#pragma once
// A database file as at its last commit, and the files SQLite keeps beside it. The file alone
// is not always that: a commit cut short (a killed program, a power cut) leaves part of it in
// the file and the pages it replaced in the journal beside it ("<file>-journal"), and a commit
// across files a super-journal that each of their journals names; another tool may leave the
// file in WAL mode, its last commits in "<file>-wal" with the WAL's index "<file>-shm", and
// SQLite reads any file through a WAL of its name beside it. Whatever copies, checks or
// replaces a file first brings it to its last commit, or takes those files along with it.
#include <QString>
#include <QStringList>

namespace qvr::dao {

// The side files of the database file `path` that are there: its journal, its WAL, the
// WAL's index.
QStringList SideFilesOf(const QString &path);

// Whether `name` is a side file's name: a journal, a WAL, a WAL's index or a super-journal.
bool IsSideFileName(const QString &name);

// The super-journal a journal names (the path SQLite wrote into it), empty when it names none.
QString SuperJournalOf(const QString &journal);

// The journals a super-journal lists, by the paths SQLite wrote into it.
QStringList JournalsListedBy(const QString &superJournal);

// A journal SQLite never plays back: empty, or with the first byte of its header zero (SQLite
// writes it so and puts the header's magic number in only just before the first page of the
// file is written).
bool JournalOfNoUse(const QString &journal);

// Rolls a commit cut short back in place, as SQLite does at the file's first opening for
// writing (with its super-journal, for a commit across files): afterwards the file alone holds
// its last commit. Nothing is done to a file without a journal. Empty when the file now needs
// its journal no longer, else what stopped it.
QString RollBackCutCommit(const QString &path);

// Whether a WAL beside the file may hold some of its commits.
bool HasWal(const QString &path);

// Whether SQLite reads the file through a WAL: its header says it is in WAL mode, or a WAL
// lies beside it (SQLite reads any file through a WAL of its name, even an empty one). Such a
// file is not all there is to read, and a connection that reads it the usual way makes the
// WAL's index beside it ("<file>-shm"), and the WAL itself when there is none. The header is read
// through SQLite, so that the locks it holds on the file for this process stay.
bool ReadThroughWal(const QString &path);

// Copies the file to `copy` as at its last commit: a commit cut short rolled back in place
// first, the commits of a WAL beside it written into the copy, which needs no side file. The
// file and its WAL are left as they are. Empty when done, else what stopped it (and no copy
// is left).
QString CopyAtLastCommit(const QString &path, const QString &copy);

} // namespace qvr::dao
