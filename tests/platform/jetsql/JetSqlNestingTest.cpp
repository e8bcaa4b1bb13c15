// Long chains of operators run; nesting past what the engine follows is refused with Jet's
// "Query troppo complessa." (3360), naming nothing of the translation, and the process lives.
#include "tests/platform/dao/DaoFixture.h"
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;

namespace {

// A count of zero or less gives an empty string.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Builds a new in-memory database for each call, so no case sees what another left behind. A text
// that fails to translate never reaches SQLite and comes back with translation.ok false.
JetSqlTestDb::Result runOnSample(const QString &jetSql)
{
    JetSqlTestDb db;
    db.createSampleTables();
    return db.run(jetSql);
}

TEST(JetSqlLongChains, RunAndGiveTheRightRows)
{
    struct Case
    {
        const char *what;
        QString jetSql;
        Texts rows;
    };
    // 498 ORs that match nothing, then the two that match.
    QString orChain = QStringLiteral("SELECT ID FROM Giocatore WHERE ID = 1000");
    // The loop adds 497 terms to the first one, testing IDs 1000 to 1497. The sample players have
    // IDs 1 to 5, so only the last two terms can match: ID 3, and Zoff (ID 5), found although the
    // text writes him in lower case.
    for (int i = 1; i < 498; ++i)
        orChain += QStringLiteral(" OR ID = %1").arg(1000 + i);
    orChain += QStringLiteral(" OR ID = 3 OR Nome = 'zoff' ORDER BY ID");

    // The excluded IDs run from 100 to 598 and belong to nobody, so the last term alone decides:
    // Ruolo 4 is held by players 1 and 4.
    QString andChain = QStringLiteral("SELECT ID FROM Giocatore WHERE ID > 0");
    for (int i = 0; i < 499; ++i)
        andChain += QStringLiteral(" AND ID <> %1").arg(100 + i);
    andChain += QStringLiteral(" AND Ruolo = 4 ORDER BY ID");

    // 200 terms: Nome, then 199 times "-x" (x a Null every tenth term, which & passes over).
    QString concat = QStringLiteral("SELECT Nome");
    QString expected = QStringLiteral("Totti");
    // Both strings grow in step. After "-9" the tenth term is Null and adds nothing, so the
    // eleventh follows at once: "Totti-1-2 ... -9-1-2 ...".
    for (int i = 1; i < 200; ++i) {
        concat += i % 10 == 0 ? QStringLiteral(" & Null") : QStringLiteral(" & '-%1'").arg(i % 10);
        if (i % 10 != 0)
            expected += QStringLiteral("-%1").arg(i % 10);
    }
    concat += QStringLiteral(" FROM Giocatore WHERE ID = 1");

    // IIf(ID = 1, 'r1', IIf(ID = 2, 'r2', ... IIf(ID = 40, 'r40', 'other')...)), and the same
    // nested in the true arm: IIf(ID <> 1, IIf(ID <> 2, ..., 'other'), 'r1').
    QString elseChain = QStringLiteral("'other'");
    QString thenChain = QStringLiteral("'other'");
    // Counts down because each pass wraps the text built so far: the test for 40 ends up innermost
    // and the test for 1 outermost. The first arg fills both places of %1, the second puts the
    // inner chain into %2.
    for (int i = 40; i >= 1; --i) {
        elseChain = QStringLiteral("IIf(ID = %1, 'r%1', %2)").arg(i).arg(elseChain);
        thenChain = QStringLiteral("IIf(ID <> %1, %2, 'r%1')").arg(i).arg(thenChain);
    }

    // Worked values: 7 - 2 + 10 / 4 * 2 - 1 is 5 + 5 - 1 = 9, which needs 10 / 4 to give 2.5, and
    // 2 + '3' adds as numbers. An even count of Not leaves the True of ID = 1 as -1, while 47 of
    // them on the number 1 work on its bits and give -2. The second run of minus signs has no
    // spaces between them; SQLite reads two adjacent ones as the start of a comment, so they
    // cannot be passed on as written.
    const Case cases[] = {
        {"500-term OR", orChain, {"3", "5"}},
        {"500-term AND", andChain, {"1", "4"}},
        {"200-term &", concat, {expected.toStdString()}},
        {"40 IIf nested in the false arm", QStringLiteral("SELECT ") + elseChain + QStringLiteral(" FROM Giocatore ORDER BY ID"),
         {"r1", "r2", "r3", "r4", "r5"}},
        {"40 IIf nested in the true arm", QStringLiteral("SELECT ") + thenChain + QStringLiteral(" FROM Giocatore ORDER BY ID"),
         {"r1", "r2", "r3", "r4", "r5"}},
        {"300 chained + 1", QStringLiteral("SELECT ID") + repeated(QStringLiteral(" + 1"), 300)
                                + QStringLiteral(" - 300 FROM Giocatore WHERE ID = 2"),
         {"2"}},
        {"a mixed arithmetic chain", QStringLiteral("SELECT 7 - 2 + 10 / 4 * 2 - 1, 'a' + 'b' + 'c', 2 + '3'"),
         {"9|abc|5"}},
        {"48 chained Not", QStringLiteral("SELECT ") + repeated(QStringLiteral("Not "), 48) + QStringLiteral("(ID = 1), ")
                               + repeated(QStringLiteral("Not "), 47) + QStringLiteral("ID FROM Giocatore WHERE ID = 1"),
         {"-1|-2"}},
        {"48 chained unary minus", QStringLiteral("SELECT ") + repeated(QStringLiteral("- "), 48) + QStringLiteral("ID, ")
                                       + repeated(QStringLiteral("-"), 47) + QStringLiteral(" ID FROM Giocatore WHERE ID = 2"),
         {"2|-2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const JetSqlTestDb::Result result = runOnSample(c.jetSql);
        // A failed ASSERT leaves the whole test, so later cases are not tried, while a difference
        // in the rows below is recorded and the loop goes on.
        ASSERT_TRUE(result.translation.ok) << result.translation.error.toStdString();
        ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
        EXPECT_EQ(result.rows, c.rows);
    }
}

TEST(JetSqlLongChains, DeepNestingIsTooComplexForTheTranslation)
{
    const QString deepParentheses = QStringLiteral("SELECT ") + repeated(QStringLiteral("("), 100000) + QStringLiteral("1")
        + repeated(QStringLiteral(")"), 100000);
    QString deepIIf = QStringLiteral("1");
    // Here the nesting sits in the condition of IIf, not in one of its arms as in the chains that
    // run.
    for (int i = 0; i < 5000; ++i)
        deepIIf = QStringLiteral("IIf(") + deepIIf + QStringLiteral(", 1, 0)");
    QString deepIn = QStringLiteral("SELECT ID FROM Giocatore");
    for (int i = 0; i < 5000; ++i)
        deepIn = QStringLiteral("SELECT ID FROM Giocatore WHERE ID IN (") + deepIn + u')';
    // The "= 1" and "^ 1" texts are deep without a single parenthesis. The last text never closes
    // its parentheses, yet the error expected is still the one for depth, not one for syntax.
    const QString texts[] = {
        deepParentheses,
        QStringLiteral("SELECT ") + deepIIf,
        deepIn,
        QStringLiteral("SELECT ") + repeated(QStringLiteral("Not "), 100000) + QStringLiteral("1"),
        QStringLiteral("SELECT 1") + repeated(QStringLiteral(" = 1"), 100000),
        QStringLiteral("SELECT 1") + repeated(QStringLiteral(" ^ 1"), 100000),
        QStringLiteral("SELECT * FROM ") + repeated(QStringLiteral("("), 100000) + QStringLiteral("Squadra"),
    };
    for (const QString &text : texts) {
        // Only the first 60 characters go into the trace, as some of the texts are hundreds of
        // thousands long.
        SCOPED_TRACE(text.left(60).toStdString());
        const JetSqlTestDb::Result result = runOnSample(text);
        EXPECT_FALSE(result.translation.ok);
        EXPECT_EQ(result.translation.errorNumber, qvr::dao::jet::kQueryTooComplex);
        EXPECT_EQ(result.translation.error.toStdString(), "Query troppo complessa.");
    }
}

// Through the engine: what SQLite's own parser cannot follow (a score of nested subqueries, an
// expression deeper than its limit) is the same error.
class JetSqlEngineLimits : public qvr::dao::test::DaoTest
{
};

TEST_F(JetSqlEngineLimits, WhatSqliteCannotFollowIsTooComplex)
{
    using namespace qvr::dao;
    using namespace qvr::dao::test;
    Database db = create();
    makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}, {"Nome", dbText, 20}});
    db.Execute(QStringLiteral("INSERT INTO T (ID, Nome) VALUES (1, 'a')"));

