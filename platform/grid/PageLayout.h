#pragma once
// How a grid falls onto printed pages. Everything is in points (1/72 inch). The header row
// and the header column, when the grid displays them, repeat on every page. Only the used
// part of the grid prints: up to the last row and column that hold something to show.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace qvr::grid {

class Grid;

// Geometry shared by the printout, the preview and the exports.
constexpr double kPointsPerChar = 5.25;   // one character of column width (7 px at 96 dpi)

// A heading row printed again at the top of a page that goes on with its block (PrintBlock):
// only the block's columns `col` to `col2` of the row print there.
struct RepeatedHeading
{
    int row = 0;
    int col = 0, col2 = 0;
    bool operator==(const RepeatedHeading &) const = default;
};

// The part of a page that the columns `col` to `col2` print, from its top: the headings of
// the blocks that began on an earlier page and go on here (in row order), then its rows.
struct PageLane
{
    int col = 0, col2 = 0;
    std::vector<int> rows;
    std::vector<RepeatedHeading> headings;
    bool operator==(const PageLane &) const = default;
};

struct PrintedPage
{
    std::vector<int> cols; // data columns on this page, left to right (headers not included);
                           // on pages further across the grid's title columns come first
    std::vector<int> rows; // data rows on this page, top to bottom
    // The headings of the blocks that began on an earlier page and go on here, printed above
    // `rows` in row order.
    std::vector<RepeatedHeading> headings;
    // Where the grid's columns of blocks go down the pages apart (Grid::PrintBlockColumnsApart),
    // each lane of columns with rows of its own; `rows` and `headings` then stay empty.
    std::vector<PageLane> lanes;
    // The page's own widths of the columns (as PageLayout::colWidths), where columns that print
    // nothing on it lent their width to its names (lendIdleColumns); empty: the layout's.
    std::vector<double> colWidths = {};
};

// The lanes of columns that go down the pages apart (Grid::PrintBlockColumnsApart), left to
// right, as first and last column: the columns the print blocks cover, those that overlap
// joined, each lane widened leftwards to the one before it, the first from column 1 and the
// last to the grid's last column. None when the columns go down together, or the blocks
// stand in fewer than two lanes.
std::vector<std::pair<int, int>> columnLanes(const Grid &grid);

// The lanes of a page: its own, or one lane of every column holding `rows` and `headings`.
std::vector<PageLane> lanesOf(const PrintedPage &page);

// A text of a cell that wants to print on one line, `width` points before the scale wide.
struct WantedText
{
    int col = 0, row = 0;
    double width = 0;
};

// The room a grid's texts need on paper, as the printout measures them (points before the
// scale; index = column or row). A text too long for the room its column gets wraps inside
// its cell, and its row grows.
struct PrintRoom
{
    // The least each column prints: every text of it that may not wrap fits on one line, and
    // of those that may, the longest word of a heading and the least room of a name
    // (leastNameWidth, gui/NameLines.h).
    std::vector<double> cols;
    // What each column's texts take on one line: the room a page has left beside its columns
    // goes to the columns short of it, so that their texts wrap as little as the page allows;
    // the row headings, printed on every page, take what every page has left.
    std::vector<double> wanted;
    // The texts `wanted` is taken from, each with what it takes on one line.
    std::vector<WantedText> wantedTexts;
    // The height each row needs where its texts wrap (0: the grid's own).
    std::vector<double> rows;
    // How far a column's own width counts (0: all of it): a column of names that a window
    // widened for its long ones prints as wide as the others need.
    std::vector<double> ownUpTo;
};

struct PageLayout
{
    // Applied to the whole page, fonts included: smart print shrinks a wide grid to fit.
    double scale = 1.0;
    // The header row and column print, repeated on every page, when the grid displays them
    // and its owner wrote something into them; the column letters and row numbers that
    // address cells on the screen never print.
    bool colHeaders = false;     // row 0 at the top of every page
    bool rowHeaders = false;     // column 0 at the left of every page
    // The printed width of each column in points before the scale (index = column, 0 the
    // row headers), up to the last printed column: at least the grid's width, wider where a
    // text needs the room.
    std::vector<double> colWidths;
    // The printed height of the rows whose wrapped texts need more than the grid gives them
    // (index = row; 0 or missing: the grid's height), in points before the scale.
    std::vector<double> rowHeights;
    std::vector<PrintedPage> pages; // in print order: down the rows, then across
    int pagesAcross = 1;            // the bands of columns side by side

    double colWidth(int col) const { return col >= 0 && size_t(col) < colWidths.size() ? colWidths[size_t(col)] : 0; }
    // The width of the column on the page, its own where the page has them.
    double colWidthOn(const PrintedPage &page, int col) const
    {
        return col >= 0 && size_t(col) < page.colWidths.size() ? page.colWidths[size_t(col)] : colWidth(col);
    }
    double rowHeight(const Grid &grid, int row) const;
};

// Smart print shrinks a page no further than this: below it the texts are too small to read,
// and the columns flow onto more pages across instead.
constexpr double kMinSmartScale = 0.6;

// The last row and column with something to print (content, picture, button, colour or
// border); 0 when there is none.
int lastUsedRow(const Grid &grid);
int lastUsedCol(const Grid &grid);

// Lays the grid out on pages whose printable area is `width` × `height` points. A row with
// a page break starts a new page, and a page ends before a print block that would not fit
// whole on it (PrintBlock), for every column or, where the grid's columns of blocks go down
// apart, for the lane of columns the block stands in (where the pages are filled, only a block
// holding no other one is kept whole: LaneRows.h); smart print scales the whole grid down so that every column fits
// across one page, down to kMinSmartScale, past which the columns flow onto more pages across,
// each repeating the grid's title columns. `room` is what the texts need: a column prints at
// least `room.cols` wide, so no text of it is cut, and the room a page has left beside its
// columns widens those short of `room.wanted`, the title columns of pages across apart, and the
// row headings first with what every page across has left; a row prints as tall as `room.rows`
// asks. A grid with nothing to print still gives one empty page.
PageLayout layoutPages(const Grid &grid, double width, double height, const PrintRoom &room = {});

// Where a page leaves empty columns that hold something on other pages (the columns that only a
// roster's ledger fills, beside a page of players), their width on that page goes to the columns
// whose texts there want more room than they have (`wanted`), as the room beside the columns
// does, and those columns narrow by as much: the page's own widths (PrintedPage::colWidths). A
// column empty on every page is a space its owner left, and keeps its width.
void lendIdleColumns(const Grid &grid, PageLayout &layout, const std::vector<WantedText> &wanted);

// The lines a page's repeated headings take, top to bottom, each with its pieces left to
// right: headings of blocks side by side (in columns apart) share lines, each column of
// blocks filling its lines from the first.
std::vector<std::vector<RepeatedHeading>> headingLines(const std::vector<RepeatedHeading> &headings);
// The height of such a line: its tallest row as `height` gives it, in points before the scale.
double headingLineHeight(const std::vector<RepeatedHeading> &line, const std::function<double(int row)> &height);

double colWidthPoints(const Grid &grid, int col);
double rowHeightPoints(const Grid &grid, int row);

} // namespace qvr::grid
