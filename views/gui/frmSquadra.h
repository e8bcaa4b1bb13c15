#pragma once
// The team window "Squadra" (view kind "SQUADRA"): one fantasy team of the open league at a
// time, picked in the team combo cmbI. Tab "&Squadra" holds an inner strip sstb2 with the
// team's data and kit ("&Dati"), its roster ("&Rosa"), released and injured players
// ("&Altri"), its credits ledger ("&Movimenti") and its pictures ("&Immagini"); tab
// "&Formazione" its best or typical eleven on a pitch; tab "&Statistiche" its figures
// compared with other teams.
//
// The frame (this class) owns the hidden fields and the reload protocol, the settings read
// once at opening, the team combo with its shirts, the load of a team (AggiornaDati) with the
// order of the tab fills and the progress bar, the stale-statistics check, the "&Dati" fields
// and kit, the roster and ledger tabs (frmSquadraRose.cpp), the team data button and the
// double-click contract of the eleven's grids.
//
// The other tabs are self-contained widgets, each made once per window (so their settings
// are read once, at opening) and loaded by AggiornaDati at its step:
//   "&Formazione"   SchedaFormazioneSquadra  step 6 (and ReloadDati)
//   "&Statistiche"  SchedaStatisticheSquadra step 7
//   "&Immagini"     SchedaImmaginiSquadra    step 8 (and ReloadDati)
//   "&Dati" grdPers the custom-fields grid   step 2, after the roster, and after btnDati
// A tab not wired yet shows an empty page. What those widgets take of the frame is public
// below: the team shown, its matches, the progress bar, the stale-statistics check and the
// opener of a player card.
//
// Writes: txtStart fills the team list and loads the first team (with "A&uto" off too),
// txtReStart reloads the team shown, txtLoadMagliette rebuilds the shirt pictures alone
// (a restored window). chkLockEvents ticked silences the combo, txtStart and txtReStart.
#include "db/records/FixtureRecords.h"
#include "views/gui/VistaConBarra.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPair>

#include <array>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace qvr {

class CompetizionePredefinita;
class GrigliaCampiPersonali;
class ImageCombo;
class SchedaFormazioneSquadra;
class SchedaImmaginiSquadra;
class SchedaStatisticheSquadra;
class frmEntryInBilancio;
struct cFantasquadra;
struct RigaGrigliaRosa;
enum class GrigliaRosa;

namespace grid {
class GridView;
}

// What the window takes from the application beside the view contract.
struct AmbienteSquadra
{
    LeagueDb &lega;
    CompetizionePredefinita &competizioni;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered
    bool scartaVotoLontano = false;    // the start-up switch "-trabmethod"
    QString cartellaProgramma{};       // where the kit pictures are looked for
    bool pulsantiPiatti = false;       // the program option FlatButtons
    bool autoSempreAttivo = false;     // the program option AutoSempreAttivo: "A&uto" ticked
    // The shirts' size of the formation picture kept in the program's options (0: none kept).
    std::function<qint16()> caricaDimensione{};
    std::function<void(qint16)> salvaDimensione{};
    // The team data dialog "Dati fantasquadra" for a team, shown modally over `genitore`;
    // unset: btnDati stays disabled.
    std::function<void(qint32 idSquadra, QWidget *genitore)> datiSquadra{};
    // Shows the ledger entry dialog modally; unset: exec().
    std::function<void(frmEntryInBilancio &)> mostraMovimento{};
};

// The player a double-click on a row of the eleven's grids names: the text of its hidden
// ID column when it is a number other than 0 and -1.
std::optional<qint32> GiocatoreDellaCella(const QString &testo);

// No signals or slots of its own (its handlers are lambdas and plain members): callers reach
// it with dynamic_cast from the view contract.
class frmSquadra : public VistaConBarra
{
public:
    frmSquadra(ServiziViste &servizi, AmbienteSquadra ambiente, QWidget *parent = nullptr);
    ~frmSquadra() override;

    // Loads the team selected in cmbI into every tab; nothing while cmbI has no selection.
    void AggiornaDati() override;
    // The lighter reload after a saved window is restored: the team's matches, its data,
    // its eleven and its pictures (the grids come back from the saved state).
    void ReloadDati() override;

    // ------------------------------------------------------------ for the tabs' widgets
    const AmbienteSquadra &ambiente() const { return m_ambienteSquadra; }
    ServiziViste &servizi() const { return m_servizi; }
    // The team shown; 0 while none is loaded.
    qint32 IDSquadraCorrente() const { return m_idSquadra; }
    // Its matches, read again at each load: element 0 empty, the matches at 1 to n.
    const QList<IncontroSquadra> &IncontriSquadra() const { return m_incontri; }
    // The match IDs of the same list, in order (no element 0).
    QList<qint32> IDIncontriSquadra() const;
    qint16 giornataUltimaGiocata() const { return m_giornataUltimaGiocata; }
    // Makes the archive's Top & Flop statistics current for the season (regenerated, after
    // a question when a week old, or only their marks renewed). False when they could not
    // be generated.
    bool VerificaStatistiche();
    // The progress bar over the side bar: whether it shows, show it, a value, hide it.
    bool barraVisibile() const;
    void mostraBarra() { mostraAvanzamento(); }
    void passoBarra(int valore);
    void nascondiBarra() { nascondiAvanzamento(); }
    // Opens a new player card on the player (nothing for 0 or -1), with the busy pointer.
    void apriGiocatore(qint32 idGiocatore);