    QString nestedIn = QStringLiteral("SELECT ID FROM T");
    // Twenty wraps around the first SELECT make 21 levels.
    for (int i = 0; i < 20; ++i)
        nestedIn = QStringLiteral("SELECT ID FROM T WHERE ID IN (") + nestedIn + u')';
    const QString longSum = QStringLiteral("SELECT ID") + repeated(QStringLiteral(" + 1"), 20000) + QStringLiteral(" FROM T");
    for (const QString &text : {nestedIn, longSum}) {
        // Opening must throw. ADD_FAILURE only records that it did not, so the second text is
        // tried even when the first one opens.
        try {
            Recordset rs = db.OpenRecordset(text);
            ADD_FAILURE() << "opened";
        } catch (const DaoError &e) {
            EXPECT_EQ(e.number(), jet::kQueryTooComplex) << e.description().toStdString();
        }
    }

    // Eleven nested subqueries still run.
    QString eleven = QStringLiteral("SELECT ID FROM T");
    // Ten wraps plus the innermost SELECT make the eleven. Each level reads the same one-row
    // table, so ID 1 passes through all of them.
    for (int i = 0; i < 10; ++i)
        eleven = QStringLiteral("SELECT ID FROM T WHERE ID IN (") + eleven + u')';
    Recordset rs = db.OpenRecordset(eleven);
    EXPECT_EQ(rs[QStringLiteral("ID")].Value().toInt(), 1);
}

} // namespace
