#pragma once
// The player card "Scheda giocatore" (view kind "GIOCATORE"): one Serie A player at a time,
// his card (data, photo, clubs, registrations, history), his grades and events by matchday
// with their statistics, and a chart of his grades. The player list cmbI holds the Serie A
// teams' players or the league's rosters under team headings; passing an entry writes the
// player's id into the hidden txtID, whose change fills the card.
//
// Other windows drive it through the hidden fields of the view contract: txtStart passes the
// selected entry, txtID ("-1" then the id) reloads a player, txtSingolo lists one player
// alone, txtLoadMagliette and txtLoadMaglietteL reload the pictures, chkLockEvents silences
// every handler that starts work while they are written.
#include "common/gui/CorniceVista.h"
#include "common/gui/LayoutMgr.h"
#include "common/gui/VistaFinestra.h"
#include "common/gui/cLogo.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/GradeContext.h"
#include "matchday/gui/frmModGioc.h"
#include "views/player/ElencoGiocatori.h"
#include "views/player/StatisticheScheda.h"
#include "views/player/TestiScheda.h"
#include "common/gui/WidgetsFwd.h"

#include <QByteArray>
#include <QTimer>

#include <functional>
#include <memory>

namespace qvr {

class CompetizionePredefinita;
class EtichettaAccorciata;
class frmCerca;
class GraficoGiocatore;
class ImageCombo;
class SmartDialogs;

namespace grid {
class GridView;
}

// What the card takes from the application beside the view contract.
struct AmbienteGiocatore
{
    LeagueDb &lega;
    CompetizionePredefinita &competizioni;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered, and no search box
    bool scartaVotoLontano = false;    // the start-up switch "-trabmethod"
    ApriModGioc apriModGioc{};         // unset: the grade editor frmModGioc
};

class frmGiocatore : public VistaFinestra
{
    Q_OBJECT
public:
    frmGiocatore(ServiziViste &servizi, AmbienteGiocatore ambiente, QWidget *parent = nullptr);
    ~frmGiocatore() override;

    // The fill of the card for the player txtID names, and the chart of the current player.
    void CaricaSchedaGiocatore();
    void DisegnaGraficoGiocatore();

    // Window state the tests and the other windows may read.
    bool GraficoDisegnato() const { return m_graficoDisegnato; }
    int disegniGrafico() const { return m_disegni; }
    qint16 MinimoScala() const { return m_minimoScala; }
    qint16 MassimoScala() const { return m_massimoScala; }
    qint16 RuoloGiocatore() const { return m_ruolo; }
    const ListaStagione &PunteggiGiocatore() const { return m_stagione.punteggi; }
    // The entries of cmbI as the list's logic reads them.
    QList<scheda::VoceElenco> voci() const;
    // The progress values of the last fill, in order.
    const QList<int> &passiAvanzamento() const { return m_passi; }

