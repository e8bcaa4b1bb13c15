/*
 * Builds and drives a wizard whose pages the user turns with two buttons, while the heavy work is
 * left to one RicalcoloIncontri object shared by all steps. The constructor lays out the pages,
 * fills the range and competition lists and wires the handlers. inizia() turns the choices into a
 * first matchday, a last one and a filter string, then runs the engine synchronously, with
 * callbacks that move the bars and let Esc through. A completed run jumps to the results page,
 * where OK or Annulla must follow; a stopped one goes through fermato() and can be started again.
 * Both closing buttons set m_esito and hide the window, which ends the exec() in mostra().
 */
#include "matchday/gui/frmRicalcolo.h"

#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/gui/frmRisultati.h"
#include "platform/shell/LowPriority.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// These two texts are shared because inizia() overwrites both while it works and fermato() has to
// put the same wording back.
const QString kInizia = QStringLiteral("Ini&zia!");
const QString kPronto = QStringLiteral("Pronto per il calcolo!");

// A page: its controls above, the hint in a frame "Suggerimento" below.
QWidget *pagina(const char *nome, QLayout *contenuto, const QString &suggerimento)
{
    // The page is created without a parent: the addTab() that receives it takes ownership. The
    // controls of `contenuto` were created as children of the dialog and move under the page once
    // their layout joins the page's layout.
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *v = new QVBoxLayout(p);
    v->addLayout(contenuto);
    // The stretch takes the spare height, so the controls stay at the top and the hint at the
    // bottom whatever the page holds.
    v->addStretch();
    auto *cornice = new QGroupBox(QStringLiteral("Suggerimento"), p);
    auto *testo = new QLabel(suggerimento, cornice);
    testo->setWordWrap(true);
    (new QVBoxLayout(cornice))->addWidget(testo);
    v->addWidget(cornice);
    return p;
}

// Makes a cell for grdInc; the table owns it once setItem() has taken it.
QTableWidgetItem *cella(const QString &testo, Qt::Alignment allineamento, bool grassetto = false)
{
    auto *item = new QTableWidgetItem(testo);
    // Enabled alone means the cell can be neither edited nor selected, yet a click on it is still
    // reported through cellClicked.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(allineamento | Qt::AlignVCenter);
    if (grassetto) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    return item;
}

} // namespace THIS_FILE
} // namespace

