// SELECT statements: rows and column names as Jet gives them, parameters, stored queries
// used as tables, joins, unions and TOP.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

// GoogleTest makes a new fixture object for every test, so each test, and each parameterised case,
// has its own database and stored queries.
class JetSqlSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.createSampleTables();
        // A stored query that qualifies its two Nome columns, as Jet does.
        db.addQuery(QStringLiteral("Coppie"),
                    QStringLiteral("SELECT Squadra.Nome, Giocatore.Nome, Giocatore.IDSquadra FROM Squadra "
                                   "INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra;  "));
        // Stacks one stored query on another, so that names and columns have to travel through two
        // levels and a UNION.
        db.addQuery(QStringLiteral("CoppieTutte"), QStringLiteral("SELECT * FROM Coppie UNION SELECT * FROM Coppie;"));
        // The parameter has the name of a column. Inside this query the bare [Citta] means the
        // parameter, and the column is reached only as Squadra.Citta.
        db.addQuery(QStringLiteral("SquadreDi"),
                    QStringLiteral("PARAMETERS [Citta] Text; SELECT Squadra.* FROM Squadra WHERE Squadra.Citta = [Citta];"));
    }

    // Translates and runs a text that is expected to work. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value. After a failure the caller therefore
    // still gets a result, perhaps with no rows or columns, and has to check sizes before indexing
    // into it. Tests that expect an error or pass options call db.run themselves.
    JetSqlTestDb::Result run(const char *jetSql, const QVariantMap &parameters = {})
    {
        // The texts hold letters such as À, so they have to be read as UTF-8.
        JetSqlTestDb::Result result = db.run(QString::fromUtf8(jetSql), parameters);
        EXPECT_TRUE(result.translation.ok) << jetSql << ": " << result.translation.error.toStdString();
        EXPECT_TRUE(result.ran) << result.sqliteError.toStdString();
        return result;
    }

    // Works on its own copy and sorts by plain string comparison, not by Jet's order. That is
    // enough, since both sides of a comparison go through it.
    Texts sorted(Texts rows)
    {
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    JetSqlTestDb db;
};

struct RowsCase
{
    const char *jetSql;
    Texts rows;
    // Set where the text does not fix the order of the rows: a union without ORDER BY, or TOP with
    // rows that tie on the sort column.
    bool anyOrder = false;
};

// GoogleTest finds this function through the namespace of RowsCase, so it has to stay beside the
// type. Without it a failing case would be shown as raw bytes instead of its SQL.
void PrintTo(const RowsCase &c, std::ostream *os)
{
    *os << c.jetSql;
}

class JetSqlRows : public JetSqlSelectTest, public ::testing::WithParamInterface<RowsCase>
{
};

// Runs once for each RowsCase. Unless the case says anyOrder, the order of the rows is part of
// what is checked.
TEST_P(JetSqlRows, AreJetsRows)
{
    const JetSqlTestDb::Result result = run(GetParam().jetSql);
    if (GetParam().anyOrder)
        EXPECT_EQ(sorted(result.rows), sorted(GetParam().rows));
    else
        EXPECT_EQ(result.rows, GetParam().rows);
}

