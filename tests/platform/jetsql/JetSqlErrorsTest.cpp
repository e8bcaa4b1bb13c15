// Texts the translation refuses, with Jet's error numbers; and values that must stay values.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

// One refused text and the number it must be refused with.
struct ErrorCase
{
    const char *jetSql;
    int errorNumber;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ErrorCase.
// Failures then show the SQL instead of the raw bytes of the struct.
void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.jetSql;
}

class JetSqlRefused : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(JetSqlRefused, WithJetsErrorNumber)
{
    // Each parameter gets its own database and the same three stored queries, though few cases use
    // them.
    JetSqlTestDb db;
    db.createSampleTables();
    // Uno and Due select from each other, so expanding either would never end; the case on Uno
    // expects 3103.
    db.addQuery(QStringLiteral("Uno"), QStringLiteral("SELECT * FROM Due"));
    db.addQuery(QStringLiteral("Due"), QStringLiteral("SELECT * FROM Uno"));
    // An action query returns no rows, so selecting from it must be refused.
    db.addQuery(QStringLiteral("Azione"), QStringLiteral("DELETE * FROM Squadra"));
    // Only translates and runs nothing; db is passed to answer which tables, columns and stored
    // queries exist.
    const auto translation = qvr::dao::translateJetSql(QString::fromUtf8(GetParam().jetSql), db);
    EXPECT_FALSE(translation.ok);
    EXPECT_EQ(translation.errorNumber, GetParam().errorNumber) << translation.error.toStdString();
    EXPECT_FALSE(translation.error.isEmpty());
    // A refusal must leave no partly translated text that a caller could run.
    EXPECT_TRUE(translation.sql.isEmpty());
}

// The number tells which part of the statement failed, not just that it did: an unclosed string in
// a condition gives 3075, an unclosed bracket in FROM 3126. Empty text counts as an unknown
// statement, 3129.
INSTANTIATE_TEST_SUITE_P(
    Syntax, JetSqlRefused,
    ::testing::Values(ErrorCase{"SELEC * FROM Squadra", 3129}, ErrorCase{"", 3129},
                      ErrorCase{"SELECT * FROM Squadra WHERE Nome = 'abc", 3075},
                      ErrorCase{"SELECT * FROM Squadra WHERE (ID = 1", 3075},
                      ErrorCase{"SELECT * FROM Squadra WHERE ID = 1 +", 3075},
                      ErrorCase{"SELECT * FROM Squadra WHERE Fondata = #13/45/2005#", 3075},
                      ErrorCase{"SELECT Left('a') FROM Squadra", 3075},
                      ErrorCase{"SELECT * FROM [Squadra", 3126},
                      ErrorCase{"SELECT * FROM Squadra; SELECT 1", 3142},
                      ErrorCase{"SELECT * FROM Squadra INNER JOIN Giocatore", 3135},
                      ErrorCase{"SELECT * FROM Squadra WHERE", 3075},
                      ErrorCase{"SELECT * FROM Squadra ORDER Nome", 3138},
                      ErrorCase{"SELECT * FROM", 3131},
                      ErrorCase{"INSERT Squadra VALUES (1)", 3134},
                      ErrorCase{"UPDATE Squadra Punti = 1", 3144}));

// These texts are well formed and fail only against the tables and queries. ID is in both joined
// tables, hence 3079; two columns against one value give 3346. DELETE * over a join doesn't say
// which table loses rows, whereas DELETE Giocatore.* does.
INSTANTIATE_TEST_SUITE_P(
    Meaning, JetSqlRefused,
    ::testing::Values(ErrorCase{"SELECT * FROM Nessuna", 3078},
                      ErrorCase{"SELECT ID FROM Squadra INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra", 3079},
                      ErrorCase{"SELECT Foo(1) FROM Squadra", 3085},
                      ErrorCase{"SELECT * FROM Uno", 3103},
                      ErrorCase{"SELECT ID FROM Squadra UNION SELECT ID, Nome FROM Squadra", 3307},
                      ErrorCase{"UPDATE Squadra SET Squadra.Nessuno = 1", 3073},
                      ErrorCase{"INSERT INTO Squadra (Nessuno) VALUES (1)", 3127},
                      ErrorCase{"INSERT INTO Squadra (ID, Nome) VALUES (1)", 3346},
                      ErrorCase{"INSERT INTO Giornata SELECT Nome, Punti FROM Squadra", 3127},
                      ErrorCase{"DELETE * FROM Squadra INNER JOIN Giocatore ON Squadra.ID = Giocatore.IDSquadra", 3128}));

