#pragma once
// The main frame: an MDI window whose client area holds the view windows, with every menu
// and toolbar of the program's commands (the league combo "id_Leghe", the window list "id_1",
// the quick-access tools with their window menus, ...), the progress bar `prcLoad` and the
// status bar. Every click on a command goes through the dispatcher.
#include "app/Dispatcher.h"
#include "app/gui/SfondoPrincipale.h"
#include "app/gui/VisteSalvate.h"
#include "app/gui/WindowManager.h"
#include "common/settings/PreferenzeFinestre.h"
#include "common/gui/WidgetsFwd.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QMdiArea;
class QTimer;

namespace qvr {

class BarraComandi;
class ContestoApplicazione;
class EtichettaAccorciata;
class StatoComandi;
class frmTemp;

class frmQVR2000 : public QMainWindow
{
    Q_OBJECT
public:
    // `progressoAvvio` receives the splash's progress values while the window loads.
    frmQVR2000(ContestoApplicazione &contesto, std::function<void(int)> progressoAvvio = {},
               QWidget *parent = nullptr);
    ~frmQVR2000() override;

    ContestoApplicazione &contesto() { return m_contesto; }
    WindowManager &finestre() { return *m_finestre; }
    VisteSalvate &viste() { return *m_viste; }
    AreaSfondo *areaMdi() const { return m_area; }
    QProgressBar *prcLoad() const { return m_prcLoad; }
    BarraComandi &barraComandi() { return *m_comandi; }
    StatoComandi &statoComandi() { return *m_stato; }
    Dispatcher &dispatcher() { return m_dispatcher; }

    // Runs the command of a tool as a click of its own (the tool looked up by id, letter case
    // ignored); false when there is no such tool.
    bool EseguiComando(const QString &id);
    // The mouse state over the toolbar: all of Shift, Ctrl and Alt held forces every
    // conversion step of the next league opened.
    void registraModificatori(Qt::KeyboardModifiers tasti);

    // Fills the league combo from the league list: one entry per league, carrying its list
    // position.
    void CaricaComboLeghe();
    // The combo entry of the current league file (TrovaIndiceLegaCorrente).
    qint16 TrovaIndiceLegaCorrente() const;
    // Selecting an entry (0-based) closes any open league and opens the entry's league;
    // -1 does nothing.
    void selezionaLega(int voce);
    // The options command: the options window, then the background from the options in memory.
    void ApriOpzioni();
    // What a command did, on the status bar's left beside the league's panels, with nothing to
    // answer: a text too long for its room is shortened in its middle, the whole of it the
    // tip. It goes after kDurataMessaggio, or as the next command starts.
    void MostraMessaggio(const QString &testo);
    static constexpr int kDurataMessaggio = 10000; // milliseconds

    // The guided help after a crash; the main-window subsystem provides it.
    std::function<void(bool erroreRuntime)> GuidaRisoluzioneProblemi;
    // Opens an address in the desktop's browser; tests replace it.
    std::function<bool(const QString &indirizzo)> ApriIndirizzo;
    // Run at the end of a normal exit, before a waiting update is started.
    std::function<void()> allUscita;
    // Starts a checked update program at exit, not waited for; tests replace it.
    std::function<bool(const QString &programma)> AvviaAggiornamento;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void creaBarra();
    // The toolbar layout of qvr.lay and the toolbar options; a layout that cannot be used
    // is deleted and the built-in one stays.
    void caricaLayout();
    void salvaLayout();
    void registraComandi();
    void collegaServiziLega();
    // Next league: the entry after the selected one, the first after the last.
    void LegaSuccessiva();
    void EliminaLega();
    // The open views side by side (Qt::Horizontal) or one above the other (Qt::Vertical).
    void affianca(Qt::Orientation direzione);
    // The open views in cascade, each at the size it opened with where the area has room.
    void sovrapponi();
    void scriviPannelliLega();
    void cancellaMessaggio();
    void chiudiAltreFinestre();

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    ContestoApplicazione &m_contesto;
    AreaSfondo *m_area = nullptr;
    BarraComandi *m_comandi = nullptr;
    std::unique_ptr<StatoComandi> m_stato;
    Dispatcher m_dispatcher;
    QComboBox *m_leghe = nullptr;
    QComboBox *m_elencoFinestre = nullptr;
    QProgressBar *m_prcLoad = nullptr;
    QLabel *m_pannelli[4] = {};
    EtichettaAccorciata *m_messaggio = nullptr;
    QTimer *m_tmrMessaggio = nullptr;
    OpzioniToolbar m_opzioniToolbar;
    std::unique_ptr<WindowManager> m_finestre;
    std::unique_ptr<VisteSalvate> m_viste;
    frmTemp *m_temp = nullptr;
    bool m_cambioLegaInCorso = false;
};

} // namespace qvr
