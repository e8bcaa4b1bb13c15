#pragma once
// "Squadre di Serie A": the archive editor of the open league's player archive. The Serie A
// teams, the players each team fields at each matchday with their data and photos, the teams'
// kits, two maintenance commands, the roster and archive imports, and the players' printout.
//
// Everything runs in one transaction level, begun when the window is made: OK commits it,
// Annulla and the close box roll it back; either may be followed by the compaction of both
// files when it was asked for. A storage failure is reported and the window ends as Annulla.
//
// The work is spread by task: the frame (frmEdSqA.cpp), the list and details
// (frmEdSqAGiocatori.cpp), the team and player commands (frmEdSqAComandi.cpp), the kits and
// the photo (frmEdSqADivisa.cpp), the imports (frmEdSqAImportazioni.cpp) and the printout
// (frmEdSqAStampa.cpp).
#include "db/records/SerieARecords.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace qvr {

class LeagueDb;
class ListaNonTrovati;
class SceltaImportazione;
class frmCerca;
class frmPreview;
class frmStampa;
struct Opzioni;

namespace grid {
class GridView;
class QtPrintEngine;
}

// A price and role of a player recognised in a dropped or pasted list (the price import
// dialog's grid): role 1 to 4, the player's ID (0: not recognised), the price.
struct PrezzoRuolo
{
    int ruolo = 0;
    qint32 idGiocatore = 0;
    int costo = 0;
};

// What the editor is given by the program around it.
struct ServiziEdSqA
{
    QString cartellaProgramma;
    const Opzioni *opzioni = nullptr;
    ChiaviFileKrv chiavi = ChiaviFileKrv::predefinite();
    // The printer; none: "Stampa" prints nothing.
    grid::QtPrintEngine *stampante = nullptr;
    // The mail composer (attachments, subject, text); unset: "Invia" stays disabled.
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> inviaPosta;
    // The price import dialog (frmImportaCrediti) on a text; nullopt after its Annulla.
    // Unset: the drop area is hidden.
    std::function<std::optional<QList<PrezzoRuolo>>(const QString &testo)> importaCrediti;
    // Scripted import dialogs for the tests; unset: the real windows.
    SceltaImportazione *sceltaImportazione = nullptr;
    ListaNonTrovati *listaNonTrovati = nullptr;
};

class frmEdSqA : public FinestraArchivio
{
    Q_OBJECT
public:
    frmEdSqA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziEdSqA servizi, QWidget *parent = nullptr);
    ~frmEdSqA() override;

    // Writes the details of the player on show when they changed.
    void SalvaDati();
    // Saves, shows the player at list position p (from 1) and brings "&Modifica" forward.
    void MoveToIndex(int posizione);
    // Writes the kit on show into its team.
    void SalvaAbbigliamento();
    // Prints, exports (2) or sends (3) the players' list.
    void OutputArchivio(int operazione);

    // --- the frame
    QTabWidget *tabSq;
    QLabel *lblSq;
    QComboBox *cmbSq;
    QLabel *lblGior;
    QComboBox *cmbGior;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;
    QPushButton *btnEsporta;
    QPushButton *btnInvia;
    QPushButton *btnHelp;
    QLabel *lblCompattazione;
    QProgressBar *prcC;
    QProgressBar *EclipseBar1;
    QStatusBar *barraStato;
    QLineEdit *txtID;
    QLineEdit *txtIDSq;
    QLineEdit *txtFoto;

    // --- tab "&Modifica"
    QLineEdit *txtNome;
    QComboBox *cmbRuolo;
    QLineEdit *txtCodice;
    QLineEdit *txtFMld;
    QCheckBox *chkExtra;
    QLineEdit *txtLuogo;
    QLineEdit *txtData;
    QLineEdit *txtAltezza;
    QLineEdit *txtPeso;
    QLabel *picContainerFoto;
    QLabel *picFoto;
    QPushButton *btnFoto;
    QPushButton *btnPrec;
    QPushButton *btnSucc;
    QPushButton *btnCerca;
    QPushButton *btnAgg;
    QPushButton *btnRim;
    QPushButton *btnTras;
    QLabel *lblDrop;
    grid::GridView *grdDrop;

    // --- tab "&Lista"
    grid::GridView *grdSq;

    // --- tab "&Divisa"
    QListWidget *lstM;
    QListWidget *lstP;
    QListWidget *lstC;
    QLabel *picMaglietta;
    QLabel *picPantaloncini;
    QLabel *picCalzettoni;
    QPushButton *btnPrevMaglietta, *btnSuccMaglietta;
    QPushButton *btnPrevPantaloncini, *btnSuccPantaloncini;
    QPushButton *btnPrevCalzettoni, *btnSuccCalzettoni;
    std::array<QPushButton *, 7> EclipseColor{};   // element i - 1 is EclipseColor<i>

    // --- tab "&Utilità"
    QPushButton *btnCompatta;
    QPushButton *btnDuplicati;
    QLabel *lblDupe;
    grid::GridView *grdDupe;
    QPushButton *btnAddSquadra;
    QPushButton *btnRimSq;
    QPushButton *btnNomeSq;

    // --- tab "Importa&zione"
    QPushButton *btnImporta;
    QPushButton *btnImportaArchivio;
    QLabel *lblFase;
    QProgressBar *prcImport;
    QProgressBar *EclipseBar2;

    // --- hidden print sheet
    grid::GridView *grdPrint;

    // State other windows and the tests read.
    int posizione() const { return m_posizione; }
    int numeroGiocatori() const { return int(m_giocatori.size()) - 1; }
    const cGiocatoreA &giocatore(int posizione) const { return m_giocatori.at(posizione); }
    bool modificato() const { return m_modificato; }
    qint32 idSerieMinore() const { return m_idSerieMinore; }
    qint32 idSerieEstera() const { return m_idSerieEstera; }
    qint32 idEliminata() const { return m_idEliminata; }
    // A colour picker's value (a Windows RGB value), and its choice as the picker reports it.
    qint32 colore(int picker) const { return m_colori[size_t(picker - 1)]; }
    void scegliColore(int picker, qint32 colore);
    // The extended-format flag of the roster import (Ctrl held on its button).
    bool formatoEsteso() const { return m_esteso; }
    void ImportaCostiRuoliDaTesto(const QString &testo);
    // The print and preview dialogs the printout uses, made at their first use.
    frmStampa &finestraStampa();
    frmPreview &finestraAnteprima();

