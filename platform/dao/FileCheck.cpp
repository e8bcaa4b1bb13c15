#include "platform/dao/FileCheck.h"

#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/CleanClose.h"
#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/FileAsItIs.h"
#include "platform/dao/internal/TextEncoding.h"

#include <QFile>

#include <sqlite3.h>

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

// The file judged on a connection of its own (its schema read within the engine's bound), its
// lists only when `withSchema`.
FileAsItIs judged(const QString &path, bool withSchema, internal::asItIs::Check check = internal::asItIs::Check::Quick)
{
    FileAsItIs file;
    FileConnection c;
    // SQLite leaves out the CHECK constraints of a file it opens for reading only, and its
    // quick check with them: the file is opened for writing, and only read. A journal beside
    // it would be rolled back by the first reading: such a file is opened for reading only,
    // and refused.
    const int mode = QFile::exists(path + QStringLiteral("-journal")) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &c.db, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK
        || !registerJetFunctions(c.db)) {
        file.damage = QString::fromUtf8(sqlite3_errmsg(c.db));
        return file;
    }
    sqlite3_busy_timeout(c.db, internal::kBusyWaitMs);
    file.damage = internal::asItIs::damage(c.db, check);
    if (file.damage.isEmpty() && withSchema)
        internal::asItIs::readSchema(c.db, file, file.damage);
    if (file.damage.isEmpty() && withSchema)
        file.brokenIndex = internal::asItIs::brokenUniqueIndex(c.db, file);
    return file;
}

} // namespace THIS_FILE
} // namespace

QString QuickCheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, false).damage;
}

QString FullCheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, false, internal::asItIs::Check::Full).damage;
}

bool InOtherTextEncoding(const QString &path)
{
    return internal::textEncoding::needsConversion(path);
}

FileAsItIs CheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, true);
}

void MarkDamagedAsItIs(const QString &path)
{
    internal::cleanClose::forget(path);
}

} // namespace qvr::dao
