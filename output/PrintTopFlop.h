#pragma once
// The Top & Flop printout: the title block with the line of options, the headings of the
// two tables side by side (Top 11 in columns 2 to 6, Flop 11 in columns 7 to 11), and each
// eleven copied from the Top & Flop window's grids. The report empties the sheet (row count
// 0, then 4) and calls StampaTopFlop, StampaTopFlop11 at row 4, then StampaUndiciTopFlop at
// row 6 for side 0 and for side 1.
#include "output/PrintInputs.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qvr {
class LeagueDb;
}

namespace qvr::output {

// Kinds of Top & Flop, as the window computes them.
enum TipoTopFlop : int { TopFlopGiornata = 0, TopFlopLega = 1, TopFlopSerieGiornate = 2 };

// Rows 1 to 3: "Top & Flop", the subtitle of the kind (none for an unknown kind) and the
// line of options ("Calcolata in base alle Fantamedie, " for order 0, else "... Medie Voto,
// ", the minimum reliability as a percentage, the players chosen), in the sheet's default
// style.
void StampaTopFlop(grid::Grid &sheet, int tipo, int giornata, int daGiornata, int aGiornata, int affidabilitaMinima,
                   int ordine, bool soloTesserati, bool soloLiberi);

// Rows R and R + 1: the tables' titles and column headings. Each table raises the row count
// by 2 when it is below R + 2, so a count of R becomes R + 2.
void StampaTopFlop11(grid::Grid &sheet, int R);

// One eleven from row A: the starters (grid columns 2 name and team in the role colour,
// 3 average, 4 the fantasy teams holding the player, 6 GiocatoreA.ID; the player's code is
// read from the archive), the total row "Totale: " (white on green for side 0, on dark red
// for side 1), an empty row and the reserves. `maglie`: element w - 1 is starter w's shirt.
// With `nomiFantasquadre` the name shows the fantasy teams in place of the Serie A team.
// Returns the row after the total row.
int StampaUndiciTopFlop(LeagueDb &db, grid::Grid &sheet, int A, int lato, const TabellaSorgente &titolari,
                        const QList<QByteArray> &maglie, const TabellaSorgente &riserve, bool nomiFantasquadre,
                        const QString &totale);

// The name a Top & Flop row prints: grid column 2, with `nomiFantasquadre` cut before its
// first " (" and followed by " (" column 4 ")" when column 4 is not blank.
QString NomeTopFlop(const QString &nome, const QString &fantasquadre, bool nomiFantasquadre);

} // namespace qvr::output
