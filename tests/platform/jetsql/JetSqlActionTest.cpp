// Action queries: DELETE, UPDATE (also over joins and stored queries) and INSERT.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

// GoogleTest builds a new fixture for each test, so a test starts from the untouched sample
// tables. Statements within one test share db, and later counts build on earlier changes.
class JetSqlActionTest : public ::testing::Test
{
protected:
    void SetUp() override { db.createSampleTables(); }

    // Runs one Jet statement with its parameters and returns the number of changed rows. The
    // checks are EXPECT because GoogleTest's ASSERT macros need a function returning void. After a
    // failure the count is still returned, so the caller's comparison may fail as well.
    int execute(const char *jetSql, const QVariantMap &parameters = {})
    {
        const JetSqlTestDb::Result result = db.run(QString::fromUtf8(jetSql), parameters);
        EXPECT_TRUE(result.translation.ok) << jetSql << ": " << result.translation.error.toStdString();
        EXPECT_TRUE(result.ran) << result.sqliteError.toStdString();
        EXPECT_FALSE(result.translation.returnsRows);
        return result.changes;
    }

    // The text is SQLite's own SQL, not Jet's, so the check doesn't depend on the translation
    // under test. A row comes back as its cells joined by "|", with Null spelled out.
    Texts rows(const char *sqliteText) { return db.rows(QString::fromUtf8(sqliteText)); }

    JetSqlTestDb db;
};

TEST_F(JetSqlActionTest, DeleteStarFromDeletesTheMatchingRows)
{
    EXPECT_EQ(execute("DELETE * FROM Giocatore WHERE Ruolo = 4;"), 2);
    EXPECT_EQ(rows("SELECT ID FROM Giocatore ORDER BY ID"), (Texts{"2", "3", "5"}));
    EXPECT_EQ(execute("DELETE S.* FROM Squadra AS S WHERE S.ID = 4"), 1);
    // No condition, so the three players left by the first DELETE go: 5 - 2 = 3.
    EXPECT_EQ(execute("DELETE DISTINCTROW Giocatore.* FROM Giocatore"), 3);
    EXPECT_EQ(rows("SELECT Count(*) FROM Squadra"), Texts{"3"});
}

