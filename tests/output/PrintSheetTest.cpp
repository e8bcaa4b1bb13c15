/*
 * Checks the helpers that the print routines share for filling and styling a sheet, working on
 * grids in memory without printing. Results are read back in two ways: directly through cell(col,
 * row), or by moving the current cell with setCol and setRow and then asking the sheet for its
 * properties. Columns come before rows in the calls that take both.
 */
#include "output/PrintSheet.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;

TEST(PrintSheetFillers, TouchOnlyCellsThatAreEmptyOnceTrimmed)
{
    struct Case
    {
        const char *text;
        const char *afterRiempi;
        const char *afterFormatta;
    };
    // RiempiCelleVuote turns a blank cell into one space, while FormattaCelleVuote turns it into
    // empty text. Trimming only decides whether a cell is blank: " Rossi " keeps its outer spaces.
    const Case cases[] = {
        {"", " ", ""},
        {"   ", " ", ""},
        {" Rossi ", " Rossi ", " Rossi "},
        {"1 - 0", "1 - 0", "1 - 0"},
    };
    for (const Case &c : cases) {
        for (bool riempi : {true, false}) {
            Grid sheet;
            sheet.setMaxCols(2);
            sheet.setMaxRows(2);
            sheet.SetText(2, 2, QString::fromLatin1(c.text));
            // Selects the cell that setBackColor then paints, so the later check can tell whether
            // a filler disturbed its format.
            sheet.setCol(2);
            sheet.setRow(2);
            sheet.setBackColor(colour::Silver);
            if (riempi)
                RiempiCelleVuote(sheet);
            else
                FormattaCelleVuote(sheet);
            EXPECT_EQ(sheet.GetText(2, 2), QString::fromLatin1(riempi ? c.afterRiempi : c.afterFormatta))
                << c.text << (riempi ? " RiempiCelleVuote" : " FormattaCelleVuote");
            EXPECT_EQ(sheet.cell(2, 2).fmt().back, colour::Silver); // the look stays
            // This cell was never written, so it shows that the fillers also reach cells without
            // any content of their own.
            EXPECT_EQ(sheet.GetText(1, 1), QString::fromLatin1(riempi ? " " : ""));
            EXPECT_EQ(sheet.GetText(0, 0), QString()); // headers are not cells of the sheet
        }
    }
}

TEST(PrintSheetFillers, AnEmptySheetStaysEmpty)
{
    // One dimension is zero in each pair, so there is no cell to visit, and the fillers must not
    // create a row or column by writing anyway.
    for (auto [cols, rows] : {std::pair{0, 5}, std::pair{5, 0}}) {
        Grid sheet;
        sheet.setMaxCols(cols);
        sheet.setMaxRows(rows);
        RiempiCelleVuote(sheet);
        FormattaCelleVuote(sheet);
        EXPECT_EQ(sheet.MaxCols(), cols);
        EXPECT_EQ(sheet.MaxRows(), rows);
    }
}

TEST(PrintSheetStyle, TitleBlockLinesAndPictureCellsFollowTheHouseStyle)
{
    Grid sheet;
    sheet.setMaxCols(8);
    sheet.setMaxRows(0);
    raiseRowCount(sheet, 4);
    raiseRowCount(sheet, 2); // never lowers
    EXPECT_EQ(sheet.MaxRows(), 4);

    writeTitleBlock(sheet, QStringLiteral("Top & Flop"), QStringLiteral("Relativo a tutta la lega"));
    sheet.setCol(3);
    sheet.setRow(1);
    EXPECT_EQ(sheet.GetText(3, 1), QStringLiteral("Top & Flop"));
    EXPECT_EQ(sheet.cellType(), CellType::Edit);
    EXPECT_EQ(sheet.FontName(), QStringLiteral("Verdana"));
    EXPECT_EQ(sheet.FontSize(), 26);
    EXPECT_TRUE(sheet.FontBold());
    EXPECT_TRUE(sheet.FontItalic());
    EXPECT_EQ(sheet.TypeHAlign(), AlignLeft);
    EXPECT_EQ(sheet.TypeVAlign(), AlignVCenter);
    // Only the row moves; the current column is still 3, where the subtitle stands under the
    // title.
    sheet.setRow(2);
    EXPECT_EQ(sheet.FontSize(), 10);
    EXPECT_FALSE(sheet.FontBold());
    EXPECT_TRUE(sheet.FontItalic());

    drawLines(sheet, 2, 3, 6, 3, colour::Grey, SideBottom);
    EXPECT_FALSE(sheet.BlockMode());
    // Index 3 is the bottom side. The range includes both ends, so columns 2 to 6 carry the line
    // and column 7 does not.
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(sheet.cell(c, 3).fmt().borders[3], (Border{1, colour::Grey})) << c;
    EXPECT_EQ(sheet.cell(7, 3).fmt().borders[3].style, 0);

    writePictureCell(sheet, 2, 4, QByteArray("png"));
    sheet.setCol(2);
    sheet.setRow(4);
    EXPECT_EQ(sheet.cellType(), CellType::Picture);
    EXPECT_TRUE(sheet.TypePictCenter() && sheet.TypePictMaintainScale() && sheet.TypePictStretch());
    // The height was not set here: writePictureCell gives it to the row along with the picture.
    EXPECT_EQ(sheet.RowHeight(4), 13);

    styleRange(sheet, 2, 4, 6, 4, TextStyle().withSize(8).withBold(true).withFore(roleColour(4)));
    // Column 6 is the far end of the styled range, and its colour is the one roleColour gives for
    // role 4.
    EXPECT_EQ(sheet.cell(6, 4).fmt().fore, colour::Navy);
    EXPECT_TRUE(sheet.cell(6, 4).fmt().bold);
    EXPECT_EQ(roleColour(1), colour::Olive);
    // A number outside the roles 1 to 4 falls back to black.
    EXPECT_EQ(roleColour(7), colour::Black);
}
