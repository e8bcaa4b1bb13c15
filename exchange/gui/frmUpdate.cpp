/*
 * Runs the three-page update wizard: it builds the widgets, moves between the pages and acts as
 * the view for two workers. ScaricaAggiornamenti() is started from page 2 and reports back through
 * the VistaDownload methods, while PaginaAggiornamenti drives page 3 through the
 * VistaAggiornamenti ones. Both call back into this window while one of its own slots is still
 * running, which is why several methods repaint or process events by hand. A transaction level
 * opened in the constructor spans all of this, and m_livelloAperto records whether it still has to
 * be closed.
 */
#include "exchange/gui/frmUpdate.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/MuoviBarra.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/ArchiveRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "exchange/download/NomiDownload.h"
#include "matchday/archive/ImportaVoti.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "matchday/gui/frmImportazione.h"
#include "matchday/gui/frmListaNonTrovati.h"
#include "matchday/gui/frmSetupSqA.h"
#include "platform/dao/DaoError.h"
#include "platform/inet/FermaTrasferimento.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputEvent>
#include <QLabel>
#include <QLineEdit>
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

// Joins the names of the enabled series: with ImportaA and ImportaC set the result is "Serie A,
// Champions League". With none set it returns finora, the text the caller already has.
QString testoSerie(const cArchivioA &a, const QString &finora)
{
    QStringList serie;
    if (a.ImportaA)
        serie << QStringLiteral("Serie A");
    if (a.ImportaB)
        serie << QStringLiteral("Serie B");
    if (a.ImportaC)
        serie << QStringLiteral("Champions League");
    return serie.isEmpty() ? finora : serie.join(QStringLiteral(", "));
}

// Word wrap lets the long texts of the pages break into lines instead of forcing the window wide.
QLabel *etichetta(const QString &t, QWidget *padre)
{
    auto *l = new QLabel(t, padre);
    l->setWordWrap(true);
    return l;
}

} // namespace THIS_FILE
} // namespace

