/*
 * Leaves database files in states that a normal close would clear away, working through SQLite
 * directly and not through the DAO layer. Each function opens its own connection, brings about the
 * state and closes again, so the file must not be in use elsewhere meanwhile. LasciaInFormaWal
 * hands the forms with a pending WAL to LasciaNelWal and makes the checkpointed one itself.
 */
#include "tests/support/FileAlterati.h"

#include "platform/dao/JetFunctions.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace qvr::test {

void LasciaCommitInterrotto(const QString &file)
{
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &writer), SQLITE_OK);
    // The 500 rows of 1000 bytes are committed first, as zeros, and stay in the file as table
    // Grande. The update then rewrites about 500 KB with a cache of 2 pages, so SQLite must spill
    // changed pages into the file before any commit, with the old ones in the journal.
    ASSERT_EQ(sqlite3_exec(writer,
                           "CREATE TABLE Grande (x BLOB);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                           " INSERT INTO Grande SELECT zeroblob(1000) FROM n;"
                           "PRAGMA cache_size = 2; BEGIN; UPDATE Grande SET x = randomblob(1000);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(writer);
    const QString journal = file + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::exists(journal));
    // The copies must be taken while the transaction is open: closing the writer rolls it back and
    // deletes the journal. They then take the places of the originals, which are removed first
    // because QFile::rename does not overwrite.
    ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".torn")));
    ASSERT_TRUE(QFile::copy(journal, journal + QStringLiteral(".torn")));
    sqlite3_close(writer);
    ASSERT_TRUE(QFile::remove(file));
    QFile::remove(journal);
    ASSERT_TRUE(QFile::rename(file + QStringLiteral(".torn"), file));
    ASSERT_TRUE(QFile::rename(journal + QStringLiteral(".torn"), journal));
}

void LasciaNelWal(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_TRUE(dao::registerJetFunctions(db));
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // The last connection to close would normally write the WAL into the file and delete it; this
    // setting keeps both "-wal" and "-shm" in place.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    EXPECT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
}

void LasciaInFormaWal(const QString &file, const FormaWal &forma, const char *sql)
{
    if (forma.nelWal) {
        LasciaNelWal(file, sql);
        if (!forma.conIndice) {
            // No commit is lost with the index: SQLite rebuilds it from the WAL.
            EXPECT_TRUE(QFile::remove(file + QStringLiteral("-shm")));
        }
        return;
    }
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_TRUE(dao::registerJetFunctions(db));
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // An ordinary close, as the last connection, checkpoints the WAL and removes both side files,
    // while the WAL mode stays recorded in the file's header.
    sqlite3_close(db);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-shm")));
}

void EseguiSenzaRegole(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_TRUE(dao::registerJetFunctions(db));
    const int rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints = 1;", nullptr, nullptr, nullptr);
    EXPECT_EQ(rc, SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace qvr::test
