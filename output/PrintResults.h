#pragma once
// The results and line-up printouts of a Serie A matchday: the title block, each match's
// heading line, the two teams' column headings side by side, and the match sheet of one side
// copied from what the results window shows (it computes nothing).
//
// Sides: 0 the left block (the home team), any other value the right block. In the results
// layout a side's five columns start at 2 or 8; in the line-up layout at 2 or 7.
#include "output/PrintInputs.h"

#include <QString>

#include <array>

namespace qvr::output {

// Rows 1 and 2: "Risultati Incontri" / "Formazioni Incontri" and "<matchday>a di Serie A".
void StampaRisultatiIncontri(grid::Grid &sheet, int giornataDiA);
void StampaFormazioniIncontri(grid::Grid &sheet, int giornataDiA);

// Cell (3, r): the competition's name, ": " and the matchday's description, after raising
// the row count to r. One behaviour for both printouts.
void StampaIntestazioneRisultati(grid::Grid &sheet, int r, const QString &competizione, const QString &giornata);
void StampaIntestazione(grid::Grid &sheet, int r, const QString &competizione, const QString &giornata);

// The rows each match opens with on both printouts: its heading line, the team names and
// the column headings. A match is a print block (keepOnOnePage): one longer than a page
// repeats them where it goes on.
constexpr int kRigheIntestazioneIncontro = 3;

// Row r: the team's name; row r + 1: the column headings ("R", "Nome", "Voto", "Mod", "Tot"
// / "M", "P", "Cod", "Nome (Squadra)", "Note"). The row count grows by 2 when it is below
// r + 2.
void StampaVotiIncontro(grid::Grid &sheet, int r, const QString &squadra, int lato);
void StampaListaFormazione(grid::Grid &sheet, int r, const QString &squadra, int lato);

// What the results window shows of one side of a computed match.
struct TabellinoLato
{
    // The eleven who count, place by place: role marker, name, grade, points, total.
    std::array<CellaVisualizzata, 11> ruolo, nome, voto, modificatore, totale;
    // The summary texts; one that is blank once trimmed leaves its line out.
    QString parziale, fattoreCampo, modModulo, modPortiere, modDifesa, modCentrocampo, modAttacco;
    std::array<QString, 3> personali;     // custom modifiers 1 to 3
    QString totaleSquadra, gol;
    std::array<QString, 3> nomiPersonali; // the competition's names of the custom modifiers
};

// The match sheet of one side from row h: eleven player rows, then one line per summary
// text given. `squadraSingola` (a Grand Prix team) labels the first line "Totale squadra"
// instead of "Parziale squadra". Returns h + 12 + the number of lines written.
int StampaTabellino(grid::Grid &sheet, int h, int lato, const TabellinoLato &tabellino,
                    bool squadraSingola = false);

} // namespace qvr::output
