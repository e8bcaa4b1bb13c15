#pragma once
// Where the pages of a printed grid break down its rows: at the page breaks its owner set,
// where a page is full, and not inside a print block that fits whole on a page (PrintBlock).
#include "platform/grid/PageLayout.h"

#include <functional>
#include <vector>

namespace qvr::grid {

class Grid;

// The rows of each page, top to bottom, with the headings repeated above them (the pages'
// `cols` stay empty). `rows` are the rows that print, in order; `room` is the height a page
// gives them, `height` the printed height of a row, both in points. Every page holds at least
// one row; a grid without rows gives one empty page.
std::vector<PrintedPage> stackRows(const Grid &grid, const std::vector<int> &rows, double room,
                                   const std::function<double(int row)> &height);

} // namespace qvr::grid