protected:
    void chiusura() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // frame
    void costruisciFinestra();
    QWidget *paginaModifica();
    QWidget *paginaLista();
    void allargaNomi();
    QWidget *paginaDivisa();
    QWidget *paginaUtilita();
    QWidget *paginaImportazione();
    void apertura();
    void riempiGiornate();
    void riempiSquadre();
    void selezionaGiornataIniziale();
    void sceltaSquadra();
    void cambioScheda(int indice);
    void onOk();
    void annulla();
    void termina(bool conferma);
    void compattazioneInUscita();
    // A storage failure was reported: the work is undone and the window ends as Annulla.
    bool fallito();
    qint32 squadraScelta() const;
    int giornataScelta() const;
    // list and details
    void CaricaGiocatoriSquadra(bool mantieniPosizione);
    void MostraGiocatore();
    void abilitaSpostamenti();
    void svuotaDettagli();
    void campoModificato();
    // commands
    void aggiungiSquadra();
    void rinominaSquadra();
    void eliminaSquadra();
    void aggiungiGiocatore();
    void rimuoviGiocatore();
    void cercaGiocatore();
    void duplicati();
    void trasferisci();
    void spostaInSpeciale(qint32 idGiocatore, int scelta);
    void riselezionaSquadre();
    bool squadraSpecialeScelta();
    // kits and photo
    void caricaForme();
    void CaricaAbbigliamento();
    void DisegnaAbbigliamento();
    void aggiornaPulsantiForme();
    void passo(QListWidget *lista, int verso);
    void mostraFoto();
    void scegliFoto();
    // imports
    void importaRose();
    void importaArchivio();
    void incollaAppunti();
    // Drags and drops on the drop area; true when the event was taken.
    bool eventoDrop(QEvent *event);

    LeagueDb &m_db;
    ServiziEdSqA m_servizi;
    QList<cGiocatoreA> m_giocatori{cGiocatoreA{}};
    int m_posizione = 0;
    bool m_modificato = false;
    bool m_mostrando = false;
    bool m_compatta = false;
    bool m_ricerca = false;
    bool m_esteso = false;
    bool m_ctrlCerca = false;
    bool m_livelloAperto = false;
    bool m_chiusa = false;
    qint32 m_idSerieMinore = -1;
    qint32 m_idSerieEstera = -1;
    qint32 m_idEliminata = -1;
    std::array<qint32, 7> m_colori{};
    int m_ricercaSquadra = 1;
    int m_ricercaRiga = 0;
    std::unique_ptr<frmCerca> m_cerca;
    std::unique_ptr<grid::QtPrintEngine> m_stampantePropria;
    std::unique_ptr<frmStampa> m_stampa;
    std::unique_ptr<frmPreview> m_anteprima;
};

} // namespace qvr
