#pragma once
// The Serie A window's two grids: the real Serie A table (`grdClass`), computed from the
// archive's played matchdays and ranked by points, goal difference, goals scored, Media
// Inglese and name; and the calendar (`grdCal`), the matchdays side by side in bands of two.
// Only the archive is read; nothing is written back.
#include <QtGlobal>

#include <functional>

namespace qvr {

class LeagueDb;

namespace grid {
class Grid;
}

// Receives the progress of a fill, 0 to 100.
using ProgressoSerieA = std::function<void(int)>;

// ---------------------------------------------------------------- the table

inline constexpr int kColonneClassificaSerieA = 19;
// The hidden goal-difference column, a formula of columns 17 and 18.
inline constexpr int kColonnaDifferenzaReti = 19;

// The design: 19 columns (column 19 hidden), row 1 of title buttons in columns 1 to 18, no
// team rows. The column headers are not shown: the title row stands in their place.
void PreparaGrigliaClassificaSerieA(grid::Grid &griglia);
// The cell kinds and looks of team row `riga`; clears its name and sets its formula.
void FormattaRigaClassifica(grid::Grid &griglia, int riga);

// The sort of the table: the first key's column and order. A fill sorts by points,
// descending; a title click makes its column the first key and flips the order.
struct OrdineSerieA
{
    int colonna = 2;
    bool decrescente = true;
    bool operator==(const OrdineSerieA &) const = default;
};
OrdineSerieA OrdineDopoClic(OrdineSerieA ordine, int colonna);
// Sorts the team rows by the first key, then goal difference, goals scored and Media Inglese
// (descending) and name (ascending). The row headers stay 1, 2, 3 from the top.
void OrdinaClassificaSerieA(grid::Grid &griglia, const OrdineSerieA &ordine);

// Drops the team rows, lays one row per Serie A team, fills it from the played matchdays and
// sorts it in the standard order. Progress from 10 to 50. A failed read reaches the caller.
void RiempiClassifica(LeagueDb &db, grid::Grid &griglia, const ProgressoSerieA &progresso = {});

// ---------------------------------------------------------------- the calendar

// A band: the header row, one row per match ((T + 1) / 2, so an odd team count gets a row
// for the team left over) and one empty row.
int RigheBandaCalendario(int squadre);
// The header row of matchday m, and its first column (1 for odd m, 4 for even m).
int RigaIntestazioneGiornata(int giornata, int squadre);
int ColonnaGiornata(int giornata);
// The row count for M matchdays.
int RigheCalendario(int giornate, int squadre);

// The design: five columns (match, result, spacer, match, result), no row headers.
void PreparaGrigliaCalendarioSerieA(grid::Grid &griglia);
// Clears, lays out and writes the block of matchday m (its header, matches and results) for
// `squadre` real teams. A failed read reaches the caller.
void ScriviGiornataCalendarioSerieA(LeagueDb &db, grid::Grid &griglia, int giornata, int squadre);
// Lays out and writes every matchday of the archive. Progress from 50 to 100. A failed read
// reaches the caller.
void RiempiCalendario(LeagueDb &db, grid::Grid &griglia, const ProgressoSerieA &progresso = {});

} // namespace qvr