// `contesto` is kept as a reference, as are `db` and `posizioni`, so all three must outlive the
// window. Widgets are made first, then the lists are filled, and the signals are connected last,
// so filling the lists triggers no handler.
frmRicalcolo::frmRicalcolo(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                           std::function<void()> backup, QWidget *parent)
    : GenericDialog(QStringLiteral("frmRicalcolo"), posizioni, ui, parent)
    , m_db(db)
    , m_contesto(contesto)
    , m_posizioni(posizioni)
    , m_ricalcolo(db, contesto)
    , m_backup(std::move(backup))
{
    setWindowTitle(QStringLiteral("Ricalcolo incontri"));
    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    // The buttons move between the pages and keep their states consistent.
    SSActiveTabs1->tabBar()->setEnabled(false);

    auto *l1 = new QVBoxLayout;
    auto *intro = new QLabel(QStringLiteral("Questa funzione permette di ricalcolare automaticamente una serie di "
                                            "incontri della Lega (per esempio per vedere \"cosa sarebbe successo se "
                                            "avessimo usato una certa regola?\"). Segui i suggerimenti indicati per "
                                            "completare l'operazione."),
                             this);
    intro->setWordWrap(true);
    chkBackup = named(new QCheckBox(QStringLiteral("Esegui &backup prima di iniziare"), this), "chkBackup");
    chkBackup->setToolTip(QStringLiteral("Esegue un backup prima di effettuare il ricalcolo"));
    // Without a backup function the box is unticked and disabled; with one it starts ticked, so
    // skipping the backup takes a deliberate act, which avanti() then asks to confirm.
    chkBackup->setChecked(bool(m_backup));
    chkBackup->setEnabled(bool(m_backup));
    l1->addWidget(intro);
    l1->addWidget(chkBackup);
    SSActiveTabs1->addTab(
        THIS_FILE::pagina("SSActiveTabPanel1", l1,
               QStringLiteral("Il backup della Lega effettua un salvataggio di tutte le informazioni della stessa: in tale "
                              "modo è possibile ripristinarla esattamente com'era prima del ricalcolo. L'operazione di "
                              "ricalcolo, infatti, può notevolmente cambiarne lo stato e far perdere informazioni non "
                              "più altrimenti recuperabili.")),
        QStringLiteral("Backup"));

    auto *l2 = new QVBoxLayout;
    chkFiltraGiornate = named(new QCheckBox(QStringLiteral("&Filtra giornate da calcolare"), this), "chkFiltraGiornate");
    chkFiltraGiornate->setToolTip(QStringLiteral("Ricalcola solo un sottoinsieme di giornate di A"));
    cmbGDa = named(new QComboBox(this), "cmbGDa");
    cmbGDa->setToolTip(QStringLiteral("Giornata iniziale"));
    cmbGA = named(new QComboBox(this), "cmbGA");
    cmbGA->setToolTip(QStringLiteral("Giornata finale"));
    auto *intervallo = new QHBoxLayout;
    intervallo->addWidget(new QLabel(QStringLiteral("Dalla:"), this));
    intervallo->addWidget(cmbGDa);
    intervallo->addSpacing(16);
    intervallo->addWidget(new QLabel(QStringLiteral("Alla:"), this));
    intervallo->addWidget(cmbGA);
    intervallo->addStretch();
    l2->addWidget(new QLabel(QStringLiteral("Seleziona un eventuale filtro sulle giornate:"), this));
    l2->addWidget(chkFiltraGiornate);
    l2->addLayout(intervallo);
    SSActiveTabs1->addTab(THIS_FILE::pagina("SSActiveTabPanel2", l2,
                                 QStringLiteral("Puoi scegliere di limitare il ricalcolo ad sottoinsieme di giornate: può "
                                                "essere utile per limitare il tempo di calcolo o quando vuoi ricalcolare "
                                                "solo alcune giornate della Lega.")),
                          QStringLiteral("Giornate"));

    auto *l3 = new QVBoxLayout;
    chkComp = named(new QCheckBox(QStringLiteral("Filtra &competizioni"), this), "chkComp");
    chkComp->setToolTip(QStringLiteral("Ricalcola solo gli incontri di alcune competizioni"));
    lstComp = named(new QListWidget(this), "lstComp");
    lstComp->setSelectionMode(QAbstractItemView::MultiSelection);
    lstComp->setMaximumHeight(120);
    l3->addWidget(new QLabel(QStringLiteral("Seleziona un eventuale filtro sulle Competizioni:"), this));
    l3->addWidget(chkComp);
    l3->addWidget(lstComp);
    SSActiveTabs1->addTab(THIS_FILE::pagina("SSActiveTabPanel3", l3,
                                 QStringLiteral("Se desideri limitare il calcolo ad una o più Competizioni della tua Lega, "
                                                "seleziona il filtro e indica quali Competizioni vuoi che siano "
                                                "ricalcolate.")),
                          QStringLiteral("Competizioni"));

    auto *l4 = new QVBoxLayout;
    btnInizia = named(new QPushButton(THIS_FILE::kInizia, this), "btnInizia");
    btnInizia->setToolTip(QStringLiteral("Avvia il calcolo delle giornate"));
    lblGio = named(new QLabel(QStringLiteral("Calcolo..."), this), "lblGio");
    prcGio = named(new QProgressBar(this), "prcGio");
    Label5 = named(new QLabel(QStringLiteral("Incontri:"), this), "Label5");
    prcInc = named(new QProgressBar(this), "prcInc");
    prcInc->setRange(0, 100);
    // The run's progress widgets stay hidden until inizia() shows them, and fermato() hides them
    // again. The casts give the braced list a single element type, which labels and bars would not
    // share by themselves.
    for (QWidget *w : {static_cast<QWidget *>(lblGio), static_cast<QWidget *>(prcGio),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(prcInc)})
        w->hide();
    auto *pronto = new QHBoxLayout;
    lblPronto = named(new QLabel(THIS_FILE::kPronto, this), "lblPronto");
    pronto->addWidget(lblPronto);
    pronto->addWidget(btnInizia);
    pronto->addStretch();
    l4->addLayout(pronto);
    l4->addWidget(lblGio);
    l4->addWidget(prcGio);
    l4->addWidget(Label5);
    l4->addWidget(prcInc);
    SSActiveTabs1->addTab(THIS_FILE::pagina("SSActiveTabPanel4", l4,
                                 QStringLiteral("Premi il tasto Inizia per avviare il ricalcolo: il tempo necessario è "
                                                "dipendente dal numero delle giornate, degli incontri e dalla complessità "
                                                "delle Competizioni e può essere abbastanza lungo.")),
                          QStringLiteral("Calcolo"));

    auto *l5 = new QVBoxLayout;
    grdInc = named(new QTableWidget(0, 7, this), "grdInc");
    grdInc->setHorizontalHeaderLabels({QStringLiteral("Gio"), QStringLiteral("Incontro"), QStringLiteral("Prec"),
                                       QStringLiteral("Nuovo"), QStringLiteral("Tab"), QString(), QString()});
    // Columns 5 and 6 carry the matchday and the match ID as text. elencaCambiati() writes them
    // and rivedi() reads them back, so their positions must agree in all three places.
    grdInc->setColumnHidden(5, true);
    grdInc->setColumnHidden(6, true);
    grdInc->verticalHeader()->hide();
    grdInc->setFont(QFont(QStringLiteral("Verdana")));
    // The match's two names take the room the short columns leave.
    for (int c : {0, 2, 3, 4})
        grdInc->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grdInc->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdInc->setWordWrap(false);
    grdInc->setMinimumHeight(160);
    Label2 = named(new QLabel(QStringLiteral("Nessun risultato della Lega è variato, anche se alcuni valori possono "
                                             "essere diversi (per esempio i parziali squadra)."),
                              this),
                   "Label2");
    Label2->setWordWrap(true);
    Label2->hide();
    l5->addWidget(new QLabel(QStringLiteral("Risultati modificati:"), this));
    l5->addWidget(grdInc);
    l5->addWidget(Label2);
    SSActiveTabs1->addTab(THIS_FILE::pagina("SSActiveTabPanel5", l5,
                                 QStringLiteral("Nella lista vengono indicati i risultati della Lega che sono modificati "
                                                "(solo incontri scontri diretti): a questo punto puoi accettare questo "
                                                "ricalcolo oppure annullare tutta l'operazione.")),
                          QStringLiteral("Risultati"));

    btnIndietro = named(new QPushButton(QStringLiteral("&Indietro"), this), "btnIndietro");
    btnAvanti = named(new QPushButton(QStringLiteral("A&vanti"), this), "btnAvanti");
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    // Indietro is off because the first page has nothing before it. OK stays off until a run
    // completes, although it is the default button.
    btnIndietro->setEnabled(false);
    btnOk->setEnabled(false);
    btnOk->setDefault(true);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {btnIndietro, btnAvanti, btnOk, btnAnnulla})
        pulsanti->addWidget(b);
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(SSActiveTabs1);
    tutto->addLayout(pulsanti);
    setMinimumWidth(560);

    // Both lists hold the matchdays 1 to n, each with its number as item data too. With n = 38 the
    // indexes become 0 and 37, the whole season; with n = 0 both are -1 and mostra() refuses to
    // open the window.
    const int n = UltimaGiornataDiA(m_db);
    for (int g = 1; g <= n; ++g) {
        cmbGDa->addItem(QString::number(g), g);
        cmbGA->addItem(QString::number(g), g);
    }
    cmbGDa->setCurrentIndex(n > 0 ? 0 : -1);
    cmbGA->setCurrentIndex(n - 1);
    cmbGDa->setEnabled(false);
    cmbGA->setEnabled(false);
    QList<cCompetizione> competizioni;
    ListaCompetizioni(m_db, competizioni);
    for (const cCompetizione &c : competizioni) {
        // Passing lstComp to the constructor already adds the entry to the list, so no addItem()
        // is needed. The ID travels in UserRole because inizia() builds its filter from IDs, not
        // names.
        auto *voce = new QListWidgetItem(c.Nome, lstComp);
        voce->setData(Qt::UserRole, c.ID);
    }
    lstComp->setEnabled(false);

    connect(chkFiltraGiornate, &QCheckBox::toggled, this, [this](bool on) {
        cmbGDa->setEnabled(on);
        cmbGA->setEnabled(on);
    });
    // Unticking the box disables the list but leaves its selection in place; inizia() looks at the
    // selection only while the box is ticked.
    connect(chkComp, &QCheckBox::toggled, lstComp, &QWidget::setEnabled);
    // The range never runs backwards: the list just changed is the one corrected.
    connect(cmbGDa, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // With Alla on 10 (index 9), picking 15 in Dalla (index 14) sets Dalla back to 10. The
        // signal is `activated`, which only a user's choice emits, so the correction does not call
        // the handler again.
        if (cmbGA->currentIndex() >= 0 && i > cmbGA->currentIndex())
            cmbGDa->setCurrentIndex(cmbGA->currentIndex());
    });
    connect(cmbGA, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // The mirror case: with Dalla on 5, picking 3 in Alla sets Alla to 5. Equal ends are
        // allowed and give a range of one matchday.
        if (i < cmbGDa->currentIndex())
            cmbGA->setCurrentIndex(cmbGDa->currentIndex());
    });
    connect(btnAvanti, &QPushButton::clicked, this, [this] { avanti(); });
    connect(btnIndietro, &QPushButton::clicked, this, [this] { indietro(); });
    connect(btnInizia, &QPushButton::clicked, this, [this] { inizia(); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // A commit the disk refused has said so: nothing of the recalculation is stored.
        m_esito = m_ricalcolo.Conferma();
        hide();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        // The rollback comes before the window hides, so mostra() returns to its caller with the
        // recalculation already undone.
        m_ricalcolo.Annulla();
        m_esito = false;
        hide();
    });
    connect(grdInc, &QTableWidget::cellClicked, this, [this](int riga, int colonna) {
        // Column 4 holds the Tab button, which has its own handler; this one serves a click that
        // lands on the cell itself. Both end in rivedi() with the same row.
        if (colonna == 4)
            rivedi(riga);
    });
    // The default review. It can be replaced after construction because rivedi() calls whatever
    // the member then holds.
    Revisione = [this](qint16 giornata, qint32 idIncontro) {
        frmRisultati finestra(m_db, m_contesto, m_posizioni, m_ui, this);
        if (!finestra.avvia(giornata, {}))
            return;
        // The results window serves here for viewing: its cancel button reads "Chiudi" and becomes
        // the default, and OK is disabled so that nothing is confirmed from it.
        finestra.btnAnnulla->setText(QStringLiteral("Chiudi"));
        finestra.btnAnnulla->setDefault(true);
        finestra.btnOk->setEnabled(false);
        finestra.scegliIncontro(idIncontro);
        finestra.mostra();
        // Runs after the window closes, however it was closed, so what the review computed does
        // not stay in the recalculation still waiting for OK or Annulla.
        finestra.risultati().Annulla();
    };
    restorePlacement();
}

