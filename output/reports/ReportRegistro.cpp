// The grades register report: a title row with the club or team, a row repeating the column
// captions, a narrow spacer column that holds a copy of the row headers (the players' names)
// while an Excel or tab file is written.
#include "common/Paths.h"
#include "output/reports/ReportViste.h"
#include "output/reports/VesteReport.h"
#include "platform/grid/Grid.h"

#include <memory>

namespace qvr::output {

namespace {
namespace THIS_FILE {

void vesteRegistro(grid::Grid &g, const QString &squadra)
{
    g.setAllowCellOverflow(true);
    g.setMaxRows(g.MaxRows() + 2);
    g.setMaxCols(g.MaxCols() + 1);
    g.setCol(1);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(1, 0.3);
    for (int i = 0; i < 2; ++i) {
        g.setRow(1);
        g.setAction(grid::ActionInsertRow);
    }
    for (int c = 1; c <= g.MaxCols(); ++c) {
        g.setCol(c);
        g.setRow(2);
        g.setCellType(grid::CellType::StaticText);
        g.SetText(c, 2, g.GetText(c, 0));
        g.setFontName(QStringLiteral("Verdana"));
        g.setFontBold(true);
        g.setTypeVAlign(grid::AlignVCenter);
        g.setTypeHAlign(grid::AlignCenter);
    }
    CellaTitolo(g, 3, 1, squadra);
}

void svestiRegistro(grid::Grid &g)
{
    g.setCol(1);
    g.setAction(grid::ActionDeleteCol);
    for (int i = 0; i < 2; ++i) {
        g.setRow(1);
        g.setAction(grid::ActionDeleteRow);
    }
    g.setMaxCols(g.MaxCols() - 1);
    g.setMaxRows(g.MaxRows() - 2);
    g.setAllowCellOverflow(false);
}

// The names go into the spacer, each bold like its row header, for as long as the file is
// written; then the spacer is narrow and empty again.
void copiaIntestazioniRighe(grid::Grid &g)
{
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setCol(0);
        g.setRow(r);
        const bool grassetto = g.FontBold();
        g.SetText(1, r, g.GetText(0, r));
        g.setCol(1);
        g.setFontBold(grassetto);
    }
    g.setColWidth(1, 14);
}

void togliIntestazioniRighe(grid::Grid &g, double larghezza)
{
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetText(1, r, QString());
    g.setColWidth(1, larghezza);
}

} // namespace THIS_FILE
} // namespace

TipoReport ReportRegistro(grid::Grid &grdDati, const QString &squadra, const TestiLega &lega)
{
    TipoReport t = TipoConTesti(grdDati,
                                {NomeFileValido(lega.nome).trimmed() + QStringLiteral("_") + QStringLiteral("Registro voti ")
        + NomeFileValido(squadra).trimmed(),
                                 QStringLiteral("/fi0 - Registro Voti /fb1"),
                                 QStringLiteral(" - Registro Voti"), QStringLiteral("Registro voti"), QStringLiteral("Registro voti"),
                                 QStringLiteral("Registro voti generato con Quorvane in allegato")},
                                lega);
    t.nascondeIntestazioni = false;
    t.intestazioniAlRipristino = false;
    t.casellaGriglia = QStringLiteral("chkGrigliaReg");
    t.linee = LineeReport::Sempre;
    t.veste = [squadra](grid::Grid &g) { THIS_FILE::vesteRegistro(g, squadra); };
    t.dopoPagine = [](grid::Grid &g) {
        for (int r = 0; r <= 2; ++r)
            g.SetText(0, r, QStringLiteral(" "));
    };
    t.svesti = THIS_FILE::svestiRegistro;
    auto larghezza = std::make_shared<double>(0.3);
    t.primaDiScrivere = [larghezza](grid::Grid &g, int formato, int destinazione) {
        if (formato == FormatoHtm) {
            g.setDisplayColHeaders(false);
            return;
        }
        *larghezza = g.ColWidth(1);
        THIS_FILE::copiaIntestazioniRighe(g);
        if (formato == FormatoTab && destinazione == 6)
            g.setProtect(false);
    };
    t.dopoScrittura = [larghezza](grid::Grid &g, int formato, int destinazione) {
        if (formato == FormatoHtm) {
            g.setDisplayColHeaders(true);
            return;
        }
        if (formato == FormatoTab && destinazione == 6)
            g.setProtect(true);
        THIS_FILE::togliIntestazioniRighe(g, *larghezza);
    };
    return t;
}

} // namespace qvr::output
