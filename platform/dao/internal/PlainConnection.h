#pragma once
// A connection of SQLite's own on one database file, without the engine: for a reader that
// must judge or mend a file before any engine opens it. It has the functions the file's
// schema uses, waits for a file another connection is writing as the engine does, and is
// closed on every way out, a failed opening included (SQLite hands over a connection to
// close even then). A file with a WAL beside it is read through the WAL and left with it: the
// close, which would write the WAL into the file, does not, and takes away the WAL's index
// when the opening made it.
#include "platform/dao/JetFunctions.h"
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
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK
            || !registerJetFunctions(m_db))
            return message();
        sqlite3_busy_timeout(m_db, kBusyWaitMs);
        if (QFileInfo::exists(path + QStringLiteral("-wal"))) {
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const QString index = path + QStringLiteral("-shm");
            if (!QFileInfo::exists(index))
                m_indexMade = index;
        }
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
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (!m_indexMade.isEmpty())
            QFile::remove(m_indexMade);
        m_indexMade.clear();
    }

private:
    sqlite3 *m_db = nullptr;
    QString m_indexMade; // the WAL's index the opening made
};

} // namespace qvr::dao::internal
