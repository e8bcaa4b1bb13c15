#pragma once
// A connection of SQLite's own on one database file, without the engine: for a reader that
// must judge or mend a file before any engine opens it. It has the functions the file's
// schema uses, waits for a file another connection is writing as the engine does, and is
// closed on every way out, a failed opening included (SQLite hands over a connection to
// close even then). A file SQLite reads through a WAL (ReadThroughWal) is read with the
// WAL's commits and left as it is, byte for byte, with its WAL and the WAL's index: the
// connection keeps that index in its own memory, never in "<file>-shm", and its close, which
// would write the WAL into the file, does not.
#include "platform/dao/JetFunctions.h"
#include "platform/dao/LastCommit.h"
#include "platform/dao/internal/Connection.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sqlite3.h>

namespace qvr::dao::internal {

class PlainConnection
{
public:
    PlainConnection() = default;
    PlainConnection(const PlainConnection &) = delete;
    PlainConnection &operator=(const PlainConnection &) = delete;
    ~PlainConnection() { close(); }

    // Opens the file with SQLite's `flags`; empty when it is open, else SQLite's words.
    QString open(const QString &path, int flags)
    {
        m_wal = ReadThroughWal(path) ? path + QStringLiteral("-wal") : QString();
        // SQLite keeps a WAL's index in the connection's memory only under the file's exclusive
        // lock, which a file opened for reading alone cannot take. Nothing is written all the
        // same; a journal beside the file, which its first reading would roll back, keeps the
        // flags the caller gave.
        if (!m_wal.isEmpty() && !QFileInfo::exists(path + QStringLiteral("-journal")))
            flags = (flags & ~SQLITE_OPEN_READONLY) | SQLITE_OPEN_READWRITE;
        m_walWasThere = QFileInfo::exists(m_wal);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK
            || !registerJetFunctions(m_db))
            return message();
        sqlite3_busy_timeout(m_db, kBusyWaitMs);
        // Set before the first reading, which then takes the lock and builds the index from
        // the WAL itself: no "-shm" is made, and one another tool left is neither read nor
        // written. No one can write the file meanwhile; the lock goes with the close.
        if (!m_wal.isEmpty()
            && sqlite3_exec(m_db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return message();
        return {};
    }
    // Runs `sql` to its end; empty when it ran, else SQLite's words. The first statement
    // run is the connection's first reading of the file.
    QString run(const char *sql)
    {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? QString() : message();
    }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    sqlite3 *db() const { return m_db; }
    // Closes the connection now.
    void close()
    {
        // The WAL stays as it is. An empty one SQLite made for the reading (beside a file in WAL
        // mode that had none) goes with the close, whose writing of the WAL into the file finds
        // nothing to write: no one else could write it under the lock.
        if (m_db && !m_wal.isEmpty() && (m_walWasThere || QFileInfo(m_wal).size() > 0))
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_wal.clear();
    }

private:
    sqlite3 *m_db = nullptr;
    QString m_wal;              // the WAL SQLite reads the file through, empty when none
    bool m_walWasThere = false; // beside the file before it was opened
};

} // namespace qvr::dao::internal
