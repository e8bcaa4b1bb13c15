#include "tests/platform/dao/DaoFixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

class DaoTransactionTest : public DaoTest
{
protected:
    void SetUp() override
    {
        // A league file and its archive, each with a table of its own.
        Database archive = create(QStringLiteral("archive.qva"));
        makeTable(archive, QStringLiteral("GiocatoreA"), {{"ID", dbLong}, {"Nome", dbText, 40}, {"Dati", dbMemo}});
        Database league = create();
        makeTable(league, QStringLiteral("Tesserato"), {{"IDGiocatore", dbLong}, {"Dati", dbMemo}});
        archive.Close();
        league.Close();
    }

    static qint64 count(Database &db, const QString &table)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT count(*) AS N FROM ") + table);
        return rs["N"].Value().toLongLong();
    }

    // Row counts of both files as a fresh engine finds them on disk.
    QPair<qint64, qint64> onDisk()
    {
        DBEngine fresh;
        Database archive = fresh.OpenDatabase(path(QStringLiteral("archive.qva")));
        Database league = fresh.OpenDatabase(path(QStringLiteral("league.qvr")));
        return {count(league, QStringLiteral("Tesserato")), count(archive, QStringLiteral("GiocatoreA"))};
    }
};

TEST_F(DaoTransactionTest, RollbackThroughTwoHandlesOnEachFileLeavesBothFilesUnchanged)
{
    Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    Database league = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    Database leagueRecords = engine.OpenDatabase(path(QStringLiteral("league.qvr"))); // a record layer's own handle
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (1)"));

    Workspace ws = engine.Workspaces(0);
    ws.BeginTrans();
    Recordset rs = leagueRecords.OpenRecordset(QStringLiteral("Tesserato"));
    rs.AddNew();
    rs["IDGiocatore"].SetValue(2);
    rs.Update();
    archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Nome) VALUES (2, 'Totti')"));
    // One handle sees what the other wrote, and the tables of both files by name.
    EXPECT_EQ(count(league, QStringLiteral("Tesserato")), 2);
    Recordset joined = league.OpenRecordset(
        QStringLiteral("SELECT GiocatoreA.Nome FROM Tesserato INNER JOIN GiocatoreA ON Tesserato.IDGiocatore = GiocatoreA.ID"));
    EXPECT_EQ(joined["Nome"].Value(), Variant(QStringLiteral("Totti")));
    ws.Rollback();

    EXPECT_EQ(count(leagueRecords, QStringLiteral("Tesserato")), 1);
    EXPECT_EQ(count(archive, QStringLiteral("GiocatoreA")), 0);
    EXPECT_EQ(onDisk(), qMakePair(qint64(1), qint64(0)));
}

TEST_F(DaoTransactionTest, NestedLevelsCommitIntoTheirParentAndRollBackAlone)
{
    Database league = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    Workspace ws = engine.Workspaces(0);
    EXPECT_EQ(errorOf([&] { ws.CommitTrans(); }), jet::kNoTransaction);
    EXPECT_EQ(errorOf([&] { ws.Rollback(); }), jet::kNoTransaction);

    ws.BeginTrans();
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (1)"));
    ws.BeginTrans();
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (2)"));
    ws.Rollback();
    ws.BeginTrans();
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (3)"));
    ws.CommitTrans();
    EXPECT_EQ(ws.TransactionDepth(), 1);
    EXPECT_EQ(onDisk().first, 0); // nothing reaches the file before the outermost commit
    ws.CommitTrans();
    EXPECT_EQ(ws.TransactionDepth(), 0);

    Recordset rs = league.OpenRecordset(QStringLiteral("SELECT IDGiocatore FROM Tesserato ORDER BY IDGiocatore"));
    QList<int> ids;
    for (; !rs.Eof(); rs.MoveNext())
        ids << rs["IDGiocatore"].Value().toInt();
    EXPECT_EQ(ids, (QList<int>{1, 3}));
    EXPECT_EQ(onDisk().first, 2);

    // Files are opened between transactions.
    ws.BeginTrans();
    EXPECT_EQ(errorOf([&] { engine.OpenDatabase(path(QStringLiteral("archive.qva"))); }), jet::kCannotOpen);
    ws.CommitTrans();

    // A schema change rolled back is gone from the file and from its catalog.
    ws.BeginTrans();
    makeTable(league, QStringLiteral("Temporanea"), {{"X", dbLong}});
    ws.Rollback();
    EXPECT_FALSE(league.TableDefs().Contains(QStringLiteral("Temporanea")));
}