// Expected rows follow from the data in createSampleTables. Punti is 10, 7, 10 and 3 for teams 1
// to 4. TOP 1 by Punti DESC therefore gives both teams with 10, and TOP 3 ascending takes 3, 7, 10
// and then the second 10, four rows in all. With DISTINCT the two tens are merged first, so TOP 1
// gives one row. In the grouped case team 1 has Ruolo 4 + 3 = 7, and 99 is a group of its own
// although no such team exists. 'Roma' and 'roma' count as one value in DISTINCT and UNION.
INSTANTIATE_TEST_SUITE_P(
    Clauses, JetSqlRows,
    ::testing::Values(
        RowsCase{"SELECT ID FROM Squadra WHERE Attiva = True ORDER BY ID;", {"1", "3"}},
        RowsCase{"SELECT ID FROM Squadra WHERE Not Attiva ORDER BY ID", {"2", "4"}},
        RowsCase{"SELECT Nome FROM Squadra WHERE Nome = 'ROSSI' OR Nome = \"àLFA\" OR Nome = 'alfa' ORDER BY ID",
                 {"Rossi", "Àlfa"}},
        RowsCase{"SELECT Nome FROM Squadra ORDER BY Nome", {"Àlfa", "bianchi", "Rossi", "Verdi"}},
        RowsCase{"SELECT Nome FROM Squadra ORDER BY UCase(Nome) DESC", {"Verdi", "Rossi", "bianchi", "Àlfa"}},
        RowsCase{"SELECT Count(*) FROM (SELECT DISTINCT Citta FROM Squadra WHERE Citta Is Not Null) AS D", {"2"}},
        RowsCase{"SELECT DISTINCTROW Nome FROM Squadra WHERE ID = 1", {"Rossi"}},
        RowsCase{"SELECT ID FROM Squadra WHERE Punti Between 5 And 10 AND Nome In ('ROSSI', 'Verdi', 'àlfa') ORDER BY ID",
                 {"1", "3"}},
        RowsCase{"SELECT IDSquadra, Count(*) AS N, Sum(Ruolo) AS S FROM Giocatore WHERE IDSquadra Is Not Null "
                 "GROUP BY IDSquadra HAVING (((Count(*))>=1)) ORDER BY IDSquadra",
                 {"1|2|7", "2|1|2", "99|1|1"}},
        // A subquery closed by its own ";".
        RowsCase{"SELECT Nome FROM Squadra WHERE Punti = (SELECT Max(Punti) AS M FROM Squadra;) ORDER BY Nome",
                 {"Àlfa", "Rossi"}},
        RowsCase{"SELECT Nome FROM Squadra WHERE ID Not In (SELECT IDSquadra FROM Giocatore WHERE IDSquadra Is Not Null)"
                 " ORDER BY Nome",
                 {"Àlfa", "Verdi"}},
        RowsCase{"SELECT Nome FROM Squadra WHERE Exists (SELECT * FROM Giocatore WHERE Giocatore.IDSquadra = Squadra.ID)"
                 " ORDER BY ID",
                 {"Rossi", "bianchi"}},
        // Keywords used as names.
        RowsCase{"SELECT Giornata.Desc, Desc, [Default], Default, Position FROM Giornata ORDER BY Desc DESC",
                 {"Seconda|Seconda|0|0|1", "Prima|Prima|-1|-1|2"}},
        RowsCase{"SELECT [Giornata].[ID] FROM [Giornata] WHERE [Position] = 2", {"1"}},
        // Jet's outer joins, written nested and to the right.
        RowsCase{"SELECT Giocatore.Nome, Squadra.Nome FROM Squadra RIGHT JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra"
                 " ORDER BY Giocatore.Nome",
                 {"Baggio|Null", "De Rossi|Rossi", "Maldini|bianchi", "Totti|Rossi", "Zoff|Null"}},
        RowsCase{"SELECT Squadra.Nome, Giocatore.Nome FROM Squadra LEFT JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra"
                 " WHERE Giocatore.ID Is Null ORDER BY Squadra.Nome",
                 {"Àlfa|Null", "Verdi|Null"}},
        RowsCase{"SELECT Giornata.Desc, G.Nome, S.Nome FROM Giornata INNER JOIN (Squadra AS S RIGHT JOIN Giocatore AS G ON"
                 " S.ID = G.IDSquadra) ON Giornata.ID = G.Ruolo ORDER BY G.Nome",
                 {"Seconda|Maldini|bianchi", "Prima|Zoff|Null"}},
        RowsCase{"SELECT S.Nome, G.Nome FROM Squadra AS S LEFT JOIN (Giocatore AS G INNER JOIN Giornata ON"
                 " Giornata.ID = G.Ruolo) ON S.ID = G.IDSquadra ORDER BY S.ID",
                 {"Rossi|Null", "bianchi|Maldini", "Àlfa|Null", "Verdi|Null"}},
        // The condition reads the outer-joined table: the nested join must stay nested.
        RowsCase{"SELECT G2.Desc, Giocatore.Nome FROM Giornata AS G2 INNER JOIN (Giocatore LEFT JOIN Squadra ON"
                 " Squadra.ID = Giocatore.IDSquadra) ON G2.Position = Squadra.ID ORDER BY Giocatore.Nome",
                 {"Seconda|De Rossi", "Prima|Maldini", "Seconda|Totti"}},
        RowsCase{"SELECT Squadra.Nome FROM Squadra, Giornata WHERE Squadra.ID = Giornata.ID ORDER BY 1", {"bianchi", "Rossi"}},
        RowsCase{"SELECT X.N FROM (SELECT Nome AS N FROM Squadra WHERE Punti > 5) AS X ORDER BY X.N",
                 {"Àlfa", "bianchi", "Rossi"}},
        // Unions: parenthesised members, duplicates found without regard to case.
        RowsCase{"(SELECT Nome FROM Squadra WHERE ID = 1)  UNION (SELECT Nome FROM Giocatore WHERE ID = 1);", {"Rossi", "Totti"}, true},
        RowsCase{"SELECT Count(*) FROM (SELECT Citta FROM Squadra WHERE ID = 1 UNION SELECT Citta FROM Squadra WHERE ID = 4) AS U",
                 {"1"}},
        RowsCase{"SELECT Nome FROM Squadra WHERE ID < 3 UNION ALL SELECT Nome FROM Squadra WHERE ID < 3 ORDER BY Nome DESC",
                 {"Rossi", "Rossi", "bianchi", "bianchi"}},
        // TOP keeps the rows that tie with the last one.
        RowsCase{"SELECT TOP 1 Nome FROM Squadra ORDER BY Punti DESC", {"Rossi", "Àlfa"}, true},
        RowsCase{"SELECT TOP 2 Nome, Punti FROM Squadra ORDER BY Punti, Nome", {"Verdi|3", "bianchi|7"}},
        RowsCase{"SELECT TOP 3 Nome FROM Squadra ORDER BY Punti", {"Verdi", "bianchi", "Rossi", "Àlfa"}, true},
        RowsCase{"SELECT DISTINCT TOP 1 Punti FROM Squadra ORDER BY Punti DESC", {"10"}},
        RowsCase{"SELECT  TOP 2 ID, Nome FROM Squadra WHERE  (Punti>= 5)  ORDER BY Media DESC, Nome;", {"1|Rossi", "2|bianchi"}}));