    // ------------------------------------------------------------ controls (objectName)
    ImageCombo *cmbI = nullptr;
    QPushButton *btnPassa = nullptr;
    QCheckBox *chkAutoPassa = nullptr;
    QTabWidget *SSActiveTabs1 = nullptr;
    QTabWidget *sstb2 = nullptr;
    // "&Dati"
    QLineEdit *txtNome = nullptr, *txtPresidente = nullptr, *txtEMail = nullptr, *txtTel1 = nullptr,
              *txtTel2 = nullptr, *txtTel3 = nullptr;
    QPushButton *btnDati = nullptr;
    QGroupBox *fraDivisa = nullptr;
    QLabel *picMaglietta = nullptr, *picPantaloncini = nullptr, *picCalzettoni = nullptr;
    GrigliaCampiPersonali *campiPersonali = nullptr;  // grdPers, read-only
    // "&Rosa", "&Altri", "&Movimenti"
    grid::GridView *grdSq = nullptr, *grdCed = nullptr, *grdInf = nullptr, *grdBil = nullptr;
    QLabel *lbl1 = nullptr, *lblResidui = nullptr;
    QPushButton *btnAddBil = nullptr;

    SchedaStatisticheSquadra *schedaStatistiche() const { return m_statistiche; }

    // Test and benchmark hooks: the progress values of the last load, in order; the shirt
    // picture of a key of the team combo.
    const QList<int> &passiAvanzamento() const { return m_passi; }
    QIcon immagineSquadra(const QString &chiave) const;

protected:
    void changeEvent(QEvent *evento) override;

private:
    // Controls (frmSquadraControlli.cpp).
    void creaControlli();
    QWidget *creaPaginaDati();
    QWidget *creaPaginaRosa();
    QWidget *creaPaginaAltri();
    QWidget *creaPaginaMovimenti();
    SchedaFormazioneSquadra *creaPaginaFormazione();
    void preparaGriglieRosa();
    void collega();

    // Opening and the team list (frmSquadra.cpp).
    void CaricaImpostazioni();
    void CaricaListaSquadre();
    void CaricaImmaginiSquadre();
    // At a refresh, every team of the list under the name the league gives it now, the one
    // on show and the others (their side bar and the statistics' comparison list take the
    // list's names); the entries, their order and the selection stay.
    void nomiSquadreAttuali();
    // The teams by number (element 0 empty); a storage error is reported and gives none.
    bool leggiSquadre(QList<cFantasquadra> &squadre);
    // The picture list: "port" and one shirt per team under "L" and its ID.
    void immaginiSquadre(const QList<cFantasquadra> &squadre);
    QPixmap disegnaMaglia(const cFantasquadra &squadra) const;
    void clicSquadra();
    void bloccoEventi(bool bloccati);
    void DatiSquadra();
    void passo(int valore);
    bool caricaSquadra();
    void MostraDatiSquadra();
    void disegnaPezzo(const QList<QPair<qint32, QString>> &forme, qint32 tipo, QLabel *box, qint32 c1, qint32 c2,
                      qint32 c3);

    // The roster and ledger tabs (frmSquadraRose.cpp).
    void CaricaGrigliaRosa();
    void CaricaGrigliaCeduti();
    void CaricaGrigliaInfortunati();
    void caricaGriglia(grid::GridView *griglia, GrigliaRosa tipo);
    void doppioClicRosa(grid::GridView *griglia, int riga);
    void CaricaBilancio();
    void AggiungiMovimento();
    void ApriMovimento(int riga);
    void mostraMovimento(qint32 progressivo, const QString &giornata);

    ServiziViste &m_servizi;
    AmbienteSquadra m_ambienteSquadra;

    // Read once at opening.
    qint16 m_maxExtracomunitari = -1;
    bool m_stileGazzetta = false;
    qint16 m_giornataUltimaGiocata = 0;
    QList<QPair<qint32, QString>> m_lstM, m_lstP, m_lstC; // kit shapes: ID, template

    // The team shown.
    qint32 m_idSquadra = 0;
    QList<IncontroSquadra> m_incontri;
    QList<int> m_passi;
    QHash<QString, QIcon> m_immagini; // ImageList1: "port" and "L" + team ID

    // The tabs built apart: each page is an empty widget until its class is wired in
    // (creaControlli makes it, AggiornaDati and ReloadDati call its load at their step).
    SchedaFormazioneSquadra *m_paginaFormazione = nullptr; // "&Formazione" (frmSquadraFormazione.cpp)
    SchedaStatisticheSquadra *m_statistiche = nullptr; // "&Statistiche"
    SchedaImmaginiSquadra *m_paginaImmagini = nullptr; // "&Immagini" of sstb2
    QWidget *m_postoCampi = nullptr;         // "&Dati": the custom-fields grid grdPers goes into its layout
};

} // namespace qvr
