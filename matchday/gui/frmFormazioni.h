#pragma once
// "Formazioni": the line-ups of one Serie A matchday, team by team and match by match. The
// window renders the line-up model (matchday/lineups/LineupModel.h), which owns the rules and
// writes every change at once inside the one transaction level it begins when the window is
// made: OK and "Voti" commit, Annulla and the close box roll back.
//
// Use: make it, write the matchday into txtGiornataDiA, exec(), read txtRetval ("True": go on
// to the grades), destroy it. Or frmFormazioni::mostra in one call.
#include "engine/grades/GradeContext.h"
#include "matchday/gui/FinestraArchivio.h"
#include "matchday/lineups/LineupModel.h"
#include "matchday/lineups/LineupText.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>

class QKeyEvent;
class QMimeData;

namespace qvr {

class AreaRilascio;
class CampoFormazione;
class frmBest11;
class ModelloBest11;
class CompetizionePredefinita;
class ComposizionePosta;
class DialoghiRiconoscimento;
class FinestraControlloFormazioni;
class LeagueDb;
class frmStampa;
struct Opzioni;
namespace grid {
class Grid;
class QtPrintEngine;
}

// What the window reaches outside the league; an empty service keeps its buttons disabled.
struct ServiziFormazioni
{
    // The check window of the grades button (null: the program's own).
    FinestraControlloFormazioni *controllo = nullptr;
    // The mail composer: sending and receiving line-up messages.
    ComposizionePosta *posta = nullptr;
    // The choices of a line-up read from text (null: the program's own dialogs).
    DialoghiRiconoscimento *riconoscimento = nullptr;
    // The program's options: the export and send formats and the export folder.
    const Opzioni *opzioni = nullptr;
    // The printer (null: the system's, through a print engine of the window's own).
    grid::QtPrintEngine *stampante = nullptr;
    // The folder of the program (the HTML rewriter "kostrelin").
    QString cartellaProgramma;
    // The connection settings' "Download" section (the availability server of Best 11):
    // key and default in, value out.
    std::function<QString(const QString &chiave, const QString &predefinito)> opzioneDownload;
};

class frmFormazioni : public FinestraArchivio
{
    Q_OBJECT
public:
    // Columns of the roster grid and of the text list.
    enum Colonna { ColCodice = 0, ColNome = 1, ColRuolo = 2 };

    frmFormazioni(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                  const ServiziFormazioni &servizi = {}, QWidget *parent = nullptr);
    ~frmFormazioni() override;

    // Shows the window for the matchday; true after the grades button.
    static bool mostra(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                       qint16 giornata, const ServiziFormazioni &servizi = {}, QWidget *parent = nullptr);

    // The line-up messages and texts (frmFormazioniMessaggi.cpp).
    // btnFastSend: by mail, or with Ctrl to the clipboard (and "formmsg.txt" on request).
    void InviaMessaggio(bool ctrl);
    // btnFastRecieve: every line-up message of the mailbox.
    void RiceviPosta();
    // A right click on grdDrop: the clipboard's text.
    void Incolla();
    // Text or files dropped on grdDrop.
    void Rilascia(const QMimeData &dati);
    // btnStampa, btnEsporta, btnInvia (frmFormazioniStampa.cpp): the printout of the chosen
    // matches to the printer, a file or a mail (1 print, 2 export, 3 send).
    void StampaEsportaFormazioni(int modo);
    // The print sheet ("grdPrint") as the last printout built it.
    const grid::Grid &foglio() const { return *m_foglio; }
    // btnBest11 (frmFormazioniBest11.cpp): the suggestion's window for the selected entry and,
    // after its OK, the line-up rebuilt from it player by player through the insertion.
    void Best11();
    // Called with the best-eleven window before it is shown (tests drive it from here).
    std::function<void(frmBest11 &)> primaDiMostrareBest11;
    frmStampa *dialogoStampa() const { return m_frmStampa.get(); }

    ModelloFormazioni &modello() { return *m_modello; }

    QLineEdit *txtGiornataDiA;
    QLineEdit *txtRetval;
    QComboBox *cmbSq;
    QTableWidget *grdRosa;
    QTabWidget *SSActiveTabs1;
    CampoFormazione *picForm;
    QTableWidget *grdPanc;
    QComboBox *cmbMaglia;
    QTableWidget *grdForm;
    QTableWidget *grdRig;
    QPushButton *btnSu;
    QPushButton *btnGiu;
    QComboBox *cmbMod;
    QCheckBox *chkErrata;
    QComboBox *cmbErrata;
    std::array<QLabel *, 5> lblN{};   // element i - 1 is lblN(i): starters of role i, 5 the total
    std::array<QLabel *, 5> lblNR{};  // the same for the reserves
    QPushButton *btnAdd;
    QPushButton *btnRim;
    QPushButton *btnRimF;
    QPushButton *btnReset;
    QPushButton *btnCopiaForm;
    QPushButton *btnPrec;
    QPushButton *btnFastSend;
    QPushButton *btnBest11;
    QProgressBar *prcBest11;
    QPushButton *btnStampa;
    QPushButton *btnEsporta;
    QPushButton *btnInvia;
    QPushButton *btnFastRecieve;
    QLineEdit *txtFast;
    AreaRilascio *grdDrop;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnVoti;
    QPushButton *btnHelp;

protected:
    void chiusura() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void giornataImpostata(const QString &testo);
    void riempiElencoSquadre();
    void mostra();
    void mostraRosa();
    void mostraElenco();
    void mostraCampo();
    void mostraPanchina();
    void mostraRigoristi();
    void mostraContatori();
    void mostraControlli();
    QPixmap maglia(const RigaElencoFormazione &riga);
    qint32 giocatoreRosa(int riga) const;
    void inserisci();
    void rimuovi();
    void rigaRosaDoppioClic(int riga);
    void spostaRigorista(int verso);
    void esci(bool voti);
    void copia();
    void leggiTesto(const QString &testo);
    void applicaDecodifica(qint16 esito, bool conAvvisi);
    bool tastoVeloce(QKeyEvent *tasto);
    void esporta(int destinazione);
    QByteArray magliaCodificata(const RigaElencoFormazione &riga);
    void consegnaBest11(const ModelloBest11 &best);

    LeagueDb &m_db;
    ContestoVoti m_contesto;
    std::unique_ptr<ModelloFormazioni> m_modello;
    std::unique_ptr<FinestraControlloFormazioni> m_controlloProprio;
    FinestraControlloFormazioni *m_controllo;
    ComposizionePosta *m_posta;
    std::unique_ptr<DialoghiRiconoscimento> m_riconoscimentoProprio;
    DialoghiRiconoscimento *m_riconoscimento;
    InserimentoVeloce m_veloce;
    const Opzioni *m_opzioni;
    std::unique_ptr<grid::QtPrintEngine> m_stampantePropria;
    grid::QtPrintEngine *m_stampante;
    QString m_cartellaProgramma;
    std::function<QString(const QString &, const QString &)> m_opzioneDownload;
    std::unique_ptr<frmStampa> m_frmStampa;
    std::unique_ptr<grid::Grid> m_foglio;
    QString m_cartellaEsportazione;
    bool m_ctrlInvio = false;
    QList<QPair<qint32, QString>> m_tipiMaglia;
    QHash<QString, QPixmap> m_maglie;
    bool m_aggiornamento = false;
};

} // namespace qvr
