#include "platform/dao/internal/TextEncoding.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/FileAsItIs.h"
#include "platform/dao/internal/Meta.h"
#include "platform/fs/SyncToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace qvr::dao::internal::textEncoding {

namespace {
namespace THIS_FILE {

// Bytes 56 to 59 of the header, big-endian: 1 UTF-8, 2 UTF-16le, 3 UTF-16be.
constexpr int kUtf16le = 2;

int headerEncoding(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return 0;
    return (quint8(header[56]) << 24) | (quint8(header[57]) << 16) | (quint8(header[58]) << 8) | quint8(header[59]);
}

// The inode the path names now, without opening it: opening and closing the file would give
// up the locks SQLite holds on it for this process.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// What a failed step of the conversion says; the file's own words are in the log.
struct Failed
{
    QString reason;
    // The file itself is at fault (a page SQLite cannot read, a row its own rules refuse),
    // not the folder the copy is written in.
    bool damaged = false;
};

Failed failedOn(sqlite3 *db)
{
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return {QString::fromUtf8(sqlite3_errmsg(db)), true};
    default:
        return {QString::fromUtf8(sqlite3_errmsg(db)), false};
    }
}

// A connection of its own on one file, with the functions its schema uses; closed on every
// way out, a failed opening included.
class File
{
public:
    File(const QString &path, int flags, int busyWaitMs)
    {
        // SQLite hands out a connection even for a file it cannot open, and a constructor that
        // throws runs no destructor: the connection is closed here.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK
            || !registerJetFunctions(m_db)) {
            const Failed failed = failedOn(m_db);
            sqlite3_close_v2(m_db);
            throw failed;
        }
        sqlite3_busy_timeout(m_db, busyWaitMs);
    }
    ~File() { sqlite3_close_v2(m_db); }
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    sqlite3 *db() const { return m_db; }

    void exec(const QString &sql)
    {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failedOn(m_db);
    }

    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
            throw failedOn(m_db);
        return st;
    }

    // The first column of every row.
    QStringList column(const QString &sql)
    {
        sqlite3_stmt *st = prepare(sql);
        QStringList values;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw failedOn(m_db);
        return values;
    }

private:
    sqlite3 *m_db = nullptr;
};

struct SchemaEntry
{
    QString type;
    QString name;
    QString sql;
};

QList<SchemaEntry> schemaOf(File &file)
{
    sqlite3_stmt *st = file.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY rowid"));
    QList<SchemaEntry> entries;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto text = [st](int i) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))); };
        entries.append({text(0), text(1), text(2)});
    }
    sqlite3_finalize(st);
    return entries;
}

// Copies the rows of `table` as they are stored, rowids included, so their storage order and
// the counters of the tables that number their rows stay.
void copyRows(File &from, File &to, const QString &table, bool withRowid)
{
    const QStringList columns = from.column(QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(quoteText(table)));
    QStringList quoted;
    for (const QString &c : columns)
        quoted << quoteId(c);
    if (withRowid)
        quoted.prepend(QStringLiteral("_rowid_"));
    QStringList marks;
    for (int i = 1; i <= quoted.size(); ++i)
        marks << QStringLiteral("?%1").arg(i);
    sqlite3_stmt *read = from.prepare(QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(u','), quoteId(table)));
    sqlite3_stmt *write = nullptr;
    try {
        write = to.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteId(table), quoted.join(u','), marks.join(u',')));
    } catch (...) {
        sqlite3_finalize(read);
        throw;
    }
    int rc = SQLITE_ROW;
    Failed failure;
    while (failure.reason.isEmpty() && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        for (int i = 0; i < quoted.size(); ++i)
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        if (sqlite3_step(write) != SQLITE_DONE)
            failure = failedOn(to.db());
        sqlite3_reset(write);
    }
    if (failure.reason.isEmpty() && rc != SQLITE_DONE)
        failure = failedOn(from.db());
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    if (!failure.reason.isEmpty())
        throw failure;
}

