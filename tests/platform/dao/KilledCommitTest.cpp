// A commit across a league file and its archive killed at a chosen moment: once both files
// are open again, the rows are those of before the commit and nothing of it is left in the
// folder, neither the journals nor the super-journal that listed them.
#include "tests/platform/dao/DaoFixture.h"

#include <QDir>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// The moments of a commit across files at which the writer dies.
enum class Moment {
    SuperJournalOnDisk,  // the super-journal written and synced, nothing else done yet
    FirstFileHalfWritten // the first file's journal synced and one page of the file written
};

// A file system over SQLite's own that kills the process at the chosen moment. Installed as
// the default one in the writer only, so every file its workspace opens goes through it.
namespace killer {

Moment g_moment = Moment::SuperJournalOnDisk;
bool g_superJournalSynced = false;
int g_fileWrites = 0;
sqlite3_vfs *g_real = nullptr;

struct File
{
    sqlite3_file base;
    int flags;
    sqlite3_file *real;
};

sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->real;
}

int flags(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->flags;
}

int close(sqlite3_file *f)
{
    return real(f)->pMethods->xClose(real(f));
}

int read(sqlite3_file *f, void *p, int n, sqlite3_int64 at)
{
    return real(f)->pMethods->xRead(real(f), p, n, at);
}

int write(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
{
    const bool databaseFile = (flags(f) & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = real(f)->pMethods->xWrite(real(f), p, n, at);
    if (databaseFile && g_superJournalSynced && g_moment == Moment::FirstFileHalfWritten && ++g_fileWrites == 1)
        ::kill(::getpid(), SIGKILL);
    return rc;
}

int truncate(sqlite3_file *f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}

int sync(sqlite3_file *f, int how)
{
    const int rc = real(f)->pMethods->xSync(real(f), how);
    if (flags(f) & SQLITE_OPEN_SUPER_JOURNAL) {
        g_superJournalSynced = true;
        if (g_moment == Moment::SuperJournalOnDisk)
            ::kill(::getpid(), SIGKILL);
    }
    return rc;
}

int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}

int lock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}

int unlock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}

int checkReservedLock(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}

int fileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}

int sectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}

int deviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1: no shared memory nor mapped pages, which the rollback journal does not use.
const sqlite3_io_methods kMethods = {
    1, &close, &read, &write, &truncate, &sync, &fileSize, &lock, &unlock, &checkReservedLock, &fileControl, &sectorSize,
    &deviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int openFlags, int *outFlags)
{
    File *file = reinterpret_cast<File *>(f);
    file->flags = openFlags;
    file->real = reinterpret_cast<sqlite3_file *>(file + 1);
    const int rc = g_real->xOpen(g_real, name, file->real, openFlags, outFlags);
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

sqlite3_vfs g_vfs;

void installAsDefault(Moment moment)
{
    g_moment = moment;
    g_real = sqlite3_vfs_find(nullptr);
    g_vfs = *g_real;
    g_vfs.zName = "killer";
    g_vfs.pNext = nullptr;
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.xOpen = &open;
    sqlite3_vfs_register(&g_vfs, 1);
}

} // namespace killer

class KilledCommitTest : public DaoTest
{
protected:
    void SetUp() override
    {
        Database archive = create(QStringLiteral("archive.qva"));
        makeTable(archive, QStringLiteral("GiocatoreA"), {{"ID", dbLong}, {"Dati", dbMemo}});
        Database league = create();
        makeTable(league, QStringLiteral("Tesserato"), {{"IDGiocatore", dbLong}, {"Dati", dbMemo}});
        archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID) VALUES (1)"));
        league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (1)"));
        archive.Close();
        league.Close();
    }

    // Adds rows to both files in one transaction, in a child that dies during the commit.
    // True when it died of the kill.
    bool commitKilledAt(Moment moment)
    {
        const pid_t child = fork();
        if (child == 0) {
            killer::installAsDefault(moment);
            try {
                DBEngine writer;
                Database archive = writer.OpenDatabase(path(QStringLiteral("archive.qva")));
                Database league = writer.OpenDatabase(path(QStringLiteral("league.qvr")));
                Workspace ws = writer.Workspaces(0);
                ws.BeginTrans();
                const QString big(3000, QLatin1Char('x'));
                for (int i = 2; i < 40; ++i) {
                    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore, Dati) VALUES (%1, '%2')").arg(i).arg(big));
                    archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Dati) VALUES (%1, '%2')").arg(i).arg(big));
                }
                ws.CommitTrans();
            } catch (...) {
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    QStringList leftovers() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files | QDir::Hidden);
    }

    static qint64 count(Database &db, const QString &table)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT count(*) AS N FROM ") + table);
        return rs["N"].Value().toLongLong();
    }
};

TEST_F(KilledCommitTest, BothFilesOpenAgainWithNothingOfTheCommitLeft)
{
    for (const Moment moment : {Moment::SuperJournalOnDisk, Moment::FirstFileHalfWritten}) {
        SCOPED_TRACE(moment == Moment::SuperJournalOnDisk ? "super-journal on disk" : "first file half written");
        ASSERT_TRUE(commitKilledAt(moment)) << "the writer was not killed during its commit";
        ASSERT_TRUE(leftovers().join(u' ').contains(QLatin1String(".ws-mj"))) << "the commit was cut too late";

        DBEngine program;
        Database archive = program.OpenDatabase(path(QStringLiteral("archive.qva")));
        Database league = program.OpenDatabase(path(QStringLiteral("league.qvr")));
        EXPECT_EQ(leftovers().join(u' ').toStdString(), "");
        EXPECT_EQ(count(archive, QStringLiteral("GiocatoreA")), 1);
        EXPECT_EQ(count(league, QStringLiteral("Tesserato")), 1);
        EXPECT_EQ(archive.QuickCheck(), QString());
        EXPECT_EQ(league.QuickCheck(), QString());
    }
}

} // namespace
