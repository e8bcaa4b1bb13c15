#pragma once
// Short ways of reading back what a print routine left on a sheet.
#include "platform/grid/Grid.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

// A sheet as the owners make it: `cols` columns, `rows` rows.
inline void preparaFoglio(grid::Grid &sheet, int cols, int rows)
{
    sheet.setMaxCols(cols);
    sheet.setMaxRows(0);
    sheet.setMaxRows(rows);
}

inline const grid::CellFormat &fmt(const grid::Grid &sheet, int col, int row)
{
    return sheet.cell(col, row).fmt();
}

// The colour of a line on a side, or -1 when the side has none.
inline qint64 linea(const grid::Grid &sheet, int col, int row, grid::BorderSide side)
{
    const int i = side == grid::SideLeft ? 0 : side == grid::SideRight ? 1 : side == grid::SideTop ? 2 : 3;
    const grid::Border &b = fmt(sheet, col, row).borders[size_t(i)];
    return b.style == 0 ? -1 : qint64(b.colour);
}

// The texts of a row from column c1 to c2.
inline QStringList testiRiga(const grid::Grid &sheet, int row, int c1, int c2)
{
    QStringList t;
    for (int c = c1; c <= c2; ++c)
        t.append(sheet.GetText(c, row));
    return t;
}

} // namespace qvr::test
