#pragma once
// How a grid falls onto printed pages. Everything is in points (1/72 inch). The header row
// and the header column, when the grid displays them, repeat on every page. Only the used
// part of the grid prints: up to the last row and column that hold something to show.
#include <vector>

namespace qvr::grid {

class Grid;

// Geometry shared by the printout, the preview and the exports.
constexpr double kPointsPerChar = 5.25;   // one character of column width (7 px at 96 dpi)

struct PrintedPage
{
    std::vector<int> cols; // data columns on this page, left to right (headers not included)
    std::vector<int> rows; // data rows on this page, top to bottom
};

struct PageLayout
{
    double scale = 1.0;          // applied to the grid's sizes (smart print shrinks to fit)
    bool colHeaders = false;     // row 0 repeats at the top of every page
    bool rowHeaders = false;     // column 0 repeats at the left of every page
    std::vector<PrintedPage> pages; // in print order: down the rows, then across
};

// The last row and column with something to print (content, picture, button, colour or
// border); 0 when there is none.
int lastUsedRow(const Grid &grid);
int lastUsedCol(const Grid &grid);

// Lays the grid out on pages whose printable area is `width` × `height` points. A row with
// a page break starts a new page; smart print scales the grid down so that every column
// fits across one page. A grid with nothing to print still gives one empty page.
PageLayout layoutPages(const Grid &grid, double width, double height);

double colWidthPoints(const Grid &grid, int col);
double rowHeightPoints(const Grid &grid, int row);

} // namespace qvr::grid