// With no ORDER BY there is nothing to tie on, so the count is exact. Only the number of rows is
// checked, because which ones come back is not fixed. TOP 0 has to mean no rows, not no limit.
TEST_F(JetSqlSelectTest, TopWithoutOrderKeepsThatManyRows)
{
    EXPECT_EQ(run("SELECT TOP 2 * FROM Squadra").rows.size(), 2);
    EXPECT_EQ(run("SELECT TOP 0 * FROM Squadra").rows.size(), 0);
}

// A text and the column names SQLite has to report for it, from left to right.
struct NamesCase
{
    const char *jetSql;
    Texts columns;
};

// Shows the SQL of a failing case, in the same way as the overload for RowsCase.
void PrintTo(const NamesCase &c, std::ostream *os)
{
    *os << c.jetSql;
}

class JetSqlColumnNames : public JetSqlSelectTest, public ::testing::WithParamInterface<NamesCase>
{
};

// Compares only the names. The rows may be anything, but the text still has to translate and run.
TEST_P(JetSqlColumnNames, AreJetsNames)
{
    EXPECT_EQ(run(GetParam().jetSql).columns, GetParam().columns);
}

// A name is qualified only when the output holds it twice: S2.Punti comes out as "Punti" although
// Squadra has that column too, because only one of the two is selected. Unnamed expressions are
// numbered from their place in the output: the star fills positions 0 to 3, so the next two become
// Expr1004 and Expr1005. In the last two cases Squadra is a table of the outer query, so
// Squadra.Nome gets a prefix while Giocatore.Nome does not, and the prefix is Coppie even when the
// columns arrive through CoppieTutte.
INSTANTIATE_TEST_SUITE_P(
    Rules, JetSqlColumnNames,
    ::testing::Values(
        NamesCase{"SELECT Squadra.ID, Giocatore.ID, Giocatore.Nome AS Chi, Ruolo FROM Squadra INNER JOIN Giocatore ON"
                  " Squadra.ID = Giocatore.IDSquadra",
                  {"Squadra.ID", "Giocatore.ID", "Chi", "Ruolo"}},
        NamesCase{"SELECT Squadra.Nome, S2.Nome, S2.Punti FROM Squadra, Squadra AS S2", {"Squadra.Nome", "S2.Nome", "Punti"}},
        NamesCase{"SELECT *, 1 + 1, Count(*) FROM Giornata GROUP BY ID, Desc, Default, Position",
                  {"ID", "Desc", "Default", "Position", "Expr1004", "Expr1005"}},
        NamesCase{"SELECT Giornata.*, Squadra.Nome FROM Giornata INNER JOIN Squadra ON Giornata.ID = Squadra.ID",
                  {"ID", "Desc", "Default", "Position", "Nome"}},
        NamesCase{"SELECT * FROM Giornata INNER JOIN Squadra ON Giornata.ID = Squadra.ID WHERE Squadra.ID = 1",
                  {"Giornata.ID", "Desc", "Default", "Position", "Squadra.ID", "Nome", "Citta", "Punti", "Attiva",
                   "Media", "Fondata"}},
        // A stored query's qualified names pass through it unchanged...
        NamesCase{"SELECT * FROM Coppie", {"Squadra.Nome", "Giocatore.Nome", "IDSquadra"}},
        NamesCase{"SELECT CoppieTutte.* FROM CoppieTutte", {"Squadra.Nome", "Giocatore.Nome", "IDSquadra"}},
        // ... unless their qualifier is a table of the new query: then the query that formed
        // them goes in front, through a union too.
        NamesCase{"SELECT Coppie.*, Squadra.Punti FROM Squadra INNER JOIN Coppie ON Squadra.ID = Coppie.IDSquadra",
                  {"Coppie.Squadra.Nome", "Giocatore.Nome", "IDSquadra", "Punti"}},
        NamesCase{"SELECT CoppieTutte.*, Squadra.Punti AS P FROM Squadra RIGHT JOIN CoppieTutte ON"
                  " Squadra.ID = CoppieTutte.IDSquadra",
                  {"Coppie.Squadra.Nome", "Giocatore.Nome", "IDSquadra", "P"}}));

