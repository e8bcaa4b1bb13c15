/*
 * Checks the user's number and date symbols together with the key filters that depend on them. A
 * filter takes a key code and returns it when the key may pass, or 0 when it is swallowed. The
 * tables send a key through the eight filters, and later tests change the decimal symbol to see
 * which filters follow it.
 */
#include "common/KeyFilters.h"
#include "common/LocaleSeparators.h"
#include "platform/locale/UserLocale.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

class LocaleTest : public ::testing::Test
{
protected:
    // The symbols outlive a test, so they are put back here; otherwise a changed decimal sign
    // would alter the results of whichever test runs next.
    void TearDown() override { locale::resetToProgramSymbols(); }
};

using Filter = int (*)(int);
// kFilterNames and the digits in Row::passes follow this order, and expectRows counts to eight, so
// a new filter means changing all of them together.
const Filter kFilters[] = {FiltraTastoCifre,    FiltraTastoIntero, FiltraTastoNumerico,
                           FiltraTastoVoto,     FiltraTastoNomeFile, FiltraTastoTesto,
                           FiltraTastoNome,     FiltraTastoVirgolette};
const char *const kFilterNames[] = {"Cifre", "Intero", "Numerico", "Voto",
                                    "NomeFile", "Testo", "Nome", "Virgolette"};

// A key and, for each filter in the order above, '1' when it passes and '0' when swallowed.
struct Row
{
    int key;
    const char *passes;
};

void expectRows(std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        for (int f = 0; f < 8; ++f) {
            // For '%' the string is 11111101: the seventh digit is 0, so FiltraTastoNome must
            // return 0 and the others 37.
            const int expected = row.passes[f] == '1' ? row.key : 0;
            EXPECT_EQ(kFilters[f](row.key), expected)
                << "FiltraTasto" << kFilterNames[f] << " key " << row.key;
        }
    }
}

} // namespace

TEST_F(LocaleTest, StartsWithTheProgramSymbolsAndTrimsWhatIsSet)
{
    EXPECT_EQ(GetSeparatoreDecimale(), u","_s);
    EXPECT_EQ(GetSeparatoreMigliaia(), u"."_s);
    EXPECT_EQ(GetOrdineData(), 1);

    // The blanks around the symbol must not reach the reader.
    SetSeparatoreDecimale(u" . "_s);
    SetSeparatoreMigliaia(u" "_s);
    EXPECT_EQ(GetSeparatoreDecimale(), u"."_s);
    EXPECT_EQ(GetSeparatoreMigliaia(), QString()) << "a blank grouping symbol reads back empty";
    SetSeparatoreDecimale(u","_s);
    EXPECT_EQ(GetSeparatoreDecimale(), u","_s);

    locale::setDateOrder(locale::DateOrder::YearMonthDay);
    EXPECT_EQ(GetOrdineData(), 2);
    // A fixed answer that does not depend on the system the test runs on.
    EXPECT_EQ(GetVersioneWindows(), 5);
}

TEST_F(LocaleTest, FiltersWithTheProgramDecimalSymbol)
{
    //            Cifre Intero Numerico Voto NomeFile Testo Nome Virgolette
    expectRows({
        {'0', "11111111"}, {'9', "11111111"}, {'-', "01111111"}, {'+', "01111111"},
        {',', "00111111"}, {'.', "00011111"}, {'?', "00010111"},
        {'%', "11111101"}, {'&', "11111001"}, {'\'', "11110111"}, {'(', "11111111"},
        {')', "00001111"},
        {13, "00001111"},  {9, "00001111"},   {27, "00001111"},  {22, "00001111"},
        {24, "00001111"},  {26, "00001111"},  {3, "11111111"},   {8, "11111111"},
        {'a', "00001111"}, {' ', "00001111"}, {0xE8, "00001111"},
        {'"', "00000000"}, {'|', "00000111"}, {':', "00000111"}, {'/', "00000111"},
        {'\\', "00000111"}, {'>', "00000111"}, {'<', "00000111"}, {'*', "00000111"},
    });
}

TEST_F(LocaleTest, NumericFiltersFollowTheDecimalSymbol)
{
    SetSeparatoreDecimale(u"."_s);
    // Compared with the table above, the two signs swap places for the numeric filter, while the
    // vote filter lets both through.
    expectRows({{'.', "00111111"}, {',', "00011111"}});

    // No symbol: the numeric filter has no decimal sign to let through.
    SetSeparatoreDecimale(QString());
    expectRows({{'.', "00011111"}, {',', "00011111"}, {'0', "11111111"}});

    // Only the first character of a longer symbol counts: '#' passes the numeric filter and 'x'
    // does not.
    SetSeparatoreDecimale(u"#x"_s);
    EXPECT_EQ(FiltraTastoNumerico('#'), '#');
    EXPECT_EQ(FiltraTastoNumerico('x'), 0);
    EXPECT_EQ(FiltraTastoVoto('#'), '#');
}
