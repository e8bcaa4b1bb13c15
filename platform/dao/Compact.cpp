// CompactDatabase: a compacted copy of a database file, written by SQLite's VACUUM INTO on a
// connection of its own.
#include "platform/dao/Database.h"

#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/SchemaReadBound.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// A private connection, closed on every way out.
class PlainConnection
{
public:
    ~PlainConnection() { sqlite3_close_v2(m_db); }
    bool open(const QString &path, int flags)
    {
        return sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) == SQLITE_OK
            && registerJetFunctions(m_db);
    }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    sqlite3 *handle() const { return m_db; }
    // Runs one statement with an optional text bound as ?1; false on failure.
    bool run(const char *sql, const QString &bound = {})
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return false;
        if (!bound.isNull())
            sqlite3_bind_text16(st, 1, bound.utf16(), int(bound.size() * 2), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }
    QStringList column(const char *sql)
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3 *m_db = nullptr;
};

QString cleanPath(QString path)
{
    path = path.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace THIS_FILE
} // namespace

void CompactDatabase(const QString &sourceIn, const QString &destinationIn, const QString &locale, int options)
{
    Q_UNUSED(locale);
    Q_UNUSED(options);
    const QString source = THIS_FILE::cleanPath(sourceIn);
    const QString destination = THIS_FILE::cleanPath(destinationIn);
    if (!QFileInfo(source).isFile())
        throw jetError(jet::kFileNotFound, sourceIn);
    if (QFileInfo::exists(destination))
        throw jetError(jet::kDatabaseExists);

    THIS_FILE::PlainConnection from;
    if (!from.open(source, SQLITE_OPEN_READONLY))
        throw jetError(jet::kCannotOpen, sourceIn);
    // The first statement reads the schema, within an engine's bound.
    bool catalog = false;
    {
        const internal::SchemaReadBound bound(from.handle());
        catalog = !from.column("SELECT name FROM sqlite_master WHERE name = 'qvr_info'").isEmpty();
        if (bound.exceeded())
            throw jetError(jet::kCannotOpen, sourceIn);
    }
    if (!catalog)
        throw jetError(jet::kUnrecognizedFormat, sourceIn);
    // The destination is bound, never written into the statement.
    if (!from.run("VACUUM INTO ?1", QFileInfo(destination).absoluteFilePath())) {
        const QString why = from.message();
        QFile::remove(destination);
        if (why.contains(QLatin1String("full"), Qt::CaseInsensitive))
            throw jetError(jet::kDiskFull);
        // SQLite's own words stay in the log: the user reads the engine's description.
        qWarning("VACUUM INTO %s: %s", qPrintable(destinationIn), qPrintable(why));
        throw jetError(jet::kCannotOpen, destinationIn);
    }

    // The auto-increment counters are copied with the rows and keep their place: a number once
    // given is never given again, also when the rows that held the highest ones were deleted
    // before the compaction, since other tables and other league files may still name them.
}

} // namespace qvr::dao