// Apart from the select on Azione, these are forms Jet itself accepts. They share 3251, so a
// caller can tell an unsupported feature from a mistake in the text.
INSTANTIATE_TEST_SUITE_P(
    NotSupported, JetSqlRefused,
    ::testing::Values(ErrorCase{"SELECT TOP 10 PERCENT * FROM Squadra", 3251},
                      ErrorCase{"TRANSFORM Count(*) SELECT Citta FROM Squadra GROUP BY Citta PIVOT Attiva", 3251},
                      ErrorCase{"SELECT * INTO Copia FROM Squadra", 3251},
                      ErrorCase{"SELECT * FROM Squadra WHERE ID = ANY (SELECT ID FROM Giocatore)", 3251},
                      ErrorCase{"SELECT * FROM Squadra IN 'altro.mdb'", 3251},
                      ErrorCase{"SELECT * FROM Azione", 3251},
                      ErrorCase{"SELECT First(Nome) FROM Squadra", 3251},
                      ErrorCase{"SELECT Format(Fondata, 'dd/mm/yyyy') FROM Squadra", 3251},
                      ErrorCase{"SELECT * FROM Squadra WHERE Attiva Xor True", 3251}));

// ---- safety -----------------------------------------------------------------------------

class JetSqlSafetyTest : public ::testing::Test
{
protected:
    void SetUp() override { db.createSampleTables(); }

    // Sorted names, so lists taken before and after compare directly. It shows a dropped or added
    // table, not lost rows, which need their own count.
    Texts tables() { return db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")); }

    JetSqlTestDb db;
};

TEST_F(JetSqlSafetyTest, AParameterValueHoldingSqlStaysAValue)
{
    const Texts before = tables();
    // The values try to end a single-quoted, a double-quoted and a bracketed text. None holds an
    // opening bracket, which Like would read as the start of a set and could fail on.
    for (const char *value : {"x' OR '1'='1", "'; DROP TABLE Squadra; --", "\" OR \"\"=\"", "] OR 1=1 --"}) {
        const auto result = db.run(QStringLiteral("SELECT ID FROM Squadra WHERE Nome = [Valore] OR Nome Like [Valore]"),
                                   {{QStringLiteral("Valore"), QString::fromUtf8(value)}});
        ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
        EXPECT_TRUE(result.rows.empty()) << value;
        // The value must not appear in the translated text at all, which shows it travels as a
        // parameter and is not pasted in.
        EXPECT_FALSE(result.translation.sql.contains(QString::fromUtf8(value)));
    }
    const auto update = db.run(QStringLiteral("UPDATE Squadra SET Nome = [Nuovo] WHERE ID = 1"),
                               {{QStringLiteral("Nuovo"), QStringLiteral("a'); DELETE FROM Squadra; --")}});
    ASSERT_TRUE(update.ran);
    // The text is stored character for character, quote and semicolon included, and the count
    // below shows that its DELETE never ran.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Nome FROM Squadra WHERE ID = 1")),
              Texts{"a'); DELETE FROM Squadra; --"});
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Count(*) FROM Squadra")), Texts{"4"});
    EXPECT_EQ(tables(), before);
}

TEST_F(JetSqlSafetyTest, LiteralsAndNamesCannotCloseTheirQuotes)
{
    const Texts before = tables();
    // A string literal with quotes of both kinds inside stays one literal.
    auto result = db.run(QStringLiteral("SELECT ID FROM Squadra WHERE Nome = 'O''Brien'' OR ''1''=''1' "
                                        "OR Nome = \"x\"\" OR \"\"1\"\"=\"\"1\""));
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    // Doubled quotes fold into one, so the first literal is the name O'Brien' OR '1'='1, which no
    // team has. Had a quote ended it early, the condition would be true for every team and rows
    // would come back.
    EXPECT_TRUE(result.rows.empty());
    // A bracketed name with a double quote is one name: an alias, or a parameter.
    result = db.run(QStringLiteral("SELECT ID AS [x\"; DROP TABLE Squadra; --], [a\"b] FROM Squadra WHERE ID = 1"),
                    {{QStringLiteral("a\"b"), 7}});
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    EXPECT_EQ(result.columns.front(), "x\"; DROP TABLE Squadra; --");
    // The second column shows 7 because [a"b] names no column and so takes the parameter's value.
    EXPECT_EQ(result.rows, Texts{"1|7"});
    EXPECT_EQ(tables(), before);
}

} // namespace
