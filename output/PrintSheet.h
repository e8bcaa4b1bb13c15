#pragma once
// The print sheet: the grid every printout and file export is made from, and the house style
// all print layouts share. Print routines receive the sheet and the row where their block
// begins; they raise the row count to fit what they write (never lower it), leave the column
// count and widths to the sheet's owner, and end every block with block mode off.
#include "platform/grid/Grid.h"

#include <QString>

#include <optional>
#include <span>

namespace qvr::output {

// Puts one blank into every cell whose text is empty once blanks are trimmed, so a printed
// calendar has no empty cells. Columns 1..MaxCols, and within each the rows 1..MaxRows.
void RiempiCelleVuote(grid::Grid &sheet);

// Clears, one cell at a time, every cell whose text is empty once blanks are trimmed (a cell
// of blanks becomes truly empty), as the roster sheet needs before its HTML export.
void FormattaCelleVuote(grid::Grid &sheet);

// --- house style

// Font sizes of the printouts.
constexpr double kTitleSize = 26;     // the title of a printout
constexpr double kSectionSize = 12;   // titles of sections and tables
constexpr double kSubtitleSize = 10;  // subtitles, heading lines, totals
constexpr double kPictureRowHeight = 13;
inline const QString kFontName = QStringLiteral("Verdana");

// Sets a sheet up as a plain printed page: one column per width given (in characters), no
// column letters or row numbers, no grid lines on screen or paper, and texts free to run over
// empty cells beside them. The line-up and results printouts are laid out this way.
void PreparaFoglioSemplice(grid::Grid &sheet, std::span<const double> larghezze);

// Raises the row count to `rows` when it is smaller.
void raiseRowCount(grid::Grid &sheet, int rows);

// Counts column `col` among the sheet's columns of names (a player's, a club's): on paper a
// name far longer than the others wraps inside its cell instead of widening the column.
void markNameColumn(grid::Grid &sheet, int col);

// The rows `first` to `last` across the sheet's columns, a match or a team with its players,
// print on one page where they fit; longer than a page, each page they go on on starts
// again with their first `headingRows` rows.
void keepOnOnePage(grid::Grid &sheet, int first, int last, int headingRows);

// How a cell or block is written: what is not set here keeps what the cell has. Built by
// chaining: TextStyle().withSize(8).withBold(true).withHAlign(grid::AlignCenter).
struct TextStyle
{
    double size = 0;                // 0: keep the size
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<int> hAlign;
    std::optional<int> vAlign;
    std::optional<grid::Colour> fore;
    std::optional<grid::Colour> back;
    bool verdana = true;            // false: the font name is left as the cell has it

    TextStyle &withSize(double points) { return size = points, *this; }
    TextStyle &withBold(bool on) { return bold = on, *this; }
    TextStyle &withItalic(bool on) { return italic = on, *this; }
    TextStyle &withUnderline(bool on) { return underline = on, *this; }
    TextStyle &withHAlign(int align) { return hAlign = align, *this; }
    TextStyle &withVAlign(int align) { return vAlign = align, *this; }
    TextStyle &withFore(grid::Colour colour) { return fore = colour, *this; }
    TextStyle &withBack(grid::Colour colour) { return back = colour, *this; }
    TextStyle &keepFontName() { return verdana = false, *this; }
};

// Sets the style on the range (c1..c2, r1..r2), in Verdana, with block mode on and off again.
void styleRange(grid::Grid &sheet, int c1, int r1, int c2, int r2, const TextStyle &style);
// Writes `text` into (col, row) as a text cell (kind 1) in Verdana with `style`.
void writeCell(grid::Grid &sheet, int col, int row, const QString &text, const TextStyle &style);
// Addresses the single cell (col, row), block mode off, and sets `style` on it; the cell's
// kind is left as it is. The cell stays addressed for further settings.
void styleCell(grid::Grid &sheet, int col, int row, const TextStyle &style);
// Styles the cell, then writes a text, or a number that the cell shows in the program's
// number text (decimal comma, no grouping, shortest form).
void writeText(grid::Grid &sheet, int col, int row, const QString &text, const TextStyle &style);
void writeNumber(grid::Grid &sheet, int col, int row, double number, const TextStyle &style);

// The title block of the printouts that open with a title: cell (3, 1) the title, Verdana 26
// bold italic, and cell (3, 2) the subtitle, Verdana 10 italic not bold; both left-aligned
// text cells, vertically centred.
void writeTitleBlock(grid::Grid &sheet, const QString &title, const QString &subtitle);

// Draws lines in the two steps of the house style: colour, solid style and sides, then the
// border action on the range. `sides` is the grid's bit set (1 left, 2 right, 4 top,
// 8 bottom, 16 a box around the range).
void drawLines(grid::Grid &sheet, int c1, int r1, int c2, int r2, grid::Colour colour, int sides);
// The same in the border colour and style the sheet holds at the moment.
void drawSides(grid::Grid &sheet, int c1, int r1, int c2, int r2, int sides);

// A picture cell: kind picture, centred both ways, all three fitting switches on, the row
// 13 high, and the picture (encoded image bytes).
void writePictureCell(grid::Grid &sheet, int col, int row, const QByteArray &picture);

// The text colour of a role 1..4 (P olive, D green, C dark red, A navy); black otherwise.
grid::Colour roleColour(int ruolo);

} // namespace qvr::output
