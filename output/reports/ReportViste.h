#pragma once
// The kinds of report, one for each printable view: its names and texts, the grid lines it
// sets, and how it dresses its grid for the output and undoes the dressing. Each builder
// takes the grid and the plain values it reads of the view; EseguiReport runs them.
#include "output/PrintInputs.h"
#include "output/reports/CorniceReport.h"

#include <QByteArray>
#include <QList>

namespace qvr {
class LeagueDb;
}

namespace qvr::output {

// The options page of each kind in the options window.
enum PaginaReport : int {
    PaginaCalendario = 2,
    PaginaClassifica = 5,
    PaginaRegistro = 6,
    PaginaInterrogazione = 7,
    PaginaClassificaSerieA = 8,
    PaginaCalendarioSerieA = 9,
    PaginaTopFlop = 10,
};

// The fixture calendar: a title row "Calendario" over a narrow spacer column, the cell
// buttons not drawn while it prints or writes.
TipoReport ReportCalendario(grid::Grid &grdCal, const TestiLega &lega);

// The statistics query: its results, or its comparison when `comparazione`. The grid goes
// out as shown; the Excel and tab files begin with a bold copy of the column captions.
TipoReport ReportInterrogazione(grid::Grid &griglia, bool comparazione, const QString &query, const TestiLega &lega);
// The report a tab of the query window gives (tabs counted from 1): 1 to 6, or none, the
// results; 7 the comparison; nullopt for any other tab.
std::optional<bool> ComparazioneDaScheda(int scheda);

// The standings: three title rows (the word, the subtitle, the captions) and the row
// headers copied into a first column, with a spacer after the view's first column.
TipoReport ReportClassifica(grid::Grid &grdCal, const QString &sottotitolo, const TestiLega &lega);
// The competition when its combo shows, else "Girone: " and the group.
QString SottotitoloClassifica(bool competizioneVisibile, const QString &competizione, const QString &girone);

// The grades register of a club or a fantasy team (`squadra`, the text of the view's cmbI).
TipoReport ReportRegistro(grid::Grid &grdDati, const QString &squadra, const TestiLega &lega);

// The Serie A view: its calendar, or its standings when the standings tab (1) is in front.
TipoReport ReportCalendarioSerieA(grid::Grid &grdCal, const TestiLega &lega);
TipoReport ReportClassificaSerieA(grid::Grid &grdClass, const TestiLega &lega);

// What the Top & Flop report reads of its view and of the league's best-eleven options.
struct DatiTopFlop
{
    int tipo = 0;                 // txtTipo: 0 a matchday, 1 the league, else a series
    int giornata = 0, da = 0, a = 0; // the matchday combos' entries; 0 when none is chosen
    // Top11Ordine, Top11MinAff, Top11GiocT, Top11GiocL, Top11Maglia as stored (text); a
    // missing key or a text that does not convert reads as its default.
    QString ordine, minAff, giocT, giocL, maglia;
    TabellaSorgente topTitolari, topRiserve, flopTitolari, flopRiserve;
    QList<QByteArray> maglieTop, maglieFlop; // element n - 1: starter n's shirt
    QString totaleTop, totaleFlop;
};
// The options as the report uses them.
struct OpzioniTopFlop
{
    int ordine = 0;
    int minAff = 1;
    bool tesserati = true;
    bool liberi = true;
    bool nomiFantasquadre = false;
};
OpzioniTopFlop LeggiOpzioniTopFlop(const DatiTopFlop &dati);
// The Top & Flop print sheet as it is designed: eleven columns (a margin, then picture, role,
// code, name and average of the best eleven and of the worst), no headers, no grid lines,
// titles running over the empty cells beside them.
void PreparaFoglioTopFlop(grid::Grid &foglio);
// The print grid of the view, filled from scratch for the output and emptied afterwards; a
// grid the view left without its columns is designed first (PreparaFoglioTopFlop).
TipoReport ReportTopFlop(LeagueDb &db, grid::Grid &grdPrint, const DatiTopFlop &dati, const TestiLega &lega);

} // namespace qvr::output
