#pragma once
// "Calcolo Risultati": the matches of a Serie A matchday, each computed and stored when it is
// chosen, shown for review (the eleven rows of each side, the team figures), with grade
// corrections, custom modifiers and substitution choices; OK computes the rest, regenerates
// the fixtures and commits, Annulla rolls everything back. The work is RisultatiGiornata's;
// the window shows it and passes the user's choices on.
//
//     frmRisultati finestra(db, contesto, posizioni, ui, parent);
//     if (finestra.avvia(giornata, escluse))     // the level begun, entry 0 computed
//         ok = finestra.mostra();                // modal; true when committed
#include "common/gui/GenericDialog.h"
#include "engine/match/LineupCheck.h"
#include "matchday/results/RisultatiGiornata.h"
#include "common/gui/WidgetsFwd.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace qvr {

class AvvisiIncontroFinestre;
class CompetizionePredefinita;
class LeagueDb;
class frmPreview;
class frmStampa;
struct ContestoVoti;
struct Opzioni;

namespace grid {
class Grid;
class QtPrintEngine;
}

// What the results report needs from the program around the window.
struct ServiziReportRisultati
{
    QString cartellaProgramma;
    // The export folder and formats; none: the defaults.
    const Opzioni *opzioni = nullptr;
    // The printer; none: the window's own.
    grid::QtPrintEngine *stampante = nullptr;
    // The mail composer (attachments, subject, text); unset: "Invia" stays disabled.
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> inviaPosta;
};

class frmRisultati : public GenericDialog
{
public:
    frmRisultati(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                 QWidget *parent = nullptr);
    ~frmRisultati() override;

    // Begins the window's level, lists the matchday (without the faulty line-ups; only the
    // competitions of `filtro`), consolidates its grades unless `automatico` and computes
    // entry 0. False when the level cannot begin: the window must not be shown.
    bool avvia(qint16 giornata, const QList<FormazioneErrata> &escluse, const QString &filtro = {},
               bool automatico = false);
    // Shows the window modally; true when the matchday was committed. Without a match to
    // compute it says so and answers false.
    bool mostra();

    // Enables the report's print and export buttons (and the send button with a composer).
    void impostaReport(ServiziReportRisultati servizi);
    // The hidden sheet the report is built on.
    grid::Grid &grdPrint() { return *m_grdPrint; }

    RisultatiGiornata &risultati() { return m_risultati; }
    // Chooses the entry of the match (computing it), as a click in the list would.
    void scegliIncontro(qint32 idIncontro);

    // The whole use from a command: the league's grade context, the window begun on the
    // matchday, shown, and its answer.
    static bool calcola(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                        qint16 giornata, const QList<FormazioneErrata> &escluse, bool scartaVotoLontano,
                        const ServiziReportRisultati *report = nullptr, QWidget *parent = nullptr);

    // The grade-record window of a player; the program's is frmModGioc. Tests script it.
    std::function<bool(qint32 idGiocatore, qint16 giornata, bool attacco)> ModificaGiocatore;
    // The substitution choice of a side; the program's is frmSelSost. True when confirmed.
    std::function<bool(ProposteLato &righe, const QString &squadra, qint32 idCompetizione, bool riservaPortiere)>
        ScegliSostituzioni;

    QComboBox *cmbIncontro;
    QLabel *lblInc;
    QLabel *lblGio;
    QTabWidget *SSActiveTabs1;
    // Element k - 1 is row k of the side, named "<name>k"; bntMod has 22 (away: k + 11).
    std::array<QLabel *, 11> lblRuoloSx{}, lblNomeSx{}, lblVotoSx{}, lblModifSx{}, lblTotSx{};
    std::array<QLabel *, 11> lblRuoloDx{}, lblNomeDx{}, lblVotoDx{}, lblModifDx{}, lblTotDx{};
    std::array<QPushButton *, 22> bntMod{};
    QLabel *lblParzSx, *lblParzDx, *lblFcSx, *lblFcDx, *lblPortSx, *lblPortDx, *lblDifeSx, *lblDifeDx;
    QLabel *lblCentSx, *lblCentDx, *lblModuSx, *lblModuDx, *lblAttaSx, *lblAttaDx, *lblTotSqSx, *lblTotSqDx;
    QLabel *lblGolSx, *lblGolDx, *lblGolAndSx, *lblGolAndDx;
    std::array<QLabel *, 2> lblMP{}, lblMD{}, lblMC{}, lblMM{}, lblMA{}, lblAnd{}, lblG{};
    QLabel *lblTotGP;
    std::array<QComboBox *, 2> cmbMPers{};
    QComboBox *cmbMPersGP;
    // Element n - 1 is the box of modifier n.
    std::array<QLineEdit *, 3> txtPersSx{}, txtPersDx{}, txtPersGP{};
    QLabel *lblCalc;
    QProgressBar *prcInc;
    QPushButton *btnOk, *btnAnnulla, *btnRical, *btnSuppRig, *btnSostSx, *btnSostDx, *btnFormSx, *btnFormDx;
    QPushButton *btnStampa, *btnEsporta, *btnInvia, *btnHelp;

protected:
    void annullamento() override;

private:
    void scegli(int p);
    void ricalcola();
    void mostraIncontro();
    void mostraPersonali();
    void sceltaPersonale(int lato);
    void modificaVoto(int n);
    void sostituzioni(int lato);
    void supplementariRigori();
    // The line-up window of a side of the match shown (frmRisForm).
    void formazione(int lato);
    void onOk();
    void onAnnulla();
    void spostati(int passo);
    // The report of the matchday (operation 1 print, 2 export, 3 send) through the print dialog.
    void StampaEsportaRisultati(int operazione);
    frmStampa &finestraStampa();
    frmPreview &finestraAnteprima();

    LeagueDb &m_db;
    SmartDialogs &m_posizioni;
    RisultatiGiornata m_risultati;
    std::unique_ptr<AvvisiIncontroFinestre> m_avvisi;
    bool m_esito = false;
    bool m_mostrando = false;    // the boxes are being written by the window itself
    ServiziReportRisultati m_report;
    std::unique_ptr<grid::Grid> m_grdPrint;
    std::unique_ptr<grid::QtPrintEngine> m_stampantePropria;
    std::unique_ptr<frmStampa> m_stampa;
    std::unique_ptr<frmPreview> m_anteprima;
};

} // namespace qvr
