#pragma once
// Selects every cell of a grid, and the formats of its rows and columns to come, for the
// format setters that follow.
#include "platform/grid/Grid.h"

namespace qvr {

inline void SelezionaTuttaLaGriglia(grid::Grid &g)
{
    g.setBlockMode(true);
    g.setCol(-1);
    g.setRow(-1);
    g.setCol2(-1);
    g.setRow2(-1);
}

} // namespace qvr
