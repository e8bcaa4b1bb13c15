#include "platform/dao/LastCommit.h"

#include "platform/dao/internal/PlainConnection.h"
#include "platform/dao/internal/WalMode.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// What SQLite appends to a database file's name for each file it keeps beside it, in the order
// SideFilesOf gives them: the journal, the WAL, the WAL's index.
const QStringList kSideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
const QString &kJournal = kSideFiles[0];
const QString &kWal = kSideFiles[1];

// The 32-bit big-endian number at `at` of `bytes`.
quint32 number(const QByteArray &bytes, qsizetype at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
           | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// Removes a file and the side files SQLite may have left beside it.
void removeWithSideFiles(const QString &path)
{
    QFile::remove(path);
    for (const QString &suffix : kSideFiles)
        QFile::remove(path + suffix);
}

// Opens the file for writing on a connection of its own, runs `statement` there and closes it:
// empty when all three went well, else what stopped them.
QString runAlone(const QString &path, const char *statement)
{
    internal::PlainConnection c;
    QString error = c.open(path, SQLITE_OPEN_READWRITE);
    if (error.isEmpty())
        error = c.run(statement);
    c.close();
    return error;
}

} // namespace THIS_FILE
} // namespace

QStringList SideFilesOf(const QString &path)
{
    QStringList present;
    for (const QString &suffix : THIS_FILE::kSideFiles)
        if (QFileInfo(path + suffix).isFile())
            present << path + suffix;
    return present;
}

bool IsSideFileName(const QString &name)
{
    // SQLite names a super-journal after the main file of the connection: "-mj" and eight or
    // (since 3.28) nine hexadecimal digits.
    static const QRegularExpression superJournal(QStringLiteral("-mj[0-9A-Fa-f]{8,9}$"));
    return std::any_of(THIS_FILE::kSideFiles.begin(), THIS_FILE::kSideFiles.end(),
                       [&](const QString &suffix) { return name.endsWith(suffix); })
           || superJournal.match(name).hasMatch();
}

QString SuperJournalOf(const QString &journal)
{
    // A journal that names a super-journal ends with the name, its length, the sum of its
    // bytes and the journal's magic number.
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16))
        return {};
    const QByteArray end = file.read(16);
    const quint32 length = THIS_FILE::number(end, 0);
    if (end.size() != 16 || end.mid(8) != magic || length == 0 || length > quint32(file.size() - 16) || length > 65536
        || !file.seek(file.size() - 16 - length))
        return {};
    const QByteArray name = file.read(length);
    // Summed as SQLite sums it, over the platform's char.
    quint32 sum = THIS_FILE::number(end, 4);
    for (const char c : name)
        sum -= quint32(c);
    return name.size() == qsizetype(length) && sum == 0 && !name.contains('\0') ? QFile::decodeName(name) : QString();
}

QStringList JournalsListedBy(const QString &superJournal)
{
    QFile file(superJournal);
    QStringList journals;
    if (!file.open(QIODevice::ReadOnly))
        return journals;
    for (const QByteArray &journal : file.readAll().split('\0'))
        if (!journal.isEmpty())
            journals << QFile::decodeName(journal);
    return journals;
}

bool JournalOfNoUse(const QString &journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char first = 0;
    return file.read(&first, 1) <= 0 || first == 0;
}

QString RollBackCutCommit(const QString &path)
{
    const QString journal = path + THIS_FILE::kJournal;
    if (!QFileInfo::exists(journal))
        return {};
    // The first reading takes the file's shared lock, and SQLite plays a hot journal back before
    // it reads.
    QString error = THIS_FILE::runAlone(path, "PRAGMA schema_version");
    if (error.isEmpty() && QFileInfo::exists(journal) && !JournalOfNoUse(journal))
        error = QStringLiteral("its journal is still there");
    return error;
}

bool HasWal(const QString &path)
{
    return QFileInfo(path + THIS_FILE::kWal).size() > 0;
}

bool ReadThroughWal(const QString &path)
{
    if (QFileInfo::exists(path + THIS_FILE::kWal))
        return true;
    // The header read through a connection that reads nothing else: a handle of our own, closed,
    // would give up the locks SQLite holds on the file for this process.
    sqlite3 *db = nullptr;
    const bool wal =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
            == SQLITE_OK
        && internal::readsThroughWal(db);
    sqlite3_close_v2(db);
    return wal;
}

QString CopyAtLastCommit(const QString &path, const QString &copy)
{
    if (const QString error = RollBackCutCommit(path); !error.isEmpty())
        return error;
    THIS_FILE::removeWithSideFiles(copy);
    const bool wal = HasWal(path);
    if (!QFile::copy(path, copy) || (wal && !QFile::copy(path + THIS_FILE::kWal, copy + THIS_FILE::kWal))) {
        THIS_FILE::removeWithSideFiles(copy);
        return QStringLiteral("it could not be copied");
    }
    if (!wal)
        return {};
    // Out of WAL mode, the copy takes in every commit of its WAL (SQLite rebuilds the index from
    // the WAL itself) and leaves the WAL behind.
    QString error = THIS_FILE::runAlone(copy, "PRAGMA journal_mode = DELETE");
    if (error.isEmpty() && QFileInfo::exists(copy + THIS_FILE::kWal))
        error = QStringLiteral("its WAL could not be written into it");
    if (!error.isEmpty())
        THIS_FILE::removeWithSideFiles(copy);
    return error;
}

} // namespace qvr::dao
