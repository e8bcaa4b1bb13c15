// Print blocks: the rows a printed page keeps together, their headings repeated where a block
// too tall for a page goes on, blocks side by side, and the title columns of pages across.
#include "platform/grid/Grid.h"
#include "platform/grid/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qvr::grid;

namespace {

constexpr double kRiga = 10;   // every row of these sheets, in points
constexpr double kPagina = 100; // ten rows a page

struct Blocco
{
    int col, row, cols, rows;
};

// A sheet of `righe` rows of one text in each of columns 1, 2, 4 and 5, and the blocks.
void foglio(Grid &g, int righe, std::initializer_list<Blocco> blocchi)
{
    g.setMaxCols(5);
    g.setMaxRows(righe);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    for (int r = 1; r <= righe; ++r) {
        g.setRowHeight(r, kRiga);
        for (int c : {1, 2, 4, 5})
            g.SetText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    for (const Blocco &b : blocchi)
        g.AddPrintBlock(b.col, b.row, b.cols, b.rows);
}

// A sheet of `righe` rows with texts only where the blocks stand, the rows between them
// space, and the blocks.
void foglioDiBlocchi(Grid &g, int righe, const std::vector<Blocco> &blocchi)
{
    g.setMaxCols(5);
    g.setMaxRows(righe);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    for (int r = 1; r <= righe; ++r)
        g.setRowHeight(r, kRiga);
    for (const Blocco &b : blocchi)
        for (int r = b.row; r < b.row + b.rows; ++r)
            for (int c = b.col; c < b.col + b.cols; ++c)
                g.SetText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    for (const Blocco &b : blocchi)
        g.AddPrintBlock(b.col, b.row, b.cols, b.rows);
}

bool sullaPagina(const PrintedPage &p, int riga)
{
    return std::find(p.rows.begin(), p.rows.end(), riga) != p.rows.end();
}

// What a reader would object to on the pages: a block that fits a page split across two, a
// page going on with a block without its heading on top, a page holding only a line or two
// of a block begun on the page before.
QStringList difetti(const Grid &g, const PageLayout &layout, bool divisiAmmessi)
{
    QStringList esito;
    for (const PrintBlock &b : g.printBlocks()) {
        const int ultima = b.area.row + b.area.rows - 1;
        int pagine = 0;
        for (size_t i = 0; i < layout.pages.size(); ++i) {
            const PrintedPage &p = layout.pages[i];
            int mie = 0;
            for (int r : p.rows)
                mie += r >= b.area.row && r <= ultima ? 1 : 0;
            if (mie == 0)
                continue;
            ++pagine;
            if (sullaPagina(p, b.area.row))
                continue;
            const RepeatedHeading attesa{b.area.row, b.area.col, b.area.col + b.area.cols - 1};
            if (std::find(p.headings.begin(), p.headings.end(), attesa) == p.headings.end())
                esito << QStringLiteral("p.%1: block of row %2 without its heading").arg(i + 1).arg(b.area.row);
            if (mie < 3)
                esito << QStringLiteral("p.%1: %2 rows of the block of row %3").arg(i + 1).arg(mie).arg(b.area.row);
        }
        if (pagine > 1 && b.area.rows * kRiga <= kPagina && !divisiAmmessi)
            esito << QStringLiteral("block of row %1 split over %2 pages").arg(b.area.row).arg(pagine);
    }
    return esito;
}

} // namespace

TEST(PrintBlocks, PagesBreakAroundBlocksAndRepeatTheHeadingsOfTallOnes)
{
    struct Caso
    {
        const char *nome;
        int righe;
        std::initializer_list<Blocco> blocchi;
        size_t pagine;
        std::vector<int> primeRighe; // the first row of each page
    };
    const Caso casi[] = {
        {"a block that does not fit the rest of the page starts the next one", 25, {{1, 6, 5, 7}}, 3, {1, 6, 16}},
        {"blocks that fit go whole, one page after another", 24, {{1, 1, 5, 6}, {1, 7, 5, 6}, {1, 13, 5, 6}, {1, 19, 5, 6}},
         4, {1, 7, 13, 19}},
        {"a block taller than a page breaks and its heading starts the next", 25, {{1, 3, 5, 23}}, 3, {1, 11, 20}},
        // 21 rows: ten, then the heading with nine would leave two; the second page gives way.
        {"a tall block leaves no stray line on its last page", 21, {{1, 1, 5, 21}}, 3, {1, 11, 19}},
        {"no blocks: the pages are full", 25, {}, 3, {1, 11, 21}},
    };
    for (const Caso &caso : casi) {
        Grid g;
        foglio(g, caso.righe, caso.blocchi);
        const PageLayout layout = layoutPages(g, 500, kPagina);
        ASSERT_EQ(layout.pages.size(), caso.pagine) << caso.nome;
        for (size_t i = 0; i < caso.pagine; ++i)
            EXPECT_EQ(layout.pages[i].rows.front(), caso.primeRighe[i]) << caso.nome << ", page " << i + 1;
        EXPECT_EQ(difetti(g, layout, false).join(u'\n').toStdString(), "") << caso.nome;
    }

    // A page break still starts a page, inside a block too.
    Grid g;
    foglio(g, 12, {{1, 1, 5, 12}});
    g.setRow(5);
    g.setRowPageBreak(true);
    const PageLayout layout = layoutPages(g, 500, kPagina);
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.pages[1].rows.front(), 5);
    EXPECT_EQ(layout.pages[1].headings, (std::vector<RepeatedHeading>{{1, 1, 5}}));
}

