#pragma once
// What the dressings of the reports share: the big title cell and the row of column captions.
#include <QString>

namespace qvr::grid {
class Grid;
}

namespace qvr::output {

// A title in Verdana 26, bold and italic, as static text (a number column would refuse it).
void CellaTitolo(grid::Grid &g, int col, int row, const QString &testo);
// Row `riga` gets each column's caption (the header row's text) as static text, aligned like
// its header cell.
void CopiaTitoliColonne(grid::Grid &g, int riga);
// Row `riga`, every column, in Verdana bold, and underlined when asked.
void RigaInGrassetto(grid::Grid &g, int riga, bool sottolineata);

} // namespace qvr::output