TEST_F(JetSqlActionTest, DeleteOverAJoinDeletesFromTheNamedTableOnly)
{
    EXPECT_EQ(execute("DELETE Giocatore.* FROM Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID "
                      "WHERE Squadra.Nome = 'ROSSI'"),
              2);
    // 'ROSSI' matches Rossi regardless of case. That is team 1, whose players are 1 and 2; the
    // team's own row must stay.
    EXPECT_EQ(rows("SELECT ID FROM Giocatore ORDER BY ID"), (Texts{"3", "4", "5"}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Squadra"), Texts{"4"});
}

TEST_F(JetSqlActionTest, UpdateOfOneTable)
{
    EXPECT_EQ(execute("UPDATE Squadra SET Squadra.Punti = Punti + 1, Attiva = True WHERE Citta = 'ROMA';"), 2);
    // Teams 1 and 4 are in Roma: 10 + 1 = 11 and 3 + 1 = 4. Team 4 also turns from 0 to -1, the
    // number Jet uses for True.
    EXPECT_EQ(rows("SELECT ID, Punti, Attiva FROM Squadra ORDER BY ID"),
              (Texts{"1|11|-1", "2|7|0", "3|10|-1", "4|4|-1"}));
    // The subquery reads S.ID of the row being written, through the alias. Teams 3 and 4 have no
    // players, so Max gives Null, but their rows are still written and the count is 4.
    EXPECT_EQ(execute("UPDATE Squadra AS S SET S.Media = (SELECT Max(Ruolo) FROM Giocatore WHERE Giocatore.IDSquadra = S.ID)"), 4);
    EXPECT_EQ(rows("SELECT ID, Media FROM Squadra ORDER BY ID"), (Texts{"1|4", "2|2", "3|Null", "4|Null"}));
}

// Every value of an UPDATE reads the tables as they were before the statement, also where it
// reads other rows of the table it writes. Each case's expected rows are what SQLite gives for
// the same values computed by a plain SELECT over the untouched table.
TEST_F(JetSqlActionTest, UpdateValuesReadTheRowsAsTheyWereBeforeTheStatement)
{
    // The expected rows come from a query instead of literals, so a new case needs only the same
    // values written as a SELECT in SQLite's syntax.
    struct Case
    {
        const char *jetUpdate;
        const char *expectedSelect; // the rows the update must leave, read before it runs
        const char *resultSelect;
    };
    // The data is chosen so that writing row by row would show. With 6 - ID, players 1 and 5 swap
    // roles 4 and 1; if player 1 were written first, player 5 would read back 1 instead of 4. The
    // running sum over 10, 7, 10, 3 must give 10, 17, 27, 30; reading the already written 17 would
    // make the third 37. In the self join on players, player 1 keeps his role because his
    // partner's role 1 fails the condition.
    const Case cases[] = {
        {"UPDATE Giocatore SET Ruolo = (SELECT g.Ruolo FROM Giocatore AS g WHERE g.ID = 6 - Giocatore.ID)",
         "SELECT ID, (SELECT g.Ruolo FROM Giocatore AS g WHERE g.ID = 6 - Giocatore.ID) FROM Giocatore ORDER BY ID",
         "SELECT ID, Ruolo FROM Giocatore ORDER BY ID"},
        {"UPDATE Giocatore AS x SET x.Ruolo = (SELECT g.Ruolo FROM Giocatore AS g WHERE g.ID = 6 - x.ID) WHERE x.ID <> 2",
         "SELECT ID, CASE WHEN ID <> 2 THEN (SELECT g.Ruolo FROM Giocatore AS g WHERE g.ID = 6 - x.ID) ELSE Ruolo END "
         "FROM Giocatore AS x ORDER BY ID",
         "SELECT ID, Ruolo FROM Giocatore ORDER BY ID"},
        // A running sum: each row adds the rows before it, all of them still unchanged.
        {"UPDATE Squadra SET Punti = (SELECT Sum(s.Punti) FROM Squadra AS s WHERE s.ID <= Squadra.ID)",
         "SELECT ID, (SELECT Sum(s.Punti) FROM Squadra AS s WHERE s.ID <= Squadra.ID) FROM Squadra ORDER BY ID",
         "SELECT ID, Punti FROM Squadra ORDER BY ID"},
        // Two columns, one of them changed by the same statement and read by the other's rank.
        {"UPDATE Squadra SET Punti = Punti * 2, Media = (SELECT Count(*) FROM Squadra AS s WHERE s.Punti > Squadra.Punti)",
         "SELECT ID, Punti * 2, (SELECT Count(*) FROM Squadra AS s WHERE s.Punti > Squadra.Punti) FROM Squadra ORDER BY ID",
         "SELECT ID, Punti, Media FROM Squadra ORDER BY ID"},
        {"UPDATE Squadra SET Attiva = NOT EXISTS (SELECT * FROM Squadra AS s WHERE s.Attiva = False AND s.ID < Squadra.ID)",
         "SELECT ID, CASE WHEN EXISTS (SELECT * FROM Squadra AS s WHERE s.Attiva = 0 AND s.ID < Squadra.ID) THEN 0 "
         "ELSE -1 END FROM Squadra ORDER BY ID",
         "SELECT ID, Attiva FROM Squadra ORDER BY ID"},
        // The same table joined to itself: the value comes from the other row of the join.
        {"UPDATE Giocatore INNER JOIN Giocatore AS g ON g.ID = 6 - Giocatore.ID SET Giocatore.Ruolo = g.Ruolo "
         "WHERE g.Ruolo > 1",
         "SELECT Giocatore.ID, Coalesce((SELECT g.Ruolo FROM Giocatore AS g WHERE g.ID = 6 - Giocatore.ID AND g.Ruolo > 1),"
         " Giocatore.Ruolo) FROM Giocatore ORDER BY ID",
         "SELECT ID, Ruolo FROM Giocatore ORDER BY ID"},
        {"UPDATE Squadra INNER JOIN Squadra AS s ON s.ID = 5 - Squadra.ID SET Squadra.Nome = s.Nome, Squadra.Punti = "
         "Squadra.Punti + s.Punti",
         "SELECT Squadra.ID, s.Nome, Squadra.Punti + s.Punti FROM Squadra INNER JOIN Squadra AS s ON s.ID = 5 - Squadra.ID "
         "ORDER BY Squadra.ID",
         "SELECT ID, Nome, Punti FROM Squadra ORDER BY ID"},
    };
    for (const Case &c : cases) {
        // A database for each case, since the update changes the tables the next case would read.
        JetSqlTestDb fresh;
        fresh.createSampleTables();
        // Must be read before the update runs; afterwards the same SELECT would compute from the
        // new values.
        const Texts expected = fresh.rows(QString::fromUtf8(c.expectedSelect));
        const JetSqlTestDb::Result result = fresh.run(QString::fromUtf8(c.jetUpdate));
        // A failed ASSERT ends the whole test, leaving the remaining cases unrun, while the EXPECT
        // below lets the loop go on.
        ASSERT_TRUE(result.translation.ok) << c.jetUpdate << ": " << result.translation.error.toStdString();
        ASSERT_TRUE(result.ran) << c.jetUpdate << ": " << result.sqliteError.toStdString();
        EXPECT_EQ(fresh.rows(QString::fromUtf8(c.resultSelect)), expected) << c.jetUpdate;
    }
}

TEST_F(JetSqlActionTest, UpdateOverAJoinWritesTheTableOfItsSet)
{
    EXPECT_EQ(execute("UPDATE Squadra INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra SET Squadra.Attiva = False "
                      "WHERE Giocatore.Ruolo >= 3"),
              1);
    // Only team 1 is written. Player 4 also has role 4, but he joins to no team. Teams 2 and 4
    // were 0 already.
    EXPECT_EQ(rows("SELECT ID, Attiva FROM Squadra ORDER BY ID"), (Texts{"1|0", "2|0", "3|-1", "4|0"}));
}

TEST_F(JetSqlActionTest, UpdateOverAJoinTakesValuesFromTheJoinedRow)
{
    // From the other table: each player gets his own team's points.
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID SET Giocatore.Ruolo = "
                      "Squadra.Punti"),
              3);
    // Players 4 and 5 have no matching team, so the inner join leaves them out and they keep 4 and
    // 1.
    EXPECT_EQ(rows("SELECT ID, Ruolo FROM Giocatore ORDER BY ID"), (Texts{"1|10", "2|10", "3|7", "4|4", "5|1"}));
    // From its own row, in the rows the join and the condition keep.
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN Squadra ON Giocatore.IDSquadra = Squadra.ID SET Giocatore.Ruolo = "
                      "Giocatore.Ruolo * 10 + [Extra] WHERE Squadra.Attiva = True",
                      {{QStringLiteral("Extra"), 1}}),
              2);
    // Works on the values the first update left: 10 * 10 + 1 = 101 for the two players of team 1.
    // Player 3 keeps 7 because team 2 is not active.
    EXPECT_EQ(rows("SELECT ID, Ruolo FROM Giocatore ORDER BY ID"), (Texts{"1|101", "2|101", "3|7", "4|4", "5|1"}));
}

