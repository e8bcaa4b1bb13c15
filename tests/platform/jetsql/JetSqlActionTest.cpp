// Action queries: DELETE, UPDATE (also over joins and stored queries) and INSERT.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

class JetSqlActionTest : public ::testing::Test
{
protected:
    void SetUp() override { db.createSampleTables(); }

    int execute(const char *jetSql, const QVariantMap &parameters = {})
    {
        const JetSqlTestDb::Result result = db.run(QString::fromUtf8(jetSql), parameters);
        EXPECT_TRUE(result.translation.ok) << jetSql << ": " << result.translation.error.toStdString();
        EXPECT_TRUE(result.ran) << result.sqliteError.toStdString();
        EXPECT_FALSE(result.translation.returnsRows);
        return result.changes;
    }

    Texts rows(const char *sqliteText) { return db.rows(QString::fromUtf8(sqliteText)); }

    JetSqlTestDb db;
};

TEST_F(JetSqlActionTest, DeleteStarFromDeletesTheMatchingRows)
{
    EXPECT_EQ(execute("DELETE * FROM Giocatore WHERE Ruolo = 4;"), 2);
    EXPECT_EQ(rows("SELECT ID FROM Giocatore ORDER BY ID"), (Texts{"2", "3", "5"}));
    EXPECT_EQ(execute("DELETE S.* FROM Squadra AS S WHERE S.ID = 4"), 1);
    EXPECT_EQ(execute("DELETE DISTINCTROW Giocatore.* FROM Giocatore"), 3);
    EXPECT_EQ(rows("SELECT Count(*) FROM Squadra"), Texts{"3"});
}

TEST_F(JetSqlActionTest, DeleteOverAJoinDeletesFromTheNamedTableOnly)
{
    EXPECT_EQ(execute("DELETE Giocatore.* FROM Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID "
                      "WHERE Squadra.Nome = 'ROSSI'"),
              2);
    EXPECT_EQ(rows("SELECT ID FROM Giocatore ORDER BY ID"), (Texts{"3", "4", "5"}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Squadra"), Texts{"4"});
}

TEST_F(JetSqlActionTest, UpdateOfOneTable)
{
    EXPECT_EQ(execute("UPDATE Squadra SET Squadra.Punti = Punti + 1, Attiva = True WHERE Citta = 'ROMA';"), 2);
    EXPECT_EQ(rows("SELECT ID, Punti, Attiva FROM Squadra ORDER BY ID"),
              (Texts{"1|11|-1", "2|7|0", "3|10|-1", "4|4|-1"}));
    EXPECT_EQ(execute("UPDATE Squadra AS S SET S.Media = (SELECT Max(Ruolo) FROM Giocatore WHERE Giocatore.IDSquadra = S.ID)"), 4);
    EXPECT_EQ(rows("SELECT ID, Media FROM Squadra ORDER BY ID"), (Texts{"1|4", "2|2", "3|Null", "4|Null"}));
}

TEST_F(JetSqlActionTest, UpdateOverAJoinWritesTheTableOfItsSet)
{
    EXPECT_EQ(execute("UPDATE Squadra INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra SET Squadra.Attiva = False "
                      "WHERE Giocatore.Ruolo >= 3"),
              1);
    EXPECT_EQ(rows("SELECT ID, Attiva FROM Squadra ORDER BY ID"), (Texts{"1|0", "2|0", "3|-1", "4|0"}));
}

TEST_F(JetSqlActionTest, UpdateOverAJoinTakesValuesFromTheJoinedRow)
{
    // From the other table: each player gets his own team's points.
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID SET Giocatore.Ruolo = "
                      "Squadra.Punti"),
              3);
    EXPECT_EQ(rows("SELECT ID, Ruolo FROM Giocatore ORDER BY ID"), (Texts{"1|10", "2|10", "3|7", "4|4", "5|1"}));
    // From its own row, in the rows the join and the condition keep.
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID SET Giocatore.Ruolo = "
                      "Giocatore.Ruolo * 10 + [Extra] WHERE Squadra.Attiva = True",
                      {{QStringLiteral("Extra"), 1}}),
              2);
    EXPECT_EQ(rows("SELECT ID, Ruolo FROM Giocatore ORDER BY ID"), (Texts{"1|101", "2|101", "3|7", "4|4", "5|1"}));
}

TEST_F(JetSqlActionTest, UpdateOverAStoredQuery)
{
    db.addQuery(QStringLiteral("SquadreAttive"), QStringLiteral("SELECT Squadra.ID FROM Squadra WHERE Attiva = True;"));
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN SquadreAttive ON Giocatore.IDSquadra = SquadreAttive.ID "
                      "SET Giocatore.Nome = UCase(Giocatore.Nome);  "),
              2);
    EXPECT_EQ(rows("SELECT Nome FROM Giocatore ORDER BY ID"),
              (Texts{"TOTTI", "DE ROSSI", "Maldini", "Baggio", "Zoff"}));
}

TEST_F(JetSqlActionTest, InsertValuesWithAKeywordAsColumnName)
{
    EXPECT_EQ(execute("INSERT INTO Giornata (Desc, Default) VALUES ('Terza', true);"), 1);
    EXPECT_EQ(execute("INSERT INTO Giornata VALUES (9, [Nome], False, 3)", {{QStringLiteral("Nome"), QStringLiteral("Nona")}}), 1);
    EXPECT_EQ(rows("SELECT ID, \"Desc\", \"Default\" FROM Giornata WHERE ID > 2 ORDER BY ID"),
              (Texts{"3|Terza|-1", "9|Nona|0"}));
}

TEST_F(JetSqlActionTest, InsertSelectFillsColumnsByName)
{
    db.exec(QStringLiteral("CREATE TABLE Archivio (Codice INTEGER, Nome TEXT COLLATE JETTEXT, Note TEXT)"));
    EXPECT_EQ(execute("INSERT INTO Archivio SELECT Nome, ID AS Codice FROM Squadra WHERE Punti = 10"), 2);
    EXPECT_EQ(rows("SELECT Codice, Nome, Note FROM Archivio ORDER BY Codice"), (Texts{"1|Rossi|Null", "3|Àlfa|Null"}));
    EXPECT_EQ(execute("INSERT INTO Archivio ( Note, Codice )  SELECT Squadra.Nome, Giocatore.ID FROM Squadra INNER JOIN "
                      "Giocatore ON Squadra.ID = Giocatore.IDSquadra WHERE Giocatore.ID = 3;"),
              1);
    EXPECT_EQ(rows("SELECT Codice, Nome, Note FROM Archivio WHERE Note IS NOT NULL"), Texts{"3|Null|bianchi"});
}

} // namespace
