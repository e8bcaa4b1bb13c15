#pragma once
// SQLite's quick check of a database file as it is, for a reader that must judge a file it
// does not open on an engine: an engine attaches only files of its own text encoding
// (UTF-16le) and converts the others when it opens them for writing, so a file of another
// encoding (a league reloaded from the shell's dump is UTF-8) can be judged only on a
// connection of its own. Each such connection reads the file's schema within the bound of
// an engine's opening: a file whose schema would take for ever to read is taken for damaged.
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr::dao {

// Empty when the file is a database of this program (its catalog is there) in any text
// encoding and SQLite's quick check finds nothing wrong with it; else what is wrong. The file
// is only read: a file that a commit cut short left to roll back is refused, and one with a
// WAL beside it is judged with the WAL's commits and left as it is, its WAL beside it.
QString QuickCheckAsItIs(const QString &path);
// The same with SQLite's full check, which also compares every index entry with its row: an
// entry a flipped byte changed is found here only. It reads every index through, so it takes
// several times as long.
QString FullCheckAsItIs(const QString &path);

// Whether `error` is what a check throws or gives for a read that a lock, the disk or memory
// refused (or a check stopped): the check found nothing, and the file is no more damaged than
// it was.
bool IsRefusedRead(const DaoError &error);

// The full check of the file as it is, judged as its opening judges what the check finds.
struct FullCheckJudged
{
    // What FullCheckAsItIs gives.
    QString finding;
    // The error of a read that a lock, the disk or memory refused, which stopped the check:
    // `finding` then holds its words and says nothing of the file.
    std::optional<DaoError> readRefused;
    // All the check found is indexes that hold exactly their tables' rows in another order (as
    // another program that built them with an order of texts of its own leaves them): the rows
    // are whole, and the file's next opening builds those indexes again without asking.
    bool otherOrderOnly = false;
};
FullCheckJudged JudgeInFullAsItIs(const QString &path);

// A file a reader found damaged without opening it on an engine, `finding` what its check
// found: no record of a clean close vouches for it any longer, and every opening checks it in
// full (SQLite's full check, which sees what the quick check does not) until it finds the file
// whole (Database::OpeningCheck). Recorded so that a power cut cannot take it back. Empty when
// the record is on the disk; else what kept it off (a full disk, an I/O error, the record's name
// taken), in the words the person reads: the finding is then kept only while the program runs,
// for the openings of that time, and reaches the disk with the next record of damage of the
// folder that can be written.
QString MarkDamagedAsItIs(const QString &path, const QString &finding);
// What a check found in the file and recorded (MarkDamagedAsItIs, an opening's check, a damaged
// page read), while no check has found the file whole since; empty when nothing is recorded.
QString RecordedDamage(const QString &path);
// A full check found the file whole: what was recorded of its damage goes.
void MarkWholeAsItIs(const QString &path);

// Whether the file's texts are in an encoding other than the engine's, so that its first
// opening for writing rewrites it (a file too short to have a header, or that is no
// database, is not: its opening says what it is).
bool InOtherTextEncoding(const QString &path);

// Whether the first opening of the file for writing writes it before anything else reads it:
// its texts are in another encoding than the engine's (it is converted), its indexes of text
// in another order than the program's (they are built again), or SQLite reads it through a WAL
// (ReadThroughWal, LastCommit.h: the WAL is written into it, and it is put back in the mode of
// a rollback journal). Each is done only to a file its opening judges sound as it is, but a
// reader that judges a pair of files must judge both before either is opened. A file that is
// no database of this program is not so (its opening says what it is), nor one a commit cut
// short left to roll back, whose order cannot be read without writing it.
bool RewrittenAtOpening(const QString &path);

// A file judged as it is, before an opening converts it.
struct FileAsItIs
{
    // What QuickCheckAsItIs gives; when it is not empty, the lists are not to be relied on.
    QString damage;
    // As in FullCheckJudged: the check could not read the file, and `damage` says why.
    std::optional<DaoError> readRefused;
    // The tables the file's catalog describes, links left out, each with its fields, in the
    // catalog's order (indexes not listed).
    QList<StoredTable> defined;
    // Of those, the tables SQLite stores, each with the fields that are columns of it, as
    // Database::StoredSchema gives them (indexes not listed).
    QList<StoredTable> stored;
    // A unique index of the catalog that two stored rows break in the program's order of
    // texts ("table.index"), or SQLite's words when the rows cannot be read: the opening builds
    // the indexes of a file it cannot trust again, and refuses the file then. Empty when none.
    QString brokenIndex;
};

// The quick check and the schema of the file as it is, read within the same bound.
FileAsItIs CheckAsItIs(const QString &path);

} // namespace qvr::dao
