#pragma once
// The standings window "Classifica" (kind "CLASSIFICA"): the standings of a competition, a
// group, a matchday or a series of matchdays of the open league, as a text grid on the tab
// "&Testo" and as one of five charts on the tab "Gra&fici". The window computes nothing
// itself: the grid comes from the standings engine, the charts from views/standings.
//
// Reaching it from outside (reports, site): the grid is `grdCal` (grid()), the filters are
// `cmbComp`, `cmbGir`, `cmbGiornata`, `cmbDa`, `cmbA`, the type is the text of `txtTipo`
// ("0" to "3"); the selection of the current type is selezione().
//
// Every handler of a control ignores its event while `chkLockEvents` is ticked (the window
// manager restoring a saved view), except the chart-type list.
#include "views/gui/VistaConBarra.h"
#include "views/standings/SelezioneClassifica.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>
#include <optional>

class QAction;
class QDialog;

namespace qvr {

namespace grid {
class Grid;
class GridView;
}

class GraficoClassifica;

class frmClassifica : public VistaConBarra
{
    Q_OBJECT
public:
    frmClassifica(ServiziViste &servizi, AmbienteViste ambiente, QWidget *parent = nullptr);
    ~frmClassifica() override;

    // The procedures of the window.
    void CaricaFiltri();
    // At a refresh, the entries of the filter lists under the names their competitions and
    // groups have now. The lists are not filled again: their entries, their order and the
    // selection stay.
    void NomiFiltriAttuali();
    void AggiornaClassifica();
    void DisegnaGrafico();

    // The current type, nullopt while `txtTipo` holds none; the selection it makes.
    std::optional<int> tipo() const;
    std::optional<SelezioneClassifica> selezione() const;
    ListeFiltri liste() const;
    // The lists the selection of type `tipo` reads, the others empty: read whole, the matchday
    // lists of every competition cost a tenth of building a chart.
    ListeFiltri listeDelTipo(int tipo) const;
    grid::Grid &grid();

    // How the column chooser is shown; tests answer it instead of a person.
    void impostaMostraScelta(std::function<void(QDialog &)> mostra) { m_mostraScelta = std::move(mostra); }

protected:
    // F5 does nothing while no type is set.
    bool ricaricabile() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The selected entry of each list, the lists left empty.
    ListeFiltri indiciScelti() const;
    void creaControlli();
    QWidget *creaFiltri();
    QWidget *creaSchedaGrafici();
    void collega();

    void avvio();
    void tipoCambiato();
    void ImpostaTipo(int tipo);
    void mostraFiltri(int tipo);
    void filtroScelto();
    void serieScelta();
    void pulsanteTipo();
    void strumentoTipo(QAction *azione);
    void sceltaColonne();
    void adattaColonne();
    void sblocco();
    void schedaCambiata();
    void abilitaStrumenti();
    void rinominaVoce();

    ServiziViste &m_servizi;
    std::function<void(QDialog &)> m_mostraScelta;

    QLineEdit *txtTipo = nullptr;
    QPushButton *btnTipo = nullptr;
    QToolButton *btnTipoMenu = nullptr;
    QToolBar *tbTipo = nullptr;
    QMenu *mnuC = nullptr;
    QAction *m_strumenti[4] = {};
    QLabel *lblCompetizione = nullptr, *lblGirone = nullptr, *lblGiornata = nullptr, *lblSerieDa = nullptr,
           *lblSerieA = nullptr;
    QComboBox *cmbComp = nullptr, *cmbGir = nullptr, *cmbGiornata = nullptr, *cmbDa = nullptr, *cmbA = nullptr;
    QComboBox *cmbIDGir = nullptr, *cmbIdComp = nullptr;
    QListWidget *lstGiornateIDComp = nullptr;
    QTabWidget *SSActiveTabs1 = nullptr;
    grid::GridView *grdCal = nullptr;
    QPushButton *btnSelCol = nullptr;
    GraficoClassifica *graph = nullptr;
    QComboBox *cmbTipoGrafico = nullptr;
    QCheckBox *chk3D = nullptr;
    QCheckBox *chkSoloVis = nullptr;
    QPushButton *btnCopia = nullptr;
};

} // namespace qvr
