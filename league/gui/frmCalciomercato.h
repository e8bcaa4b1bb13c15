#pragma once
// "Calciomercato e Mercato Libero": the rosters of the league's teams built in the auction and
// changed on the free market. The window begins a transaction level when it is made: OK
// commits it ("True"), Annulla rolls it back ("False"); Shift turns OK into "Salva", which
// commits what was done so far and begins a new level. Every operation writes at once inside
// that level and the window re-reads the file afterwards.
#include "league/Availability.h"
#include "league/MarketOperations.h"
#include "league/MarketRules.h"
#include "league/TeamBar.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cDivisione.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace qvr::grid {
class GridView;
class QtPrintEngine;
} // namespace qvr::grid

namespace qvr {

class ArchivioOpzioni;
class frmCerca;
class frmPreview;
class frmStampa;
class LeagueDb;
class SmartDialogs;
struct Opzioni;

// What the window takes from the program around it. An empty slot leaves its command off.
struct ServiziCalciomercato
{
    // The team-data window for a team ("Dati squadra").
    std::function<void(qint32 idSquadra)> DatiSquadra;
    // The options file, where the list filters and the bar options are kept; null: not kept.
    ArchivioOpzioni *archivio = nullptr;
    // The data folder (the availability lists lie under it) and the availability server's
    // settings `Server` and `Dispofile`.
    QString cartellaDati;
    std::function<QString(const QString &chiave, const QString &predefinito)> opzioneDownload;
    // The program folder (the shirt templates, the HTML rewriter).
    QString cartellaProgramma;
    // The printer of the roster sheet; null: a printer of the window's own.
    grid::QtPrintEngine *stampante = nullptr;
    // The mail composer (attachments, subject, text); unset: the sheet is not mailed.
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> inviaPosta;
    // The roster-from-text window: the text in, the rows the user confirmed out; nullopt
    // when cancelled. Unset: the drop box is off.
    std::function<std::optional<RosaDaTesto>(const QString &testo)> rosaDaTesto;
};

class frmCalciomercato : public QDialog
{
    Q_OBJECT
public:
    frmCalciomercato(LeagueDb &db, SmartDialogs &posizioni, Opzioni &opzioni, ServiziCalciomercato servizi,
                     QWidget *parent = nullptr);
    ~frmCalciomercato() override;

    // The initial load ("***VAI***"), then the window shown modally. True after OK.
    bool esegui();
    // The initial load alone (for tests, which then drive the shown window).
    void Avvia();
    // True when a save (Shift+OK) committed work that a later Annulla does not undo.
    bool salvato() const { return m_salvato; }
    QString txtRetVal() const { return m_retVal; }

    // Team
    QComboBox *cmbSq;
    // Page "Calciomercato"
    QLabel *lblFase, *lblTot, *lblUno, *lblOpe, *lblDivisione, *lblOrd, *lblUnita;
    QLabel *lblM[4];
    QProgressBar *prcTot;
    QTableWidget *grdSq, *grdLst;
    QComboBox *cmbA;
    QCheckBox *chkR[4], *chkTutte, *chkCMTerminato, *chkCM;
    QTableWidget *grdDrop = nullptr; // the drop box: a text or text file dropped, or pasted on a right click
    QPushButton *btnCercaA, *btnRiordina, *btnAcq, *btnSvinc, *btnSvincML, *btnInfAdd, *btnInfRec;
    QGroupBox *fraInfortunati;
    // Page "Gestione"
    QPushButton *btnDati, *btnAddSquadra, *btnRimSquadra, *btnImportaSquadra, *btnScarica;
    QLabel *picMaglietta;
    QTableWidget *grdCed, *grdInf;
    QLabel *lblStato;
    // Page "Trattative"
    QComboBox *cmbSq2;
    QLabel *lblTot2, *lblMaxPaga, *lblMaxRiceve;
    QCheckBox *chkAcq, *chkVende, *chkPaga, *chkRiceve;
    QTableWidget *grdAcq, *grdVende;
    QLineEdit *txtPaga, *txtRiceve;
    QPushButton *btnScambia;
    // Page "Movimenti"
    QLineEdit *txtCreditiIniziali, *txtCreditiTotali, *txtCreditiBonus;
    QTableWidget *grdBil;
    QPushButton *btnAddBil;
    // Bottom
    QLabel *pnlBarra;
    QPushButton *btnConf, *btnStampa, *btnEsporta, *btnInvia, *btnOk, *btnAnnulla, *btnHelp;
    QCheckBox *chkStop;
    QTabWidget *tab;
    // The roster sheets, hidden: credits layout and the "Fantamiliardi" one.
    grid::GridView *grdPrint, *grdPrintG;

    // Columns of the roster grids (grdSq, grdCed, grdInf) and of the free-player list.
    enum ColonnaRosa { RCod, RNome, RSquadra, RCon, RAcq, RAtt, RMd, RExtra, RSostituito, RID, NumeroColonneRosa };
    enum ColonnaLista { LCod, LPrezzo, LNome, LID, NumeroColonneLista };
    enum ColonnaTrattativa { TSel, TCod, TNome, TSquadra, TCon, TAcq, TAtt, TIDGioc, TID, NumeroColonneTrattativa };
    enum ColonnaBilancio { BDesc, BEntrate, BUscite, BMod, BProgressivo, BData, BGio, NumeroColonneBilancio };

