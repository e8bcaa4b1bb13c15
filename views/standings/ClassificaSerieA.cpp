// The Serie A table of the Serie A window.
#include "views/standings/SerieA.h"

#include "db/archive/SerieAStandings.h"
#include "db/archive/SerieATeams.h"
#include "platform/grid/Grid.h"
#include "views/standings/BloccoGriglia.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

// Title c - 1 heads column c; the same column numbers drive the colours, the sort keys and the row
// index in RiempiClassifica.
const std::array<const char *, 18> kTitoli{"Squadra", "PT",  "PcV", "PcN", "PcP", "PfV", "PfN", "PfP", "PtV",
                                          "PtN",     "PtP", "MI",  "RcF", "RcS", "RfF", "RfS", "RtF", "RtS"};
const QString kCarattere = QStringLiteral("MS Sans Serif");
constexpr grid::Colour kVerdeScuro = grid::rgb(0, 64, 0);
constexpr grid::Colour kRossoScuro = grid::rgb(64, 0, 0);
constexpr grid::Colour kOlivaSerieA = grid::rgb(128, 128, 0);
constexpr grid::Colour kBluSerieA = grid::rgb(0, 0, 128);

// Q and R are columns 17 and 18, titled RtF and RtS, so row 5 gets "Q5-R5". Inserting a column
// before them would require changing these letters.
void formulaDifferenza(grid::Grid &g, int r)
{
    g.setBlockMode(false);
    g.setCol(kColonnaDifferenzaReti);
    g.setRow(r);
    g.setFormula(QStringLiteral("Q%1-R%1").arg(r));
}

void avanza(const ProgressoSerieA &progresso, int valore)
{
    if (progresso)
        progresso(valore);
}

} // namespace THIS_FILE
} // namespace

// The titles are button cells in row 1 of the grid itself, in place of the column headers, so
// clubs start at row 2 everywhere else.
void PreparaGrigliaClassificaSerieA(grid::Grid &g)
{
    g.setMaxCols(kColonneClassificaSerieA);
    g.setMaxRows(1);
    g.setDisplayColHeaders(false);
    // Wide enough for the longest club name and for "-99" in the grid's font.
    g.setColWidth(1, 14);
    for (int c = 2; c <= 18; ++c)
        g.setColWidth(c, 3.6);
    g.SetText(0, 1, QStringLiteral(" "));
    // The difference column is hidden but must exist, since the sort uses it to break ties.
    g.setColWidth(kColonnaDifferenzaReti, 0);
    g.setCol(kColonnaDifferenzaReti);
    g.setColHidden(true);
    for (int c = 1; c <= 18; ++c) {
        SelezionaBlocco(g, c, c, 1, 1);
        g.setCellType(grid::CellType::Button);
        g.setTypeButtonText(QString::fromLatin1(THIS_FILE::kTitoli[size_t(c - 1)]));
    }
    g.setBlockMode(false);
}

// Formats go from the whole row to single columns, each later block overriding the earlier one
// where they overlap; the colours must therefore stay last.
void FormattaRigaClassifica(grid::Grid &g, int r)
{
    g.setRowHeight(r, 14);
    SelezionaBlocco(g, 1, 18, r, r);
    g.setLock(true);
    g.setFontName(THIS_FILE::kCarattere);
    g.setFontSize(10);
    g.setTypeVAlign(grid::AlignVCenter);

    SelezionaBlocco(g, 1, 1, r, r);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(grid::AlignLeft);
    g.setFontBold(true);
    g.setText(QString());

    SelezionaBlocco(g, 2, 18, r, r);
    g.setCellType(grid::CellType::Integer);
    g.setTypeNumberMin(-999);
    g.setTypeNumberMax(999);
    g.setTypeHAlign(grid::AlignCenter);
    g.setBackColor(grid::colour::White);

    const std::array<std::pair<int, grid::Colour>, 6> colori{{{2, THIS_FILE::kBluSerieA},
                                                              {9, THIS_FILE::kVerdeScuro},
                                                              {10, THIS_FILE::kOlivaSerieA},
                                                              {11, THIS_FILE::kRossoScuro},
                                                              {17, THIS_FILE::kVerdeScuro},
                                                              {18, THIS_FILE::kRossoScuro}}};
    for (const auto &[c, colore] : colori) {
        SelezionaBlocco(g, c, c, r, r);
        g.setForeColor(colore);
    }
    g.setBlockMode(false);
    THIS_FILE::formulaDifferenza(g, r);
}

// The direction flips at every click, even when the column changes: after a descending order on
// column 2, a click on column 17 sorts that one ascending.
OrdineSerieA OrdineDopoClic(OrdineSerieA ordine, int colonna)
{
    return {colonna, !ordine.decrescente};
}

void OrdinaClassificaSerieA(grid::Grid &g, const OrdineSerieA &ordine)
{
    // Below three rows there is at most one club under the titles, so nothing to order.
    if (g.MaxRows() < 3)
        return;
    // Starts at row 2 to leave the buttons in place. Clubs equal on the chosen column are
    // separated by goal difference, then column 17, then column 12, all descending, and finally by
    // name in ascending order.
    g.Sort(1, 2, kColonneClassificaSerieA, g.MaxRows(),
           {{ordine.colonna, ordine.decrescente}, {kColonnaDifferenzaReti, true}, {17, true}, {12, true}, {1, false}});
    // A moved formula keeps the row it was written for: each row gets its own again.
    for (int r = 2; r <= g.MaxRows(); ++r)
        THIS_FILE::formulaDifferenza(g, r);
}

// Formats the rows, writes the values, computes the formulas and only then sorts. Progress ends at
// 50, where the calendar's share begins.
void RiempiClassifica(LeagueDb &db, grid::Grid &g, const ProgressoSerieA &progresso)
{
    const int squadre = NumeroSquadreSerieA(db);
    THIS_FILE::avanza(progresso, 10);
    THIS_FILE::avanza(progresso, 20);

    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    // Shrinking to the title row drops the old clubs but keeps the buttons.
    g.setMaxRows(1);
    g.setMaxRows(1 + std::max(0, squadre));
    for (int r = 2; r <= g.MaxRows(); ++r) {
        // Positions go in column 0, which the sort does not cover, so they still read 1, 2, 3 from
        // the top afterwards.
        g.SetText(0, r, QString::number(r - 1));
        FormattaRigaClassifica(g, r);
    }
    THIS_FILE::avanza(progresso, 25);

    QList<RigaClassificaSerieA> tabella;
    CalcolaClassificaSerieA(db, tabella);
    THIS_FILE::avanza(progresso, 30);

    // The formula column is computed once, after every value is in.
    g.setAutoCalc(false);
    // Entry 0 of the table is not a club: entry j goes to row j + 1. The second bound stops at the
    // rows created from the team count.
    for (int j = 1; j < tabella.size() && j + 1 <= g.MaxRows(); ++j) {
        const RigaClassificaSerieA &riga = tabella[j];
        g.SetText(1, j + 1, riga.Nome);
        for (int c = 2; c <= 18; ++c)
            g.SetText(c, j + 1, int(riga[c]));
    }
    // Must come before the sort, which reads the computed goal differences.
    g.setAutoCalc(true);
    THIS_FILE::avanza(progresso, 40);

    OrdinaClassificaSerieA(g, OrdineSerieA{});
    g.setReDraw(ridisegna);
    THIS_FILE::avanza(progresso, 50);
}

} // namespace qvr
