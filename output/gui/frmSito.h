#pragma once
// The site wizard "Autocomposizione Sito": five pages (skin, folder, variables, queries,
// generate), all it stores written inside one transaction of the league file, committed by OK
// and rolled back by Annulla (the close box is Annulla too). The generate page runs the skin's
// plug-ins and the generation; Esc, from any control, stops a generation after its phase.
#include "db/records/cSito.h"
#include "db/settings/DefaultCompetition.h"
#include "output/site/GeneraSito.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {

class Compressione;
class PaginaInterrogazioniSito;
class LeagueDb;
class SmartDialogs;
struct Opzioni;

namespace secret {
class UserSecret;
}
namespace ui {
class Ui;
}

// What the wizard works with.
struct AmbienteSito
{
    LeagueDb &lega;
    ui::Ui &ui;
    secret::UserSecret &segreto;
    SmartDialogs *posizioni = nullptr;
    const Opzioni &opzioni;
    QString cartellaProgramma;
    QString cartellaDati;
    bool modoNoDocFolder = false;
    ImpostazioniVoto fontiVoto;
    const Compressione *compressione = nullptr;
    // Opens the site folder or the start page on the desktop; tests put their own.
    std::function<void(const QString &)> apriNelDesktop;
    // Starts a plug-in and waits for it (program, arguments, idle priority); tests put their own.
    std::function<void(const QString &, const QStringList &, bool)> eseguiPlugin;
    // Phase 11, the grades registers: given by the program, which holds the register.
    std::function<void(sito::ContestoSito &)> ScriviDatiRegistri{};
    // Phase 14, the published queries: given by the program, which runs the saved queries.
    std::function<void(sito::ContestoSito &, bool rigenera)> ScriviDatiInterrogazioni{};
};

class frmSito : public QDialog
{
public:
    explicit frmSito(AmbienteSito ambiente, QWidget *parent = nullptr);
    ~frmSito() override;

    // False when no skin is installed: the wizard has ended as cancelled already.
    bool pronto() const { return m_pronto; }

    QTabWidget *SSActiveTabs1;
    QComboBox *cmbSkin;
    QListWidget *lstSkin;
    QPushButton *btnAggiornaSkin;
    QTabWidget *SSActiveTabs2;
    QPlainTextEdit *txtDesc;
    QTableWidget *grdDatiSkin;
    QLineEdit *txtCartella;
    QPushButton *btnCart;
    QCheckBox *chkElimina;
    QCheckBox *chkNoOver;
    QTableWidget *grdVar;
    PaginaInterrogazioniSito *pagInterrogazioni; // page 4
    QListWidget *lstQuery;
    QCheckBox *chkRigeneraStats;
    QCheckBox *chkUpload;
    QPushButton *btnInizia;
    QLabel *lblFase;
    QProgressBar *prcFase;
    QLabel *lblAvanzamento;
    QProgressBar *prcInc;
    QLabel *lblFine;
    QPushButton *btnModHTML;
    QPushButton *btnApriCartella;
    QPushButton *btnAnnulla;
    QPushButton *btnIndietro;
    QPushButton *btnAvanti;
    QPushButton *btnOk;
    QLineEdit *txtRetval;

    // The page shown, 1 to 5.
    int pagina() const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void costruisci();
    void aggiornaSkin();
    void mostraInfoSkin();
    QString fileSkin() const;
    bool controllaCartella();
    void sfoglia();
    bool cartellaNegliSkin(const QString &cartella) const;
    void impostaCartella(const QString &cartella);
    void costruisciVariabili();
    void salvaVariabili();
    void avanti();
    void indietro();
    void genera();
    void eseguiListaPlugin(const QStringList &lista);
    void modificaHtml();
    void ok();
    void annulla();
    void escPremuto();

    AmbienteSito m_a;
    sito::GeneratoreSito m_generatore;
    cSito m_sito;
    bool m_transazione = false;
    bool m_pronto = true;
    bool m_generazione = false;
    bool m_escPremuto = false;
    bool m_inControlloCartella = false;
};

} // namespace qvr