// The servizi parameter is moved into m_servizi, so m_serviziPagina must be filled from the member
// and has to stay declared after it. The progress bar for the page cannot be supplied there, as
// EclipseBar1 does not exist yet; it follows once the widgets are built. The transaction is opened
// near the end, after the connections.
frmUpdate::frmUpdate(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziUpdate servizi, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmUpdate"), posizioni, ui, parent)
    , m_db(db)
    , m_servizi(std::move(servizi))
    , m_serviziPagina{ui, m_servizi.opzioni, m_servizi.impostazioni, m_servizi.cartellaDati, m_servizi.versione,
                      m_servizi.esegui, m_servizi.apriDescrizione, m_servizi.armaUscita}
{
    setWindowTitle(QStringLiteral("Aggiornamento guidato"));
    // The tabs must be added in this order: the index tests in paginaCambiata(), abilitaPulsanti()
    // and the Avanti button take 0, 1 and 2 as archive, download and update.
    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");

    // Page 1: the archive and its series.
    auto *p1 = new QWidget(SSActiveTabs1);
    lblArch = named(new QLabel(p1), "lblArch");
    lblArch->setTextFormat(Qt::PlainText);
    lblVoti = named(new QLabel(p1), "lblVoti");
    btnMod = named(new QPushButton(QStringLiteral("&Modifica..."), p1), "btnMod");
    chkTuttiVoti = named(new QCheckBox(QStringLiteral("Scarica tutti i file dei voti, non solo quelli per questo "
                                                      "Archivio Giocatori"),
                                       p1),
                         "chkTuttiVoti");
    auto *archivio = named(new QGroupBox(QStringLiteral("Archivio Giocatori"), p1), "fraArchivio");
    auto *ga = new QGridLayout(archivio);
    ga->addWidget(new QLabel(QStringLiteral("Archivio utilizzato dalla Lega:"), archivio), 0, 0);
    ga->addWidget(lblArch, 0, 1, 1, 2);
    ga->addWidget(new QLabel(QStringLiteral("Voti importati:"), archivio), 1, 0);
    ga->addWidget(lblVoti, 1, 1);
    ga->addWidget(btnMod, 1, 2);
    ga->setColumnStretch(1, 1);
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(THIS_FILE::etichetta(QStringLiteral("L'Aggiornamento guidato ti permette di scaricare e aggiornare automaticamente "
                                           "le rose e i voti dei giocatori, oltre agli eventuali update del programma."),
                        p1));
    l1->addWidget(archivio);
    l1->addWidget(chkTuttiVoti);
    l1->addStretch();
    l1->addWidget(THIS_FILE::etichetta(QStringLiteral("Premi Avanti per scaricare gli aggiornamenti."), p1));
    SSActiveTabs1->addTab(p1, QStringLiteral("1. Archivio"));

    // Page 2: the download.
    auto *p2 = new QWidget(SSActiveTabs1);
    chkDLVoti = named(new QCheckBox(QStringLiteral("Scarica aggiornamenti di rose e voti"), p2), "chkDLVoti");
    chkDLProg = named(new QCheckBox(QStringLiteral("Scarica aggiornamenti del programma"), p2), "chkDLProg");
    chkDLVoti->setChecked(true);
    chkDLProg->setChecked(true);
    btnScarica = named(new QPushButton(QStringLiteral("&Scarica"), p2), "btnScarica");
    btnStopDL = named(new QPushButton(QStringLiteral("S&top"), p2), "btnStopDL");
    grdFiles = named(new QTableWidget(0, 3, p2), "grdFiles");
    grdFiles->setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Descrizione"), QStringLiteral("Data")});
    // The description takes the spare width; AddRow() fits the other two columns to their
    // contents.
    grdFiles->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdFiles->verticalHeader()->hide();
    grdFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFiles->setWordWrap(false);
    prcDL = named(new QProgressBar(p2), "prcDL");
    prcDL->setTextVisible(false);
    prcDL->setValue(0);
    lblStato = named(new QLabel(p2), "lblStato");
    auto *l2 = new QGridLayout(p2);
    l2->addWidget(chkDLVoti, 0, 0);
    l2->addWidget(btnScarica, 0, 1);
    l2->addWidget(chkDLProg, 1, 0);
    l2->addWidget(btnStopDL, 1, 1);
    l2->addWidget(new QLabel(QStringLiteral("File scaricati:"), p2), 2, 0, 1, 2);
    l2->addWidget(grdFiles, 3, 0, 1, 2);
    l2->addWidget(lblStato, 4, 0, 1, 2);
    l2->addWidget(prcDL, 5, 0, 1, 2);
    l2->setColumnStretch(0, 1);
    l2->setRowStretch(3, 1);
    SSActiveTabs1->addTab(p2, QStringLiteral("2. Scaricamento"));

    // Page 3: what the download folder holds.
    auto *p3 = new QWidget(SSActiveTabs1);
    auto *fraPrg = named(new QGroupBox(QStringLiteral("Aggiornamento programma"), p3), "fraAggPrg");
    lblAggPrg = named(THIS_FILE::etichetta({}, fraPrg), "lblAggPrg");
    (new QVBoxLayout(fraPrg))->addWidget(lblAggPrg);
    auto *fraVoti = named(new QGroupBox(QStringLiteral("Aggiornamenti voti e rose"), p3), "fraAggVoti");
    lblAggVoti = named(THIS_FILE::etichetta({}, fraVoti), "lblAggVoti");
    Label8 = named(new QLabel(QStringLiteral("Giornate:"), fraVoti), "Label8");
    lstGio = named(new QListWidget(fraVoti), "lstGio");
    // A click toggles one row and leaves the others alone. aggiungiRiga() depends on this mode
    // too: with single selection, each row it selects would deselect the one before.
    lstGio->setSelectionMode(QAbstractItemView::MultiSelection);
    btnImporta = named(new QPushButton(QStringLiteral("Im&porta"), fraVoti), "btnImporta");
    btnDesc = named(new QPushButton(QStringLiteral("&Dettagli..."), fraVoti), "btnDesc");
    label10 = named(new QLabel(fraVoti), "label10");
    prcImport = named(new QProgressBar(fraVoti), "prcImport");
    prcImport->setTextVisible(false);
    EclipseBar1 = named(new QProgressBar(fraVoti), "EclipseBar1");
    EclipseBar1->setRange(0, 100);
    // The label and both bars start hidden; importa() hands them to AvanzamentoQt for the time of
    // an import.
    label10->hide();
    prcImport->hide();
    EclipseBar1->hide();
    auto *gv = new QGridLayout(fraVoti);
    gv->addWidget(lblAggVoti, 0, 0, 3, 1, Qt::AlignTop);
    gv->addWidget(Label8, 0, 1);
    gv->addWidget(lstGio, 1, 1, 1, 2);
    gv->addWidget(btnDesc, 2, 1);
    gv->addWidget(btnImporta, 2, 2);
    gv->addWidget(label10, 3, 0, 1, 3);
    gv->addWidget(prcImport, 4, 0, 1, 3);
    gv->addWidget(EclipseBar1, 5, 0, 1, 3);
    gv->setColumnStretch(0, 1);
    gv->setRowStretch(1, 1);
    auto *l3 = new QVBoxLayout(p3);
    l3->addWidget(fraPrg);
    l3->addWidget(fraVoti, 1);
    SSActiveTabs1->addTab(p3, QStringLiteral("3. Aggiornamento"));

    btnIndietro = named(new QPushButton(QStringLiteral("< &Indietro"), this), "btnIndietro");
    btnAvanti = named(new QPushButton(QStringLiteral("A&vanti >"), this), "btnAvanti");
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    // A hidden field that carries the result: ok() writes "True", annulla() writes "False", and
    // mostra() reads it after the window has closed.
    txtRetVal = named(new QLineEdit(this), "txtRetVal");
    txtRetVal->hide();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnIndietro);
    pulsanti->addWidget(btnAvanti);
    pulsanti->addSpacing(12);
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSActiveTabs1, 1);
    layout->addLayout(pulsanti);
    resize(640, 460);

    // EclipseBar1 has two users: this object, through which the page reaches it, and the
    // AvanzamentoQt made in importa(). The pointer is stored in m_serviziPagina before
    // PaginaAggiornamenti is built, so the page gets services that are already complete.
    m_barraCalendario = std::make_unique<BarraPercentualeQt>(EclipseBar1);
    m_serviziPagina.barra = m_barraCalendario.get();
    m_pagina = std::make_unique<PaginaAggiornamenti>(m_db, m_serviziPagina, static_cast<VistaAggiornamenti &>(*this));

    // The buttons only change the tab index. What a page needs on entry is done by
    // paginaCambiata() through currentChanged, so a click on a tab takes the same path.
    connect(btnAvanti, &QPushButton::clicked, this, [this] {
        if (SSActiveTabs1->currentIndex() < 2)
            SSActiveTabs1->setCurrentIndex(SSActiveTabs1->currentIndex() + 1);
    });
    connect(btnIndietro, &QPushButton::clicked, this, [this] {
        if (SSActiveTabs1->currentIndex() > 0)
            SSActiveTabs1->setCurrentIndex(SSActiveTabs1->currentIndex() - 1);
    });
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmUpdate::paginaCambiata);
    connect(btnMod, &QPushButton::clicked, this, &frmUpdate::modificaSerie);
    connect(btnScarica, &QPushButton::clicked, this, &frmUpdate::scarica);
    // Only sets a flag. While scarica() is still running, the click can get here only when events
    // are processed, as eventi() does.
    connect(btnStopDL, &QPushButton::clicked, this, [] { inet::FermaTrasferimento = true; });
    connect(btnImporta, &QPushButton::clicked, this, &frmUpdate::importa);
    connect(btnDesc, &QPushButton::clicked, this, [this] { m_pagina->Descrizione(); });
    connect(btnOk, &QPushButton::clicked, this, &frmUpdate::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmUpdate::annulla);
    // The clicked signal does not tell which modifier keys were held, so eventFilter() takes Shift
    // from the press that comes before it.
    btnImporta->installEventFilter(this);

    ripristinaPosizione();
    m_db.IniziaTransazione();
    // Set only once the level is open. ok(), annulla() and the destructor test it, so the level is
    // closed once, whichever of them comes first.
    m_livelloAperto = true;
    try {
        lblArch->setText(GetParametroLega(m_db, ParametroLega::NomeArchivio).toString().trimmed());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmUpdate"));
    }
    scrivSerie();
    // The box starts from the saved option, but only ok() writes it back. A download meanwhile
    // reads the box itself through tuttiVoti(), so a change counts at once even if it is later
    // cancelled.
    chkTuttiVoti->setChecked(m_servizi.opzioni.ScaricaTutteSerie);
    // The tabs were added before currentChanged was connected, so the state of the buttons for the
    // first page has to be set by hand.
    paginaCambiata(0);
}