frmRicalcolo::~frmRicalcolo() = default;

bool frmRicalcolo::ricalcola(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni,
                             ui::Ui &ui, std::function<void()> backup, bool scartaVotoLontano, bool bassaPriorita,
                             QWidget *parent)
{
    // Must be declared before the window: the window holds a reference to it, and locals are
    // destroyed in reverse order.
    const ContestoVoti contesto = ContestoDaLega(db, competizioni, scartaVotoLontano);
    frmRicalcolo finestra(db, contesto, posizioni, ui, std::move(backup), parent);
    finestra.bassaPriorita = bassaPriorita;
    return finestra.mostra();
}

bool frmRicalcolo::mostra()
{
    // cmbGDa has one entry per matchday, so an empty list means an empty archive. inizia() relies
    // on this check, since its unfiltered range ends at the entry count.
    if (cmbGDa->count() == 0) {
        m_ui.exclamation(QStringLiteral("L'archivio non contiene giornate di Serie A: non c'è nulla da ricalcolare."));
        return false;
    }
    // Reset before each showing, so that an earlier result cannot be returned. exec()'s own result
    // is ignored because the buttons close the window with hide() and leave their answer in
    // m_esito.
    m_esito = false;
    exec();
    return m_esito;
}

// The base reject() is deliberately not called, as it would close the window with the transaction
// level still open. The flag matters only during a run: inizia() clears it at the start, so an Esc
// pressed earlier has no effect.
void frmRicalcolo::reject()
{
    m_interrompi = true;
}