    // What the buttons do, callable by tests with Ctrl as they would press it.
    void Acquista(bool tastoCtrl = false);
    void Svincola();
    void Scambia(bool tastoCtrl = false);
    // The roster sheet: 1 print, 2 export, 3 mail (the destination the dialog starts on).
    void OutputRose(int operazione);
    // The free-player list: the order dialog, and the search by name (with Ctrl: on from the
    // last hit without asking).
    void Riordina();
    void CercaGiocatore(bool tastoCtrl = false);
    // "Modifica tesserato" on a roster row (its "+" button).
    void ModificaTesserato(int riga);
    // Buys the roster the text gives through the roster-from-text window.
    void AcquistaGiocatoriDaTesto(const QString &testo);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void costruisci();
    QWidget *paginaCalciomercato();
    QWidget *paginaGestione();
    QWidget *paginaTrattative();
    QWidget *paginaMovimenti();

    // Team selection and refreshes
    void CaricaSquadre();
    void SelezionaSquadra();
    void ApplicaFase();
    void onCMTerminato();
    void AggiornaGrigliaRosa();
    void AggiornaGrigliaCeduti();
    void AggiornaGrigliaInfortunati();
    void AggiornaBilancio();
    void AggiornaContatoriRuoli();
    void AggiornaBarra();
    void AggiornaListaLiberi();
    void AggiornaDopoOperazione(bool ceduti, bool infortunati);
    void riempiRosa(QTableWidget *g, const QList<RigaRosa> &righe, bool infortunati);
    int ContaExtracomunitariInRosa() const;
    bool inAsta() const;
    qint32 idSquadraCorrente() const;

    // Trades
    void AggiornaGrigliaTrattativa(QTableWidget *g, qint32 idSquadra);
    void onSquadra2();
    void AggiornaCreditiSq2();
    void AggiornaMassimiTrattativa();
    void AbilitaConcludiTrattativa();
    void ConcludiTrattativaClick();

    // Other buttons
    void InfortunatoAggiungi();
    void InfortunatoRecupera();
    void NuovaVoceBilancio(int riga);
    void AggiungiSquadra();
    void RimuoviSquadra();
    void DatiSquadraClick();
    void ImportaSquadra();
    void ConfiguraBarra();
    void DisegnaMaglia();
    QByteArray immagineMaglia() const;
    frmStampa &finestraStampa();
    grid::QtPrintEngine &stampante();
    void ScaricaDisponibilita();
    void CaricaDisponibilita();
    void onOk();
    void onAnnulla();
    void MemorizzaOpzioniLista();
    void modificato() { m_modificato = true; }
    bool acquistaRiga(int rigaLista, bool tastoCtrl);
    QWidget *casellaDrop();
    void IncollaInDrop();
    bool eventFilter(QObject *o, QEvent *e) override;

    LeagueDb &m_db;
    SmartDialogs &m_posizioni;
    Opzioni &m_opzioni;
    ServiziCalciomercato m_servizi;
    RegoleMercato m_regole;
    QList<cFantasquadra> m_squadre;      // element 0 unused
    QList<cFantasquadra> m_altreSquadre; // element 0 unused
    cFantasquadra m_squadraCorrente;
    QList<RigaRosa> m_rosa, m_ceduti, m_infortunati;
    QList<cEntryInBilancio> m_movimenti;
    QList<RigaGiocatoreLibero> m_liberi;
    QList<cDivisione> m_divisioni;      // from 0
    QList<VoceDisponibilita> m_disponibilita;
    bool m_disponibilitaCaricata = false;
    std::array<qint16, 5> m_ordineLista{4, 3, 2, 0, 1};
    bool m_haCosto0 = false, m_haCosto0Sq2 = false;
    bool m_ignoraEventi = false, m_caricamento = false, m_modificato = false, m_modoSalva = false;
    bool m_salvato = false, m_livelloAperto = false;
    QString m_retVal = QStringLiteral("False");
    QString m_testoBarra;
    int m_posizioneBarra = 1;
    QTimer *m_timer = nullptr;
    std::unique_ptr<frmStampa> m_stampa;
    std::unique_ptr<frmCerca> m_cerca;
    int m_righeCercate = 0; // rows of the free list up to the last hit, 0 = from the top
    std::unique_ptr<frmPreview> m_anteprima;
    std::unique_ptr<grid::QtPrintEngine> m_stampantePropria;
    QString m_cartellaDestinazione; // of the roster exports while the window is open
};

// The roster sheet's names: "Rose " and the league's name as a file name; the page header
// after the program's title; the mail's subject.
QString NomeFileRose(const QString &nomeLega);
QString IntestazioneRose(const QString &nomeLega, const QString &anno, const QString &stagione);
QString OggettoPostaRose(const QString &nomeLega);

} // namespace qvr
