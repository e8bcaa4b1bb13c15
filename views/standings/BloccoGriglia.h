#pragma once
// Selects the block of cells from (col, row) to (col2, row2) of a grid for the format setters
// that follow.
#include "platform/grid/Grid.h"

namespace qvr {

inline void SelezionaBlocco(grid::Grid &g, int col, int col2, int row, int row2)
{
    g.setBlockMode(true);
    g.setCol(col);
    g.setCol2(col2);
    g.setRow(row);
    g.setRow2(row2);
}

} // namespace qvr
