// The two standings reports, the league's and the Serie A table: title rows with the word,
// the subtitle and the captions as text, and a first column of their own.
#include "common/Paths.h"
#include "output/reports/ReportViste.h"
#include "output/reports/VesteReport.h"
#include "platform/grid/Grid.h"

#include <functional>
#include <memory>
#include <vector>

namespace qvr::output {

namespace {
namespace THIS_FILE {

void vesteClassifica(grid::Grid &g, const QString &sottotitolo)
{
    g.setMaxRows(g.MaxRows() + 3);
    g.setMaxCols(g.MaxCols() + 2);
    g.setCol(1);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(1, 2);
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.SetText(1, r, g.GetText(0, r));
        g.setCol(1);
        g.setRow(r);
        g.setFontName(QStringLiteral("Verdana"));
        g.setFontBold(true);
        g.setTypeVAlign(grid::AlignVCenter);
        g.setTypeHAlign(grid::AlignCenter);
    }
    g.setCol(3);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(3, 0.3);
    for (int i = 0; i < 3; ++i) {
        g.setRow(1);
        g.setAction(grid::ActionInsertRow);
    }
    CopiaTitoliColonne(g, 3);
    RigaInGrassetto(g, 3, true);
    CellaTitolo(g, 4, 1, QStringLiteral("Classifica"));
    g.setCol(4);
    g.setRow(2);
    g.setFontName(QStringLiteral("Verdana"));
    g.setFontSize(12);
    g.setCellType(grid::CellType::StaticText);
    g.setText(sottotitolo);
    g.setFontItalic(true);
    g.setFontBold(true);
    g.setFontUnderline(true);
}

void svestiClassifica(grid::Grid &g)
{
    g.setCol(1);
    g.setAction(grid::ActionDeleteCol);
    g.setCol(2);
    g.setAction(grid::ActionDeleteCol);
    for (int i = 0; i < 3; ++i) {
        g.setRow(1);
        g.setAction(grid::ActionDeleteRow);
    }
    g.setMaxCols(g.MaxCols() - 2);
    g.setMaxRows(g.MaxRows() - 3);
}

void vesteClassificaSerieA(grid::Grid &g)
{
    g.setMaxRows(g.MaxRows() + 3);
    g.setMaxCols(g.MaxCols() + 1);
    g.setCol(1);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(1, 0.2);
    g.setRow(1);
    g.setAction(grid::ActionInsertRow);
    g.setRow(3);
    g.setAction(grid::ActionInsertRow);
    const int colonne = g.MaxCols();
    for (int c = 1; c <= colonne; ++c) {
        g.setCol(c);
        g.setRow(2);
        // A header cell that is no button has no title of its own.
        const QString titolo = g.cellType() == grid::CellType::Button ? g.TypeButtonText() : QString();
        g.setRow(3);
        g.setCellType(grid::CellType::StaticText);
        g.SetText(c, 3, titolo);
    }
    g.SetText(0, 1, QStringLiteral(" "));
    g.SetText(0, 3, QStringLiteral(" "));
    g.setRow(2);
    g.setRowHidden(true);
    RigaInGrassetto(g, 3, true);
    CellaTitolo(g, 3, 1, QStringLiteral("Classifica Serie A"));
}

void svestiClassificaSerieA(grid::Grid &g)
{
    g.setCol(1);
    g.setAction(grid::ActionDeleteCol);
    g.setRow(2);
    g.setRowHidden(false);
    g.setRow(1);
    g.setAction(grid::ActionDeleteRow);
    g.setRow(2);
    g.setAction(grid::ActionDeleteRow);
    g.setMaxCols(g.MaxCols() - 1);
    g.setMaxRows(g.MaxRows() - 3);
}

// The titles run over the empty cells beside them while the grid is dressed; the grid's own
// setting comes back with the undoing.
void conTitoliTraboccanti(TipoReport &t, std::function<void(grid::Grid &)> veste, std::function<void(grid::Grid &)> svesti)
{
    auto traboccava = std::make_shared<bool>(false);
    t.veste = [traboccava, veste](grid::Grid &g) {
        *traboccava = g.AllowCellOverflow();
        g.setAllowCellOverflow(true);
        veste(g);
    };
    t.svesti = [traboccava, svesti](grid::Grid &g) {
        svesti(g);
        g.setAllowCellOverflow(*traboccava);
    };
}

// On paper the names of the dressed standings (the teams', the owners': `nomi`) wrap in their
// cells, and a page further across starts again with its first `titoli` columns, the position
// and the team.
void conNomi(TipoReport &t, std::vector<int> nomi, int colonneTitolo)
{
    auto titoli = std::make_shared<int>(0);
    t.veste = [veste = t.veste, titoli, nomi = std::move(nomi), colonneTitolo](grid::Grid &g) {
        veste(g);
        g.setPrintNameCols(nomi);
        *titoli = g.PrintTitleCols();
        g.setPrintTitleCols(colonneTitolo);
    };
    t.svesti = [svesti = t.svesti, titoli](grid::Grid &g) {
        g.setPrintNameCols({});
        g.setPrintTitleCols(*titoli);
        svesti(g);
    };
}

} // namespace THIS_FILE
} // namespace

