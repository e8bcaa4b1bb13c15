#pragma once
// The Top & Flop window "Top & Flop" (view kind "TFLOP"): the best and the worst eleven of
// the player archive for one Serie A matchday (type "0"), the season so far ("1") or a
// series of matchdays ("2"), each drawn on a pitch and listed with its reserves in two
// grids; tabs "&Top 11", "Fl&op 11" and "T && &F" (both pitches side by side).
//
// A write of txtStart rebuilds the matchday lists and shows the season; the type button
// cycles the types, its arrow drops the type menu. Nothing is recomputed while
// chkLockEvents is ticked; the window manager then calls AggiornaDati after a restore.
// Before computing, the archive's statistics are brought to the period (regenerated when
// another league or period made them, on request when a week old).
#include "views/gui/VistaConBarra.h"
#include "views/standings/GiornateClassifica.h"
#include "views/topflop/OpzioniTop11.h"
#include "views/topflop/StatisticheTopFlop.h"
#include "views/topflop/UndiciTopFlop.h"
#include "common/gui/WidgetsFwd.h"

#include <QPixmap>

#include <functional>

class QDialog;

namespace qvr {

class CampoUndici;
class CompetizionePredefinita;

namespace grid {
class GridView;
}

// What the window takes from the application beside the view contract.
struct AmbienteTopFlop
{
    LeagueDb &lega;
    CompetizionePredefinita &competizioni;
    SmartDialogs *posizioni = nullptr;          // none: nothing is remembered
    bool scartaVotoLontano = false;             // the start-up switch "-trabmethod"
    QString cartellaProgramma{};                  // where the shirt pictures are looked for
    bool pulsantiPiatti = false;                // the program option FlatButtons
    // The shirts' size kept in the program's options (0: none kept); unset: 8, not kept.
    std::function<qint16()> caricaDimensione{};
    std::function<void(qint16)> salvaDimensione{};
    // Shows the options dialog modally; unset: exec().
    std::function<void(QDialog &)> mostraOpzioni{};
};

// No signals or slots of its own (its handlers are lambdas and plain members): callers reach
// it with dynamic_cast from the view contract, and a build that has not scanned its header
// yet links it.
class frmTopFlop : public VistaConBarra
{
public:
    frmTopFlop(ServiziViste &servizi, AmbienteTopFlop ambiente, QWidget *parent = nullptr);
    ~frmTopFlop() override;

    // Recomputes and redraws the view for the current type and matchdays; nothing while the
    // chosen type lacks its matchdays.
    void AggiornaDati() override;

    QLineEdit *txtTipo() const { return m_txtTipo; }
    grid::GridView *grdTTit() const { return m_grdTTit; }
    grid::GridView *grdTRis() const { return m_grdTRis; }
    grid::GridView *grdFTit() const { return m_grdFTit; }
    grid::GridView *grdFRis() const { return m_grdFRis; }
    grid::GridView *grdPrint() const { return m_grdPrint; }
    CampoUndici *picFormT() const { return m_picFormT; }
    CampoUndici *picFormF() const { return m_picFormF; }
    const UndiciTopFlop &top() const { return m_top; }
    const UndiciTopFlop &flop() const { return m_flop; }
    qint16 dimensioneMagliette() const { return m_dimensione; }

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void creaControlli();
    QWidget *creaScheda(bool top);
    void collega();
    void caricaOpzioni();

    // The view types and the matchday lists.
    void ricarica();
    void CaricaGiornate();
    void cambioTipo();
    void MostraTipoGiornata();
    void MostraTipoLega();
    void MostraTipoSerie();
    void mostraTipo(int tipo);
    void clicLista();
    PeriodoTopFlop periodo() const;

    // The computation and its drawing.
    bool VerificaStatisticheTopFlop();
    void CalcolaTop11();
    void CalcolaFlop11();
    void calcola(LatoTopFlop lato);
    void ImpostaMaglia(LatoTopFlop lato, int posizione, const RigaUndici &riga);
    void DisegnaFormazioni();
    void disponiCampi();
    void dimensione(int passo);
    void doppioClic(grid::GridView *griglia, int riga);
    void opzioni();
    void bloccoEventi(bool bloccati);

    ServiziViste &m_servizi;
    AmbienteTopFlop m_ambienteTopFlop;
    bool m_eventiBloccati = false;
    qint16 m_giornataUltimaGiocata = 0;
    qint16 m_dimensione = 8;
    QStringList m_listaModuli;
    int m_indiceModulo = 7;
    OpzioniTop11 m_opzioni;
    ConteggiRuoli m_moduloTop{1, 0, 0, 0};
    ConteggiRuoli m_moduloFlop{1, 0, 0, 0};
    UndiciTopFlop m_top;
    UndiciTopFlop m_flop;
    QList<QPair<qint32, QString>> m_forme; // the shirt shapes (lstM)
    QPixmap m_magliaVuota;
    QList<VoceGiornata> m_voci;

    QPushButton *btnTipo = nullptr;
    QToolButton *btnTipoMenu = nullptr;
    QToolBar *tbTipo = nullptr;
    QMenu *mnuC = nullptr;
    QLabel *lblGiornata = nullptr;
    QComboBox *cmbGiornata = nullptr;
    QLabel *lblSerieDa = nullptr;
    QComboBox *cmbDa = nullptr;
    QLabel *lblSerieA = nullptr;
    QComboBox *cmbA = nullptr;
    QLineEdit *m_txtTipo = nullptr;
    QTabWidget *SSActiveTabs1 = nullptr;
    CampoUndici *m_picFormT = nullptr;
    CampoUndici *m_picFormF = nullptr;
    grid::GridView *m_grdTTit = nullptr;
    grid::GridView *m_grdTRis = nullptr;
    grid::GridView *m_grdFTit = nullptr;
    grid::GridView *m_grdFRis = nullptr;
    grid::GridView *m_grdPrint = nullptr;
    QPushButton *btnImpostaT = nullptr;
    QPushButton *btnImpostaF = nullptr;
    QLabel *lblTTot = nullptr;
    QLabel *lblFTot = nullptr;
};

} // namespace qvr
