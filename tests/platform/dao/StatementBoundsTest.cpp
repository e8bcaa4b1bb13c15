// Statements from outside the program (a line of a file another user sent) run within their
// bounds: time, memory, Esc. A write stopped halfway must not take with it the transaction the
// caller holds, which SQLite would roll back whole.
#include "tests/platform/dao/DaoFixture.h"

#include <QElapsedTimer>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

class StatementBoundsTest : public DaoTest
{
protected:
    void SetUp() override
    {
        Database archive = create(QStringLiteral("archive.qva"));
        makeTable(archive, QStringLiteral("GiocatoreA"), {{"ID", dbLong}, {"Peso", dbLong}});
        Workspace ws = engine.Workspaces(0);
        ws.BeginTrans();
        for (int i = 1; i <= 2000; ++i)
            archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Peso) VALUES (%1, 70)").arg(i));
        ws.CommitTrans();
        archive.Close();
        Database league = create();
        makeTable(league, QStringLiteral("Tesserato"), {{"IDGiocatore", dbLong}});
        league.Close();
    }

    static qint64 scalar(Database &db, const QString &sql)
    {
        Recordset rs = db.OpenRecordset(sql);
        return rs[0].Value().toLongLong();
    }
};

TEST_F(StatementBoundsTest, AStoppedWriteLeavesTheCallersTransactionAsItWas)
{
    Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    Database league = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    Workspace ws = engine.Workspaces(0);
    // The caller's level (a window's) with work of its own, and the import's level in it.
    ws.BeginTrans();
    league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore) VALUES (7)"));
    archive.Execute(QStringLiteral("UPDATE GiocatoreA SET Peso = 80 WHERE ID = 1"));
    ws.BeginTrans();

    int domande = 0;
    const struct
    {
        const char *caso;
        QString sql;
        StatementBounds limiti;
        StatementStop attesa;
    } casi[] = {
        {"a join of a table with itself past its time",
         QStringLiteral("UPDATE GiocatoreA SET Peso = (SELECT Count(*) FROM GiocatoreA AS a, GiocatoreA AS b, GiocatoreA AS c) "
                        "WHERE ID = 2"),
         {{}, 500}, StatementStop::Time},
        {"a sort past its memory",
         QStringLiteral("UPDATE GiocatoreA SET Peso = 1 WHERE ID IN (SELECT a.ID FROM GiocatoreA AS a, GiocatoreA AS b "
                        "GROUP BY a.ID, b.ID, a.Peso + b.Peso)"),
         {{}, 600000, 8 * 1024 * 1024}, StatementStop::Memory},
        {"Esc", QStringLiteral("UPDATE GiocatoreA SET Peso = (SELECT Count(*) FROM GiocatoreA AS a, GiocatoreA AS b, "
                               "GiocatoreA AS c) WHERE ID = 2"),
         {[&domande] { return ++domande > 3; }, 600000}, StatementStop::Asked},
    };
    for (const auto &c : casi) {
        QElapsedTimer durata;
        durata.start();
        EXPECT_EQ(archive.ExecuteFromOutside(c.sql, c.limiti), c.attesa) << c.caso;
        EXPECT_LT(durata.elapsed(), 30000) << c.caso;
        // Both levels and what the caller wrote are still there; the statement changed nothing.
        EXPECT_EQ(ws.TransactionDepth(), 2) << c.caso;
        EXPECT_EQ(scalar(league, QStringLiteral("SELECT Count(*) FROM Tesserato WHERE IDGiocatore = 7")), 1) << c.caso;
        EXPECT_EQ(scalar(archive, QStringLiteral("SELECT Peso FROM GiocatoreA WHERE ID = 1")), 80) << c.caso;
        EXPECT_EQ(scalar(archive, QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE Peso <> 70")), 1) << c.caso;
    }

    // A statement within its bounds runs here, on what the caller wrote, inside the levels.
    EXPECT_EQ(archive.ExecuteFromOutside(QStringLiteral("UPDATE GiocatoreA SET Peso = Peso + 1 WHERE ID <= 2"), {}),
              StatementStop::None);
    EXPECT_EQ(scalar(archive, QStringLiteral("SELECT Peso FROM GiocatoreA WHERE ID = 1")), 81);
    EXPECT_EQ(scalar(archive, QStringLiteral("SELECT Peso FROM GiocatoreA WHERE ID = 2")), 71);
    // An engine error of the statement reaches the caller, as Execute's does.
    EXPECT_NE(errorOf([&] { archive.ExecuteFromOutside(QStringLiteral("UPDATE Assente SET Peso = 1"), {}); }), 0);
    EXPECT_EQ(ws.TransactionDepth(), 2);
    ws.Rollback();
    ws.Rollback();
    EXPECT_EQ(scalar(archive, QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE Peso <> 70")), 0);
}

} // namespace
