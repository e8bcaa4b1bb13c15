/*
 * Checks the grid's cell model: addressing, cell kinds, user edits, block actions, spans and row
 * heights. Most setters act on what setCol, setRow, setCol2, setRow2 and setBlockMode currently
 * select, and that selection persists from call to call, so the order of these calls decides which
 * cells change. SetText, GetText, cell and the user edit methods take coordinates instead and
 * ignore the selection. Actions run through setAction and work on the same selection, and the
 * tests then read single cells back to see what moved, changed or stayed.
 */
#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

using namespace qvr::grid;

namespace {

// A 5 × 4 grid whose cells read "c,r".
void fill(Grid &g, int cols = 5, int rows = 4)
{
    // The counts must be set before the texts, because a write beyond them is silently dropped.
    g.setMaxCols(cols);
    g.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.SetText(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
}

// Which cells of the grid are bold, as "c,r" texts.
QStringList boldCells(const Grid &g)
{
    // Walks row by row and includes header row and column 0, so expected lists must be in that
    // order and a stray change to a header would show up.
    QStringList out;
    for (int r = 0; r <= g.MaxRows(); ++r)
        for (int c = 0; c <= g.MaxCols(); ++c)
            if (g.cell(c, r).fmt().bold)
                out << QStringLiteral("%1,%2").arg(c).arg(r);
    return out;
}

} // namespace

TEST(GridAddressing, SettingsReachTheCellTheBlockOrEveryColumnOrRow)
{
    struct Case
    {
        const char *name;
        // -1 selects all columns or rows but leaves the headers out, whereas 0 names the header
        // itself. The second corner counts only in block mode: the single cell case sets it to 5,5
        // and still changes one cell.
        int col, row, col2, row2;
        bool block;
        QStringList expected;
    };
    const Case cases[] = {
        {"single cell", 2, 3, 5, 5, false, {"2,3"}},
        {"block", 2, 2, 3, 3, true, {"2,2", "3,2", "2,3", "3,3"}},
        {"block given backwards", 3, 3, 2, 2, true, {"2,2", "3,2", "2,3", "3,3"}},
        {"every column of a row", -1, 4, 0, 0, false, {"1,4", "2,4", "3,4", "4,4", "5,4"}},
        {"every row of a column", 5, -1, 0, 0, false, {"5,1", "5,2", "5,3", "5,4"}},
        {"block clipped to the grid", 4, 3, 9, 9, true, {"4,3", "5,3", "4,4", "5,4"}},
        {"header row", 2, 0, 0, 0, false, {"2,0"}},
        {"beyond the grid", 6, 1, 0, 0, false, {}},
    };
    for (const Case &c : cases) {
        Grid g;
        fill(g);
        g.setCol(c.col);
        g.setRow(c.row);
        g.setCol2(c.col2);
        g.setRow2(c.row2);
        g.setBlockMode(c.block);
        g.setFontBold(true);
        EXPECT_EQ(boldCells(g), c.expected) << c.name;
    }
}

TEST(GridAddressing, AColumnFormatAlsoShapesRowsAddedLater)
{
    Grid g;
    fill(g, 3, 2);
    g.setCol(2);
    g.setRow(-1);
    g.setCellType(CellType::StaticText);
    g.setForeColor(colour::Navy);
    g.setCol(3);
    // Leaving -1 for a real row ends column addressing, so the italic below stays with one cell
    // and is not inherited by row 4.
    g.setRow(1);
    g.setFontItalic(true); // one cell only: not a column format

    g.setMaxRows(4);
    EXPECT_EQ(g.cell(2, 4).fmt().type, CellType::StaticText);
    EXPECT_EQ(g.cell(2, 4).fmt().fore, colour::Navy);
    EXPECT_FALSE(g.cell(3, 4).fmt().italic);
    EXPECT_EQ(g.cell(1, 4).fmt().type, CellType::Edit);
    // Lowering and raising the count again gives empty cells, not the old texts.
    g.setMaxRows(1);
    g.setMaxRows(2);
    EXPECT_EQ(g.GetText(1, 2), QString());
}

TEST(GridAddressing, ReadingAndWritingOutsideTheGridDoesNothing)
{
    Grid g;
    fill(g, 2, 2);
    g.SetText(3, 1, QStringLiteral("x"));
    g.SetText(1, 9, 5);
    EXPECT_EQ(g.GetText(3, 1), QString());
    EXPECT_EQ(g.GetText(-1, 1), QString());
    // An absent number is distinct from 0, so callers can tell an outside cell from one holding
    // zero.
    EXPECT_FALSE(g.GetNumber(1, 9).has_value());
    EXPECT_EQ(g.MaxCols(), 2);
    EXPECT_EQ(g.MaxRows(), 2);
}

TEST(GridCells, EachKindShowsItsValueAsText)
{
    struct Case
    {
        const char *name;
        // Value is independent of how the cell displays: it uses a dot and keeps full precision,
        // so -0.26 with one decimal shows "-0,3" but still yields "-0.26". For a list it is the
        // zero-based index of the entry, matched without regard to case, or -1 when nothing
        // matches.
        CellType type;
        int decimals;
        QStringList list;
        QString written;
        QString shown;
        QString value;
    };
    const Case cases[] = {
        {"edit keeps text", CellType::Edit, 2, {}, "  Rossi ", "  Rossi ", "  Rossi "},
        {"number with decimals", CellType::Number, 3, {}, "6,5", "6,500", "6.5"},
        {"number from a dotted text", CellType::Number, 1, {}, "-0.26", "-0,3", "-0.26"},
        {"integer rounds", CellType::Integer, 0, {}, "12", "12", "12"},
        {"number cell with a word keeps it", CellType::Number, 2, {}, "---", "---", ""},
        {"check from 1", CellType::CheckBox, 0, {}, "1", "1", "1"},
        {"check from True", CellType::CheckBox, 0, {}, "True", "1", "1"},
        {"check from 0", CellType::CheckBox, 0, {}, "0", "0", "0"},
        {"list selects by text", CellType::ComboBox, 0, {"No", "Si"}, "si", "Si", "1"},
        {"list without the text", CellType::ComboBox, 0, {"No", "Si"}, "Forse", "", "-1"},
    };
    for (const Case &c : cases) {
        Grid g;
        g.setMaxCols(1);
        g.setMaxRows(1);
        g.setCol(1);
        g.setRow(1);
        // The kind, decimals and list are in place before the text, because a list cell can only
        // select an entry it already has.
        g.setCellType(c.type);
        g.setTypeNumberDecimals(c.decimals);
        if (!c.list.isEmpty())
            g.setTypeComboBoxList(c.list);
        // Lower-case setText writes to the active cell, unlike SetText, which takes coordinates.
        g.setText(c.written);
        EXPECT_EQ(g.GetText(1, 1), c.shown) << c.name;
        EXPECT_EQ(g.Value(), c.value) << c.name;
    }
}

TEST(GridCells, NumbersWrittenAsNumbersStayNumbers)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(1);
    g.SetText(1, 1, 6.5);
    g.SetText(2, 1, 120);
    // In doubles this sum is slightly more than 0.3, and the shown text must not reveal the
    // excess.
    g.SetText(3, 1, 0.1 + 0.2);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("6,5"));
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("120"));
    EXPECT_EQ(g.GetText(3, 1), QStringLiteral("0,3"));
    EXPECT_EQ(g.GetNumber(1, 1), 6.5);
}

