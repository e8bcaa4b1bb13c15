// The statistics query's two reports, its results and its comparison: the grid goes out as
// the query window shows it, with its own column headers and, on the pages further across,
// its name column; only the Excel and tab files get a first row copying the captions, added
// around the writer.
#include "common/Paths.h"
#include "output/reports/ReportViste.h"
#include "output/reports/VesteReport.h"
#include "platform/grid/Grid.h"

#include <memory>

namespace qvr::output {

namespace {
namespace THIS_FILE {

bool conRigaTitoli(int formato)
{
    return formato == FormatoXls || formato == FormatoTab;
}

void aggiungiRigaTitoli(grid::Grid &g)
{
    g.setVisible(false);
    g.setMaxRows(g.MaxRows() + 1);
    g.setRow(1);
    g.setAction(grid::ActionInsertRow);
    CopiaTitoliColonne(g, 1);
    RigaInGrassetto(g, 1, false);
}

void togliRigaTitoli(grid::Grid &g)
{
    g.setRow(1);
    g.setAction(grid::ActionDeleteRow);
    g.setMaxRows(g.MaxRows() - 1);
    g.setVisible(true);
}

} // namespace THIS_FILE
} // namespace

std::optional<bool> ComparazioneDaScheda(int scheda)
{
    if (scheda >= 0 && scheda <= 6)
        return false;
    if (scheda == 7)
        return true;
    return std::nullopt;
}

TipoReport ReportInterrogazione(grid::Grid &griglia, bool comparazione, const QString &query, const TestiLega &lega)
{
    const QString nome = query.trimmed();
    const QString nomeSicuro = NomeFileValido(nome).trimmed();
    TipoReport t;
    t.griglia = &griglia;
    if (comparazione) {
        t.nomeBase = QString(QStringLiteral("Comparazione ") + nomeSicuro).trimmed();
        t.intestazione = IntestazioneReport(QStringLiteral("/fi0 - Risultati comparazione - /fb1 Lega "), lega);
        t.suffissoLavoro = QStringLiteral(" - Comparazione");
        t.parolaOggetto = QStringLiteral("Risultati comparazione");
        t.testoPosta = QStringLiteral("Risultati comparazione generati con Quorvane in allegato");
    } else {
        t.nomeBase = NomeFileValido(lega.nome).trimmed() + QStringLiteral("_")
            + QString(QStringLiteral("Risultati ") + nomeSicuro).trimmed();
        t.intestazione = IntestazioneReport(QStringLiteral("/fi0 - ")
                                                + QString(QStringLiteral("Risultati ") + TestoLetterale(nome)).trimmed()
                                                + QStringLiteral(" -/fb1 Lega "),
                                            lega);
        t.suffissoLavoro = QStringLiteral(" - Interrogazione");
        t.parolaOggetto = QStringLiteral("Risultati interrogazione");
        t.testoPosta = QStringLiteral("Risultati interrogazione generati con Quorvane in allegato");
    }
    t.piePagina = PiePaginaReport(nome);
    t.foglioExcel = nome;
    t.nascondeGriglia = false;
    t.nascondeIntestazioni = false;
    t.intestazioniAlRipristino = true;
    t.casellaGriglia = QStringLiteral("chkGrigliaTop");
    t.linee = LineeReport::Sempre;
    // Pages further across a wide result still name their players: the name column, the
    // first, prints again at their left. The grid's own setting comes back with the undoing.
    auto titoli = std::make_shared<int>(0);
    t.veste = [titoli](grid::Grid &g) {
        *titoli = g.PrintTitleCols();
        g.setPrintTitleCols(1);
    };
    t.svesti = [titoli](grid::Grid &g) { g.setPrintTitleCols(*titoli); };
    t.primaDiScrivere = [](grid::Grid &g, int formato, int) {
        if (THIS_FILE::conRigaTitoli(formato))
            THIS_FILE::aggiungiRigaTitoli(g);
    };
    t.dopoScrittura = [](grid::Grid &g, int formato, int) {
        if (THIS_FILE::conRigaTitoli(formato))
            THIS_FILE::togliRigaTitoli(g);
    };
    return t;
}

} // namespace qvr::output
