#pragma once
// The statistics query window "Top" (view kind "TOP"): the players' statistics of the
// archive generated on the "Dati" tab, a query composed in the three editor grids without
// writing SQL, run into the results grid, kept as a saved query, its results kept and
// compared in result files. Several may be open, each with its own editor.
//
// The window is driven through its controls: a change of the hidden txtStart reloads it
// (unless chkLockEvents is ticked); F5 runs the query from any tab; Esc stops a generation
// or a query that is running.
#include "common/gui/CorniceVista.h"
#include "views/gui/VistaConBarra.h"
#include "views/queries/EditorInterrogazione.h"
#include "common/gui/WidgetsFwd.h"

#include <memory>

namespace qvr {

class CompetizionePredefinita;
class GenerazioneStatistiche;

namespace grid {
class GridView;
}

// What the window takes from the application beside the view contract.
struct AmbienteTop
{
    LeagueDb &lega;
    CompetizionePredefinita &competizioni;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered
    bool scartaVotoLontano = false;    // the start-up switch "-trabmethod"
};

// No signals or slots of its own (its handlers are lambdas): callers reach it with
// dynamic_cast from the view contract.
class frmTop : public VistaConBarra
{
public:
    frmTop(ServiziViste &servizi, AmbienteTop ambiente, QWidget *parent = nullptr);
    ~frmTop() override;

    // The commands of the window's buttons, for the window manager and the tests.
    void SetRowOrd(int riga) { m_editor->SetRowOrd(riga); }
    void CaricaListaInterrogazioni();
    void CaricaInterrogazione(QString nome);
    void SalvaInterrogazione();
    void EliminaInterrogazione(QString nome);
    void Genera();
    void Esegui();
    QString ComponiSQL() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool ricaricabile() const override { return false; }

private:
    void costruisci();
    QWidget *schedaDati();
    QWidget *schedaSalvaCarica();
    QWidget *schedaGriglia(grid::GridView *&griglia, const char *nome, QPushButton *&esegui, const char *nomeEsegui);
    QWidget *schedaVisualizza();
    QWidget *schedaRisultati();
    QWidget *schedaCompara();
    QPushButton *pulsanteEsegui(const char *nome);
    void collega();

    void ricarica();
    void bloccoEventi(bool bloccati);
    void modoSQL(bool attivo);
    void abilitaEsegui(bool abilitati);
    void abilitaGenerazione();
    void sceltaGiornata(bool prima);
    void aggiornaBarra();
    void EseguiInterrogazione();
    void doppioClic(int colonna, int riga);
    void salvaGriglia(grid::GridView *griglia, const QString &titolo, const QString &estensione, const QString &filtro);
    void caricaGriglia(grid::GridView *griglia, int colonne, const QString &titolo, const QString &filtro);
    void Compara();
    QString cartellaQuery() const;
    QString cartellaDati() const;
    void avviso(const QString &testo);

    ServiziViste &m_servizi;
    AmbienteTop m_ambienteTop;
    std::unique_ptr<interrogazioni::EditorInterrogazione> m_editor;
    GenerazioneStatistiche *m_generazione = nullptr; // while a generation runs
    bool m_caricamento = false;                     // the load guard of the matchday lists
    bool m_stilePulsanti = false;                   // the buttons' look applied

public:
    // The controls, named as the window's controls.
    QTabWidget *tabctrl;
    QLabel *lblData;
    QPushButton *btnGenera;
    QCheckBox *chkAncheDelta;
    QCheckBox *chkFiltraGiornate;
    QComboBox *cmbGDa;
    QComboBox *cmbGA;
    QCheckBox *chkFiltraDivisioni;
    grid::GridView *grdDivisioni;
    QCheckBox *chkSalvaDatiInt;
    QPushButton *btnAggiornaLista;
    QComboBox *cmbQuery;
    QPushButton *btnSalva;
    QPushButton *btnElimina;
    QPlainTextEdit *txtDesc;
    QLineEdit *txtCreataDa;
    QPushButton *btnSQL;
    QLineEdit *txtVersione;
    QCheckBox *chkSqlMode;
    grid::GridView *grdInt;
    grid::GridView *grdOrd;
    grid::GridView *grdVis;
    QPushButton *btnTutte;
    QPushButton *btnNessuno;
    QCheckBox *chkLimita;
    QLineEdit *txtNumRis;
    grid::GridView *grdDati;
    QPushButton *btnCaricaRis;
    QPushButton *btnSalvaRis;
    QPushButton *btnComparaCon;
    grid::GridView *grdComp;
    grid::GridView *grdAltri;
    QPushButton *btnCaricaComp;
    QPushButton *btnSalvaComp;
    QPushButton *btnEsegui;
    QPushButton *btnEsegui1;
    QPushButton *btnEsegui2;
    QPushButton *btnEsegui3;
    QPushButton *btnEsegui4;
    QPushButton *btnEsegui5;
    QPushButton *btnEsegui6;
};

} // namespace qvr