TEST_F(DaoTransactionTest, SecondWorkspaceIsASeparateConnection)
{
    Database league = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    Workspace wks = engine.CreateWorkspace(QStringLiteral("wks"), QStringLiteral("admin"), QString());
    engine.AppendWorkspace(wks);
    Database other = engine.Workspaces(QStringLiteral("wks")).OpenDatabase(path(QStringLiteral("league.qvr")));
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (1)"));
    wks.BeginTrans();
    EXPECT_EQ(count(other, QStringLiteral("Tesserato")), 1);
    wks.Rollback();
    EXPECT_EQ(engine.Workspaces(0).TransactionDepth(), 0);
    // The other workspace does not see the archive, which is open only on the default one.
    Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    EXPECT_EQ(errorOf([&] { other.OpenRecordset(QStringLiteral("SELECT * FROM GiocatoreA")); }), jet::kInputTableNotFound);
    EXPECT_EQ(count(league, QStringLiteral("GiocatoreA")), 0);
}

// A writer commits transactions across both files again and again; it is killed at some
// moment, many times over. Both files must then hold the same number of transactions.
TEST_F(DaoTransactionTest, KillDuringCommitAcrossBothFilesLeavesThemConsistent)
{
    const QString big(4000, QLatin1Char('x'));
    for (int round = 0; round < 12; ++round) {
        // The writer says when its first transaction is on disk, and the kill is timed from
        // there: on a slow or loaded machine (or under a sanitizer) a kill timed from the fork
        // could come before any commit, and then no round would test a commit cut short.
        int primoCommit[2];
        ASSERT_EQ(pipe(primoCommit), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(primoCommit[0]);
            try {
                DBEngine writer;
                Database archive = writer.OpenDatabase(path(QStringLiteral("archive.qva")));
                Database league = writer.OpenDatabase(path(QStringLiteral("league.qvr")));
                Workspace ws = writer.Workspaces(0);
                for (int n = 0;; ++n) {
                    ws.BeginTrans();
                    for (int i = 0; i < 20; ++i) {
                        league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore, Dati) VALUES (%1, '%2')").arg(n).arg(big));
                        archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Dati) VALUES (%1, '%2')").arg(n).arg(big));
                    }
                    ws.CommitTrans();
                    if (n == 0)
                        (void)!::write(primoCommit[1], "1", 1);
                }
            } catch (...) {
            }
            _exit(1);
        }
        ::close(primoCommit[1]);
        char segnale = 0;
        const bool haScritto = ::read(primoCommit[0], &segnale, 1) == 1;
        ::close(primoCommit[0]);
        QThread::msleep(29 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(haScritto) << "round " << round << ": the writer ended before its first commit";
        const auto counts = onDisk();
        EXPECT_EQ(counts.first, counts.second) << "round " << round;
        EXPECT_EQ(counts.first % 20, 0) << "round " << round;
    }
    EXPECT_GT(onDisk().first, 0);
}

} // namespace