// Moves one page forward after checking the page being left, and keeps the buttons in step with
// the page reached.
void frmRicalcolo::avanti()
{
    switch (SSActiveTabs1->currentIndex()) {
    case 0:
        if (!chkBackup->isChecked() && m_backup) {
            ui::Box domanda;
            domanda.text = QStringLiteral("ATTENZIONE: a meno che non tu non abbia altri backup recenti, ti consigliamo "
                                          "caldamente di NON disabilitare questa opzione. Desideri DAVVERO "
                                          "disabilitare il backup? (se non sei sicuro, rispondi No)");
            domanda.buttons = ui::Buttons::YesNo;
            domanda.icon = ui::Icon::Question;
            domanda.defaultButton = 2;
            // Any answer but Yes ticks the box again, and the wizard moves on either way: the
            // question decides about the backup, not about the page.
            if (m_ui.message(domanda) != ui::Answer::Yes)
                chkBackup->setChecked(true);
        }
        SSActiveTabs1->setCurrentIndex(1);
        btnIndietro->setEnabled(true);
        break;
    case 1:
        SSActiveTabs1->setCurrentIndex(2);
        break;
    case 2:
        // Stays on the page when the filter is ticked with nothing selected. inizia() would build
        // an empty filter from that, the same string it passes when no filter is wanted.
        if (chkComp->isChecked() && lstComp->selectedItems().isEmpty()) {
            m_ui.exclamation(
                QStringLiteral("Selezionare almeno una competizione, oppure non effettuare il filtro sulla competizione."));
            return;
        }
        SSActiveTabs1->setCurrentIndex(3);
        // From the run page the way forward is a completed run, which turns the page itself.
        btnAvanti->setEnabled(false);
        btnInizia->setEnabled(true);
        break;
    case 3:
        SSActiveTabs1->setCurrentIndex(4);
        btnAvanti->setEnabled(false);
        btnIndietro->setEnabled(false);
        break;
    default:
        break;
    }
}