// The inner join in Coppie leaves three players: Baggio has no team and Zoff's team 99 does not
// exist.
TEST_F(JetSqlSelectTest, ColumnsOfAStoredQueryAreReachedByTheirDottedNames)
{
    // Three-part names over a query, and a dotted name standing for the query's column.
    EXPECT_EQ(run("SELECT Coppie.Squadra.Nome, Coppie.Giocatore.Nome FROM Coppie ORDER BY Coppie.Giocatore.Nome").rows,
              (Texts{"Rossi|De Rossi", "bianchi|Maldini", "Rossi|Totti"}));
    // No table Squadra stands in this FROM, so Squadra.Nome can only be the column of Coppie that
    // bears that dotted name.
    EXPECT_EQ(run("SELECT * FROM Coppie WHERE Squadra.Nome = 'rossi' ORDER BY Giocatore.Nome;").rows,
              (Texts{"Rossi|De Rossi|1", "Rossi|Totti|1"}));
}

TEST_F(JetSqlSelectTest, OutputColumnsNameTheirTableColumn)
{
    const auto result = run("SELECT Giocatore.Nome, Squadra.Nome AS Squadra, 2 * Punti FROM Squadra INNER JOIN Giocatore"
                            " ON Squadra.ID = Giocatore.IDSquadra");
    // Has to be an ASSERT, as the lines below index into the list.
    ASSERT_EQ(result.translation.columns.size(), 3);
    EXPECT_EQ(result.translation.columns[0].baseTable, QStringLiteral("Giocatore"));
    EXPECT_EQ(result.translation.columns[0].baseColumn, QStringLiteral("Nome"));
    // The alias is spelled like a table. It changes the name of the column but not where it comes
    // from.
    EXPECT_EQ(result.translation.columns[1].name, QStringLiteral("Squadra"));
    EXPECT_EQ(result.translation.columns[1].baseTable, QStringLiteral("Squadra"));
    // An expression such as 2 * Punti has no single source column, so its table is empty.
    EXPECT_TRUE(result.translation.columns[2].baseTable.isEmpty());
    EXPECT_TRUE(result.translation.returnsRows);
}