TEST_F(JetSqlActionTest, UpdateOverAStoredQuery)
{
    // The stored text ends with its own semicolon and must still work as a join source. It gives
    // teams 1 and 3, and since team 3 has no players, two names change.
    db.addQuery(QStringLiteral("SquadreAttive"), QStringLiteral("SELECT Squadra.ID FROM Squadra WHERE Attiva = True;"));
    EXPECT_EQ(execute("UPDATE Giocatore INNER JOIN SquadreAttive ON Giocatore.IDSquadra = SquadreAttive.ID "
                      "SET Giocatore.Nome = UCase(Giocatore.Nome);  "),
              2);
    EXPECT_EQ(rows("SELECT Nome FROM Giocatore ORDER BY ID"),
              (Texts{"TOTTI", "DE ROSSI", "Maldini", "Baggio", "Zoff"}));
}

TEST_F(JetSqlActionTest, InsertValuesWithAKeywordAsColumnName)
{
    // Desc and Default stand unbracketed and must be read as column names here. ID is left out,
    // and the new row gets 3.
    EXPECT_EQ(execute("INSERT INTO Giornata (Desc, Default) VALUES ('Terza', true);"), 1);
    // Without a column list the values fill the columns in table order. [Nome] is no column in
    // this place, so it is taken as a parameter.
    EXPECT_EQ(execute("INSERT INTO Giornata VALUES (9, [Nome], False, 3)", {{QStringLiteral("Nome"), QStringLiteral("Nona")}}), 1);
    EXPECT_EQ(rows("SELECT ID, \"Desc\", \"Default\" FROM Giornata WHERE ID > 2 ORDER BY ID"),
              (Texts{"3|Terza|-1", "9|Nona|0"}));
}

TEST_F(JetSqlActionTest, InsertSelectFillsColumnsByName)
{
    db.exec(QStringLiteral("CREATE TABLE Archivio (Codice INTEGER, Nome TEXT COLLATE JETTEXT, Note TEXT)"));
    // The SELECT gives Nome before Codice, the reverse of the table's order. Columns are paired by
    // name or alias, and Note, which has no partner, stays Null.
    EXPECT_EQ(execute("INSERT INTO Archivio SELECT Nome, ID AS Codice FROM Squadra WHERE Punti = 10"), 2);
    EXPECT_EQ(rows("SELECT Codice, Nome, Note FROM Archivio ORDER BY Codice"), (Texts{"1|Rossi|Null", "3|Àlfa|Null"}));
    EXPECT_EQ(execute("INSERT INTO Archivio ( Note, Codice )  SELECT Squadra.Nome, Giocatore.ID FROM Squadra INNER JOIN "
                      "Giocatore ON Squadra.ID = Giocatore.IDSquadra WHERE Giocatore.ID = 3;"),
              1);
    // With a column list the pairing is by position: Squadra.Nome goes into Note although Archivio
    // has a Nome column, which stays Null. The condition picks this row out, as the earlier row
    // with Codice 3 has no Note.
    EXPECT_EQ(rows("SELECT Codice, Nome, Note FROM Archivio WHERE Note IS NOT NULL"), Texts{"3|Null|bianchi"});
}

} // namespace