// A statement that fails halfway through, inside a transaction, undoes what it changed and
// nothing else: the rows the transaction wrote before it stay, and so does the file after the
// commit. The statements change a few hundred kilobytes, more than SQLite's statement journal
// keeps before it would spill to a file.
TEST_F(DaoTransactionTest, AStatementFailingHalfwayInATransactionUndoesOnlyItself)
{
    Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    makeTable(archive, QStringLiteral("Voto"), {{"ID", dbLong}, {"Nota", dbMemo}}, {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    const QString note = QString(200, QLatin1Char('x'));
    Workspace ws = engine.Workspaces(0);
    ws.BeginTrans();
    Recordset rs = archive.OpenRecordset(QStringLiteral("Voto"));
    for (int id = 1; id <= 2000; ++id) {
        rs.AddNew();
        rs["ID"].SetValue(id);
        rs["Nota"].SetValue(QString(note + QString::number(id)));
        rs.Update();
    }
    rs.Close();
    const auto contents = [&] {
        QList<QPair<qint64, QString>> rows;
        Recordset all = archive.OpenRecordset(QStringLiteral("SELECT ID, Nota FROM Voto ORDER BY ID"));
        for (; !all.Eof(); all.MoveNext())
            rows << qMakePair(all["ID"].Value().toLongLong(), all["Nota"].Value().toString());
        return rows;
    };
    const auto before = contents();
    ASSERT_EQ(before.size(), 2000);

    // Each fails on the key after changing rows: a copy that meets an existing key on its
    // 1001st row, a renumbering that collides on its last, a change of every note then a key.
    const QString failing[] = {
        QStringLiteral("INSERT INTO Voto (ID, Nota) SELECT ID + 1000, Nota FROM Voto ORDER BY ID DESC"),
        QStringLiteral("UPDATE Voto SET ID = ID + 1, Nota = 'cambiata'"),
        QStringLiteral("UPDATE Voto SET Nota = 'cambiata', ID = IIf(ID = 2000, 1, ID)"),
    };
    for (const QString &sql : failing) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(errorOf([&] { archive.Execute(sql, dbFailOnError); }), jet::kDuplicateKey);
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(ws.TransactionDepth(), 1);
    }
    archive.Execute(QStringLiteral("DELETE FROM Voto WHERE ID > 1990"));
    ws.CommitTrans();
    EXPECT_EQ(onDisk().second, 0); // GiocatoreA, untouched
    DBEngine fresh;
    Database again = fresh.OpenDatabase(path(QStringLiteral("archive.qva")));
    Recordset n = again.OpenRecordset(QStringLiteral("SELECT count(*) AS N, Sum(ID) AS S FROM Voto"));
    EXPECT_EQ(n["N"].Value().toLongLong(), 1990);
    EXPECT_EQ(n["S"].Value().toLongLong(), 1990LL * 1991 / 2);
}

// A rollback returns to the schema its level began with: the one the catalog holds when nothing
// in the level changed it, the one before when something did, in a level committed into it too.
TEST_F(DaoTransactionTest, RollbacksReturnToTheSchemaTheirLevelBeganWith)
{
    Database league = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (1)"));
    Workspace ws = engine.Workspaces(0);

    ws.BeginTrans();
    makeTable(league, QStringLiteral("Nuova"), {{"X", dbLong}});
    ws.BeginTrans();
    league.Execute(QStringLiteral("INSERT INTO Nuova (X) VALUES (7)"));
    league.Execute(QStringLiteral("UPDATE Tesserato SET IDGiocatore = 5"));
    ws.Rollback(); // nothing of the schema changed in this level
    EXPECT_TRUE(league.TableDefs().Contains(QStringLiteral("Nuova")));
    EXPECT_EQ(league.TableDefs()[QStringLiteral("Nuova")].Fields().Count(), 1);
    EXPECT_EQ(count(league, QStringLiteral("Nuova")), 0);
    Recordset tesserato = league.OpenRecordset(QStringLiteral("SELECT IDGiocatore FROM Tesserato"));
    EXPECT_EQ(tesserato["IDGiocatore"].Value(), Variant(1));

    Recordset nuova = league.OpenRecordset(QStringLiteral("Nuova"));
    nuova.AddNew();
    nuova["X"].SetValue(3);
    nuova.Update();
    ws.BeginTrans();
    makeTable(league, QStringLiteral("Interna"), {{"Y", dbText, 10}});
    ws.CommitTrans();
    EXPECT_TRUE(league.TableDefs().Contains(QStringLiteral("Interna")));
    ws.Rollback();
    EXPECT_FALSE(league.TableDefs().Contains(QStringLiteral("Nuova")));
    EXPECT_FALSE(league.TableDefs().Contains(QStringLiteral("Interna")));
    EXPECT_EQ(errorOf([&] { league.OpenRecordset(QStringLiteral("SELECT * FROM Nuova")); }), jet::kInputTableNotFound);
    EXPECT_EQ(onDisk(), qMakePair(qint64(1), qint64(0)));
}
