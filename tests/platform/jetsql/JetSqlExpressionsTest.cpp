// Jet's operators, literals and functions, each checked by running the translation.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

struct ValueCase
{
    const char *jetSql;
    const char *expectedRow; // the single row, cells joined by "|"
};

void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.jetSql;
}

class JetSqlValues : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(JetSqlValues, GiveJetsResult)
{
    JetSqlTestDb db;
    db.createSampleTables();
    const JetSqlTestDb::Result result = db.run(QString::fromUtf8(GetParam().jetSql));
    ASSERT_TRUE(result.translation.ok) << result.translation.error.toStdString();
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    EXPECT_EQ(result.rows, Texts{GetParam().expectedRow});
}

INSTANTIATE_TEST_SUITE_P(
    Operators, JetSqlValues,
    ::testing::Values(
        ValueCase{"SELECT True, False, (1 = 1), (1 > 2)", "-1|0|-1|0"},
        // Not is bitwise on numbers and Null stays Null.
        ValueCase{"SELECT Not -1, Not 0, Not (1 = 1), Not Null", "0|-1|0|Null"},
        // \ and Mod round their operands half to even, then truncate.
        ValueCase{"SELECT 7 \\ 2, -7 \\ 2, 7.5 \\ 2, 6.5 \\ 2, 7 Mod 3, -7 Mod 3, 5.5 Mod 2", "3|-3|4|3|1|-1|0"},
        // At the ends of 64 bits: the smallest whole number has a remainder by -1, and the
        // largest double below 2^63 is still a whole number of 64 bits.
        ValueCase{"SELECT (-9223372036854775807 - 1) Mod -1, 9223372036854775807 \\ -1, 9223372036854774784.0 \\ 1",
                  "0|-9223372036854775807|9223372036854774784"},
        ValueCase{"SELECT 7 / 2, 2 ^ 3, -2 ^ 2, 2 ^ -1, 1 + 2 * 3", "3.5|8|-4|0.5|7"},
        // + joins two texts, adds otherwise, and gives Null for a Null side (unlike &).
        ValueCase{"SELECT 'a' + 'b', '2' + 3, Nome + ' ' + Citta, Punti + Media, Nome + Null FROM Squadra WHERE ID = 1",
                  "ab|5|Rossi Roma|16.5|Null"},
        // & skips a Null operand; only Null & Null is Null.
        ValueCase{"SELECT 'a' & Null & 'b', Null & Null, 3 & '', 1.5 & 'x'", "ab|Null|3|1,5x"},
        ValueCase{"SELECT \"dq \"\"x\"\"\", 'it''s'", "dq \"x\"|it's"},
        ValueCase{"SELECT #1/15/2005#, #2005-01-15 12:00#, #12/30/1899#, #12/29/1899 06:00#, #1/2/99#, #6:00 PM#",
                  "38367|38367.5|0|-1.25|36162|0.75"},
        ValueCase{"SELECT Null Is Null, 1 Is Not Null, 5 Between 1 And 5, 5 Not Between 1 And 4", "-1|-1|-1|-1"},
        ValueCase{"SELECT 3 In (1, 2, 3), 'b' In ('A', 'B'), 'à' In ('a'), 4 Not In (1)", "-1|-1|0|-1"},
        // Text compares regardless of case, not of accents.
        ValueCase{"SELECT 'abc' = 'ABC', 'à' = 'À', 'à' = 'a', 'b' > 'À', 'Roma' < 'rome'", "-1|-1|0|-1|-1"}));

INSTANTIATE_TEST_SUITE_P(
    Functions, JetSqlValues,
    ::testing::Values(
        ValueCase{"SELECT IIf(1 > 2, 'a', 'b'), IIf(Null, 1, 2), IIf(-1, 'yes', 'no')", "b|2|yes"},
        // Nz with one argument gives the zero-length string in a query.
        ValueCase{"SELECT Nz(Null, 5), Nz(Null), Nz(3, 5), IsNull(Null), IsNull(1)", "5||3|-1|0"},
        ValueCase{"SELECT Int(-2.5), Fix(-2.5), Int(2.7), Int(3), Sgn(-4), Sgn(0), Abs(-3), Int(Null)",
                  "-3|-2|2|3|-1|0|3|Null"},
        ValueCase{"SELECT Val('  12 3abc'), Val('1.5e2x'), Val('&HFF'), Val('abc'), Val('-.5'), Val(7)",
                  "123|150|255|0|-0.5|7"},
        ValueCase{"SELECT Left('Quorvane', 3), Right('Quorvane', 4), Mid('Quorvane', 3, 2), Mid('Quorvane', 6),"
                  " Mid('abc', 9), Left$('abc', 9), Left(Null, 1)",
                  "Quo|vane|or|ane||abc|Null"},
        ValueCase{"SELECT Len('àè'), Len(''), Len(Null), UCase('àbc'), LCase('ÀBC'), UCase$(Null)", "2|0|Null|ÀBC|àbc|Null"},
        ValueCase{"SELECT Trim('  x  '), LTrim('  x '), RTrim(' x  ')", "x|x | x"},
        ValueCase{"SELECT InStr('Quorvane', 'VA'), InStr(4, 'abcabc', 'b'), InStr(1, 'abc', 'B', 0),"
                  " InStr('abc', ''), InStr(Null, 'a')",
                  "5|5|0|1|Null"},
        ValueCase{"SELECT Count(*), Sum(Punti), Min(Nome), Max(Nome), Avg(Punti) FROM Squadra", "4|30|Àlfa|Verdi|7.5"}));

