/*
 * Runs the Serie A teams window, whose edits live inside one database transaction level. The
 * constructor builds the widgets and connects them, then fills them, loads the first team and
 * opens the level. Changing team or matchday stores the pending edits before loading the next
 * list. OK, Annulla, closing and a failed inner level all meet in termina(), which commits or
 * rolls back once, compacts the database if asked, and hides the window. m_chiusa marks that end,
 * and methods that save check it because a save may itself have closed the window.
 */
#include "matchday/gui/frmEdSqA.h"

#include "common/MouseInAttesa.h"
#include "common/gui/frmCerca.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/archive/gui/ComboSquadreQt.h"
#include "db/core/LeagueDb.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaEdSqA = 11300;
// The smallest size, 7620 × 5472 twips.
constexpr int kLarghezzaMinima = 508;
// At 15 twips a pixel, 7620 / 15 gives 508 and 5472 / 15 gives 364.8, rounded up to 365.
constexpr int kAltezzaMinima = 365;

} // namespace THIS_FILE
} // namespace

// The widgets must exist before apertura() fills them. The database, the positions and the user
// interface are held by reference and have to outlive the window.
frmEdSqA::frmEdSqA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziEdSqA servizi, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmEdSqA"), posizioni, ui, parent)
    , m_db(db)
    , m_servizi(std::move(servizi))
{
    setWindowTitle(QStringLiteral("Squadre di Serie A"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    costruisciFinestra();
    apertura();
}

// Covers a window destroyed without passing through termina(): the level still open is rolled
// back, so edits not confirmed are dropped.
frmEdSqA::~frmEdSqA()
{
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
}

void frmEdSqA::costruisciFinestra()
{
    txtID = named(new QLineEdit(QStringLiteral("x"), this), "txtID");
    txtIDSq = named(new QLineEdit(QStringLiteral("x"), this), "txtIDSq");
    txtFoto = named(new QLineEdit(this), "txtFoto");
    for (QWidget *w : std::initializer_list<QWidget *>{txtID, txtIDSq, txtFoto})
        w->hide();

    lblSq = named(new QLabel(QStringLiteral("S&quadra:"), this), "lblSq");
    cmbSq = named(new QComboBox(this), "cmbSq");
    cmbSq->setMinimumWidth(180);
    lblSq->setBuddy(cmbSq);
    lblGior = named(new QLabel(QStringLiteral("Gior&nata:"), this), "lblGior");
    cmbGior = named(new QComboBox(this), "cmbGior");
    cmbGior->setToolTip(QStringLiteral("Giornata di Serie A"));
    lblGior->setBuddy(cmbGior);

    tabSq = named(new QTabWidget(this), "tabSq");
    // cambioScheda() goes by position, from 0 for Modifica to 4 for Importazione, so moving or
    // inserting a page means changing its tests as well. The pages also create controls connected
    // further down, such as btnCompatta.
    tabSq->addTab(paginaModifica(), QStringLiteral("&Modifica"));
    tabSq->addTab(paginaLista(), QStringLiteral("&Lista"));
    tabSq->addTab(paginaDivisa(), QStringLiteral("&Divisa"));
    tabSq->addTab(paginaUtilita(), QStringLiteral("&Utilità"));
    tabSq->addTab(paginaImportazione(), QStringLiteral("Importa&zione"));

    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    btnStampa = named(new QPushButton(QStringLiteral("Stampa"), this), "btnStampa");
    btnEsporta = named(new QPushButton(QStringLiteral("Esporta"), this), "btnEsporta");
    btnInvia = named(new QPushButton(QStringLiteral("Invia"), this), "btnInvia");
    // Sending is offered only if the caller supplied a mail service.
    btnInvia->setEnabled(bool(m_servizi.inviaPosta));
    btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    lblCompattazione = named(new QLabel(QStringLiteral("Compattazione database..."), this), "lblCompattazione");
    prcC = named(new QProgressBar(this), "prcC");
    prcC->setTextVisible(false);
    EclipseBar1 = named(new QProgressBar(this), "EclipseBar1");
    EclipseBar1->setRange(0, 100);
    for (QWidget *w : std::initializer_list<QWidget *>{lblCompattazione, prcC, EclipseBar1})
        w->hide();
    barraStato = named(new QStatusBar(this), "barraStato");
    barraStato->setSizeGripEnabled(false);

    grdPrint = named(new grid::GridView(this), "grdPrint");
    grdPrint->hide();

    auto *scelte = new QHBoxLayout;
    scelte->addWidget(lblSq);
    scelte->addWidget(cmbSq, 1);
    scelte->addSpacing(12);
    scelte->addWidget(lblGior);
    scelte->addWidget(cmbGior);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(scelte);
    sinistra->addWidget(tabSq, 1);

    auto *uscite = new QHBoxLayout;
    uscite->setSpacing(2);
    // Three small buttons in a row: a smaller type, and the column widens until each text fits.
    int larghezzaUscite = 2 * uscite->spacing();
    // Adds up what the column needs. With buttons of 50, 52 and 40 pixels and two gaps of 2, the
    // sum is 146; margins of 9 on both sides make 164, and that replaces the 110 pixel floor
    // below.
    for (QPushButton *b : {btnStampa, btnEsporta, btnInvia}) {
        QFont piccolo = b->font();
        piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
        b->setFont(piccolo);
        // The text and the button's frame and margins, about six pixels a side.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
        larghezzaUscite += b->minimumWidth();
        uscite->addWidget(b);
    }
    auto *destra = new QVBoxLayout;
    destra->addSpacing(24);
    destra->addWidget(btnOk);
    destra->addWidget(btnAnnulla);
    destra->addLayout(uscite);
    destra->addWidget(btnHelp);
    destra->addSpacing(12);
    destra->addWidget(lblCompattazione);
    destra->addWidget(prcC);
    destra->addWidget(EclipseBar1);
    destra->addStretch();
    auto *colonnaDestra = new QWidget(this);
    colonnaDestra->setLayout(destra);
    const QMargins margini = destra->contentsMargins();
    colonnaDestra->setFixedWidth(std::max(110, larghezzaUscite + margini.left() + margini.right()));

    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addWidget(colonnaDestra);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(barraStato);
    // Every page's tab and every caption of the pages whole.
    tabSq->setMinimumWidth(std::max(tabSq->minimumSizeHint().width(), tabSq->tabBar()->sizeHint().width() + 8));
    // expandedTo() takes the larger value for width and height separately, so long captions or a
    // large font can raise the minimum but never lower it.
    setMinimumSize(QSize(THIS_FILE::kLarghezzaMinima, THIS_FILE::kAltezzaMinima).expandedTo(minimumSizeHint()));
    resize(640, 500);

    // currentIndexChanged also fires for changes made by code. PageUp and PageDown rely on that,
    // and the filling methods block it.
    connect(cmbSq, &QComboBox::currentIndexChanged, this, &frmEdSqA::sceltaSquadra);
    connect(cmbGior, &QComboBox::currentIndexChanged, this, [this] {
        if (cmbSq->currentIndex() >= 0)
            sceltaSquadra();
    });
    connect(tabSq, &QTabWidget::currentChanged, this, &frmEdSqA::cambioScheda);
    connect(btnOk, &QPushButton::clicked, this, &frmEdSqA::onOk);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmEdSqA::annulla);
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaEdSqA); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { OutputArchivio(1); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { OutputArchivio(2); });
    connect(btnInvia, &QPushButton::clicked, this, [this] { OutputArchivio(3); });
    connect(btnCompatta, &QPushButton::clicked, this, [this] {
        m_ui.information(QStringLiteral("Il database verrà compattato all'uscita di questa finestra."));
        // Only a request is noted here. The work waits for termina(), when the window's own
        // transaction level is closed.
        m_compatta = true;
    });
    // Reaches the children that exist now, viewports of the grids included; a widget created later
    // would not be filtered.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Fills the combos silently, loads once, and only then opens the transaction level.
void frmEdSqA::apertura()
{
    caricaForme();
    riempiGiornate();
    m_ricerca = false;
    try {
        riempiSquadre();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    cmbRuolo->addItems({QStringLiteral("Portiere"), QStringLiteral("Difensore"), QStringLiteral("Centrocampista"),
                        QStringLiteral("Attaccante")});
    {
        // Both first selections are made with signals blocked, so the players are loaded once by
        // the explicit call below and not once per combo.
        const QSignalBlocker blocco(cmbGior);
        selezionaGiornataIniziale();
    }
    if (cmbSq->count() > 0) {
        const QSignalBlocker blocco(cmbSq);
        cmbSq->setCurrentIndex(0);
    }
    if (cmbSq->count() > 0)
        sceltaSquadra();
    else
        CaricaGiocatoriSquadra(false);
    ripristinaPosizione();
    m_db.IniziaTransazione();
    // From here on termina() or the destructor has to close the level.
    m_livelloAperto = true;
    // The repair of missing memberships runs inside the window's level: Annulla undoes it.
    bool riparato = false;
    try {
        riparato = RiparaGiocaIn(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    // An exception leaves riparato false, so it takes the same way as a repair that reports
    // failure. fallito() then decides whether the window must close.
    if (!riparato)
        fallito();
}

// Entry g sits at index g - 1, which giornataScelta() reverses. If the last matchday cannot be
// read, ultima stays 0 and the combo is left empty.
void frmEdSqA::riempiGiornate()
{
    const QSignalBlocker blocco(cmbGior);
    cmbGior->clear();
    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    for (int g = 1; g <= ultima; ++g)
        cmbGior->addItem(QString::number(g));
}

void frmEdSqA::riempiSquadre()
{
    const QSignalBlocker blocco(cmbSq);
    ComboSquadreQt combo(*cmbSq);
    // Besides filling the combo, the call receives pointers to the three members for the special
    // team IDs.
    RiempiComboSquadreDiA(m_db, combo, &m_idSerieMinore, &m_idSerieEstera, &m_idEliminata);
}

void frmEdSqA::selezionaGiornataIniziale()
{
    if (cmbGior->count() == 0)
        return;
    int giocata = 0;
    try {
        giocata = UltimaGiornataGiocata(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    // Index and matchday differ by one, so using the last played matchday as index selects the
    // next one: after 12 it picks index 12, matchday 13. With 38 entries and 38 played, it stays
    // on the last, index 37. A failed read counts as 0 and selects matchday 1.
    cmbGior->setCurrentIndex(giocata >= cmbGior->count() ? cmbGior->count() - 1 : giocata);
}

// The team ID stored with the entry, or 0 when nothing is selected.
qint32 frmEdSqA::squadraScelta() const
{
    return cmbSq->currentIndex() < 0 ? 0 : cmbSq->currentData().toInt();
}

// Counts from 1; with no selection the index is -1 and the result 0.
int frmEdSqA::giornataScelta() const
{
    return cmbGior->currentIndex() + 1;
}

void frmEdSqA::sceltaSquadra()
{
    if (m_chiusa)
        return;
    MouseInAttesa attesa(m_ui);
    // Pending edits are stored before the new list takes the place of the old one. The saves may
    // end the window, hence the second test of m_chiusa before anything is loaded.
    SalvaAbbigliamento();
    SalvaDati();
    if (m_chiusa)
        return;
    m_posizione = 1;
    CaricaGiocatoriSquadra(false);
}

void frmEdSqA::cambioScheda(int indice)
{
    // Edits are stored on each change of page, before the selectors are shown or hidden.
    SalvaDati();
    // Tabs 3 and 4 (kit, utilities) do not depend on the matchday, tab 5 not on the team.
    const bool giornata = indice != 2 && indice != 3;
    lblGior->setVisible(giornata);
    cmbGior->setVisible(giornata);
    lblSq->setVisible(indice != 4);
    cmbSq->setVisible(indice != 4);
}

// Returns true when the window is closed, whether earlier or by this call, so a caller can stop
// there. Without a failed inner level nothing is cancelled.
bool frmEdSqA::fallito()
{
    if (!m_db.LivelloInternoFallito() || m_chiusa)
        return m_chiusa;
    annulla();
    return true;
}

void frmEdSqA::onOk()
{
    MouseInAttesa attesa(m_ui);
    SalvaAbbigliamento();
    SalvaDati();
    if (m_chiusa)
        return;
    // A level that failed inside cannot be confirmed as a whole, so OK turns into a cancel here.
    if (m_db.LivelloInternoFallito()) {
        annulla();
        return;
    }
    termina(true);
}

// Nothing is saved first: the rollback would discard it anyway.
void frmEdSqA::annulla()
{
    MouseInAttesa attesa(m_ui);
    termina(false);
}

void frmEdSqA::chiusura()
{
    annulla();
}

void frmEdSqA::termina(bool conferma)
{
    if (m_chiusa)
        return;
    // Set before any other work, so a second call or a selection event arriving during the
    // compaction returns at once.
    m_chiusa = true;
    // The level is closed before the compaction, which needs a transaction depth of 0. Clearing
    // m_livelloAperto keeps the destructor from rolling back a second time.
    if (m_livelloAperto) {
        if (conferma)
            m_db.ConfermaTransazione();
        else
            m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    // A requested compaction also runs after Annulla, since it does not depend on the edits.
    if (m_compatta) {
        if (!conferma)
            EclipseBar1->setValue(0);
        compattazioneInUscita();
    }
    // The helper windows are freed here; finestraStampa() and finestraAnteprima() would build
    // theirs anew.
    m_cerca.reset();
    m_stampa.reset();
    m_anteprima.reset();
    hide();
}

void frmEdSqA::compattazioneInUscita()
{
    lblCompattazione->show();
    // Painted directly, because the work that follows does not return to the event loop.
    lblCompattazione->repaint();
    // The clean-up redraws its percentage once every 25 grade records.
    AvanzamentoQt barra(nullptr, prcC, EclipseBar1, this, 25);
    barra.setValue(0);
    prcC->show();
    EclipseBar1->show();
    prcC->repaint();
    // The orphan clean-up has a level of its own, separate from the window's. It runs even when a
    // caller's level is open, in which case the compaction after it is skipped.
    m_db.IniziaTransazione();
    try {
        EliminaPunteggiOrfani(m_db, barra);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    m_db.ConfermaTransazione();
    // The files are compacted only with no level of a caller open around the window.
    if (m_db.ProfonditaTransazioni() == 0) {
        m_db.CompattaArchivio();
        m_db.CompattaLega();
    }
    prcC->hide();
    EclipseBar1->hide();
}

bool frmEdSqA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        if (tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown) {
            const int i = cmbSq->currentIndex();
            if (tasto == Qt::Key_PageUp && i > 0)
                cmbSq->setCurrentIndex(i - 1);
            else if (tasto == Qt::Key_PageDown && i >= 0 && i < cmbSq->count() - 1)
                cmbSq->setCurrentIndex(i + 1);
            // The key is consumed at either end of the list too, so it never scrolls the focused
            // control. A changed index starts sceltaSquadra() through the combo's signal.
            return true;
        }
    }
    // The import and find buttons remember whether Ctrl was held at their latest key or mouse
    // event: the extended roster format, the repeated search.
    const bool tastiOMouse = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    if (tastiOMouse && (watched == btnImporta || watched == btnCerca)) {
        // Key and mouse presses both derive from QInputEvent, so one cast serves both. A press
        // without Ctrl sets the flag back to false.
        const bool ctrl = static_cast<QInputEvent *>(event)->modifiers().testFlag(Qt::ControlModifier);
        (watched == btnImporta ? m_esteso : m_ctrlCerca) = ctrl;
    }
    if (watched == grdDrop->viewport() && eventoDrop(event))
        return true;
    // The list is sized when its tab first shows, not with the window while it is hidden.
    if (watched == grdSq->viewport() && event->type() == QEvent::Resize)
        allargaNomi();
    return FinestraArchivio::eventFilter(watched, event);
}

void frmEdSqA::allargaNomi()
{
    // The name column of the list takes the width the other columns leave.
    grid::Grid &g = grdSq->grid();
    // Column widths are in characters, so they are turned into pixels for the sum and back for the
    // result. A 500 pixel viewport with 300 taken leaves 196 after a reserve of 4. With 40 pixels
    // or less left, the name column keeps its width.
    double altre = 0;
    for (int c : {0, 2, 3, 4, 6})
        altre += g.ColWidth(c) * grid::GridView::kPixelsPerChar;
    const double disponibile = grdSq->viewport()->width() - altre - 4;
    if (disponibile > 40)
        g.setColWidth(5, disponibile / grid::GridView::kPixelsPerChar);
}

frmStampa &frmEdSqA::finestraStampa()
{
    if (!m_stampa) {
        // The caller's print engine has precedence; an own one is made at first need and kept in a
        // member, because the print window is given a reference to it and must not outlive it.
        if (!m_servizi.stampante && !m_stampantePropria)
            m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        m_stampa = std::make_unique<frmStampa>(m_servizi.stampante ? *m_servizi.stampante : *m_stampantePropria,
                                               m_posizioni, m_ui, this);
        m_stampa->OffriOttimizzazioneHtml(m_servizi.cartellaProgramma);
    }
    return *m_stampa;
}

frmPreview &frmEdSqA::finestraAnteprima()
{
    // Built at the first request and reused until termina() frees it.
    if (!m_anteprima)
        m_anteprima = std::make_unique<frmPreview>(m_posizioni, m_ui, this);
    return *m_anteprima;
}

} // namespace qvr
