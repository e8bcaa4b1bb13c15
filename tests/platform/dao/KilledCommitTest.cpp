// A commit across a league file and its archive killed at a chosen moment: once both files
// are open again, the rows are those of before the commit and nothing of it is left in the
// folder, neither the journals nor the super-journal that listed them.
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/CommitInterrotto.h"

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
            // Every file the writer's workspace opens can end it during the commit.
            qvr::test::PreparaUccisioneNelCommit();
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
                qvr::test::UccidiNelCommit(moment == Moment::SuperJournalOnDisk
                                               ? qvr::test::MomentoDelCommit::SuperGiornaleSulDisco
                                               : qvr::test::MomentoDelCommit::ScritturaDiUnDatabase);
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
