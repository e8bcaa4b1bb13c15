// The marks of the team statistics comparison.
#include "platform/locale/UserLocale.h"
#include "views/team/ConfrontoSquadre.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {
// Checks the two functions that give each compared column a highest, lowest or empty mark. One
// reads numbers out of cell texts and marks every column that shares an extreme. The other ranks
// matches on two keys and gives each mark to a single column, even on a tie. The short names keep
// the expected rows readable.
constexpr SegnoEstremo M = SegnoEstremo::Massimo;
constexpr SegnoEstremo m = SegnoEstremo::Minimo;
constexpr SegnoEstremo N = SegnoEstremo::Nessuno;
} // namespace

TEST(SquadraConfronto, TextRowsMarkTheirExtremes)
{
    // The symbols are reset before the decimal symbol is read, so the cells built with it match
    // what the parser expects.
    locale::resetToProgramSymbols();
    const QString d = locale::decimalSymbol();
    struct Caso
    {
        QStringList celle;
        ValoreCella modo;
        QList<SegnoEstremo> segni;
    };
    // Where highest and lowest coincide, as in 2 and 2 or a lone 7, the highest mark wins. The
    // decimal row shows that Intero keeps fractions: cut to whole numbers, both cells would be 6
    // and share one mark.
    const Caso casi[] = {
        {{"3", "5", "4"}, ValoreCella::Intero, {m, M, N}},
        {{"5", "5", "1", "1"}, ValoreCella::Intero, {M, M, m, m}},
        {{"7"}, ValoreCella::Intero, {M}},
        {{"2", "2"}, ValoreCella::Intero, {M, M}},
        // Empty and non-numeric cells count as 0.
        {{"", "abc", "-1"}, ValoreCella::Intero, {M, M, m}},
        {{"6" + d + "5", "6" + d + "25"}, ValoreCella::Intero, {M, m}},
        {{"3: Alfa", "1: Beta", "0"}, ValoreCella::PrimaDeiDuePunti, {M, N, m}},
        {{"12 (40%)", "15 (50%)"}, ValoreCella::PrimaDellaParentesi, {m, M}},
        // The highest of the opponent and count rows starts at 0: negatives never reach it.
        {{"-3", "-2"}, ValoreCella::PrimaDellaParentesi, {m, N}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(SegniRiga(c.celle, c.modo), c.segni) << c.celle.join(u'|').toStdString();
}

TEST(SquadraConfronto, BestWinAndWorstDefeatRanking)
{
    struct Caso
    {
        const char *nome;
        QList<std::optional<int>> prima;
        QList<int> seconda;
        QList<SegnoEstremo> segni;
    };
    // In the first tie 4 and 4 are level, so the second key decides: 1 beats 2 and the middle
    // column gets the mark. An absent first key differs from 0: that column can't even be the
    // lowest.
    const Caso casi[] = {
        {"plain", {4, 2, 3}, {0, 0, 1}, {M, m, N}},
        {"tie on goals scored: fewest conceded wins", {4, 4, 1}, {2, 1, 0}, {N, M, m}},
        {"equal on both keys: the last wins", {4, 4, 1}, {1, 1, 0}, {N, M, m}},
        {"bottom tie: the most conceded, the last of equals", {5, 1, 1}, {0, 2, 2}, {M, N, m}},
        {"a team without a win takes no part", {std::nullopt, 2, 3}, {0, 0, 0}, {N, m, M}},
        {"no column has a win", {std::nullopt, std::nullopt}, {0, 0}, {N, N}},
        {"one column alone", {3}, {1}, {M}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(SegniPartitaEstrema(c.prima, c.seconda), c.segni) << c.nome;
}

} // namespace qvr::test