TEST(GridCells, AListCellGetsItsFirstEntryAndKeepsTheChoiceInRange)
{
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(2);
    g.setCol(1);
    g.setRow(-1);
    g.setCellType(CellType::ComboBox);
    // Filling the list selects entry 0 in both rows, since row -1 is still active, so row 2 shows
    // ">" without any selection call.
    g.setTypeComboBoxList({QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<")});
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral(">"));
    g.setRow(2);
    g.setTypeComboBoxCurSel(2);
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("<"));
    // The last index is 2, so 7 clears the choice to -1 and the cell goes blank instead of keeping
    // "<".
    g.setTypeComboBoxCurSel(7);
    EXPECT_EQ(g.TypeComboBoxCurSel(), -1);
    EXPECT_EQ(g.GetText(1, 2), QString());
}

TEST(GridCells, UserEditsFollowTheCellRules)
{
    Grid g;
    g.setMaxCols(5);
    g.setMaxRows(1);
    // The row stays 1 throughout the set-up, and only the column moves on to give each cell its
    // own rule.
    g.setRow(1);
    g.setCol(1);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecimals(1);
    g.setTypeNumberMin(0);
    g.setTypeNumberMax(10);
    g.setCol(2);
    g.setLock(true);
    g.setCol(3);
    g.setCellType(CellType::StaticText);
    g.setCol(4);
    g.setCellType(CellType::CheckBox);
    g.setCol(5);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList({QStringLiteral("E"), QStringLiteral("O")});

    // 6.55 has no exact double and is stored slightly below that value, so the expected "6,6" also
    // guards the rounding of halves.
    EXPECT_TRUE(g.userSetText(1, 1, QStringLiteral("6,55")));
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("6,6")); // rounded to the cell's decimals
    EXPECT_FALSE(g.userSetText(1, 1, QStringLiteral("11")));
    // A word is refused from the user, although setText from code lets a number cell keep one such
    // as "---".
    EXPECT_FALSE(g.userSetText(1, 1, QStringLiteral("sei")));
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("6,6"));

    EXPECT_FALSE(g.userSetText(2, 1, QStringLiteral("x"))); // locked while protected
    // Protection is on from the start, which is why the locked cell refused the text before this
    // call.
    g.setProtect(false);
    EXPECT_TRUE(g.userSetText(2, 1, QStringLiteral("x")));
    g.setProtect(true);

    EXPECT_FALSE(g.userSetText(3, 1, QStringLiteral("x"))); // static text
    EXPECT_TRUE(g.userToggleCheck(4, 1));
    EXPECT_EQ(g.GetText(4, 1), QStringLiteral("1"));
    EXPECT_TRUE(g.userToggleCheck(4, 1));
    EXPECT_EQ(g.GetText(4, 1), QStringLiteral("0"));
    // Indexes start at 0, so with two entries 2 is already past the end and the choice is left
    // alone.
    EXPECT_FALSE(g.userSelectListItem(5, 1, 2));
    EXPECT_TRUE(g.userSelectListItem(5, 1, 1));
    EXPECT_EQ(g.GetText(5, 1), QStringLiteral("O"));
    EXPECT_FALSE(g.userSetText(1, 0, QStringLiteral("header")));
}