// The counterpart of avanti(). Only the edges touch the buttons: the first page has no Indietro,
// and leaving the run page gives Avanti back.
void frmRicalcolo::indietro()
{
    switch (SSActiveTabs1->currentIndex()) {
    case 1:
        SSActiveTabs1->setCurrentIndex(0);
        btnIndietro->setEnabled(false);
        break;
    case 2:
        SSActiveTabs1->setCurrentIndex(1);
        break;
    case 3:
        SSActiveTabs1->setCurrentIndex(2);
        btnAvanti->setEnabled(true);
        break;
    default:
        break;
    }
}

// Takes the backup if asked, opens the transaction level, reads the choices and runs the engine on
// the window's own thread. It returns when the run has completed, was stopped, or could not begin.
void frmRicalcolo::inizia()
{
    MouseInAttesa attesa(m_ui);
    m_interrompi = false;
    btnInizia->setText(QStringLiteral("Calcolo...premere Esc per interrompere"));
    // The callbacks below process pending events, so a click during the run would be delivered.
    // With these buttons off it can neither start a second run inside the first nor roll back
    // under it. Avanti and OK are already off on this page.
    for (QPushButton *b : {btnInizia, btnAnnulla, btnIndietro})
        b->setEnabled(false);
    // Painted at once, because control does not return to the event loop before the long work
    // begins.
    repaint();
    // The backup is taken before the recalculation's level begins: nothing is written yet.
    if (!m_ricalcolo.Aperta()) {
        // Reached only when no level is open. A new run after a stop that left the level open
        // skips both the backup and Inizia(), as a backup taken then would come after the
        // recalculation had begun.
        if (chkBackup->isChecked() && m_backup) {
            lblPronto->setText(QStringLiteral("Backup della Lega in corso..."));
            repaint();
            m_backup();
        }
        if (!m_ricalcolo.Inizia()) {
            fermato();
            return;
        }
    }
    // Without the filter the range is the whole list. Entries are numbered from 1 without gaps, so
    // the count is also the last matchday: 38 entries give 1 to 38.
    qint16 prima = 1, ultima = qint16(cmbGA->count());
    if (chkFiltraGiornate->isChecked()) {
        prima = qint16(cmbGDa->currentData().toInt());
        ultima = qint16(cmbGA->currentData().toInt());
    }
    // Each selected ID is followed by a backslash, the last one included: competitions 3 and 7
    // give 3\7\. An unticked box leaves the string empty.
    QString filtro;
    if (chkComp->isChecked())
        for (int i = 0; i < lstComp->count(); ++i)
            if (lstComp->item(i)->isSelected())
                filtro += QString::number(lstComp->item(i)->data(Qt::UserRole).toInt()) + u'\\';
    for (QWidget *w : {static_cast<QWidget *>(lblGio), static_cast<QWidget *>(prcGio),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(prcInc)})
        w->show();
    lblPronto->setText(QStringLiteral("Ricalcolo degli incontri in corso..."));
    // The bar starts one below the first matchday, so that finishing that day already counts as a
    // step. For matchdays 5 to 8 it spans 4 to 8: four steps, the first made when day 5 is done.
    prcGio->setRange(prima - 1, ultima);
    prcGio->setValue(prima - 1);
    // Lowered for the run only: it comes back when the run ends, completed or stopped.
    const shell::LowPriority priorita(bassaPriorita);
    m_inCorso = true;
    RicalcoloIncontri::Avanzamento a;
    a.giornata = [this](qint16 g) {
        // Handles waiting events, a pressed Esc among them, before the label changes; the repaint
        // then shows the new matchday without waiting for the event loop.
        QCoreApplication::processEvents();
        lblGio->setText(QStringLiteral("Calcolo giornata %1").arg(g));
        repaint();
    };
    a.fatta = [this](qint16 g) { MuoviBarra(prcGio, g); };
    a.generazione = [this](int valore) { MuoviBarra(prcInc, valore); };
    a.interrompi = [this] {
        // Events must be processed before the flag is read: this is how a waiting Esc reaches
        // reject() and sets m_interrompi in time for this very answer.
        QCoreApplication::processEvents();
        return m_interrompi;
    };
    const bool completo = m_ricalcolo.Esegui(prima, ultima, filtro, a);
    m_inCorso = false;
    if (!completo) {
        fermato();
        return;
    }
    // Once a run has completed, the choice left is to commit or to roll back. Going back is closed
    // off, and btnInizia stays disabled from the start of the run.
    btnOk->setEnabled(true);
    btnAnnulla->setEnabled(true);
    btnIndietro->setEnabled(false);
    btnAvanti->setEnabled(false);
    elencaCambiati();
    SSActiveTabs1->setCurrentIndex(4);
}