// Covers a window destroyed without passing through ok() or annulla(): a level still open is
// rolled back and not left on the database.
frmUpdate::~frmUpdate()
{
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
}

// The window lives on the stack, so its result field can still be read after exec() returns. Any
// text but "True", the initial empty one included, counts as not confirmed.
bool frmUpdate::mostra(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziUpdate servizi, QWidget *parent)
{
    frmUpdate finestra(db, posizioni, ui, std::move(servizi), parent);
    finestra.exec();
    return finestra.txtRetVal->text() == QLatin1String("True");
}

// Reads the archive record again on every call and passes the label's present text as the fallback
// for testoSerie(). On the first call that text is empty.
void frmUpdate::scrivSerie()
{
    cArchivioA a;
    LeggiArchivio(m_db, a);
    lblVoti->setText(THIS_FILE::testoSerie(a, lblVoti->text()));
}

// Index 0 allows only Avanti, index 1 both directions, index 2 Indietro and OK. Entra() runs at
// each arrival on the last page, so files downloaded after going back are taken into account on
// the next visit.
void frmUpdate::paginaCambiata(int pagina)
{
    AbilitaPulsante(btnAvanti, pagina < 2);
    AbilitaPulsante(btnIndietro, pagina > 0);
    AbilitaPulsante(btnOk, pagina == 2);
    if (pagina != 2)
        return;
    MouseInAttesa attesa(m_ui);
    m_pagina->Entra();
}

