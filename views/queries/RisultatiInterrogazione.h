#pragma once
// The results of a query (grdDati: 34 columns, one row per player in the query's order,
// the player's identifier in column 34), their comparison with an earlier result (grdComp)
// and the result (".top") and comparison (".cmp") files: the grid file of the whole grid,
// compressed as one zlib stream.
#include "db/statistics/StatisticsMarks.h"

#include <QString>

#include <functional>

namespace qvr {
struct cStatistiche;
}

namespace qvr::grid {
class Grid;
}

namespace qvr::interrogazioni {

inline constexpr int kColonneRisultati = 34;
inline constexpr int kColonnaID = 34;
inline constexpr int kColonneComparazione = 4;

// The columns the reader fills: position k set when row k of grdVis is ticked.
ColonneStatistiche ColonneVisibili(const grid::Grid &grdVis);

// The empty results grid with its headers and column formats.
void PreparaGrigliaRisultati(grid::Grid &grdDati);
// Shows columns 1 to 33 by the flags.
void MostraColonneRisultati(grid::Grid &grdDati, const ColonneStatistiche &colonne);
// Writes one result into row `riga` (which exists): name, team, role, "SI"/"NO" and the
// identifier always, the other columns by their flags.
void RiempiGrigliaRisultati(grid::Grid &grdDati, int riga, const cStatistiche &s, const ColonneStatistiche &colonne);
// The whole result: `righe` in order, after emptying the grid.
void MostraRisultati(grid::Grid &grdDati, const QList<cStatistiche> &righe, const ColonneStatistiche &colonne,
                     const std::function<void(int)> &passo = {});

// The empty comparison grid: "Nome", "Prec", "+/-", "ID".
void PreparaGrigliaComparazione(grid::Grid &grdComp);
// For each row i of grdDati the player's earlier row c in grdAltri (the upper one when he
// is there twice): "+n" on green, "-n" on dark red, "=" on silver, or "-" and "N.E." on
// white. Empties grdAltri at the end. `passo` gets each row number as it is done.
void ComparaRisultati(const grid::Grid &grdDati, grid::Grid &grdAltri, grid::Grid &grdComp,
                      const std::function<void(int)> &passo = {});

// The message a result or comparison file that cannot be read gives.
QString MessaggioRisultatoNonValido();

// Saves the whole grid compressed; the chosen file is replaced only by a complete one.
bool SalvaGrigliaCompressa(const grid::Grid &g, const QString &file, QString *errore);
// Loads a file saved so into `g`, a grid of `colonne` columns (kColonneRisultati,
// kColonneComparazione); a damaged file leaves `g` as it was. Result files are exchanged
// between users: a file that inflates past what a result of any archive takes, or that
// declares another shape, is refused before it takes the memory it asks for.
bool CaricaGrigliaCompressa(grid::Grid &g, const QString &file, int colonne, QString *errore);

} // namespace qvr::interrogazioni
