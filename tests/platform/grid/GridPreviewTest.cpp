#include "platform/grid/gui/GridPreview.h"
#include "tests/platform/grid/SampleSheet.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace qvr::grid;

TEST(GridPreview, ShowsThePagesOfTheBoundGridAtEachViewMode)
{
    Grid g;
    sample::fillSampleSheet(g);
    GridPreview preview;
    preview.resize(600, 500);
    EXPECT_EQ(preview.pageCount(), 0);
    preview.setGrid(&g);
    EXPECT_EQ(preview.pageCount(), 2);

    const double actual = preview.logicalDpiX() / 72.0;
    preview.setViewMode(GridPreview::ActualSize);
    EXPECT_DOUBLE_EQ(preview.scale(), actual);
    preview.setZoom(200);
    preview.setViewMode(GridPreview::Percentage);
    EXPECT_DOUBLE_EQ(preview.scale(), 2 * actual);

    // Whole page fits one page in the view; several pages fit a 2 × 2 block, so smaller.
    preview.setViewMode(GridPreview::WholePage);
    const double whole = preview.scale();
    preview.setPagesAcross(2);
    preview.setPagesDown(2);
    preview.setViewMode(GridPreview::MultiplePages);
    EXPECT_LT(preview.scale(), whole);
    preview.setViewMode(GridPreview::PageWidth);
    EXPECT_GT(preview.scale(), whole); // a portrait page is taller than wide

    // The page image holds the sheet's ink.
    const QImage page = preview.pageImage(0).toImage();
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            ink += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 20);
    EXPECT_TRUE(preview.pageImage(2).isNull());
}
