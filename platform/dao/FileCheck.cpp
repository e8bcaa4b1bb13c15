#include "platform/dao/FileCheck.h"

#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/CleanClose.h"
#include "platform/dao/internal/Connection.h"

#include <QFile>

#include <sqlite3.h>

#include <optional>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// A connection on the file alone, closed on every way out, also when its opening failed
// (SQLite hands over a connection to close even then).
struct FileConnection
{
    sqlite3 *db = nullptr;
    ~FileConnection() { sqlite3_close_v2(db); }
};

// The first column of the first row of `sql`; nullopt, with SQLite's words in `error`, when
// it does not run.
std::optional<QString> firstValue(sqlite3 *db, const char *sql, QString &error)
{
    sqlite3_stmt *st = nullptr;
    std::optional<QString> value;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    else
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return value;
}

} // namespace THIS_FILE
} // namespace

QString QuickCheckAsItIs(const QString &path)
{
    THIS_FILE::FileConnection c;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK
        || !registerJetFunctions(c.db))
        return QString::fromUtf8(sqlite3_errmsg(c.db));
    sqlite3_busy_timeout(c.db, internal::kBusyWaitMs);
    QString error;
    // The engine's own mark of its files.
    const std::optional<QString> catalog =
        THIS_FILE::firstValue(c.db, "SELECT count(*) FROM sqlite_schema WHERE name = 'qvr_info'", error);
    if (!catalog)
        return error;
    if (catalog->toInt() == 0)
        return QStringLiteral("no catalog of this program");
    const std::optional<QString> check = THIS_FILE::firstValue(c.db, "PRAGMA quick_check(1)", error);
    if (!check)
        return error;
    return *check == QLatin1String("ok") ? QString() : *check;
}

void MarkDamagedAsItIs(const QString &path)
{
    internal::cleanClose::forget(path);
}

} // namespace qvr::dao