// Puts the run page back as it was before the run, whether Inizia() failed or Esegui() ended
// early. OK stays off, so the stopped run cannot be confirmed as it stands; the user can start
// again, go back to change the choices, or roll back with Annulla.
void frmRicalcolo::fermato()
{
    btnAvanti->setEnabled(false);
    btnOk->setEnabled(false);
    btnIndietro->setEnabled(true);
    btnAnnulla->setEnabled(true);
    btnInizia->setText(THIS_FILE::kInizia);
    btnInizia->setEnabled(true);
    lblPronto->setText(THIS_FILE::kPronto);
    lblGio->setText(QStringLiteral("Calcolo..."));
    for (QWidget *w : {static_cast<QWidget *>(lblGio), static_cast<QWidget *>(prcGio),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(prcInc)})
        w->hide();
    prcGio->setValue(prcGio->minimum());
    prcInc->setValue(0);
}

// Fills the results table from the engine's list of changed matches, one row for each, with the
// new result in bold.
void frmRicalcolo::elencaCambiati()
{
    const QList<RisultatoCambiato> cambiati = m_ricalcolo.Cambiati();
    grdInc->setRowCount(0);
    for (const RisultatoCambiato &c : cambiati) {
        const int r = grdInc->rowCount();
        grdInc->insertRow(r);
        grdInc->setItem(r, 0, THIS_FILE::cella(QString::number(c.GiornataDiA), Qt::AlignHCenter));
        grdInc->setItem(r, 1, THIS_FILE::cella(c.Squadre, Qt::AlignLeft));
        grdInc->setItem(r, 2, THIS_FILE::cella(c.Prima, Qt::AlignHCenter));
        grdInc->setItem(r, 3, THIS_FILE::cella(c.Dopo, Qt::AlignHCenter, true));
        auto *tab = new QPushButton(QStringLiteral("Tab"));
        tab->setObjectName(QStringLiteral("btnTab%1").arg(r + 1));
        // The row number is captured by value. It stays right because rows are only appended here
        // and the table is not sorted; sorting it would make the buttons open other matches.
        connect(tab, &QPushButton::clicked, this, [this, r] { rivedi(r); });
        grdInc->setCellWidget(r, 4, tab);
        // Repeats column 0 in a hidden column, so rivedi() does not depend on how the visible cell
        // is written.
        grdInc->setItem(r, 5, THIS_FILE::cella(QString::number(c.GiornataDiA), Qt::AlignRight));
        grdInc->setItem(r, 6, THIS_FILE::cella(QString::number(c.ID), Qt::AlignRight));
    }
    // Exactly one of the two shows: the table when something changed, otherwise the note that no
    // result did.
    grdInc->setVisible(!cambiati.isEmpty());
    Label2->setVisible(cambiati.isEmpty());
}

// Opens the review for a row of grdInc. An unset Revisione or a row outside the table does
// nothing; past that check both hidden cells exist, since elencaCambiati() fills them for each row
// it inserts.
void frmRicalcolo::rivedi(int riga)
{
    if (!Revisione || riga < 0 || riga >= grdInc->rowCount())
        return;
    MouseInAttesa attesa(m_ui);
    Revisione(qint16(grdInc->item(riga, 5)->text().toInt()), grdInc->item(riga, 6)->text().toInt());
}

} // namespace qvr
