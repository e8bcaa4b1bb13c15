// Statements from outside the program (a line of a file another user sent) run within their
// bounds: time, memory, Esc. A write stopped halfway must not take with it the transaction the
// caller holds, which SQLite would roll back whole.
#include "tests/platform/dao/DaoFixture.h"

#include <QElapsedTimer>
#include <QFile>

#include <optional>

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

// Every form of action query a file may carry does, bounded, what Execute does: the loops'
// checks change no result, a left join's Null rows included.
TEST_F(StatementBoundsTest, AStatementFromOutsideDoesWhatExecuteDoes)
{
    {
        Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
        makeTable(archive, QStringLiteral("Squadra"), {{"ID", dbLong}, {"Nome", dbText, 20}});
        for (int i = 1; i <= 60; ++i)
            archive.Execute(QStringLiteral("INSERT INTO Squadra (ID, Nome) VALUES (%1, '%2')").arg(i).arg(QChar(u'A' + i % 4)));
        archive.Close();
    }
    for (const char *copia : {"eseguito.qva", "da_fuori.qva"})
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("archive.qva")), path(QString::fromLatin1(copia))));
    Database eseguito = engine.OpenDatabase(path(QStringLiteral("eseguito.qva")));
    Workspace altro = engine.CreateWorkspace(QStringLiteral("altro"));
    Database daFuori = altro.OpenDatabase(path(QStringLiteral("da_fuori.qva")));
    const auto contenuto = [](Database &db) {
        QStringList righe;
        for (const char *tabella : {"GiocatoreA", "Squadra"}) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella) +
                                            QStringLiteral(" ORDER BY ID"));
            for (; !rs.Eof(); rs.MoveNext()) {
                QString riga = QString::fromLatin1(tabella);
                for (const Field &f : rs.Fields())
                    riga += u'|' + f.Value().toString();
                righe << riga;
            }
        }
        return righe;
    };
    const char *const istruzioni[] = {
        "UPDATE GiocatoreA SET Peso = Peso + 1 WHERE ID <= 10",
        "UPDATE GiocatoreA SET Peso = (SELECT Max(Peso) FROM GiocatoreA) - ID WHERE ID < 5",
        "UPDATE GiocatoreA SET Peso = 3",
        "UPDATE GiocatoreA INNER JOIN Squadra ON GiocatoreA.ID = Squadra.ID SET GiocatoreA.Peso = 61 WHERE Squadra.Nome = 'B'",
        "UPDATE GiocatoreA INNER JOIN Squadra ON GiocatoreA.ID = Squadra.ID SET GiocatoreA.Peso = Squadra.ID * 2",
        "UPDATE GiocatoreA SET Peso = 1 WHERE ID IN (SELECT s.ID FROM Squadra AS s LEFT JOIN GiocatoreA AS g ON "
        "s.ID = g.ID + 50 WHERE g.ID Is Null)",
        "UPDATE GiocatoreA SET Peso = 2 WHERE EXISTS (SELECT * FROM (SELECT ID FROM Squadra WHERE Nome = 'C') AS d "
        "WHERE d.ID = GiocatoreA.ID)",
        "DELETE FROM GiocatoreA WHERE ID > 1990",
        "DELETE GiocatoreA.* FROM GiocatoreA INNER JOIN Squadra ON GiocatoreA.ID = Squadra.ID WHERE Squadra.Nome = 'D'",
        "INSERT INTO Squadra (ID, Nome) VALUES (100, 'Z')",
        "INSERT INTO Squadra (ID, Nome) SELECT ID + 1000, 'N' FROM GiocatoreA WHERE ID < 20",
        "INSERT INTO Squadra SELECT g.ID + 5000 AS ID, s.Nome FROM GiocatoreA AS g, Squadra AS s WHERE g.ID = s.ID",
        "DELETE FROM Squadra",
    };
    for (const char *istruzione : istruzioni) {
        const QString sql = QString::fromLatin1(istruzione);
        eseguito.Execute(sql);
        EXPECT_EQ(daFuori.ExecuteFromOutside(sql, {}), StatementStop::None) << istruzione;
        EXPECT_EQ(daFuori.RecordsAffected(), eseguito.RecordsAffected()) << istruzione;
        EXPECT_EQ(contenuto(daFuori), contenuto(eseguito)) << istruzione;
    }
}