// What the opening would refuse the file for, judged on the file as it is (asItIs::refusal),
// so that a file refused keeps every byte. The schema is read within an engine's bound.
void judge(File &from)
{
    FileAsItIs file;
    file.damage = asItIs::damage(from.db());
    if (file.damage.isEmpty())
        asItIs::readSchema(from.db(), file, file.damage);
    if (file.damage.isEmpty())
        file.brokenIndex = asItIs::brokenUniqueIndex(from.db(), file);
    const QString refused = asItIs::refusal(file);
    if (!refused.isEmpty())
        throw Failed{refused, true};
}

// The whole content of `from` into the empty `to`: the tables and their rows first, then
// what reads or guards them (indexes, views, and the triggers of the relations, which would
// otherwise check every row copied), as SQLite's own dump orders them.
void copyDatabase(File &from, File &to)
{
    for (const char *setting : {"page_size", "auto_vacuum", "user_version", "application_id"}) {
        const QStringList value = from.column(QStringLiteral("PRAGMA %1").arg(QLatin1String(setting)));
        if (!value.isEmpty())
            to.exec(QStringLiteral("PRAGMA %1 = %2").arg(QLatin1String(setting)).arg(value.first().toLongLong()));
    }
    const QList<SchemaEntry> schema = schemaOf(from);
    const QStringList withoutRowid = from.column(QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND wr"));
    to.exec(QStringLiteral("BEGIN"));
    for (const SchemaEntry &e : schema) {
        if (e.type != QLatin1String("table") || e.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        to.exec(e.sql);
        copyRows(from, to, e.name, !withoutRowid.contains(e.name));
    }
    for (const SchemaEntry &e : schema) {
        if (e.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0) {
            to.exec(QStringLiteral("DELETE FROM sqlite_sequence"));
            copyRows(from, to, e.name, false);
        } else if (e.name.compare(QLatin1String("sqlite_stat1"), Qt::CaseInsensitive) == 0) {
            to.exec(e.sql);
            copyRows(from, to, e.name, false);
        }
    }
    for (const char *type : {"index", "view", "trigger"})
        for (const SchemaEntry &e : schema)
            if (e.type == QLatin1String(type))
                to.exec(e.sql);
    to.exec(QStringLiteral("COMMIT"));
    const QStringList check = to.column(QStringLiteral("PRAGMA quick_check(1)"));
    if (check != QStringList{QStringLiteral("ok")})
        throw Failed{check.value(0), true};
}

} // namespace THIS_FILE
} // namespace

bool needsConversion(const QString &path)
{
    const int encoding = THIS_FILE::headerEncoding(path);
    return encoding != 0 && encoding != THIS_FILE::kUtf16le;
}

void convertToUtf16(const QString &path, int busyWaitMs)
{
    const QFileInfo info(path);
    // Beside the file, so that the rename that puts it in place stays on one file system; a
    // copy that a power cut left there goes at the next try.
    const QString copy = info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral("-utf16"));
    try {
        const ino_t before = THIS_FILE::inodeOf(path);
        THIS_FILE::File from(path, SQLITE_OPEN_READWRITE, busyWaitMs);
        // Held until the copy has taken the file's place: no one writes to the old file
        // meanwhile. Its opening rolls back a journal that a killed writer left.
        from.exec(QStringLiteral("BEGIN IMMEDIATE"));
        THIS_FILE::judge(from);
        if (THIS_FILE::inodeOf(path) != before)
            return; // converted meanwhile by someone else: the opening takes what is there now
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
        {
            THIS_FILE::File to(copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyWaitMs);
            to.exec(QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
            // A copy is no use until it is whole: it needs no journal, and it is synced once.
            to.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
            to.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            THIS_FILE::copyDatabase(from, to);
        }
        if (!fs::renameDurably(copy, path))
            throw THIS_FILE::Failed{QStringLiteral("the copy could not take the file's place on the disk: ")
                                    + QString::fromLocal8Bit(std::strerror(errno))};
        // The old file's lock goes with its connection, once the new one is in its place.
    } catch (const THIS_FILE::Failed &failed) {
        qWarning("%s not rewritten in UTF-16: %s", qPrintable(path), qPrintable(failed.reason));
        QFile::remove(copy);
        if (failed.damaged)
            throw jetError(jet::kCannotOpen, QDir::toNativeSeparators(path));
        throw jetError(jet::kCannotOpen, JetDetail::OtherTextEncoding, QDir::toNativeSeparators(path));
    }
}

} // namespace qvr::dao::internal::textEncoding
