#pragma once
// The reports of the view windows as the main window's print, export and send commands run
// them: each reads the active view's controls by their names, shows the shared options
// window and preview, and runs the frame of output/reports on the view's grid. A view that
// lacks a control the report reads gets a message naming the control, and nothing is done.
#include "output/reports/CorniceReport.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace qvr {

class LeagueDb;
class SmartDialogs;
class frmPreview;
class frmStampa;
namespace grid {
class PrinterSetup;
}

namespace output {

// The options window and the preview the reports share: one of each for the main window,
// only hidden by their buttons, so the user's settings meet the next report of any kind.
// A child of the main window named "DialoghiReport".
class DialoghiReport : public QObject
{
public:
    DialoghiReport(grid::PrinterSetup &stampante, SmartDialogs &posizioni, ui::Ui &ui, QWidget *genitore);
    ~DialoghiReport() override;

    // The one of a main window; null when it has none.
    static DialoghiReport *di(QObject &finestra);

    frmStampa &stampa();
    frmPreview &anteprima();

    // The options window on `pagina` with `destinazione` preselected (-1 leaves it); the
    // choices when it answered "True". Closed any other way, it is a cancel.
    std::optional<ScelteReport> opzioni(int pagina, int destinazione);
    // The preview bound to the grid; true when it answered "True".
    bool mostraAnteprima(grid::Grid &griglia);

    // How the two windows are shown: modally, unless a test drives them.
    std::function<void(QDialog &)> mostra;
    // The program folder, where the options window looks for the HTML rewriter.
    QString cartellaProgramma;

private:
    grid::PrinterSetup &m_stampante;
    SmartDialogs &m_posizioni;
    ui::Ui &m_ui;
    QPointer<QWidget> m_genitore;
    // Children of the main window too: whichever goes first, the other sees it gone.
    QPointer<frmStampa> m_stampa;
    QPointer<frmPreview> m_anteprima;
};

// The choices as the options window holds them now.
ScelteReport ScelteDaFinestra(const frmStampa &finestra);

// What the reports reach in the program.
struct AmbienteReport
{
    ui::Ui *ui = nullptr;
    LeagueDb *lega = nullptr;
    QString cartellaDati;
    QString cartellaProgramma;
    // The options' EsportazioniCartella, EsportazioniFormato and InviiFormato, read at each
    // report.
    std::function<QString()> esportazioniCartella;
    std::function<int()> esportazioniFormato;
    std::function<int()> inviiFormato;
    QString *cartellaDestinazione = nullptr;
    DialoghiReport *dialoghi = nullptr;
    grid::PrintEngine *stampante = nullptr;
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> invia;
    std::function<QString(const QString &testo, const QString &iniziale)> scegliCartella;
    // The active view window (null: none).
    std::function<QWidget *()> vistaAttiva;
};

// The report of each printable kind, by its kind code ("CALENDARIO", "TOP", "CLASSIFICA",
// "REGVOTI", "SERIEA", "TFLOP"), with the operation 1 print, 2 export, 3 send.
using RoutineReport = std::function<void(qint16 &operazione)>;
QHash<QString, RoutineReport> ReportDelleViste(const AmbienteReport &ambiente);

} // namespace output
} // namespace qvr
