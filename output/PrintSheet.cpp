/*
 * Shared helpers for filling and styling a print sheet. The grid works on an active cell or, in
 * block mode, on an active range, so most helpers first select their target, then set properties
 * on it. Those that switch block mode on switch it off again before they return, so that later
 * settings reach one cell only. Row counts, name columns and print blocks are kept on the sheet
 * itself, and the helpers hold no state of their own.
 */
#include "output/PrintSheet.h"

#include <algorithm>

namespace qvr::output {

// Gives each empty cell a single blank as its text; FormattaCelleVuote takes such blanks away
// again. Both count a cell of white space as empty, so running either twice changes nothing more.
void RiempiCelleVuote(grid::Grid &sheet)
{
    for (int c = 1; c <= sheet.MaxCols(); ++c)
        for (int r = 1; r <= sheet.MaxRows(); ++r)
            if (sheet.GetText(c, r).trimmed().isEmpty())
                sheet.SetText(c, r, QStringLiteral(" "));
}

void FormattaCelleVuote(grid::Grid &sheet)
{
    // The loop moves the active cell, so the caller's position and block mode are saved here and
    // put back at the end.
    const bool block = sheet.BlockMode();
    const int col = sheet.Col(), row = sheet.Row();
    // Without this the clear action could hit a whole block instead of the one cell found empty.
    sheet.setBlockMode(false);
    for (int c = 1; c <= sheet.MaxCols(); ++c)
        for (int r = 1; r <= sheet.MaxRows(); ++r)
            if (sheet.GetText(c, r).trimmed().isEmpty()) {
                sheet.setCol(c);
                sheet.setRow(r);
                sheet.setAction(grid::ActionClearText);
            }
    sheet.setCol(col);
    sheet.setRow(row);
    sheet.setBlockMode(block);
}

// The number of widths is the number of columns. Columns count from 1 and the span from 0, so
// column 1 takes larghezze[0].
void PreparaFoglioSemplice(grid::Grid &sheet, std::span<const double> larghezze)
{
    const int colonne = static_cast<int>(larghezze.size());
    sheet.setMaxCols(colonne);
    sheet.setDisplayColHeaders(false);
    sheet.setDisplayRowHeaders(false);
    sheet.setGridShowHoriz(false);
    sheet.setGridShowVert(false);
    sheet.setPrintGrid(false);
    sheet.setAllowCellOverflow(true);
    for (int c = 1; c <= colonne; ++c)
        sheet.setColWidth(c, larghezze[c - 1]);
}

// Only ever grows the sheet, so asking for fewer rows than it has cuts nothing.
void raiseRowCount(grid::Grid &sheet, int rows)
{
    if (sheet.MaxRows() < rows)
        sheet.setMaxRows(rows);
}

void markNameColumn(grid::Grid &sheet, int col)
{
    // Works on a copy of the list and stores it back only when the column is new, so calling this
    // for every printed row adds no duplicates.
    std::vector<int> names = sheet.PrintNameCols();
    if (std::find(names.begin(), names.end(), col) == names.end()) {
        names.push_back(col);
        sheet.setPrintNameCols(std::move(names));
    }
}

// Both ends are included: rows 5 to 9 make a block of 5 rows. An empty range adds no block. The
// width is the column count at the time of the call, so the columns must be set up before.
void keepOnOnePage(grid::Grid &sheet, int first, int last, int headingRows)
{
    if (last >= first)
        sheet.AddPrintBlock(1, first, sheet.MaxCols(), last - first + 1, headingRows);
}

namespace {
namespace THIS_FILE {

// Acts on whatever cell or block is active, so the caller selects first. A property left unset
// keeps its present value, which differs from withBold(false), where bold is actively removed.
void applyStyle(grid::Grid &sheet, const TextStyle &style)
{
    if (style.verdana)
        sheet.setFontName(kFontName);
    if (style.size > 0)
        sheet.setFontSize(style.size);
    if (style.bold)
        sheet.setFontBold(*style.bold);
    if (style.italic)
        sheet.setFontItalic(*style.italic);
    if (style.underline)
        sheet.setFontUnderline(*style.underline);
    if (style.hAlign)
        sheet.setTypeHAlign(*style.hAlign);
    if (style.fore)
        sheet.setForeColor(*style.fore);
    if (style.back)
        sheet.setBackColor(*style.back);
    if (style.vAlign)
        sheet.setTypeVAlign(*style.vAlign);
}

void selectBlock(grid::Grid &sheet, int c1, int r1, int c2, int r2)
{
    sheet.setCol(c1);
    sheet.setRow(r1);
    sheet.setCol2(c2);
    sheet.setRow2(r2);
    sheet.setBlockMode(true);
}

} // namespace THIS_FILE
} // namespace

void styleRange(grid::Grid &sheet, int c1, int r1, int c2, int r2, const TextStyle &style)
{
    THIS_FILE::selectBlock(sheet, c1, r1, c2, r2);
    THIS_FILE::applyStyle(sheet, style);
    sheet.setBlockMode(false);
}

// Also sets the cell type to Edit, which writeText does not do, so this one suits a cell that may
// have held another type.
void writeCell(grid::Grid &sheet, int col, int row, const QString &text, const TextStyle &style)
{
    sheet.setBlockMode(false);
    sheet.setCol(col);
    sheet.setRow(row);
    sheet.setCellType(grid::CellType::Edit);
    THIS_FILE::applyStyle(sheet, style);
    sheet.setText(text);
}

// The cell stays active afterwards; writeText and the team heading rely on that for what they set
// next.
void styleCell(grid::Grid &sheet, int col, int row, const TextStyle &style)
{
    sheet.setBlockMode(false);
    sheet.setCol(col);
    sheet.setRow(row);
    THIS_FILE::applyStyle(sheet, style);
}

void writeText(grid::Grid &sheet, int col, int row, const QString &text, const TextStyle &style)
{
    styleCell(sheet, col, row, style);
    sheet.setText(text);
}

void writeNumber(grid::Grid &sheet, int col, int row, double number, const TextStyle &style)
{
    styleCell(sheet, col, row, style);
    // Goes through the overload for numbers, so the cell receives a number and not its text.
    sheet.SetText(col, row, number);
}

void writeTitleBlock(grid::Grid &sheet, const QString &title, const QString &subtitle)
{
    raiseRowCount(sheet, 2);
    writeCell(sheet, 3, 1, title,
              TextStyle()
                  .withSize(kTitleSize)
                  .withBold(true)
                  .withItalic(true)
                  .withHAlign(grid::AlignLeft)
                  .withVAlign(grid::AlignVCenter));
    writeCell(sheet, 3, 2, subtitle,
              TextStyle()
                  .withSize(kSubtitleSize)
                  .withBold(false)
                  .withItalic(true)
                  .withHAlign(grid::AlignLeft)
                  .withVAlign(grid::AlignVCenter));
}

// The colour and line style stay set on the sheet afterwards, and drawSides called on its own
// draws with those last set.
void drawLines(grid::Grid &sheet, int c1, int r1, int c2, int r2, grid::Colour colour, int sides)
{
    sheet.setBorderColour(colour);
    sheet.setBorderStyle(1);
    drawSides(sheet, c1, r1, c2, r2, sides);
}

void drawSides(grid::Grid &sheet, int c1, int r1, int c2, int r2, int sides)
{
    // sides is a combination of flags, such as SideTop | SideBottom, and must be set before the
    // border action that uses it.
    sheet.setBorderSides(sides);
    THIS_FILE::selectBlock(sheet, c1, r1, c2, r2);
    sheet.setAction(grid::ActionBorder);
    sheet.setBlockMode(false);
}

void writePictureCell(grid::Grid &sheet, int col, int row, const QByteArray &picture)
{
    sheet.setBlockMode(false);
    sheet.setCol(col);
    sheet.setRow(row);
    sheet.setCellType(grid::CellType::Picture);
    sheet.setTypeHAlign(grid::AlignCenter);
    sheet.setTypeVAlign(grid::AlignVCenter);
    sheet.setTypePictCenter(true);
    sheet.setTypePictMaintainScale(true);
    sheet.setTypePictStretch(true);
    // The height applies to the whole row, so the other cells of that row grow with the picture.
    sheet.setRowHeight(row, kPictureRowHeight);
    sheet.setTypePictPicture(picture);
}

// Uses the same role numbers, 1 to 4, as the role names of the roster; any other number gives
// black.
grid::Colour roleColour(int ruolo)
{
    switch (ruolo) {
    case 1:
        return grid::colour::Olive;
    case 2:
        return grid::colour::Green;
    case 3:
        return grid::colour::DarkRed;
    case 4:
        return grid::colour::Navy;
    default:
        return grid::colour::Black;
    }
}

} // namespace qvr::output
