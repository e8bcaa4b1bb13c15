#pragma once
// Where the pages break down one lane of columns that goes down the pages on its own
// (Grid::PrintBlockColumnsApart), or down all the columns of a grid that fills its pages
// (Grid::PrintBlocksFillPages): as full as the lane's blocks allow.
//
// - A block that holds no other block is kept whole: when it does not fit in what is left
//   of the page it starts the next one. Only one taller than a page (less the headings
//   repeated above it) is divided, as late as it can be.
// - A block that holds other blocks is divided between them, or between its rows outside
//   them, wherever the page ends; the page it goes on on repeats its headings.
// - No division leaves a heading at the foot of a page over fewer than two rows of its
//   block, nor fewer than three rows of a block to the page after, nor cuts a heading.
// - A row with a page break starts a page; rows with nothing to print outside every block
//   (the space between two blocks) do not start one.
#include "platform/grid/PageLayout.h"

#include <functional>
#include <vector>

namespace qvr::grid {

class Grid;

// The rows of each page of the lane, top to bottom, with the headings repeated above them
// (the pages' `cols` and `lanes` stay empty). `rows` are the rows the lane prints, in order;
// only the blocks within the columns `col` to `col2` count. `room` is the height a page
// gives the lane, `height` the printed height of a row, both in points; `blank` tells a row
// with nothing to print in the lane. Every page holds at least one row; a lane without rows
// gives one empty page.
std::vector<PrintedPage> flowLaneRows(const Grid &grid, const std::vector<int> &rows, double room,
                                      const std::function<double(int row)> &height,
                                      const std::function<bool(int row)> &blank, int col, int col2);

} // namespace qvr::grid
