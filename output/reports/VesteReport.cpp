/*
 * Formats title and caption cells through the grid's current cell: setCol and setRow pick the cell
 * the next property calls act on, and it stays moved on return.
 */
#include "output/reports/VesteReport.h"

#include "platform/grid/Grid.h"

namespace qvr::output {

void CellaTitolo(grid::Grid &g, int col, int row, const QString &testo)
{
    g.setCol(col);
    g.setRow(row);
    g.setFontName(QStringLiteral("Verdana"));
    g.setFontSize(26);
    g.setFontItalic(true);
    g.setFontBold(true);
    g.setCellType(grid::CellType::StaticText);
    g.setText(testo);
}

void CopiaTitoliColonne(grid::Grid &g, int riga)
{
    const int colonne = g.MaxCols();
    for (int c = 1; c <= colonne; ++c) {
        g.setCol(c);
        g.setRow(0);
        // Read while the current row is still the header, before the move to riga.
        const int allineamento = g.TypeHAlign();
        g.setRow(riga);
        g.setCellType(grid::CellType::StaticText);
        g.SetText(c, riga, g.GetText(c, 0));
        g.setTypeHAlign(allineamento);
    }
}

void RigaInGrassetto(grid::Grid &g, int riga, bool sottolineata)
{
    g.setRow(riga);
    g.setRow2(riga);
    g.setCol(1);
    g.setCol2(g.MaxCols());
    g.setBlockMode(true);
    g.setFontName(QStringLiteral("Verdana"));
    g.setFontBold(true);
    if (sottolineata)
        g.setFontUnderline(true);
    // Switched off again so that later property calls are not applied to the whole row.
    g.setBlockMode(false);
}

} // namespace qvr::output
