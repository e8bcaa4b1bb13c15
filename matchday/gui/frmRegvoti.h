#pragma once
// The grades register "Registro voti" (view kind "REGVOTI"): one team's players against its
// matchdays (a Serie A team, optA) or its matches (a fantasy team, optL), with grades, event
// codes, season figures and summary rows, under the grade source of cmbQuot.
//
// The window drives the builds of matchday/register through its controls: a change of the
// hidden txtStart runs the first load, of txtReStart a rebuild, unless chkLockEvents is
// ticked. In table mode (UsaTabella, set by the window manager's table opener) a rebuild
// fills the register table instead of the grid; the site generator reads it, with lstID and
// lstRuoli, through tabellaRegistro() after each rebuild.
#include "common/gui/CorniceVista.h"
#include "common/gui/VistaFinestra.h"
#include "common/gui/cLogo.h"
#include "matchday/gui/frmModGioc.h"
#include "matchday/register/Registro.h"
#include "matchday/register/TabellaRegistro.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class ComboAccorciata;
class CompetizionePredefinita;
class CoppiaDiCombo;
class ImageCombo;
class SmartDialogs;

namespace grid {
class GridView;
}

// What the register takes from the application beside the view contract.
struct AmbienteRegistro
{
    LeagueDb &lega;
    CompetizionePredefinita &competizioni;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered
    bool scartaVotoLontano = false;    // the start-up switch "-trabmethod"
    ApriModGioc apriModGioc;           // unset: the grade editor frmModGioc
};

// No signals or slots of its own (its handlers are lambdas): callers reach it with
// dynamic_cast from the view contract.
class frmRegvoti : public VistaFinestra
{
public:
    frmRegvoti(ServiziViste &servizi, AmbienteRegistro ambiente, QWidget *parent = nullptr);
    ~frmRegvoti() override;

    // The register table of the last rebuild in table mode; rows match lstID and lstRuoli.
    const TabellaRegistro &tabellaRegistro() const { return m_tabella; }
    QListWidget *lstIDWidget() const { return lstID; }
    QListWidget *lstRuoliWidget() const { return lstRuoli; }
    grid::GridView *griglia() const { return grdDati; }
    const StatoRegistro &statoRegistro() const { return m_registro.stato(); }

    // Writes the grid whatever the mode.
    void CostruisciRegistro();

    std::optional<StatoBarraLaterale> statoBarra() const override;
    void ripristinaBarra(const StatoBarraLaterale &barra) override;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void ricostruisci();
    void costruisci(bool tabella);
    void primoCaricamento();
    void sceltaModo(bool serieA);
    void cambioSquadra();
    void cambioFonte();
    void bloccoEventi(bool bloccati);
    void caricaMagliette(bool ancheSerieA);
    enum class ElencoSquadre { SerieA, Lega, Tutte };
    void ricaricaImmagini(ElencoSquadre elenco, bool voci);
    // The teams of the list under the names the league and the archive give them now: a
    // refresh after a rename (the market's team data) shows no old name. The list's entries,
    // their order and the selection stay.
    void nomiSquadreAttuali();
    // The grade sources of cmbQuot, text and code (1 to 3, or the mean of those in use), as
    // the archive names them and the default competition uses them now.
    QList<std::pair<QString, int>> vociFonti() const;
    // The entries of cmbQuot under the names the archive gives the newspapers now; the
    // entries and the selection stay.
    void nomiFontiAttuali();
    // The team and source lists share their row anew, after their entries changed.
    void larghezzaCombo();
    void aggiungiSquadra(const QString &chiave, const QString &nome, qint32 id, bool serieA);
    void apriScheda(int riga);
    void doppioClic(int colonna, int riga);
    void suggerimento(int colonna, int riga, QString &testo, bool &mostra);
    void rinominaVoce();
    void avanzamento(int valore);
    SceltaRegistro scelta() const;
    ContestoVoti contesto() const;
    void copiaElenchi();
    // The summary row of the opponents' names, by its title.
    QList<int> righeAvversari() const;

    ServiziViste &m_servizi;
    AmbienteRegistro m_ambiente;
    Registro m_registro;
    TabellaRegistro m_tabella;
    cLogo m_logo;
    // The bar came back with a saved view: the unlock paints it as it was.
    bool m_barraRipristinata = false;
    // A grid build ran in this window.
    bool m_costruito = false;
    bool m_shiftInvertito = false;
    const QEvent *m_eventoDiFiglio = nullptr;
    DimensioniVista m_dimensioni;
    bool m_stilePulsanti = false;

    QLabel *picLogo;
    QProgressBar *prcLoad;
    QRadioButton *optA;
    QRadioButton *optL;
    ImageCombo *cmbI;
    ComboAccorciata *cmbQuot;
    CoppiaDiCombo *m_combo;
    QPushButton *btnPassa;
    QCheckBox *chkAutoPassa;
    grid::GridView *grdDati;
    QStatusBar *StatusBar1;
    QCheckBox *chkA;
    QListWidget *lstID;
    QListWidget *lstIDSq;
    QListWidget *lstRuoli;
    QLineEdit *txtLoadMaglietteL;
};

} // namespace qvr
