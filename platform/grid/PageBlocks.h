#pragma once
// What the two ways of breaking pages share (PageRows.h, LaneRows.h): the print blocks as
// indexes into the rows that print, the rows that fit on a page, and the headings a page
// repeats for the blocks it goes on with.
#include "platform/grid/PageLayout.h"

#include <functional>
#include <limits>
#include <vector>

namespace qvr::grid {

class Grid;

// Fewer rows of a block than these read as stray lines: under its heading at the foot of a
// page, and left over for the top of the next.
constexpr int kShortStart = 2;
constexpr int kShortEnd = 3;

// A print block as indexes into the printed rows.
struct BlockOnRows
{
    int first = 0, last = 0; // its first and last printed row
    int headingEnd = -1;     // its last printed heading row; first - 1 when it has none
    double height = 0;       // all its printed rows
    double above = 0;        // the headings of the blocks around it, repeated over it on a page of its own
    bool holdsBlocks = false;
    int col = 0, col2 = 0;

    // Whether a page ending before printed row `at` divides the block.
    bool cutAt(int at) const { return first < at && at <= last; }
};

// The blocks within the columns `col` to `col2` that have printed rows, in the grid's order.
std::vector<BlockOnRows> blocksOnRows(const Grid &grid, const std::vector<int> &rows,
                                      const std::function<double(int row)> &height, int col = 0,
                                      int col2 = std::numeric_limits<int>::max());

// The height the headings take, a line of them each as tall as its tallest row.
double headingsHeight(const std::vector<RepeatedHeading> &headings, const std::function<double(int row)> &height);

// One past the last printed row that fits on a page from `start` with `used` points taken,
// up to a row with a page break; at least `start` + 1.
int rowsThatFit(const Grid &grid, const std::vector<int> &rows, int start, double used, double room,
                const std::function<double(int row)> &height);

// The headings of the blocks a page starting at printed row `at` goes on with, in row order.
std::vector<RepeatedHeading> headingsGoingOn(const std::vector<BlockOnRows> &blocks, const std::vector<int> &rows,
                                             int at);

} // namespace qvr::grid