TEST(PrintBlocks, NestedBlocksRepeatEveryHeadingTheyGoOnWith)
{
    // A matchday of 30 rows in three sections, the last taller than a page: the pages break
    // between the sections and repeat the matchday's heading; the break inside the last
    // section repeats the matchday's heading and the section's, in that order, a line each.
    Grid g;
    foglio(g, 30, {{1, 1, 5, 30}, {1, 2, 5, 8}, {1, 10, 5, 8}, {1, 18, 5, 13}});
    const PageLayout layout = layoutPages(g, 500, kPagina);
    EXPECT_EQ(difetti(g, layout, false).join(u'\n').toStdString(), "");
    ASSERT_EQ(layout.pages.size(), 4u);
    const int prime[] = {1, 10, 18, 27};
    const std::vector<RepeatedHeading> intestazioni[] = {{}, {{1, 1, 5}}, {{1, 1, 5}}, {{1, 1, 5}, {18, 1, 5}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(layout.pages[i].rows.front(), prime[i]) << i + 1;
        EXPECT_EQ(layout.pages[i].headings, intestazioni[i]) << i + 1;
        EXPECT_EQ(headingLines(layout.pages[i].headings).size(), intestazioni[i].size()) << i + 1;
    }
}

TEST(PrintBlocks, BlocksSideBySideStillFillTheirPages)
{
    // The vertical calendar: two columns of blocks that never end on the same row. Pages
    // are not left nearly empty to wait for a row where both end; each page starts both
    // columns under a heading, their repeated headings sharing lines.
    Grid g;
    foglio(g, 40, {{1, 1, 2, 8}, {1, 9, 2, 8}, {1, 17, 2, 8}, {1, 25, 2, 8}, {1, 33, 2, 8},
                   {4, 1, 2, 5}, {4, 6, 2, 7}, {4, 13, 2, 9}, {4, 22, 2, 6}, {4, 28, 2, 7}, {4, 35, 2, 6}});
    const PageLayout layout = layoutPages(g, 500, kPagina);
    EXPECT_EQ(difetti(g, layout, true).join(u'\n').toStdString(), "");
    EXPECT_LE(layout.pages.size(), 6u) << "40 rows in pages of ten, less the repeated headings";

    for (const PrintedPage &p : layout.pages) {
        const std::vector<std::vector<RepeatedHeading>> linee = headingLines(p.headings);
        EXPECT_LE(linee.size(), 1u);
        for (const auto &linea : linee)
            EXPECT_TRUE(std::is_sorted(linea.begin(), linea.end(),
                                       [](const RepeatedHeading &a, const RepeatedHeading &b) { return a.col < b.col; }));
    }
}

TEST(PrintBlocks, ColumnsOfBlocksApartGoDownPagesOfTheirOwn)
{
    // Two columns of blocks, in columns 1-2 and 4-5, with a row of space between blocks: each
    // column ends its pages where its own blocks allow, while the other runs on. A block in
    // a block is kept whole; the block around it is divided between the blocks it holds.
    struct Caso
    {
        const char *nome;
        std::initializer_list<Blocco> blocchi; // headed by their first row
        std::vector<std::vector<int>> primeRighe[2];           // per page, each column's first row
        std::vector<std::vector<RepeatedHeading>> ripetute[2]; // and the headings above it
    };
    const Caso casi[] = {
        {"a block that does not fit in what is left of its column starts that column's next page",
         {{1, 1, 2, 6}, {1, 8, 2, 6}, {1, 15, 2, 6}, {4, 1, 2, 3}, {4, 5, 2, 3}, {4, 9, 2, 3}, {4, 13, 2, 3},
          {4, 17, 2, 3}},
         {{{1}, {8}, {15}}, {{1}, {9}, {17}}},
         {{{}, {}, {}}, {{}, {}, {}}}},
        {"a block holding blocks goes on on the next page with its heading, the blocks it holds whole",
         {{1, 1, 2, 16}, {1, 2, 2, 5}, {1, 7, 2, 5}, {1, 12, 2, 5}, {4, 1, 2, 5}},
         {{{1}, {7}, {12}}, {{1}, {}, {}}},
         {{{}, {{1, 1, 2}}, {{1, 1, 2}}}, {{}, {}, {}}}},
        {"a block taller than a page goes on as late as it can, under every heading it goes on with",
         {{1, 1, 2, 14}, {1, 2, 2, 13}, {4, 1, 2, 4}, {4, 6, 2, 4}, {4, 11, 2, 4}},
         {{{1}, {11}}, {{1}, {11}}},
         {{{}, {{1, 1, 2}, {2, 1, 2}}}, {{}, {}}}},
    };
    for (const Caso &caso : casi) {
        Grid g;
        foglioDiBlocchi(g, 25, caso.blocchi);
        g.setPrintBlockColumnsApart(true);
        const PageLayout layout = layoutPages(g, 500, kPagina);
        ASSERT_EQ(layout.pages.size(), caso.primeRighe[0].size()) << caso.nome;
        for (size_t i = 0; i < layout.pages.size(); ++i) {
            const std::vector<PageLane> &corsie = layout.pages[i].lanes;
            ASSERT_EQ(corsie.size(), 2u) << caso.nome;
            EXPECT_EQ(corsie[0].col, 1) << caso.nome;
            EXPECT_EQ(corsie[1].col2, 5) << caso.nome;
            for (size_t k = 0; k < 2; ++k) {
                const std::vector<int> prima = corsie[k].rows.empty() ? std::vector<int>{}
                                                                      : std::vector<int>{corsie[k].rows.front()};
                EXPECT_EQ(prima, caso.primeRighe[k][i]) << caso.nome << ", page " << i + 1 << ", column " << k + 1;
                EXPECT_EQ(corsie[k].headings, caso.ripetute[k][i])
                    << caso.nome << ", page " << i + 1 << ", column " << k + 1;
            }
        }
    }

    // Without the setting the columns of blocks share their page ends.
    Grid g;
    foglio(g, 20, {{1, 1, 2, 8}, {4, 1, 2, 3}});
    EXPECT_TRUE(layoutPages(g, 500, kPagina).pages[0].lanes.empty());
}

TEST(PrintBlocks, FilledPagesDividePairsBetweenTheBlocksTheyHold)
{
    // The horizontal calendar: pairs of blocks side by side in columns 1-2 and 4-5, sharing
    // their page ends, an empty row between pairs. Filled, a page goes on with a pair between
    // the blocks it holds, both headings repeated; a block holding none is kept whole, also
    // where blocks of the column beside it begin and end within its rows.
    // Per case: the pairs' blocks, each headed by its first row, and per page its first row
    // and the headings repeated above it.
    const auto coppia = [](std::initializer_list<Blocco> destra) {
        std::vector<Blocco> b{{1, 1, 2, 4}, {1, 2, 2, 3}, {4, 1, 2, 4}, {4, 2, 2, 3}, {1, 6, 2, 7}, {1, 7, 2, 3},
                              {1, 10, 2, 3}, {4, 6, 2, 7}};
        b.insert(b.end(), destra.begin(), destra.end());
        return b;
    };
    const std::vector<Blocco> allineate = coppia({{4, 7, 2, 3}, {4, 10, 2, 3}});
    const std::vector<Blocco> sfalsate = coppia({{4, 7, 2, 6}});
    const struct
    {
        const char *nome;
        bool riempie;
        const std::vector<Blocco> &blocchi;
        std::vector<int> primeRighe;
        std::vector<std::vector<RepeatedHeading>> ripetute;
    } casi[] = {
        {"a pair goes on between its blocks under both headings", true, allineate, {1, 10}, {{}, {{6, 1, 2}, {6, 4, 5}}}},
        {"not filled, the pair starts the next page", false, allineate, {1, 6}, {{}, {}}},
        {"a list beside another's two is not divided between them", true, sfalsate, {1, 6}, {{}, {}}},
    };
    for (const auto &caso : casi) {
        Grid g;
        foglioDiBlocchi(g, 12, caso.blocchi);
        g.setPrintBlocksFillPages(caso.riempie);
        const PageLayout layout = layoutPages(g, 500, kPagina);
        ASSERT_EQ(layout.pages.size(), caso.primeRighe.size()) << caso.nome;
        for (size_t i = 0; i < layout.pages.size(); ++i) {
            EXPECT_TRUE(layout.pages[i].lanes.empty()) << caso.nome;
            EXPECT_EQ(layout.pages[i].rows.front(), caso.primeRighe[i]) << caso.nome << ", page " << i + 1;
            EXPECT_EQ(layout.pages[i].headings, caso.ripetute[i]) << caso.nome << ", page " << i + 1;
        }
    }
}

TEST(PrintBlocks, BlocksFollowTheirRowsAndColumns)
{
    Grid g;
    foglio(g, 20, {{1, 3, 2, 4}, {4, 3, 2, 6}});
    auto aree = [&] {
        std::vector<CellSpan> esito;
        for (const PrintBlock &b : g.printBlocks())
            esito.push_back(b.area);
        return esito;
    };
    // A report's title row and spacer column put in front, and taken away again.
    g.setMaxRows(21);
    g.setMaxCols(6);
    g.setRow(1);
    g.setAction(ActionInsertRow);
    g.setCol(1);
    g.setAction(ActionInsertCol);
    EXPECT_EQ(aree(), (std::vector<CellSpan>{{2, 4, 2, 4}, {5, 4, 2, 6}}));
    g.setAction(ActionDeleteCol);
    g.setRow(1);
    g.setAction(ActionDeleteRow);
    EXPECT_EQ(aree(), (std::vector<CellSpan>{{1, 3, 2, 4}, {4, 3, 2, 6}}));
    // A row inserted inside a block grows it; one deleted shrinks it.
    g.setRow(4);
    g.setAction(ActionInsertRow);
    g.setRow(8);
    g.setAction(ActionDeleteRow);
    EXPECT_EQ(aree(), (std::vector<CellSpan>{{1, 3, 2, 5}, {4, 3, 2, 6}}));
    // A block written again in its place replaces the one there.
    g.AddPrintBlock(4, 3, 2, 3);
    EXPECT_EQ(aree(), (std::vector<CellSpan>{{1, 3, 2, 5}, {4, 3, 2, 3}}));
    // An emptied grid has none.
    g.setMaxRows(0);
    EXPECT_TRUE(g.printBlocks().empty());
}

TEST(PrintBlocks, PagesAcrossRepeatTheTitleColumns)
{
    Grid g;
    g.setMaxCols(12);
    g.setMaxRows(3);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    for (int c = 1; c <= 12; ++c) {
        g.setColWidth(c, 10);
        for (int r = 1; r <= 3; ++r)
            g.SetText(c, r, QStringLiteral("c%1").arg(c));
    }
    const double quattro = 4 * 10 * kPointsPerChar;
    PageLayout layout = layoutPages(g, quattro, 500);
    ASSERT_EQ(layout.pagesAcross, 3);
    EXPECT_EQ(layout.pages[1].cols, (std::vector<int>{5, 6, 7, 8}));

    g.setPrintTitleCols(1);
    layout = layoutPages(g, quattro, 500);
    ASSERT_EQ(layout.pagesAcross, 4);
    EXPECT_EQ(layout.pages[0].cols, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(layout.pages[1].cols, (std::vector<int>{1, 5, 6, 7}));
    EXPECT_EQ(layout.pages[3].cols, (std::vector<int>{1, 11, 12}));
}