TEST(GridActions, ClearTextEmptiesTheBlockAndKeepsItsLook)
{
    Grid g;
    fill(g);
    g.setCol(2);
    g.setRow(2);
    g.setCol2(3);
    g.setRow2(3);
    g.setBlockMode(true);
    g.setBackColor(colour::Silver);
    g.setAction(ActionClearText);
    // The reads below go by coordinates, so ending block mode does not affect them.
    g.setBlockMode(false);
    EXPECT_EQ(g.GetText(2, 2), QString());
    EXPECT_EQ(g.GetText(3, 3), QString());
    EXPECT_EQ(g.cell(3, 3).fmt().back, colour::Silver);
    EXPECT_EQ(g.GetText(4, 3), QStringLiteral("4,3"));
}

TEST(GridActions, BorderSidesReachTheirEdges)
{
    struct Case
    {
        int sides;
        // Bits of the borders drawn per cell of a 2 × 2 block: left 1, right 2, top 4, bottom 8.
        int topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {SideBottom, 8, 8, 8, 8},
        {SideLeft | SideRight, 3, 3, 3, 3},
        {SideTop | SideBottom, 12, 12, 12, 12},
        {15, 15, 15, 15, 15},
        {SideOutline, 1 | 4, 2 | 4, 1 | 8, 2 | 8},
    };
    // Bit s stands for borders[s], which fixes the array order as left, right, top, bottom.
    auto drawn = [](const Grid &g, int c, int r) {
        int bits = 0;
        for (int s = 0; s < 4; ++s)
            if (g.cell(c, r).fmt().borders[size_t(s)].style > 0)
                bits |= 1 << s;
        return bits;
    };
    for (const Case &c : cases) {
        Grid g;
        fill(g);
        g.setCol(2);
        g.setRow(2);
        g.setCol2(3);
        g.setRow2(3);
        g.setBlockMode(true);
        g.setBorderColour(colour::Grey);
        g.setBorderStyle(1);
        // Colour, style and sides only describe a pending border, and ActionBorder applies it. An
        // outline gives each cell just its outer edges: top left gets 1 + 4 = 5, bottom right 2 +
        // 8 = 10.
        g.setBorderSides(c.sides);
        // Setting the pending border draws nothing.
        EXPECT_EQ(drawn(g, 2, 2), 0);
        g.setAction(ActionBorder);
        EXPECT_EQ(drawn(g, 2, 2), c.topLeft) << c.sides;
        EXPECT_EQ(drawn(g, 3, 2), c.topRight) << c.sides;
        EXPECT_EQ(drawn(g, 2, 3), c.bottomLeft) << c.sides;
        EXPECT_EQ(drawn(g, 3, 3), c.bottomRight) << c.sides;
        EXPECT_EQ(drawn(g, 1, 1), 0);
        // Cell 2,3 is the bottom left of the block, so its lower edge takes the colour for a
        // bottom or outline border. With left and right only, that edge keeps its default black.
        EXPECT_EQ(g.cell(2, 3).fmt().borders[3].colour, c.sides & SideBottom || c.sides & SideOutline ? colour::Grey : colour::Black);
    }
}