// A write stopped halfway, many rows in, by its time, by Esc or by the memory it takes, leaves
// the file as it found it to the byte: the caller's level committed after it gives the very
// file it gives without the statement.
TEST_F(StatementBoundsTest, AWriteStoppedHalfwayLeavesTheFileByteIdentical)
{
    {
        Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
        makeTable(archive, QStringLiteral("Copia"), {{"ID", dbLong}, {"Peso", dbLong}});
        archive.Close();
    }
    // Rows of a join of the table with itself written as they come, for far longer than any
    // bound; grouped, for the memory bound, so that the sort grows first.
    const QString scritte = QStringLiteral("INSERT INTO Copia (ID, Peso) SELECT a.ID, b.Peso FROM GiocatoreA AS a, "
                                           "GiocatoreA AS b, GiocatoreA AS c");
    const QString raggruppate = QStringLiteral("INSERT INTO Copia (ID, Peso) SELECT a.ID, Max(b.Peso) FROM GiocatoreA AS a, "
                                               "GiocatoreA AS b, GiocatoreA AS c GROUP BY a.ID, b.ID, c.ID");
    int domande = 0;
    const struct
    {
        const char *caso;
        QString sql;
        StatementBounds limiti;
        StatementStop attesa;
    } casi[] = {
        {"time", scritte, {{}, 300}, StatementStop::Time},
        {"Esc", scritte, {[&domande] { return ++domande > 20; }, 600000}, StatementStop::Asked},
        {"memory", raggruppate, {{}, 600000, 8 * 1024 * 1024}, StatementStop::Memory},
    };
    int copia = 0;
    const auto salva = [&](const std::optional<QString> &sql, const StatementBounds &limiti, StatementStop attesa) {
        const QString file = path(QStringLiteral("copia%1.qva").arg(++copia));
        EXPECT_TRUE(QFile::copy(path(QStringLiteral("archive.qva")), file));
        Database archive = engine.OpenDatabase(file);
        Workspace ws = engine.Workspaces(0);
        ws.BeginTrans();
        archive.Execute(QStringLiteral("UPDATE GiocatoreA SET Peso = 80 WHERE ID <= 100"));
        if (sql) {
            EXPECT_EQ(archive.ExecuteFromOutside(*sql, limiti), attesa);
            EXPECT_EQ(ws.TransactionDepth(), 1);
        }
        ws.CommitTrans();
        archive.Close();
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray senza = salva(std::nullopt, {}, StatementStop::None);
    ASSERT_FALSE(senza.isEmpty());
    for (const auto &c : casi)
        EXPECT_TRUE(salva(c.sql, c.limiti, c.attesa) == senza) << c.caso;
}

// A query's rows copied by a recordset grow the process, not the engine: a cross join
// returns them far faster than any sort takes memory. They count against the memory bound
// while the recordset reads them, and leave the count once the statement has ended.
TEST_F(StatementBoundsTest, TheRowsARecordsetCopiesCountAgainstTheMemoryBound)
{
    Database archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    {
        StatementWatch watch(archive, {{}, 1000, 4 * 1024 * 1024});
        EXPECT_EQ(errorOf([&] {
                      archive.OpenRecordset(QStringLiteral("SELECT a.ID, b.Peso FROM GiocatoreA AS a, GiocatoreA AS b, "
                                                           "GiocatoreA AS c"),
                                            dbOpenSnapshot);
                  }),
                  jet::kCanceled);
        EXPECT_EQ(watch.stopped(), StatementStop::Memory);
    }
    {
        // Each recordset holds a fifth of the bound, ten of them twice the bound.
        StatementWatch watch(archive, {{}, 600000, 1024 * 1024});
        for (int i = 0; i < 10; ++i) {
            Recordset rs = archive.OpenRecordset(QStringLiteral("SELECT ID, Peso FROM GiocatoreA"), dbOpenSnapshot);
            rs.MoveLast();
            EXPECT_EQ(rs.RecordCount(), 2000) << i;
        }
        EXPECT_EQ(watch.stopped(), StatementStop::None);
    }
}

} // namespace