void frmUpdate::modificaSerie()
{
    MouseInAttesa attesa(m_ui);
    {
        // The inner block destroys the settings window before scrivSerie() reads the archive
        // again.
        frmSetupSqA impostazioni(m_db, m_posizioni, m_ui, this);
        impostazioni.exec();
    }
    scrivSerie();
}

void frmUpdate::scarica()
{
    cArchivioA a;
    LeggiArchivio(m_db, a);
    // The fields are filled by position, so the order must match ContestoDownload. The last three
    // are plain flags: swapping two of them would still compile and would mix up the series. They
    // are read from the database at each start, which picks up a change made on page 1.
    const ContestoDownload c{m_ui,
                             m_servizi.opzioni,
                             m_servizi.impostazioni,
                             m_servizi.cartellaDati.percorso(),
                             m_db.legaCorrente().AnnoArchivio,
                             m_servizi.versione,
                             a.ImportaA,
                             a.ImportaB,
                             a.ImportaC};
    ScaricaAggiornamenti(c, *this);
}

void frmUpdate::importa()
{
    // The standard dialogs are built for this one call and used only where sceltaImportazione or
    // listaNonTrovati is null. The two are replaced independently, so a test may script just one.
    SceltaImportazioneQt sceltaQt(m_posizioni, m_ui, this);
    ListaNonTrovatiQt listaQt(m_posizioni, m_ui, this);
    AvanzamentoQt avanzamento(label10, prcImport, EclipseBar1, this);
    ServiziImportaVoti servizi{sceltaImportazione ? *sceltaImportazione : sceltaQt,
                               listaNonTrovati ? *listaNonTrovati : listaQt, avanzamento, m_servizi.chiavi};
    m_pagina->Importa(servizi, m_shift);
    // Cleared after use, because a click can come without a press on the button, for example from
    // its keyboard shortcut, and would otherwise inherit the Shift of an earlier import.
    m_shift = false;
    // A storage failure undid the window's level: nothing of it can be kept.
    if (m_db.LivelloInternoFallito())
        annulla();
}

void frmUpdate::ok()
{
    // After a failed inner level there is nothing valid to commit, so OK ends as a cancel and
    // mostra() returns false.
    if (m_db.LivelloInternoFallito()) {
        annulla();
        return;
    }
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    m_servizi.opzioni.ScaricaTutteSerie = chkTuttiVoti->isChecked();
    // An empty std::function throws when called, and this service may be left unset.
    if (m_servizi.salvaOpzioni)
        m_servizi.salvaOpzioni();
    txtRetVal->setText(QStringLiteral("True"));
    if (m_livelloAperto) {
        m_db.ConfermaTransazione();
        // Dropped after the commit, so that the destructor does not try to roll back a level that
        // no longer exists.
        m_livelloAperto = false;
    }
    hide();
}

// Shared by the cancel button, chiusura() and the failure paths of importa() and ok(). A second
// call is harmless to the transaction, since the first one clears m_livelloAperto.
void frmUpdate::annulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    txtRetVal->setText(QStringLiteral("False"));
    if (m_livelloAperto) {
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    hide();
}

void frmUpdate::chiusura()
{
    annulla();
}

