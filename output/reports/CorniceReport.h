#pragma once
// The frame every report of a view window follows: the print and export options, the grid
// hidden and dressed for the output, its page texts, then a printout, a file in a folder the
// user chooses, a mail with the file attached, or both, and the grid restored.
//
// One routine, EseguiReport, runs every kind. What a kind adds is given as values and hooks
// in TipoReport (its grid, its texts, which grid lines it sets and how it leaves them, its
// dressing and the dressing around each writer); the windows and the options dialog are
// reached through ServiziReport, so the frame runs without a display.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {
namespace grid {
class Grid;
class PrintEngine;
} // namespace grid
namespace ui {
class Ui;
}
} // namespace qvr

namespace qvr::output {

// Operations of the three commands.
enum OperazioneReport : qint16 { ReportStampa = 1, ReportEsporta = 2, ReportInvia = 3 };

// Destinations, the entries of the options window's list: print; export as HTML, Excel or
// tab text; send as one of these; export and send as one of these.
constexpr int kDestinazioni = 10;
enum FormatoReport { FormatoHtm = 0, FormatoXls = 1, FormatoTab = 2 };
// -1 for printing and for an index outside the list.
int FormatoDiDestinazione(int destinazione);
QString EstensioneFormato(int formato);
inline bool DestinazioneEsporta(int d) { return (d >= 1 && d <= 3) || (d >= 7 && d <= 9); }
inline bool DestinazioneInvia(int d) { return d >= 4 && d <= 9; }

// What the user left in the options window once it was confirmed.
struct ScelteReport
{
    int destinazione = 0;          // cmbSel's index; -1 when nothing is selected
    bool colore = false;           // chkColore
    bool soloPrimePagine = false;  // chkPag
    QString numeroPagine = QStringLiteral("1"); // txtNumPag
    bool anteprima = false;        // chkAnte
    int copie = 1;                 // txtCopie
    bool ottimizzaHtml = false;    // chkOptimizeHTML
    // The "Stampa griglia" boxes by name (chkGrigliaCal, ...): 0 clear, 1 ticked, 2 greyed.
    QHash<QString, int> caselle;
    bool casella(const QString &nome) const { return caselle.value(nome, 0) != 0; }
};

// The league's texts of the page header and the mail subject, as stored.
struct TestiLega
{
    QString nome;      // Nome
    QString stagione;  // Stagione
    QString anno;      // AnnoArchivio
};

// A text put into a page header or footer as it stands: a "/" in a league, query or team
// name never starts a header code.
QString TestoLetterale(const QString &testo);

// The page header: 7-point Verdana, a blank, the program's title in italics, the kind's
// piece, then the league name, " anno ", the archive year, ", Stagione ", the season, the
// three values in bold.
QString IntestazioneReport(const QString &pezzo, const TestiLega &lega);
// "Pagina n di m", centred, 7-point Verdana; the queries put their name and ": " in front.
QString PiePaginaReport();
QString PiePaginaReport(const QString &davanti);

// When the kind sets the grid lines (GridShowHoriz, GridShowVert) to the state of its box.
enum class LineeReport {
    Nessuna,    // never
    PerFile,    // for the destinations 1, 2, 4, 5, 7, 8 and 9, then left at lineeFinali*
    Sempre,     // for every destination once the page texts are set; both on at the restore
};

struct TipoReport
{
    grid::Grid *griglia = nullptr;
    QString nomeBase;          // the file name without its extension
    QString intestazione;      // the page header (IntestazioneReport)
    QString piePagina = PiePaginaReport();
    QString suffissoLavoro;    // after the program's title in the print job's name
    QString foglioExcel;
    QString parolaOggetto;     // the mail subject is this, " [", the league name, "]"
    QString testoPosta;

    bool nascondeGriglia = true;           // hidden from the preparation to the restore
    bool nascondeIntestazioni = true;      // DisplayColHeaders off with the page texts
    bool intestazioniAlRipristino = true;  // and on again at the restore
    QString casellaGriglia;                // its box sets PrintGrid; empty: PrintGrid untouched
    LineeReport linee = LineeReport::Nessuna;
    std::optional<bool> statoLinee;        // the lines' state when no box gives it
    bool lineeFinaliOrizz = true, lineeFinaliVert = true;

    // The kind's dressing (after the print settings), what follows the page texts, and
    // the undoing at the restore. Each may be empty.
    std::function<void(grid::Grid &)> veste, dopoPagine, svesti;
    // Around each writer: the format and the destination.
    std::function<void(grid::Grid &, int formato, int destinazione)> primaDiScrivere, dopoScrittura;
};

// A kind's row of the table of texts: the file base name, the header piece between the
// program's title and the league name, the job name's suffix, the Excel sheet, the word of
// the mail subject and the mail text.
struct TestiTipo
{
    QString nomeBase, pezzoIntestazione, suffissoLavoro, foglioExcel, parolaOggetto, testoPosta;
};
// A kind on the grid with those texts and the frame's usual values.
TipoReport TipoConTesti(grid::Grid &griglia, const TestiTipo &testi, const TestiLega &lega);

// What the frame reaches outside the grid.
struct ServiziReport
{
    explicit ServiziReport(ui::Ui &u) : ui(u) {}
    ui::Ui &ui;
    QString cartellaDati;
    QString cartellaProgramma;     // where "kostrelin" lies
    QString esportazioniCartella;  // EsportazioniCartella
    int esportazioniFormato = 0;   // EsportazioniFormato
    int inviiFormato = 0;          // InviiFormato
    // The main window's output folder, carried from one report to the next; never saved.
    QString *cartellaDestinazione = nullptr;
    TestiLega lega;

    // Shows the options window on the kind's page with the destination preselected (-1:
    // left as it is); nullopt when the user cancelled it.
    std::function<std::optional<ScelteReport>(int pagina, int destinazione)> opzioni;
    // Shows the preview of the grid; true when the user chose to print.
    std::function<bool(grid::Grid &)> anteprima;
    // The mail composer; false when nothing was sent.
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> invia;
    // The folder dialog; empty when cancelled. Unset: the ui's.
    std::function<QString(const QString &testo, const QString &iniziale)> scegliCartella;
    // Deletes a file before it is overwritten; false when it cannot. Unset: a file the user
    // made read-only is kept, as the system's own copy would keep it, else it is removed.
    std::function<bool(const QString &percorso)> cancella;
    grid::PrintEngine *stampante = nullptr;
};

// The destination the options window opens on: printing 0; exporting by
// EsportazioniFormato (0 HTML 1, 1 Excel 2, else tab 3); sending by InviiFormato (4, 5, 6);
// any other operation -1 (the window keeps its own).
int DestinazioneIniziale(qint16 operazione, int esportazioniFormato, int inviiFormato);

// The folder the folder dialog starts at: the output folder, or EsportazioniCartella while
// it is empty; a folder that no longer exists (the work folder after a send) gives way to
// EsportazioniCartella, then to the data folder.
QString CartellaIniziale(const ServiziReport &servizi);

// Runs a report of a view: the options window on `pagina`; when confirmed, `tipo` gives
// the kind (nullopt: nothing to output, as for a query tab without a report), and the frame
// runs its steps. Every path past the options window ends with the kind restored; the work
// folder never outlives the call.
void EseguiReport(qint16 operazione, int pagina, const std::function<std::optional<TipoReport>()> &tipo,
                  ServiziReport &servizi);

} // namespace qvr::output
