#pragma once
// Saved queries of versions 3 (no Versione key) and 4 brought to version 5 while they load.
// Version 3 named some statistics with older titles in the field lists of the ordering and
// conditions grids; versions 3 and 4 kept the visible-columns grid in a layout of 30 rows,
// without "Fantamedia Andamento", "Mediavoto Andamento" and "Tesserato In Fantasquadra".
//
// The three converted grids are built in memory first; then each file is written whole
// through a temporary file and Versione "5" is written last, so a conversion that fails
// leaves either the old files or files that the next load converts again to the same result.
#include <QString>

namespace qvr::grid {
class Grid;
}

namespace qvr::interrogazioni {

// Converts the query `nome` of `cartellaQuery` whose version number is `versione` (below
// 5). `grdVis` is the window's visible-columns grid: a converted ".vis" takes its layout and
// its tick of "Tesserato In Fantasquadra". False, with the reason, when a file cannot be
// read or written.
bool ConvertiInterrogazione(const QString &cartellaQuery, const QString &nome, int versione,
                            const grid::Grid &grdVis, QString *errore);

// One title cell's old title matched again against the current field list (with the renames
// of version 3 when `rinomina`); rows 1 to 20 of column `colonna`. Exposed for its tests.
void ConvertiTitoli(grid::Grid &g, int colonna, bool rinomina);

// Column 3 of the current visible-columns grid from an old 30-row one.
void ConvertiVisibili(const grid::Grid &vecchia, grid::Grid &grdVis);

} // namespace qvr::interrogazioni