TEST_F(JetSqlSelectTest, AnUpdatableSelectCarriesTheRowidsOfItsTables)
{
    // The first option asks for the rowids. The run helper takes no options, hence the direct
    // calls to db.run.
    const qvr::dao::JetSqlOptions withRowIds{true};
    const auto result = db.run(QStringLiteral("SELECT Giocatore.Nome, Squadra.Nome AS S, Giocatore.Ruolo * 2, C.IDSquadra "
                                              "FROM (Squadra INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra) "
                                              "LEFT JOIN Coppie AS C ON C.Giocatore.Nome = Giocatore.Nome "
                                              "WHERE Giocatore.ID = 2"),
                               {}, withRowIds);
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString() << result.translation.error.toStdString();
    // The rowids are added after the four selected columns, in the order of rowIdTables: index 4
    // is Squadra's and index 5 Giocatore's. Each column's rowIdColumn points at the one of its own
    // table, so column 0, from Giocatore, has 5. Coppie is a stored query and is not in the list.
    EXPECT_EQ(result.translation.rowIdTables, (QStringList{"Squadra", "Giocatore"}));
    ASSERT_EQ(result.translation.columns.size(), 4);
    EXPECT_EQ(result.translation.columns[0].rowIdColumn, 5);
    EXPECT_EQ(result.translation.columns[1].rowIdColumn, 4);
    EXPECT_EQ(result.translation.columns[2].rowIdColumn, -1); // an expression
    EXPECT_EQ(result.translation.columns[3].rowIdColumn, -1); // a column of a query
    // In order: player, team, Ruolo 3 * 2 = 6, IDSquadra 1, then rowid 1 of Squadra and rowid 2 of
    // Giocatore. The rowids equal the IDs because an INTEGER PRIMARY KEY in SQLite is the rowid
    // itself.
    EXPECT_EQ(result.rows, Texts{"De Rossi|Rossi|6|1|1|2"});

    // Rows Jet cannot update carry none, and nothing is added unless asked for.
    for (const char *jetSql : {"SELECT DISTINCT Nome FROM Squadra", "SELECT Count(*) FROM Squadra",
                               "SELECT Citta FROM Squadra GROUP BY Citta", "SELECT TOP 1 Nome FROM Squadra",
                               "SELECT Nome FROM Squadra UNION SELECT Nome FROM Giocatore"}) {
        // Rowids are asked for here too. SQLite has to report as many columns as the translation
        // lists, so no extra one was added.
        const auto plain = db.run(QString::fromLatin1(jetSql), {}, withRowIds);
        EXPECT_TRUE(plain.translation.rowIdTables.isEmpty()) << jetSql;
        EXPECT_EQ(plain.columns.size(), size_t(plain.translation.columns.size())) << jetSql;
    }
    EXPECT_EQ(run("SELECT Nome FROM Squadra WHERE ID = 1").columns, Texts{"Nome"});
}

// ---- parameters -------------------------------------------------------------------------

TEST_F(JetSqlSelectTest, ANameThatIsNoColumnIsAParameter)
{
    // Parameters are listed in the order in which they first appear in the text. The values are
    // matched without regard to case, so "nome da cercare" is found. Squadra.Nessuno gets no value
    // and is bound as Null; its comparison is then never true, and only the test on Nome selects a
    // row: ID 1, with 4 * 2 = 8.
    const auto result = run("SELECT ID, [Quanto] * 2 FROM Squadra WHERE Nome = [Nome da cercare] OR Squadra.Nessuno = 1",
                            {{QStringLiteral("nome da cercare"), QStringLiteral("ROSSI")}, {QStringLiteral("Quanto"), 4}});
    EXPECT_EQ(texts(result.translation.parameters),
              (Texts{"Quanto", "Nome da cercare", "Squadra.Nessuno"}));
    EXPECT_EQ(result.rows, Texts{"1|8"});
}