    // The controls, named as the card names them (objectName).
    QLabel *picLogo = nullptr;
    QProgressBar *prcLoad = nullptr;
    QRadioButton *optA;
    QRadioButton *optL;
    ImageCombo *cmbI;
    QPushButton *btnCerca;
    QPushButton *btnPassa;
    QCheckBox *chkAutoPassa;
    QTabWidget *SSActiveTabs1;
    QStatusBar *StatusBar1;
    QLineEdit *txtLoadMaglietteL;
    QLineEdit *txtFoto;
    QComboBox *cmbSq;
    QComboBox *cmbGioc;
    // "Sc&heda"
    EtichettaAccorciata *lblNome;
    QLabel *lblRuolo, *lblFMld, *lblExtra, *lblCodice, *lblLuogo, *lblAltezza, *lblPeso;
    QLabel *picContainerFoto, *picFoto;
    QLabel *Label6, *Label7, *Label8;
    grid::GridView *grdSquadre, *grdTesseramenti, *grdStorico;
    // "&Statistiche"
    QLabel *Label98, *Label15;
    grid::GridView *grdDati;
    QTabWidget *SSActiveTabs2;
    QLabel *lblMV, *lblFM, *lblDevStMV, *lblDevStFM, *lblDeltaMV, *lblDeltaFM, *lblAndamentoMV, *lblAndamentoFM,
        *lblPresenze, *lblAffid;
    QLabel *lblGF, *lblGFR, *lblGS, *lblGSR, *lblAS, *lblAG, *lblRS, *lblRP, *lblA, *lblE;
    // "&Grafico"
    GraficoGiocatore *graph;
    QCheckBox *chkAutoscala;
    QPushButton *btnMenoU, *btnPiuU, *btnMenoL, *btnPiuL, *btnShowOpt, *btnHideOpt, *btnCopia;
    QTabWidget *tabsOpt;
    QComboBox *cmbGraf, *cmbSerie;
    QCheckBox *chk3D, *chkNoSv, *chkStatMed, *chkStatMinMax, *chkStatDevSt, *chkStatAnd;
    QSlider *sldDa, *sldA;
    QLabel *Label5, *Label9;
    QTimer *Timer1;

protected:
    QSize sizeHint() const override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // Controls and their places (frmGiocatoreControlli.cpp).
    void creaControlli();
    void creaScheda(QWidget *pagina);
    void creaStatistiche(QWidget *pagina);
    void creaGrafico(QWidget *pagina);
    void registraRegole();
    void adattaDidascalie();
    // Load (frmGiocatore.cpp).
    void caricamento();
    void leggiNomiFonti();
    // The chart's series: the sources the default competition uses, by the archive's names.
    QList<scheda::VoceFonte> vociFonti() const;
    void costruisciFonti();
    void costruisciColonne(int n);
    void adattaIntestazioniRighe();
    // The names the card took when its lists were filled, read anew: the newspapers heading
    // the matchday grid's rows and naming the chart's series, the teams and players of the
    // list. The entries, their order and the selection stay while the list holds the same
    // entries; a list whose entries changed is filled anew.
    void nomiAttuali();
    // The list of the kind on show (optA, with txtSingolo, or optL) as the league holds it now.
    scheda::Elenco elencoAttuale() const;
    void riempiElencoAttuale(const scheda::Elenco &elenco);
    void bloccoEventi(bool bloccati);
    void cambioID();
    // The list (frmGiocatoreElenco.cpp).
    void elencoSerieA();
    void elencoLega();
    void mostraElenco(const scheda::Elenco &elenco, bool seleziona);
    void lasciaSingolo();
    void passaVoce();
    void cerca();
    void caricaImmagini(bool serieA, bool lega);
    void immaginiRuoli();
    void immagineSquadra(const QString &chiave, qint32 id, bool serieA);
    void spostaSelezione(int passo);
    scheda::TipoElenco tipoElenco() const;
    // The fill (frmGiocatoreScheda.cpp).
    void mostraFoto(const QString &riferimento);
    void centraFoto();
    void riempiSchedaDati(const cGiocatoreA &g);
    void riempiStatistiche(const QList<AppartenenzaSquadra> &squadre);
    void avanzamento(int valore);
    void doppioClic(int colonna, int riga);
    // The chart (frmGiocatoreGrafico.cpp).
    void riavviaRitardo();
    void sceltaAutoscala();
    void cambiaLimite(qint16 &limite, int passo);
    ContestoVoti contesto() const;

    ServiziViste &m_servizi;
    AmbienteGiocatore m_ambiente;
    // The state of the league's files (StatoFileCalcoloViste) when cmbI was last filled or
    // checked against them; empty: not known.
    QByteArray m_statoElenco;
    cLogo m_logo;
    LayoutMgr m_layout;
    DimensioniVista m_dimensioni;
    bool m_stilePulsanti = false;
    const QEvent *m_eventoDiFiglio = nullptr;

    bool m_eventiBloccati = false;
    bool m_graficoDisegnato = false;
    int m_disegni = 0;
    qint16 m_massimoScala = 12;
    qint16 m_minimoScala = 0;
    qint16 m_ruolo = 0;
    qint32 m_codice = 0;
    scheda::StagioneGiocatore m_stagione;
    QStringList m_griglieRipristinate;
    bool m_larghezzeDatiSalvate = false;
    int m_indiceUltimoTrovato = 0;
    bool m_cercaSuccessivo = false;
    // Kept while the card is open, so it offers the last name searched.
    std::unique_ptr<frmCerca> m_cerca;
    std::array<QString, 3> m_nomiFonti;
    QList<int> m_passi;
};

} // namespace qvr