TEST(GridActions, InsertAndDeleteMoveCellsWithinTheCounts)
{
    Grid g;
    fill(g, 3, 3);
    g.setRowData(2, 42);
    // Starts at column 1, row 3 and covers two columns of the last row, the one the insert pushes
    // out.
    g.AddCellSpan(1, 3, 2, 1);

    g.setRow(2);
    g.setAction(ActionInsertRow);
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("1,1"));
    EXPECT_EQ(g.GetText(1, 2), QString());
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("1,2")); // the last row fell off
    EXPECT_EQ(g.RowData(3), 42);
    EXPECT_EQ(g.spans().size(), 0u);                  // its span left with it

    g.setMaxRows(4);
    // Row 1 goes and the rest move up, so "1,2", pushed to row 3 by the insert, returns to row 2
    // and the last row becomes empty.
    g.setRow(1);
    g.setAction(ActionDeleteRow);
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1,2"));
    EXPECT_EQ(g.GetText(1, 4), QString());

    g.setCol(1);
    g.setAction(ActionInsertCol);
    EXPECT_EQ(g.GetText(1, 2), QString());
    EXPECT_EQ(g.GetText(2, 2), QStringLiteral("1,2"));
    EXPECT_EQ(g.GetText(3, 2), QStringLiteral("2,2"));
    // Deleting does not undo the insert: "3,2" fell off the right edge when the columns shifted,
    // so column 3 comes back empty.
    g.setAction(ActionDeleteCol);
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1,2"));
    EXPECT_EQ(g.GetText(3, 2), QString());
}

TEST(GridSpans, ANewSpanReplacesOverlappingOnesAndStaysInsideTheGrid)
{
    Grid g;
    fill(g);
    g.AddCellSpan(1, 1, 2, 2);
    // From column 2 only four columns remain up to column 5, so the width of 9 is cut to 4.
    g.AddCellSpan(2, 2, 9, 1); // overlaps the first and reaches past column 5
    // Must hold before spans()[0] is read, hence ASSERT, which stops the test on failure.
    ASSERT_EQ(g.spans().size(), 1u);
    EXPECT_EQ(g.spans()[0], (CellSpan{2, 2, 4, 1}));
    EXPECT_EQ(g.spanAt(5, 2), &g.spans()[0]);
    EXPECT_EQ(g.spanAt(1, 1), nullptr);
    g.RemoveCellSpan(2, 2);
    EXPECT_TRUE(g.spans().empty());
}

TEST(GridRows, RowHeightsFollowLargeFontsUnlessSet)
{
    Grid g;
    fill(g, 3, 3);
    // Taken before any font change, as the reference that row 2 must still match afterwards.
    const double plain = g.RowHeight(1);
    g.setCol(3);
    g.setRow(1);
    g.setFontSize(26);
    EXPECT_GT(g.RowHeight(1), 26.0);
    EXPECT_EQ(g.RowHeight(2), plain);
    // A height set by hand wins even though 13 is too low for the 26 point text in column 3.
    g.setRowHeight(1, 13);
    EXPECT_EQ(g.RowHeight(1), 13.0);
}