bool frmUpdate::eventFilter(QObject *watched, QEvent *event)
{
    // A press of the import button, by mouse or key, records whether Shift is held.
    if (watched == btnImporta && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        m_shift = static_cast<QInputEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier);
    // The press is only observed: the event goes on to the base class, and the button still reacts
    // to it.
    return FinestraArchivio::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the download page

void frmUpdate::stato(const QString &t)
{
    lblStato->setText(t);
    // Draws the new text at once; a normal update would wait for the event loop, which does not
    // run by itself during a download.
    lblStato->repaint();
}

// QProgressBar counts in int, so a size of 3,000,000,000 is cut to 2,147,483,647 instead of
// overflowing.
void frmUpdate::massimo(qint64 v)
{
    prcDL->setMaximum(int(std::min<qint64>(v, INT_MAX)));
}

void frmUpdate::valore(qint64 v)
{
    // Limited by the maximum set so far, so massimo() has to come first: with the bar's default
    // maximum of 100, a value of 5000 would show as 100.
    MuoviBarra(prcDL, int(std::min<qint64>(v, prcDL->maximum())));
}

// Lets clicks and repaints through while a download holds the thread. Other slots can run here as
// well, hence the need for abilitaPulsanti() to lock the navigation.
void frmUpdate::eventi()
{
    QCoreApplication::processEvents();
}

bool frmUpdate::scaricaVoti() const { return chkDLVoti->isChecked(); }
bool frmUpdate::scaricaProgrammi() const { return chkDLProg->isChecked(); }
bool frmUpdate::tuttiVoti() const { return chkTuttiVoti->isChecked(); }

void frmUpdate::svuotaGriglia()
{
    grdFiles->setRowCount(0);
}

void frmUpdate::AddRow(const QString &nome, const QString &descrizione, const QDateTime &data)
{
    const int r = grdFiles->rowCount();
    grdFiles->insertRow(r);
    grdFiles->setItem(r, 0, new QTableWidgetItem(nome));
    grdFiles->setItem(r, 1, new QTableWidgetItem(descrizione));
    // An invalid date leaves the cell empty.
    grdFiles->setItem(r, 2, new QTableWidgetItem(data.isValid() ? TestoDataRiga(data) : QString()));
    grdFiles->resizeColumnToContents(0);
    grdFiles->resizeColumnToContents(2);
}

int frmUpdate::righeGriglia() const
{
    return grdFiles->rowCount();
}

void frmUpdate::abilitaPulsanti(bool abilitati)
{
    // Back on, the navigation follows the page again.
    const int pagina = SSActiveTabs1->currentIndex();
    // Turning the buttons on does not mean all of them: on the download page, index 1, Avanti and
    // Indietro come back and OK stays off. btnStopDL is not touched, so it remains usable while
    // the rest is locked, and the tab bar is locked too because it would be another way off the
    // page.
    AbilitaPulsante(btnAvanti, abilitati && pagina < 2);
    AbilitaPulsante(btnIndietro, abilitati && pagina > 0);
    AbilitaPulsante(btnOk, abilitati && pagina == 2);
    AbilitaPulsante(btnAnnulla, abilitati);
    AbilitaPulsante(btnScarica, abilitati);
    SSActiveTabs1->tabBar()->setEnabled(abilitati);
}

// ---------------------------------------------------------------- the last page

void frmUpdate::testoProgramma(const QString &t, bool armato)
{
    lblAggPrg->setText(t);
    // The empty style sheet removes the red and bold of an earlier armed state.
    lblAggPrg->setStyleSheet(armato ? QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;") : QString());
}

void frmUpdate::testoVoti(const QString &t)
{
    lblAggVoti->setText(t);
}

void frmUpdate::mostraElenco(bool visibile)
{
    // The casts give the list one element type, which the range loop needs. lblAggVoti is not in
    // it, so its message can still be read when the list is hidden.
    for (QWidget *w : {static_cast<QWidget *>(lstGio), static_cast<QWidget *>(Label8), static_cast<QWidget *>(btnDesc),
                       static_cast<QWidget *>(btnImporta)})
        w->setVisible(visibile);
}

void frmUpdate::svuotaElenco()
{
    lstGio->clear();
}

void frmUpdate::aggiungiRiga(const QString &t)
{
    // Passing lstGio inserts the item and makes the list its owner. The selection must follow,
    // since an item outside a list has no selection to change.
    auto *voce = new QListWidgetItem(t, lstGio);
    voce->setSelected(true);
}

int frmUpdate::righe() const
{
    return lstGio->count();
}

QString frmUpdate::testoRiga(int riga) const
{
    // item() returns null outside the list, so riga must lie between 0 and righe() - 1. The same
    // holds for impostaTestoRiga() and selezionata().
    return lstGio->item(riga)->text();
}

void frmUpdate::impostaTestoRiga(int riga, const QString &t)
{
    lstGio->item(riga)->setText(t);
}

bool frmUpdate::selezionata(int riga) const
{
    return lstGio->item(riga)->isSelected();
}

int frmUpdate::rigaCorrente() const
{
    // The current row is the one with the focus, not necessarily a selected one; it is -1 when
    // there is none.
    return lstGio->currentRow();
}

void frmUpdate::fase(const QString &t)
{
    label10->setText(t);
}

void frmUpdate::ridisegna()
{
    // Paints immediately, where update() would only queue the request until control returns to the
    // event loop.
    repaint();
}

} // namespace qvr