TEST_F(JetSqlSelectTest, ADeclaredParameterWinsOverAColumnOfTheSameName)
{
    // If the bare Punti were read as the column, the condition would compare it with itself and
    // keep all four teams. Read as the parameter with value 10, it keeps teams 1 and 3.
    const auto result = run("PARAMETERS Punti Long, [Mai usato] Text; SELECT ID FROM Squadra WHERE Squadra.Punti = Punti"
                            " ORDER BY ID;  ",
                            {{QStringLiteral("Punti"), 10}});
    // The list of parameters to bind holds only those the statement uses; the declared list also
    // keeps [Mai usato].
    EXPECT_EQ(texts(result.translation.parameters), Texts{"Punti"});
    EXPECT_EQ(result.translation.declaredParameters.size(), 2);
    EXPECT_EQ(result.translation.declaredParameters[1], (QPair<QString, QString>("Mai usato", "Text")));
    EXPECT_EQ(result.rows, (Texts{"1", "3"}));
}

TEST_F(JetSqlSelectTest, ANameUsedTwiceIsOneParameter)
{
    // Three spellings, bracketed or not and in either case, share one entry under the first
    // spelling, so one value is bound for all of them. With 3, Punti = 3 finds team 4 and ID = 3
    // finds team 3.
    const auto result = run("SELECT ID FROM Squadra WHERE Punti = [X] OR ID = [x] OR ID = x ORDER BY ID",
                            {{QStringLiteral("X"), 3}});
    EXPECT_EQ(texts(result.translation.parameters), Texts{"X"});
    EXPECT_EQ(result.rows, (Texts{"3", "4"}));
}

TEST_F(JetSqlSelectTest, AStoredQueryUsedAsATableBringsItsParameters)
{
    // The outer text never mentions Citta; the parameter comes from inside SquadreDi. 'ROMA'
    // matches both 'Roma' and 'roma', teams 1 and 4, so the count is 2.
    const auto inner = run("SELECT Count(*) AS N FROM SquadreDi", {{QStringLiteral("Citta"), QStringLiteral("ROMA")}});
    EXPECT_EQ(texts(inner.translation.parameters), Texts{"Citta"});
    EXPECT_EQ(inner.translation.declaredParameters, (QList<QPair<QString, QString>>{{"Citta", "Text"}}));
    EXPECT_EQ(inner.rows, Texts{"2"});

    // Declared again outside, and used next to a parameter of the outer text: still one "Citta".
    const auto merged = run("PARAMETERS [CITTA] Text; SELECT Nome FROM SquadreDi AS S WHERE S.Punti > [Soglia] ORDER BY Nome",
                            {{QStringLiteral("citta"), QStringLiteral("roma")}, {QStringLiteral("Soglia"), 5}});
    EXPECT_EQ(merged.translation.parameters.size(), 2);
    // contains is case-sensitive, so this also checks that the spelling declared outside, CITTA,
    // is the one kept. Of the two teams in Rome only Rossi has more than 5 points.
    EXPECT_TRUE(merged.translation.parameters.contains(QStringLiteral("CITTA")));
    EXPECT_EQ(merged.rows, Texts{"Rossi"});
}

TEST_F(JetSqlSelectTest, DeclaredParametersAreReadWithoutTheTables)
{
    // The table Mancante does not exist, so translating the text fails. declaredJetParameters is
    // given only the text and no database, and can still read the clause.
    const QString text = QStringLiteral("PARAMETERS [IDSquadra] Long, Soglia IEEEDouble;  SELECT * FROM Mancante WHERE x = [IDSquadra];");
    EXPECT_EQ(qvr::dao::translateJetSql(text, db).errorNumber, 3078);
    EXPECT_EQ(qvr::dao::declaredJetParameters(text),
              (QList<QPair<QString, QString>>{{"IDSquadra", "Long"}, {"Soglia", "IEEEDouble"}}));
    EXPECT_TRUE(qvr::dao::declaredJetParameters(QStringLiteral("SELECT * FROM Mancante")).isEmpty());
    // A text that breaks off after the clause gives an empty list, even though the clause itself
    // could be read.
    EXPECT_TRUE(qvr::dao::declaredJetParameters(QStringLiteral("PARAMETERS x Long; SELEC")).isEmpty());
}

TEST_F(JetSqlSelectTest, AStoredQueryNamedInAnyCaseIsFound)
{
    // The query was stored as "Coppie" and is named here in three spellings. Totti plays for team
    // 1.
    EXPECT_EQ(run("SELECT COPPIE.IDSquadra FROM coppie WHERE Coppie.Giocatore.Nome = 'totti'").rows, Texts{"1"});
}

} // namespace
