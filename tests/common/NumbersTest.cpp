/*
 * Checks the number helpers: reading decimal text, cutting or rounding to three decimals, to whole
 * numbers and to halves, and counting up and down with an overflow check. Most tests walk a table
 * of inputs and expected results. Doubles are compared exactly, so a result that is off by its
 * last bit fails.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qvr;
using namespace Qt::StringLiterals;

TEST(StrToDbl, ReadsEitherDecimalSignAndSkipsTheRest)
{
    // The first separator, dot or comma, is the decimal sign and later ones are skipped, so
    // 1.234,5 reads as 1.2345 and not as 1234.5. A minus counts wherever it stands, two of them do
    // not cancel out, and text without digits gives 0.
    const std::pair<QString, double> cases[] = {
        {u"1.234,5"_s, 1.2345}, {u"-12,5"_s, -12.5}, {u"12,5-"_s, -12.5}, {u"3 000"_s, 3000},
        {u"abc"_s, 0},          {QString(), 0},       {u".5"_s, 0.5},      {u"1,2,3"_s, 1.23},
        {u"--4"_s, -4},         {u"+7"_s, 7},         {u" 6,5 "_s, 6.5},   {u"-0"_s, 0},
        {u"007"_s, 7},          {u"5,"_s, 5},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(StrToDbl(text), value) << text.toStdString();
}

TEST(StrToDbl, GivesTheNearestDoubleToTheDecimalNumber)
{
    // Adding digit × 10^-k one digit at a time misses these by a unit in the last place.
    const std::pair<QString, double> cases[] = {
        {u"0,1"_s, 0.1},         {u"0,3"_s, 0.3},     {u"1,001"_s, 1.001},
        {u"4,007"_s, 4.007},     {u"2,675"_s, 2.675}, {u"123456,789"_s, 123456.789},
        {u"0,000001"_s, 1e-6},   {u"-8,123"_s, -8.123},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(StrToDbl(text), value) << text.toStdString();

    // Too many digits give the largest double instead of infinity, and a number too small for a
    // double gives 0.
    const QString huge = QString(400, u'9');
    EXPECT_EQ(StrToDbl(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(StrToDbl(u"0,"_s + QString(400, u'0') + u"1"_s), 0.0);
}

TEST(Arrotonda3Decimali, TruncatesWithoutTheLeagueOption)
{
    // The cut goes towards zero, so -6.1236 becomes -6.123 and -0.0004 becomes 0.
    const std::pair<double, double> cases[] = {
        {6.12346, 6.123}, {6.1236, 6.123}, {-6.1236, -6.123}, {6.12355, 6.123},
        {6.12356, 6.123}, {0, 0},          {2.5, 2.5},        {1.0005, 1},
        {-0.0004, 0},
    };
    for (const auto &[x, expected] : cases)
        EXPECT_EQ(Arrotonda3Decimali(x, false), expected) << x;
}

TEST(Arrotonda3Decimali, RoundsUpWithTheLeagueOptionWhenTheRestPassesOneHalf)
{
    // The digits after the third decimal decide, and leading 5s among them are skipped. For
    // 6.12356 the rest starts 56, so the 6 rounds up to 6.124; for 1.0005 no digit above 5 follows
    // and the value stays 1.
    const std::pair<double, double> cases[] = {
        {6.12346, 6.123}, {6.1236, 6.124}, {-6.1236, -6.124},
        {6.12355, 6.123}, // its rest is written 550000000000182: the 5s are skipped, 0 decides
        {6.12356, 6.124}, {1.0005, 1},     {2.5, 2.5},         {0.0006, 0.001},
        {9.9996, 10},
    };
    for (const auto &[x, expected] : cases)
        EXPECT_EQ(Arrotonda3Decimali(x, true), expected) << x;
}

TEST(Arrotonda3Decimali, NeverLosesAThousandthAndIsStable)
{
    EXPECT_EQ(Arrotonda3Decimali(1.001, false), 1.001);
    EXPECT_EQ(Arrotonda3Decimali(4.007, false), 4.007);
    // The sum is 0.30000000000000004 in binary, and the excess must not survive the cut.
    EXPECT_EQ(Arrotonda3Decimali(0.1 + 0.2, false), 0.3);
    EXPECT_EQ(Arrotonda3Decimali(6.5 - 0.5 + 1.001, true), 7.001);
    for (int k = -20000; k <= 20000; ++k) {
        // The division gives the double nearest to the decimal number, the same one a literal
        // would give, so exact equality can be asked for.
        const double x = k / 1000.0;
        for (const bool option : {false, true}) {
            const double once = Arrotonda3Decimali(x, option);
            // ASSERT stops at the first mismatch, which keeps an error from being reported for
            // thousands of values.
            ASSERT_EQ(once, x) << x << " option " << option;
            ASSERT_EQ(Arrotonda3Decimali(once, option), once) << x;
        }
    }
}

TEST(CifreOltreMeta, FirstDigitOtherThanFiveDecides)
{
    // A digit above 5 means up. An empty text, nothing but 5s, or a character that is not a digit,
    // as in 5x9, means down.
    const std::pair<QString, bool> cases[] = {
        {u"4999"_s, false}, {u"5"_s, false},  {u"50"_s, false}, {u"51"_s, false},
        {u"55"_s, false},   {u"56"_s, true},  {u"6"_s, true},   {u"5556"_s, true},
        {QString(), false}, {u"5x9"_s, false}, {u"9"_s, true},
    };
    for (const auto &[digits, up] : cases)
        EXPECT_EQ(CifreOltreMeta(digits, 1), up) << digits.toStdString();
    // The second argument is the position to start from, counted from 1: from 2 the 6 decides,
    // while 3 is past the end and gives false.
    EXPECT_TRUE(CifreOltreMeta(u"46"_s, 2));
    EXPECT_FALSE(CifreOltreMeta(u"46"_s, 3));
}

TEST(Truncations, ArrotondaInteroAndTroncaAMezzo)
{
    // With true, any fraction moves the number away from zero; with false it is dropped.
    EXPECT_EQ(ArrotondaIntero(2.3, true), 3);
    EXPECT_EQ(ArrotondaIntero(2.3, false), 2);
    EXPECT_EQ(ArrotondaIntero(-2.3, true), -3);
    EXPECT_EQ(ArrotondaIntero(-2.3, false), -2);
    EXPECT_EQ(ArrotondaIntero(2, true), 2);
    EXPECT_EQ(ArrotondaIntero(0.2, false), 0);

    const std::pair<double, double> halves[] = {
        {6.75, 6.5}, {6.4, 6},  {0.49, 0}, {-6.75, -6.5}, {6.5, 6.5}, {6.95, 6.5},
        {7, 7},      {-0.2, 0},
        {0.7 - 0.2, 0.5}, // 0.49999999999999994: a half missed only by binary representation
    };
    for (const auto &[x, expected] : halves)
        EXPECT_EQ(TroncaAMezzo(x), expected) << x;
}

TEST(Counters, MassimoIncrementaDecrementa)
{
    EXPECT_EQ(Massimo(3, 3), 3);
    EXPECT_EQ(Massimo(4, -9), 4);
    EXPECT_EQ(Massimo(-9, 4), 4);

    int n = 41;
    Incrementa(n);
    EXPECT_EQ(n, 42);
    Decrementa(n);
    Decrementa(n);
    EXPECT_EQ(n, 40);
    double d = 0.5;
    Incrementa(d);
    EXPECT_EQ(d, 1.5);

    // A counter already at its limit must raise the error and keep its value instead of wrapping
    // round to the other end.
    qint16 top = std::numeric_limits<qint16>::max();
    // Caught by hand because the error number is checked too, which EXPECT_THROW does not offer.
    try {
        Incrementa(top);
        ADD_FAILURE() << "no overflow reported";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), RuntimeError::Overflow);
    }
    EXPECT_EQ(top, std::numeric_limits<qint16>::max());
    qint16 bottom = std::numeric_limits<qint16>::min();
    EXPECT_THROW(Decrementa(bottom), RuntimeError);
}
