#include "platform/grid/HeaderFooter.h"
#include "platform/grid/PageLayout.h"
#include "tests/platform/grid/SampleSheet.h"

#include <gtest/gtest.h>

using namespace qvr::grid;

TEST(HeaderFooter, CodesBecomeStyledRunsInThreePlaces)
{
    const HeaderLine footer = parseHeaderFooter(QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc"),
                                                3, 5, QStringLiteral("Arial"), 10);
    EXPECT_TRUE(footer.left.empty());
    ASSERT_EQ(footer.center.size(), 1u);
    EXPECT_EQ(footer.center[0], (HeaderRun{QStringLiteral("Pagina 3 di 5"), QStringLiteral("Verdana"), 7, false, false}));

    const HeaderLine header = parseHeaderFooter(
        QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane/fi0 - Classifica /fb1Lega A/B/fb0/rdestra"),
        1, 1, QStringLiteral("Arial"), 10);
    ASSERT_EQ(header.left.size(), 4u);
    EXPECT_EQ(header.left[0].text, QStringLiteral(" "));
    EXPECT_EQ(header.left[1], (HeaderRun{QStringLiteral("Quorvane"), QStringLiteral("Verdana"), 7, false, true}));
    EXPECT_EQ(header.left[2].text, QStringLiteral(" - Classifica "));
    EXPECT_EQ(header.left[3], (HeaderRun{QStringLiteral("Lega A/B"), QStringLiteral("Verdana"), 7, true, false}));
    ASSERT_EQ(header.right.size(), 1u);
    EXPECT_EQ(header.right[0].text, QStringLiteral("destra"));
    EXPECT_FALSE(header.right[0].bold);

    // A code without its closing quote is text.
    const HeaderLine broken = parseHeaderFooter(QStringLiteral("/fz\"7 resto"), 1, 1, QStringLiteral("Arial"), 10);
    EXPECT_EQ(broken.left[0].text, QStringLiteral("/fz\"7 resto"));

    // A doubled slash is one slash of the text: names that hold "/c" or "/p" stay names.
    const HeaderLine escaped =
        parseHeaderFooter(QStringLiteral("/fb1Lega A//c//p//pc//fb0"), 4, 9, QStringLiteral("Arial"), 10);
    ASSERT_EQ(escaped.left.size(), 1u);
    EXPECT_TRUE(escaped.center.empty());
    EXPECT_EQ(escaped.left[0].text, QStringLiteral("Lega A/c/p/pc/fb0"));
}

TEST(PageLayout, PageBreaksHeightAndWidthMakeThePages)
{
    Grid g;
    sample::fillSampleSheet(g);
    // Tall enough for everything: only the page break splits.
    PageLayout layout = layoutPages(g, 500, 700);
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_EQ(layout.pages[0].rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(layout.pages[1].rows, (std::vector<int>{9, 10}));
    EXPECT_EQ(layout.pages[0].cols, (std::vector<int>{1, 2, 3, 4})); // hidden column 5 left out
    EXPECT_FALSE(layout.colHeaders);

    // A page too low for the title and three rows: rows flow on.
    layout = layoutPages(g, 500, 50);
    EXPECT_GE(layout.pages.size(), 4u);
    for (const PrintedPage &p : layout.pages)
        EXPECT_FALSE(p.rows.empty());

    // Too narrow: columns go in bands, unless smart print shrinks them to fit.
    layout = layoutPages(g, 140, 700);
    EXPECT_EQ(layout.pages.size(), 4u);
    EXPECT_EQ(layout.pages[0].cols, (std::vector<int>{1, 2}));
    EXPECT_EQ(layout.pages[2].cols, (std::vector<int>{3, 4}));
    // Smart print shrinks the whole grid to the page while its texts stay legible; past
    // that it shrinks no further and the columns flow onto pages across.
    g.setPrintSmartPrint(true);
    const double fullWidth = (6 + 20 + 18 + 6) * kPointsPerChar;
    layout = layoutPages(g, 200, 700);
    EXPECT_EQ(layout.pages[0].cols.size(), 4u);
    EXPECT_EQ(layout.pagesAcross, 1);
    EXPECT_NEAR(layout.scale, 200.0 / fullWidth, 1e-9);
    ASSERT_LT(140.0 / fullWidth, kMinSmartScale);
    layout = layoutPages(g, 140, 700);
    EXPECT_DOUBLE_EQ(layout.scale, kMinSmartScale);
    EXPECT_GT(layout.pagesAcross, 1);
    EXPECT_LT(layout.pages[0].cols.size(), 4u);
}

TEST(PageLayout, OnlyTheUsedPartPrints)
{
    Grid g;
    g.setMaxCols(20);
    g.setMaxRows(50);
    EXPECT_EQ(layoutPages(g, 500, 700).pages.size(), 1u);
    EXPECT_TRUE(layoutPages(g, 500, 700).pages[0].rows.empty());
    g.SetText(2, 3, QStringLiteral("x"));
    g.AddCellSpan(2, 3, 3, 1);
    EXPECT_EQ(lastUsedRow(g), 3);
    EXPECT_EQ(lastUsedCol(g), 4);
}
