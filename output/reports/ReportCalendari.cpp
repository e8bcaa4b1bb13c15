// The two calendar reports, the league's fixtures and the Serie A calendar: a title row over
// a narrow spacer column, the grid lines of the box for the files that show them.
#include "common/Paths.h"
#include "output/reports/ReportViste.h"
#include "output/reports/VesteReport.h"
#include "platform/grid/Grid.h"

#include <memory>

namespace qvr::output {

namespace {
namespace THIS_FILE {

void vesteTitolo(grid::Grid &g, const QString &titolo)
{
    g.setMaxRows(g.MaxRows() + 1);
    g.setMaxCols(g.MaxCols() + 1);
    g.setCol(1);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(1, 0.3);
    g.setRow(1);
    g.setAction(grid::ActionInsertRow);
    CellaTitolo(g, 2, 1, titolo);
}

// The spacer of the title row becomes the active cell: no row with buttons is active.
void cellaAttivaNelTitolo(grid::Grid &g)
{
    g.setCol(1);
    g.setRow(1);
    g.setAction(grid::ActionActiveCell);
}

void svestiTitolo(grid::Grid &g)
{
    g.setCol(1);
    g.setAction(grid::ActionDeleteCol);
    g.setRow(1);
    g.setAction(grid::ActionDeleteRow);
    g.setMaxCols(g.MaxCols() - 1);
    g.setMaxRows(g.MaxRows() - 1);
    g.setButtonDrawMode(0);
}

TipoReport calendario(grid::Grid &g, const QString &titolo, const QString &casella, const TestiLega &lega)
{
    TipoReport t = TipoConTesti(g,
                                {QString(), QStringLiteral("/fi0 - ") + titolo + QStringLiteral(" /fb1"),
                                 QStringLiteral(" - ") + titolo, titolo, titolo,
                                 QStringLiteral("Calendario generato con Quorvane in allegato")},
                                lega);
    t.casellaGriglia = casella;
    t.linee = LineeReport::PerFile;
    // The title runs over the empty cells beside it while the grid is dressed; the column
    // headings come back as the view had them (a calendar shows no column letters).
    t.intestazioniAlRipristino = false;
    auto traboccava = std::make_shared<bool>(false);
    auto intestazioni = std::make_shared<bool>(true);
    t.veste = [titolo, traboccava, intestazioni](grid::Grid &griglia) {
        *traboccava = griglia.AllowCellOverflow();
        *intestazioni = griglia.DisplayColHeaders();
        griglia.setAllowCellOverflow(true);
        vesteTitolo(griglia, titolo);
    };
    t.svesti = [traboccava, intestazioni](grid::Grid &griglia) {
        svestiTitolo(griglia);
        griglia.setAllowCellOverflow(*traboccava);
        griglia.setDisplayColHeaders(*intestazioni);
    };
    return t;
}

} // namespace THIS_FILE
} // namespace

TipoReport ReportCalendario(grid::Grid &grdCal, const TestiLega &lega)
{
    TipoReport t = THIS_FILE::calendario(grdCal, QStringLiteral("Calendario"), QStringLiteral("chkGrigliaCal"), lega);
    t.nomeBase = QStringLiteral("Calendario ") + NomeFileValido(lega.nome).trimmed();
    t.dopoPagine = [](grid::Grid &g) {
        g.setButtonDrawMode(4);
        THIS_FILE::cellaAttivaNelTitolo(g);
    };
    return t;
}

TipoReport ReportCalendarioSerieA(grid::Grid &grdCal, const TestiLega &lega)
{
    TipoReport t =
        THIS_FILE::calendario(grdCal, QStringLiteral("Calendario Serie A"), QStringLiteral("chkSerieAGriglia"), lega);
    t.nomeBase = QStringLiteral("Calendario Serie A ") + NomeFileValido(lega.anno);
    t.lineeFinaliOrizz = false;
    t.lineeFinaliVert = true;
    t.dopoPagine = THIS_FILE::cellaAttivaNelTitolo;
    return t;
}

} // namespace qvr::output
