#pragma once
// "Ricalcolo incontri": a five-page wizard that recomputes the stored matches of a range of
// Serie A matchdays under the league's present rules (an optional backup first, the range,
// the competitions, the run, the head-to-head results whose goals changed). Everything runs
// in one transaction level begun at the first run, after the backup; OK commits it, Annulla
// rolls it back. Esc stops a run after the match or the matchday being computed.
#include "common/gui/GenericDialog.h"
#include "matchday/results/Ricalcolo.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

namespace qvr {

class CompetizionePredefinita;
class LeagueDb;
struct ContestoVoti;

class frmRicalcolo : public GenericDialog
{
public:
    // `backup` runs the league's backup; without one the backup cannot be asked for.
    frmRicalcolo(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                 std::function<void()> backup, QWidget *parent = nullptr);
    ~frmRicalcolo() override;

    // Shows the window modally; true when the recalculation was committed. An archive without
    // matchdays is told and answers false.
    bool mostra();

    // The whole use from the command; `bassaPriorita` is the option of the long jobs.
    static bool ricalcola(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                          std::function<void()> backup, bool scartaVotoLontano, bool bassaPriorita,
                          QWidget *parent = nullptr);

    // A run lowers the program's priority while it computes (the option "Esegui i processi
    // intensivi a bassa priorità") and gives it back when it ends or is stopped.
    bool bassaPriorita = false;

    // The review of one changed match (the "Tab" button of a row); the program's opens the
    // results window on it and rolls back whatever it computed. Tests script it.
    std::function<void(qint16 giornata, qint32 idIncontro)> Revisione;

    QTabWidget *SSActiveTabs1;
    QCheckBox *chkBackup;
    QCheckBox *chkFiltraGiornate;
    QComboBox *cmbGDa;
    QComboBox *cmbGA;
    QCheckBox *chkComp;
    QListWidget *lstComp;
    QPushButton *btnInizia;
    // "Pronto per il calcolo!" before a run; while it runs, what it is doing.
    QLabel *lblPronto;
    QLabel *lblGio;
    QProgressBar *prcGio;
    QLabel *Label5;
    QProgressBar *prcInc;
    QTableWidget *grdInc;
    QLabel *Label2;
    QPushButton *btnIndietro, *btnAvanti, *btnOk, *btnAnnulla;

protected:
    void annullamento() override {}
    // Esc stops a run; it never closes the window.
    void reject() override;

private:
    void avanti();
    void indietro();
    void inizia();
    void fermato();
    void elencaCambiati();
    void rivedi(int riga);

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    SmartDialogs &m_posizioni;
    RicalcoloIncontri m_ricalcolo;
    std::function<void()> m_backup;
    bool m_interrompi = false;
    bool m_inCorso = false;
    bool m_esito = false;
};

} // namespace qvr