struct LikeCase
{
    const char *pattern;
    const char *matches; // IDs of Squadra (Rossi, bianchi, Àlfa, Verdi) whose Nome matches
};

void PrintTo(const LikeCase &c, std::ostream *os)
{
    *os << c.pattern;
}

class JetSqlLike : public ::testing::TestWithParam<LikeCase>
{
};

TEST_P(JetSqlLike, MatchesAsJet)
{
    JetSqlTestDb db;
    db.createSampleTables();
    const auto result = db.run(QStringLiteral("SELECT ID FROM Squadra WHERE Nome Like [Pattern] ORDER BY ID"),
                               {{QStringLiteral("Pattern"), QString::fromUtf8(GetParam().pattern)}});
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString() << result.translation.error.toStdString();
    std::string ids;
    for (const std::string &row : result.rows)
        ids += (ids.empty() ? "" : ",") + row;
    EXPECT_EQ(ids, GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Patterns, JetSqlLike,
                         ::testing::Values(LikeCase{"r*", "1"}, LikeCase{"*I", "1,2,4"}, LikeCase{"?erdi", "4"},
                                           LikeCase{"*", "1,2,3,4"}, LikeCase{"[a-c]*", "2,3"},
                                           LikeCase{"[!r]*", "2,3,4"}, LikeCase{"àlfa", "3"}, LikeCase{"alfa", ""},
                                           LikeCase{"*o*s*", "1"}, LikeCase{"[rv]*[di]", "1,4"},
                                           LikeCase{"%", ""}, LikeCase{"Rossi?", ""}));

TEST(JetSqlLikeTest, DigitsSetsAndLiteralWildcards)
{
    JetSqlTestDb db;
    const auto result = db.run(QStringLiteral(
        "SELECT 'Roma1' Like 'Roma#', 'RomaX' Like 'Roma#', 'a*b' Like 'a[*]b', 'axb' Like 'a[*]b',"
        " 'a?' Like 'a[?]', Null Like 'a', 'x' Not Like 'y', 'ab' Like 'a[]b'"));
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    EXPECT_EQ(result.rows, Texts{"-1|0|-1|0|-1|Null|-1|-1"});
}

TEST(JetSqlLikeTest, AnUnclosedSetIsAnError)
{
    JetSqlTestDb db;
    const auto result = db.run(QStringLiteral("SELECT 'a' Like '[a'"));
    ASSERT_TRUE(result.translation.ok);
    EXPECT_FALSE(result.ran);
    EXPECT_TRUE(result.sqliteError.contains(QLatin1String("Invalid pattern string")));
}

// A value no whole number of 64 bits holds, where a function needs one, fails the statement
// with the engine's overflow, never with the processor's trap: one such line of a grade file
// once ended the program.
TEST(JetSqlFunctionsTest, ValuesPast64BitsAreAnOverflow)
{
    JetSqlTestDb db;
    for (const char *jetSql : {"SELECT 1E308 \\ -1", "SELECT 1E308 Mod -1", "SELECT -1E308 \\ 1",
                               "SELECT 9223372036854775808 \\ 1", "SELECT (-9223372036854775807 - 1) \\ -1",
                               "SELECT 7 \\ (1E308 * 10)", "SELECT 7 Mod (-1E308 * 10)", "SELECT Left('abc', 1E300)",
                               "SELECT Right('abc', -1E300)", "SELECT Mid('abc', 1, 1E300)", "SELECT Mid('abc', 1E19)",
                               "SELECT InStr(1E19, 'a', 'b')", "SELECT Val('&HFFFFFFFFFFFFFFFFF')",
                               "SELECT Val('&O7777777777777777777777')", "SELECT Val('1E999')"}) {
        const auto result = db.run(QString::fromLatin1(jetSql));
        EXPECT_TRUE(result.translation.ok) << jetSql;
        EXPECT_FALSE(result.ran) << jetSql;
        EXPECT_EQ(result.sqliteError.section(u'\n', 0, 0), QStringLiteral("Overflow")) << jetSql;
    }
}

TEST(JetSqlFunctionsTest, BadArgumentsAreErrorsAsInJet)
{
    JetSqlTestDb db;
    for (const char *jetSql : {"SELECT Left('abc', -1)", "SELECT Mid('abc', 0)", "SELECT 1 \\ 0", "SELECT 5 Mod 0",
                               "SELECT Int('abc')", "SELECT InStr(0, 'a', 'b')"}) {
        const auto result = db.run(QString::fromLatin1(jetSql));
        EXPECT_TRUE(result.translation.ok) << jetSql;
        EXPECT_FALSE(result.ran) << jetSql;
    }
}

} // namespace