QString SottotitoloClassifica(bool competizioneVisibile, const QString &competizione, const QString &girone)
{
    if (competizioneVisibile)
        return competizione.trimmed();
    return QStringLiteral("Girone: ") + girone.trimmed();
}

TipoReport ReportClassifica(grid::Grid &grdCal, const QString &sottotitolo, const TestiLega &lega)
{
    TipoReport t = TipoConTesti(grdCal,
                                {QStringLiteral("Classifica ") + NomeFileValido(lega.nome).trimmed(),
                                 QStringLiteral("/fi0 - Classifica /fb1"),
                                 QStringLiteral(" - Classifica"), QStringLiteral("Classifica"), QStringLiteral("Classifica"),
                                 QStringLiteral("Classifica generata con Quorvane in allegato")},
                                lega);
    THIS_FILE::conTitoliTraboccanti(t, [sottotitolo](grid::Grid &g) { THIS_FILE::vesteClassifica(g, sottotitolo); }, THIS_FILE::svestiClassifica);
    THIS_FILE::conNomi(t, {2, 4}, 3);
    // The HTML page has no row header column and no vertical lines; the tab file of an
    // export-and-send is written unprotected.
    const auto perLaScrittura = [](grid::Grid &g, int formato, int destinazione, bool dopo) {
        if (formato == FormatoHtm) {
            g.setDisplayRowHeaders(dopo);
            g.setGridShowVert(dopo);
        } else if (formato == FormatoTab && destinazione == 9) {
            g.setProtect(dopo);
        }
    };
    t.primaDiScrivere = [perLaScrittura](grid::Grid &g, int f, int d) { perLaScrittura(g, f, d, false); };
    t.dopoScrittura = [perLaScrittura](grid::Grid &g, int f, int d) { perLaScrittura(g, f, d, true); };
    return t;
}

TipoReport ReportClassificaSerieA(grid::Grid &grdClass, const TestiLega &lega)
{
    TipoReport t = TipoConTesti(grdClass,
                                {QStringLiteral("Classifica Serie A ") + NomeFileValido(lega.anno),
                                 QStringLiteral("/fi0 - Classifica Serie A /fb1"),
                                 QStringLiteral(" - Classifica Serie A"), QStringLiteral("Classifica Serie A"), QStringLiteral("Classifica di Serie A"),
                                 QStringLiteral("Classifica generata con Quorvane in allegato")},
                                lega);
    t.nascondeIntestazioni = false;
    t.intestazioniAlRipristino = false;
    THIS_FILE::conTitoliTraboccanti(t, THIS_FILE::vesteClassificaSerieA, THIS_FILE::svestiClassificaSerieA);
    // The clubs' names, right of the spacer the dressing put first.
    THIS_FILE::conNomi(t, {2}, 2);
    t.primaDiScrivere = [](grid::Grid &g, int formato, int) {
        if (formato == FormatoHtm)
            g.setGridShowVert(false);
    };
    t.dopoScrittura = [](grid::Grid &g, int formato, int) {
        if (formato == FormatoHtm)
            g.setGridShowVert(true);
    };
    return t;
}

} // namespace qvr::output
