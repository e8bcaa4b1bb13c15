// The Serie A calendar of the Serie A window: matchdays 2k−1 and 2k side by side in band k.
#include "views/standings/SerieA.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/records/SerieARecords.h"
#include "platform/grid/Grid.h"
#include "views/standings/BloccoGriglia.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr grid::Colour kGiallino = grid::rgb(255, 255, 128);
constexpr grid::Colour kBluGiocata = grid::rgb(0, 0, 255);
constexpr grid::Colour kRossoDaGiocare = grid::rgb(255, 0, 0);

// One row per pair of teams, rounding up: 20 teams give 10 rows, 19 also give 10, and zero or a
// negative count gives none.
int righeIncontri(int squadre)
{
    return (std::max(0, squadre) + 1) / 2;
}

} // namespace THIS_FILE
} // namespace

// Rewrites one matchday in place: heading, match rows, then texts. The grid must already have the
// rows of its band, as RiempiCalendario provides.
void ScriviGiornataCalendarioSerieA(LeagueDb &db, grid::Grid &g, int m, int squadre)
{
    const int riga = RigaIntestazioneGiornata(m, squadre);
    const int colonna = ColonnaGiornata(m);
    const int incontri = THIS_FILE::righeIncontri(squadre);

    cGiornataDiA giornata;
    giornata.Giornata = quint8(m);
    LeggiGiornataDiA(db, giornata);

    // Clears the heading and every match row, so a match no longer listed does not leave its old
    // text behind.
    SelezionaBlocco(g, colonna, colonna + 1, riga, riga + incontri);
    g.setAction(grid::ActionClearText);

    SelezionaBlocco(g, colonna, colonna, riga, riga);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(grid::AlignLeft);
    g.setTypeVAlign(grid::AlignVCenter);
    g.setFontBold(true);
    g.setForeColor(giornata.Giocata ? THIS_FILE::kBluGiocata : THIS_FILE::kRossoDaGiocare);
    SelezionaBlocco(g, colonna + 1, colonna + 1, riga, riga);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(grid::AlignLeft);
    g.setTypeVAlign(grid::AlignTop);
    g.setBlockMode(false);
    g.SetText(colonna, riga, QStringLiteral("Giornata: %1").arg(m));
    // A printed page keeps the matchday's heading with its matches.
    g.AddPrintBlock(colonna, riga, 2, incontri + 1);

    // With no matches the block would end one row above its start.
    if (incontri > 0) {
        SelezionaBlocco(g, colonna, colonna + 1, riga + 1, riga + incontri);
        g.setCellType(grid::CellType::StaticText);
        g.setTypeHAlign(grid::AlignCenter);
        g.setTypeVAlign(grid::AlignVCenter);
        // Shades the first, third, fifth match and so on, as alternate stripes.
        for (int i = 1; i <= incontri; i += 2) {
            SelezionaBlocco(g, colonna, colonna + 1, riga + i, riga + i);
            g.setBackColor(THIS_FILE::kGiallino);
        }
        g.setBlockMode(false);
    }

    QStringList partite, risultati;
    ListaRisultatiGiornataDiA(db, partite, risultati, qint16(m));
    // Index 0 of the lists is not a match, so match i sits i rows below the heading. The limit on
    // i keeps a longer list from spilling into the next band, and a missing result is written as
    // empty.
    for (int i = 1; i < partite.size() && i <= incontri; ++i) {
        g.SetText(colonna, riga + i, partite[i]);
        g.SetText(colonna + 1, riga + i, i < risultati.size() ? risultati[i] : QString());
    }
}

// The two extra rows are the heading and a blank one before the next band: 20 teams give 12.
int RigheBandaCalendario(int squadre)
{
    return THIS_FILE::righeIncontri(squadre) + 2;
}

// Integer division puts both matchdays of a pair on one row: with 20 teams, 1 and 2 start at row
// 1, 3 and 4 at row 13.
int RigaIntestazioneGiornata(int giornata, int squadre)
{
    return RigheBandaCalendario(squadre) * ((giornata - 1) / 2) + 1;
}

// Matches take the returned column and results the next one; column 3 is the gap between the two
// halves.
int ColonnaGiornata(int giornata)
{
    return giornata % 2 == 1 ? 1 : 4;
}

// An odd last matchday still takes a whole band: 37 or 38 matchdays with 20 teams both need 19
// bands, 228 rows.
int RigheCalendario(int giornate, int squadre)
{
    return RigheBandaCalendario(squadre) * ((std::max(0, giornate) + 1) / 2);
}

void PreparaGrigliaCalendarioSerieA(grid::Grid &g)
{
    g.setMaxCols(5);
    g.setMaxRows(0);
    const double larghezze[] = {20, 5, 2.39, 20, 5};
    for (int c = 1; c <= 5; ++c)
        g.setColWidth(c, larghezze[c - 1]);
    g.setColWidth(0, 0);
    g.setDisplayRowHeaders(false);
    // The matches' clubs: on paper a match of long names wraps in its cell.
    g.setPrintNameCols({1, 4});
    // Each matchday heads its own block: the grid's column letters would be a spreadsheet's.
    g.setDisplayColHeaders(false);
}

void RiempiCalendario(LeagueDb &db, grid::Grid &g, const ProgressoSerieA &progresso)
{
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    const int squadre = NumeroSquadreSerieA(db);
    const int giornate = UltimaGiornataDiA(db);
    g.setMaxRows(0);
    g.setMaxRows(RigheCalendario(giornate, squadre));
    // Progress runs over the upper half, from above 50 to 100, following the 50 that
    // RiempiClassifica ends on. With no matchdays the loop is skipped, so the division never meets
    // a zero.
    for (int m = 1; m <= giornate; ++m) {
        ScriviGiornataCalendarioSerieA(db, g, m, squadre);
        // Halves go to the even number, as the progress was always rounded.
        if (progresso)
            progresso(int(std::nearbyint(50 + 50.0 * m / giornate)));
    }
    g.setReDraw(ridisegna);
}

} // namespace qvr
