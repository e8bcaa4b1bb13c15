// The JETTEXT collation: Jet's text order and equality, in SQLite and for code outside it.
#include "platform/dao/JetFunctions.h"
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

int compare(const QString &a, const QString &b)
{
    // The sizes are passed explicitly and count UTF-16 code units, not characters: "😀" counts as
    // 2. The pointers borrow from a and b, which outlive the call.
    const int c = qvr::dao::compareJetText(reinterpret_cast<const char16_t *>(a.utf16()), int(a.size()),
                                           reinterpret_cast<const char16_t *>(b.utf16()), int(b.size()));
    // Only the sign matters here, so it is reduced to -1, 0 or 1 and can be matched against an
    // expected value and its negation.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

struct CompareCase
{
    const char *a;
    const char *b;
    int expected; // -1, 0 or 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompareCase. It makes a failing pair show up as its two texts.
void PrintTo(const CompareCase &c, std::ostream *os)
{
    *os << c.a << " vs " << c.b;
}

class JetTextCompare : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(JetTextCompare, OrdersAsJet)
{
    const QString a = QString::fromUtf8(GetParam().a);
    const QString b = QString::fromUtf8(GetParam().b);
    EXPECT_EQ(compare(a, b), GetParam().expected);
    // The swapped pair must give the opposite sign, since sorting and indexes rely on a consistent
    // order. Equal pairs expect 0 both ways.
    EXPECT_EQ(compare(b, a), -GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, JetTextCompare,
    ::testing::Values(
        // Equal only when they differ in case alone.
        CompareCase{"Città", "CITTÀ", 0}, CompareCase{"À", "à", 0}, CompareCase{"", "", 0},
        CompareCase{"a", "à", -1}, CompareCase{"citta", "città", -1}, CompareCase{"è", "é", -1},
        // Accented letters sort next to their base letter, not after "z".
        CompareCase{"à", "b", -1}, CompareCase{"Òscar", "Pippo", -1}, CompareCase{"àrbitro", "Zeta", -1},
        CompareCase{"abc", "ABD", -1}, CompareCase{"Rossi", "rossini", -1}, CompareCase{"", "a", -1},
        // The letter decides before the accent further left does.
        CompareCase{"àb", "ac", -1},
        // Symbols, then digits, then letters.
        CompareCase{" ", "!", -1}, CompareCase{"!", "1", -1}, CompareCase{"9", "a", -1}, CompareCase{"_x", "a", -1},
        // Hyphens and apostrophes are passed over, but still tell two texts apart.
        CompareCase{"D'Angelo", "Dani", -1}, CompareCase{"D'Angelo", "Dangelo", -1}, CompareCase{"co-op", "coop", -1},
        CompareCase{"co-op", "copa", -1},
        // Texts that share their start up to inside a character.
        CompareCase{"Città", "Cittè", -1}, CompareCase{"Citt", "Città", -1}, CompareCase{"a😀b", "a😁a", -1}));

TEST(JetTextCollationTest, OrdersAColumnAsJet)
{
    JetSqlTestDb db;
    db.exec(QStringLiteral("CREATE TABLE T (Nome TEXT COLLATE JETTEXT);"
                           "INSERT INTO T VALUES ('zeta'), ('Èrba'), ('erba'), ('Ecco'), ('d''Amico'), ('Dante'),"
                           " ('10'), ('2'), ('éclair'), ('Zattera'), ('àncora'), ('Ancona');"));
    // "10" precedes "2" because digits compare as text, one by one. "d'Amico" precedes "Dante"
    // because m decides against n once the apostrophe is passed over.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Nome FROM T ORDER BY Nome")),
              (Texts{"10", "2", "Ancona", "àncora", "d'Amico", "Dante", "Ecco", "éclair", "erba", "Èrba",
                           "Zattera", "zeta"}));
    // Case is ignored but the accent is not: of "erba" and "Èrba", each of these two queries
    // matches just one.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Count(*) FROM T WHERE Nome = 'ERBA'")), Texts{"1"});
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Count(*) FROM T WHERE Nome = 'èrba'")), Texts{"1"});
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Nome FROM T WHERE Nome > 'Zat' ORDER BY Nome")),
              (Texts{"Zattera", "zeta"}));
}

TEST(JetTextCollationTest, Utf8TextsSharingTheStartOfACharacter)
{
    JetSqlTestDb db;
    // In UTF-8, à (C3 A0) and è (C3 A8) share their first byte, and the two emoji share their
    // first three. A shared prefix measured in bytes can therefore end inside a character.
    const auto result = db.run(QStringLiteral("SELECT 'Città' < 'Cittè', 'Citt' < 'Città', 'Cittá' = 'CITTÁ', 'a😀b' < 'a😁a'"));
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    EXPECT_EQ(result.rows, Texts{"-1|-1|-1|-1"});
}

TEST(JetTextCollationTest, AUniqueIndexRefusesADifferenceOfCaseOnly)
{
    JetSqlTestDb db;
    // The index takes its collation from the column. "Città" and "Citta" differ by an accent, so
    // both fit.
    db.exec(QStringLiteral("CREATE TABLE T (Nome TEXT COLLATE JETTEXT); CREATE UNIQUE INDEX I ON T (Nome);"
                           "INSERT INTO T VALUES ('Città'), ('Citta');"));
    char *error = nullptr;
    // Called on the raw handle because the insert is expected to fail. SQLite allocates the
    // message, so sqlite3_free must release it.
    EXPECT_NE(sqlite3_exec(db.handle(), "INSERT INTO T VALUES ('CITTÀ')", nullptr, nullptr, &error), SQLITE_OK);
    sqlite3_free(error);
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Count(*) FROM T")), Texts{"2"});
}

TEST(JetTextCollationTest, Utf16DatabasesOrderTheSame)
{
    JetSqlTestDb db;
    db.exec(QStringLiteral("PRAGMA encoding = 'UTF-16le';"
                           "CREATE TABLE T (Nome TEXT COLLATE JETTEXT);"
                           "INSERT INTO T VALUES ('zeta'), ('Èrba'), ('erba'), ('D''Angelo'), ('Dani');"));
    // SQLite ignores a late encoding change without an error; this check keeps the order below
    // from passing on a UTF-8 database.
    EXPECT_EQ(db.rows(QStringLiteral("PRAGMA encoding")), Texts{"UTF-16le"});
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Nome FROM T ORDER BY Nome")),
              (Texts{"D'Angelo", "Dani", "erba", "Èrba", "zeta"}));
}

} // namespace
