/*
 * Runs the modal window in which a fantasy team's line-up for one matchday is put together, from
 * the roster to the starters, the bench and the penalty takers. The line-up itself lives in
 * ModelloFormazioni: the controls pass the user's actions to it, and its cambiata callback brings
 * control back to mostra(), which redraws the window from the model. While the code fills the
 * controls, m_aggiornamento is set so that their signals are not taken for choices of the user.
 * The static-style entry mostra() with the league's arguments builds the window, hands over the
 * matchday through a hidden field, which loads the teams, and reads the outcome from a second
 * hidden field after the window closes.
 */
#include "matchday/gui/frmFormazioni.h"

#include "common/MouseInAttesa.h"
#include "common/gui/ComboAccorciata.h"
#include "common/gui/frmTemp.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/gui/frmCheckFormazioni.h"
#include "common/gui/frmSelezione.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "matchday/gui/AreaRilascio.h"
#include "matchday/gui/CampoFormazione.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "matchday/gui/frmSelezioneImp.h"
#include "matchday/lineups/Formations.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QMimeData>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaFormazioni = 11500;
// The page numbers follow the order of the addTab() calls in the constructor: pitch 0, text 1,
// penalty takers 2. Moving a page means changing these too.
constexpr int kPaginaRigori = 2;
constexpr int kPaginaTesto = 1;

// Roles 1 to 4 have a colour. Any other number gives an invalid QColor, which the roster, the
// starter rows and the bench test with isValid() so that the cell keeps its default look.
QColor coloreRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return {128, 128, 0};
    case 2: return {0, 128, 0};
    case 3: return {128, 0, 0};
    case 4: return {0, 0, 128};
    default: return {};
    }
}

// In the roster this grey replaces the role's colour for players who are already in the line-up.
const QColor kArgento(192, 192, 192);

// The grid starts with columns but no rows; the drawing methods set the row count each time. Cells
// are never edited in place, and a click selects one whole row. The parent widget owns the grid.
QTableWidget *griglia(const QString &nome, const QStringList &titoli, QWidget *parent)
{
    auto *g = new QTableWidget(0, int(titoli.size()), parent);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titoli);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The flags leave out editing, dragging and dropping. The penalty list adds the last two back for
// its own cells. The table that receives the cell through setItem() becomes its owner.
QTableWidgetItem *cellaFormazione(const QString &testo)
{
    auto *c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

QPushButton *pulsante(const QString &nome, const QString &testo, QWidget *parent, const QString &suggerimento = {})
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

} // namespace THIS_FILE
} // namespace

// The order matters here: the league context comes before the model that takes it, the controls
// before the connections, and the event filters last. The teams are not loaded yet, which happens
// when the matchday field receives its text.
frmFormazioni::frmFormazioni(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni,
                             ui::Ui &ui, const ServiziFormazioni &servizi, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmFormazioni"), posizioni, ui, parent)
    , m_db(db)
    , m_controllo(servizi.controllo)
    , m_posta(servizi.posta)
    , m_riconoscimento(servizi.riconoscimento)
    , m_opzioni(servizi.opzioni)
    , m_stampante(servizi.stampante)
    , m_cartellaProgramma(servizi.cartellaProgramma)
    , m_opzioneDownload(servizi.opzioneDownload)
    , m_foglio(std::make_unique<grid::Grid>())
{
    setWindowTitle(QStringLiteral("Formazioni"));
    setMinimumSize(598, 475);
    // A database error is reported but does not stop the window: the model is then built with
    // m_contesto as it was before the call.
    try {
        m_contesto = ContestoDaLega(db, competizioni, false);
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
    }
    m_modello = std::make_unique<ModelloFormazioni>(db, ui, m_contesto);
    // The services may be null. For the line-up check, the printer and the recognition dialogs the
    // window then creates a substitute: the unique_ptr member owns it, while the plain pointer,
    // used everywhere else, points to either one. The mail service has no substitute, so its
    // buttons are disabled instead.
    if (!m_controllo) {
        m_controlloProprio = std::make_unique<FinestraControlloFormazioniQt>(posizioni, ui, this);
        m_controllo = m_controlloProprio.get();
    }
    if (!m_stampante) {
        m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        m_stampante = m_stampantePropria.get();
    }
    if (!m_riconoscimento) {
        m_riconoscimentoProprio = std::make_unique<DialoghiRiconoscimentoQt>(posizioni, ui, this);
        m_riconoscimento = m_riconoscimentoProprio.get();
    }
    // The catalogue of shirt shapes is read once here, because maglia() searches it for each shirt
    // it draws.
    m_tipiMaglia = TipiMaglia();

    // This hidden field is the way in for the matchday: a change of its text runs
    // giornataImpostata(), which loads the teams.
    txtGiornataDiA = new QLineEdit(this);
    txtGiornataDiA->setObjectName(QStringLiteral("txtGiornataDiA"));
    txtGiornataDiA->hide();
    // The outcome starts as "False", so a window that is closed without any of its buttons also
    // counts as not going on to the grades.
    txtRetval = new QLineEdit(QStringLiteral("False"), this);
    txtRetval->setObjectName(QStringLiteral("txtRetval"));
    txtRetval->hide();

    auto *lblSq = new QLabel(QStringLiteral("S&quadra:"), this);
    // A long team ends in "…" with its whole name as tip.
    cmbSq = new ComboAccorciata(this);
    cmbSq->setObjectName(QStringLiteral("cmbSq"));
    cmbSq->setMinimumWidth(260);
    lblSq->setBuddy(cmbSq);

    grdRosa = THIS_FILE::griglia(QStringLiteral("grdRosa"), {QStringLiteral("Cod"), QStringLiteral("Nome (Squadra)")}, this);
    grdRosa->setColumnWidth(ColCodice, 48);
    grdRosa->setMinimumWidth(300);

    btnAdd = THIS_FILE::pulsante(QStringLiteral("btnAdd"), QStringLiteral("&Inserisci >>"), this,
                      QStringLiteral("Inserisci il giocatore in formazione"));
    btnRim = THIS_FILE::pulsante(QStringLiteral("btnRim"), QStringLiteral("<< &Rimuovi"), this,
                      QStringLiteral("Rimuovi il giocatore dalla formazione"));
    btnRimF = THIS_FILE::pulsante(QStringLiteral("btnRimF"), QStringLiteral("Rimuovi &selezionato"), this,
                       QStringLiteral("Rimuovi il giocatore selezionato nella formazione"));
    btnReset = THIS_FILE::pulsante(QStringLiteral("btnReset"), QStringLiteral("S&vuota"), this,
                        QStringLiteral("Svuota la formazione"));
    btnCopiaForm = THIS_FILE::pulsante(QStringLiteral("btnCopiaForm"), QStringLiteral("&Copia"), this,
                            QStringLiteral("Copia la formazione da un'altra competizione"));
    btnPrec = THIS_FILE::pulsante(QStringLiteral("btnPrec"), QStringLiteral("&Precedente"), this,
                       QStringLiteral("Copia la formazione dell'ultimo incontro giocato"));
    btnFastSend = THIS_FILE::pulsante(QStringLiteral("btnFastSend"), QStringLiteral("Invia &messaggio"), this,
                           QStringLiteral("Invia la formazione per posta elettronica"));
    btnBest11 = THIS_FILE::pulsante(QStringLiteral("btnBest11"), QStringLiteral("&Best 11"), this,
                         QStringLiteral("Suggerisci la formazione migliore"));
    btnStampa = THIS_FILE::pulsante(QStringLiteral("btnStampa"), QStringLiteral("S&tampa..."), this, QStringLiteral("Stampa"));
    btnEsporta = THIS_FILE::pulsante(QStringLiteral("btnEsporta"), QStringLiteral("&Esporta..."), this, QStringLiteral("Esporta"));
    btnInvia = THIS_FILE::pulsante(QStringLiteral("btnInvia"), QStringLiteral("In&via..."), this, QStringLiteral("Invia"));
    btnFastRecieve = THIS_FILE::pulsante(QStringLiteral("btnFastRecieve"), QStringLiteral("Ricevi &posta"), this,
                              QStringLiteral("Importa le formazioni ricevute per posta elettronica"));
    // This button depends only on the mail service, not on the chosen team, so mostraControlli()
    // leaves it alone.
    btnFastRecieve->setEnabled(m_posta != nullptr);
    // The best eleven comes with its own part of the window.
    for (QPushButton *b : {btnCopiaForm, btnPrec, btnFastSend, btnBest11})
        b->setEnabled(false);
    prcBest11 = new QProgressBar(this);
    prcBest11->setObjectName(QStringLiteral("prcBest11"));
    prcBest11->setMaximumWidth(120);
    prcBest11->hide();

    auto *lblFast = new QLabel(QStringLiteral("In&s. Veloce:"), this);
    txtFast = new QLineEdit(this);
    txtFast->setObjectName(QStringLiteral("txtFast"));
    lblFast->setBuddy(txtFast);
    auto *lblDrop = new QLabel(QStringLiteral("&Drag && Drop:"), this);
    grdDrop = new AreaRilascio(this);
    grdDrop->setObjectName(QStringLiteral("grdDrop"));
    grdDrop->setToolTip(QStringLiteral("Trascina qui un messaggio o un file di formazione, oppure clic destro per "
                                       "incollare gli appunti"));
    grdDrop->horizontalHeader()->hide();
    grdDrop->verticalHeader()->hide();
    grdDrop->horizontalHeader()->setStretchLastSection(true);
    grdDrop->setFixedHeight(26);
    grdDrop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblDrop->setBuddy(grdDrop);

    auto *lblMod = new QLabel(QStringLiteral("&Modulo:"), this);
    cmbMod = new QComboBox(this);
    cmbMod->setObjectName(QStringLiteral("cmbMod"));
    lblMod->setBuddy(cmbMod);
    chkErrata = new QCheckBox(QStringLiteral("Inferiorità:"), this);
    chkErrata->setObjectName(QStringLiteral("chkErrata"));
    chkErrata->setToolTip(QStringLiteral("Abilita l'inferiorità numerica"));
    cmbErrata = new QComboBox(this);
    cmbErrata->setObjectName(QStringLiteral("cmbErrata"));
    cmbErrata->setToolTip(QStringLiteral("Numero di giocatori in formazione se Inf. Numerica"));
    cmbErrata->addItems({QStringLiteral("8 Giocatori"), QStringLiteral("9 Giocatori"), QStringLiteral("10 Giocatori")});
    // Entries 0 to 2 stand for 8 to 10 players, so the entry is the number minus 8. No entry is
    // selected while inferiority is off.
    cmbErrata->setCurrentIndex(-1);
    cmbErrata->setEnabled(false);

    // The counters panel "Inseriti".
    auto *Frame1 = new QGroupBox(QStringLiteral("Inseriti"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *contatori = new QGridLayout(Frame1);
    contatori->setContentsMargins(6, 4, 6, 4);
    contatori->setHorizontalSpacing(6);
    contatori->setVerticalSpacing(1);
    contatori->addWidget(new QLabel(QStringLiteral("T"), Frame1), 0, 1, Qt::AlignCenter);
    contatori->addWidget(new QLabel(QStringLiteral("R"), Frame1), 0, 2, Qt::AlignCenter);
    const QStringList teste = {QStringLiteral("P:"), QStringLiteral("D:"), QStringLiteral("C:"), QStringLiteral("A:"),
                               QStringLiteral("Tot:")};
    // Indices 0 to 3 are the four roles and index 4 is the total. lblN counts the starters (T) and
    // lblNR the reserves (R); grid row 0 holds the headings, hence i + 1.
    for (int i = 0; i < 5; ++i) {
        contatori->addWidget(new QLabel(teste.at(i), Frame1), i + 1, 0);
        lblN[std::size_t(i)] = new QLabel(QStringLiteral("0"), Frame1);
        lblN[std::size_t(i)]->setObjectName(QStringLiteral("lblN%1").arg(i + 1));
        lblNR[std::size_t(i)] = new QLabel(QStringLiteral("0"), Frame1);
        lblNR[std::size_t(i)]->setObjectName(QStringLiteral("lblNR%1").arg(i + 1));
        for (QLabel *l : {lblN[std::size_t(i)], lblNR[std::size_t(i)]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(24);
        }
        contatori->addWidget(lblN[std::size_t(i)], i + 1, 1);
        contatori->addWidget(lblNR[std::size_t(i)], i + 1, 2);
    }

    // The three pages: the pitch with the bench strip, the text list, the penalty takers.
    SSActiveTabs1 = new QTabWidget(this);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    auto *grafica = new QWidget(SSActiveTabs1);
    picForm = new CampoFormazione(grafica);
    cmbMaglia = new QComboBox(grafica);
    cmbMaglia->setObjectName(QStringLiteral("cmbMaglia"));
    cmbMaglia->setToolTip(QStringLiteral("Cambia le maglie visualizzate"));
    cmbMaglia->addItems({QStringLiteral("Squadra di A"), QStringLiteral("Fantasquadra")});
    // The bench runs sideways: one column for each reserve, the shirt in row 0 and the name in row
    // 1. The columns are created by mostraPanchina().
    grdPanc = new QTableWidget(2, 0, grafica);
    grdPanc->setObjectName(QStringLiteral("grdPanc"));
    grdPanc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPanc->horizontalHeader()->hide();
    grdPanc->verticalHeader()->hide();
    grdPanc->horizontalHeader()->setDefaultSectionSize(62);
    grdPanc->setRowHeight(0, 36);
    grdPanc->setRowHeight(1, 18);
    grdPanc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdPanc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The height is exactly two rows, the scroll bar and 4 pixels for the frame. It holds because
    // the vertical bar is always off and the horizontal one always on; a bar that came and went
    // would cover the names.
    grdPanc->setFixedHeight(36 + 18 + grdPanc->horizontalScrollBar()->sizeHint().height() + 4);
    grdPanc->setIconSize(QSize(32, 32));
    auto *paginaGrafica = new QVBoxLayout(grafica);
    auto *campo = new QHBoxLayout;
    campo->addStretch();
    campo->addWidget(picForm);
    campo->addStretch();
    paginaGrafica->addLayout(campo, 1);
    auto *maglie = new QHBoxLayout;
    maglie->addWidget(new QLabel(QStringLiteral("Panchina:"), grafica));
    maglie->addStretch();
    maglie->addWidget(cmbMaglia);
    paginaGrafica->addLayout(maglie);
    paginaGrafica->addWidget(grdPanc);
    SSActiveTabs1->addTab(grafica, QStringLiteral("G&rafica"));

    grdForm = THIS_FILE::griglia(QStringLiteral("grdForm"), {QStringLiteral("Cod"), QStringLiteral("Nome (Squadra)")},
                      SSActiveTabs1);
    grdForm->setColumnWidth(ColCodice, 48);
    SSActiveTabs1->addTab(grdForm, QStringLiteral("&Testo"));

    auto *rigori = new QWidget(SSActiveTabs1);
    grdRig = THIS_FILE::griglia(QStringLiteral("grdRig"), {QStringLiteral("Rigorista")}, rigori);
    // The takers are reordered by dragging. Drop events reach the viewport and not the table, so
    // the filter is installed there, and eventFilter() turns the drop into a swap in the model.
    grdRig->setDragEnabled(true);
    grdRig->setAcceptDrops(true);
    grdRig->viewport()->setAcceptDrops(true);
    grdRig->setDragDropMode(QAbstractItemView::DragDrop);
    grdRig->setDefaultDropAction(Qt::MoveAction);
    grdRig->viewport()->setCursor(Qt::OpenHandCursor);
    grdRig->viewport()->installEventFilter(this);
    btnSu = THIS_FILE::pulsante(QStringLiteral("btnSu"), QStringLiteral("Su"), rigori, QStringLiteral("Sposta in su"));
    btnGiu = THIS_FILE::pulsante(QStringLiteral("btnGiu"), QStringLiteral("Giù"), rigori, QStringLiteral("Sposta in giù"));
    auto *paginaRigori = new QHBoxLayout(rigori);
    paginaRigori->addWidget(grdRig, 1);
    auto *frecce = new QVBoxLayout;
    frecce->addStretch();
    frecce->addWidget(btnSu);
    frecce->addWidget(btnGiu);
    frecce->addStretch();
    paginaRigori->addLayout(frecce);
    SSActiveTabs1->addTab(rigori, QStringLiteral("Rig.(opz.)"));
    // The page stays closed until mostraRigoristi() asks the model whether the penalty takers are
    // in use.
    SSActiveTabs1->setTabEnabled(THIS_FILE::kPaginaRigori, false);

    btnOk = THIS_FILE::pulsante(QStringLiteral("btnOk"), QStringLiteral("OK"), this);
    btnAnnulla = THIS_FILE::pulsante(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    btnVoti = THIS_FILE::pulsante(QStringLiteral("btnVoti"), QStringLiteral("OK -> &Voti"), this,
                       QStringLiteral("Salva e passa alla finestra di inserimento voti"));
    btnHelp = THIS_FILE::pulsante(QStringLiteral("btnHelp"), QStringLiteral("&Aiuto"), this);

    // Layout: team and roster on the left, the middle buttons, the line-up pages, then the
    // formation, inferiority, counters and the window's buttons on the right.
    auto *alto = new QHBoxLayout;
    alto->addWidget(lblSq);
    alto->addWidget(cmbSq, 1);
    auto *veloce = new QHBoxLayout;
    veloce->addWidget(lblFast);
    veloce->addWidget(txtFast, 1);
    auto *rilascio = new QHBoxLayout;
    rilascio->addWidget(lblDrop);
    rilascio->addWidget(grdDrop, 1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(alto);
    sinistra->addWidget(grdRosa, 1);
    sinistra->addLayout(veloce);
    sinistra->addLayout(rilascio);
    auto *mezzo = new QVBoxLayout;
    mezzo->addStretch();
    for (QPushButton *b : {btnAdd, btnRim, btnRimF, btnReset}) {
        b->setMinimumWidth(120);
        mezzo->addWidget(b);
    }
    mezzo->addSpacing(12);
    for (QPushButton *b : {btnCopiaForm, btnPrec, btnFastSend, btnFastRecieve, btnBest11})
        mezzo->addWidget(b);
    mezzo->addWidget(prcBest11);
    mezzo->addSpacing(12);
    for (QPushButton *b : {btnStampa, btnEsporta, btnInvia})
        mezzo->addWidget(b);
    mezzo->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(lblMod);
    destra->addWidget(cmbMod);
    destra->addSpacing(6);
    destra->addWidget(chkErrata);
    destra->addWidget(cmbErrata);
    destra->addSpacing(6);
    destra->addWidget(Frame1);
    destra->addStretch();
    for (QPushButton *b : {btnOk, btnAnnulla, btnVoti, btnHelp}) {
        b->setMinimumWidth(110);
        destra->addWidget(b);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 3);
    layout->addLayout(mezzo);
    layout->addWidget(SSActiveTabs1, 3);
    layout->addLayout(destra);
    resize(1080, 620);

    // The callback is attached only after Apri(), so opening the model does not redraw a window
    // that has no teams yet. From here on a change announced by the model redraws everything.
    m_modello->Apri();
    m_modello->cambiata = [this] { mostra(); };
    ripristinaPosizione();

    // The text must be set after this connection, as the entry method does once the constructor
    // has returned. Setting the same text twice has no effect, because textChanged is then not
    // emitted.
    connect(txtGiornataDiA, &QLineEdit::textChanged, this, &frmFormazioni::giornataImpostata);
    // Two cases are ignored: a change made by the drawing code, and index -1, which the box
    // reports when it is emptied.
    connect(cmbSq, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (!m_aggiornamento && k >= 0)
            m_modello->SelezionaVoce(k);
    });
    connect(btnAdd, &QPushButton::clicked, this, &frmFormazioni::inserisci);
    connect(btnRim, &QPushButton::clicked, this, &frmFormazioni::rimuovi);
    // The model counts line-up rows from 1 and the table from 0, so table row 0 is the model's row
    // 1. With no current row, which is -1, nothing is removed.
    connect(btnRimF, &QPushButton::clicked, this, [this] {
        if (grdForm->currentRow() >= 0)
            m_modello->RimuoviRiga(grdForm->currentRow() + 1);
    });
    connect(btnReset, &QPushButton::clicked, this, [this] { m_modello->SvuotaFormazione(); });
    connect(grdRosa, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { rigaRosaDoppioClic(r); });
    connect(grdForm, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { m_modello->RimuoviRiga(r + 1); });
    // The bench follows the eleven starters, so column 0 is row 12 of the line-up and column 3 is
    // row 15. The strip can have more columns than the list has rows, and a row can be empty; both
    // are checked before removing.
    connect(grdPanc, &QTableWidget::cellDoubleClicked, this, [this](int, int c) {
        const int riga = 12 + c;
        if (riga <= m_modello->elenco().size() && !m_modello->elenco().at(riga - 1).vuota())
            m_modello->RimuoviRiga(riga);
    });
    connect(picForm, &CampoFormazione::postoDoppioClic, this, [this](int posto) { m_modello->RimuoviRiga(posto); });
    // activated and clicked are sent only for actions of the user, so mostraControlli() can refill
    // these boxes without its changes coming back to the model as new choices.
    connect(cmbMod, &QComboBox::activated, this, [this](int k) { m_modello->ApplicaModulo(k); });
    connect(chkErrata, &QCheckBox::clicked, this, [this](bool spunta) { m_modello->SpuntaInferiorita(spunta); });
    // Entry 0 means 8 players and entry 2 means 10.
    connect(cmbErrata, &QComboBox::activated, this, [this](int k) { m_modello->ScegliInferiorita(8 + k); });
    // The kind of shirt changes only pictures, so the pitch and the bench are redrawn and the
    // model is not involved.
    connect(cmbMaglia, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_aggiornamento) {
            mostraCampo();
            mostraPanchina();
        }
    });
    // The arrows follow the selected row. A free place, stored as 0, cannot be moved, the first
    // row cannot go up and the last cannot go down: with 3 rows, row 0 enables only the down
    // arrow.
    connect(grdRig, &QTableWidget::currentCellChanged, this, [this](int r) {
        const int n = grdRig->rowCount();
        const bool libera = r < 0 || r >= m_modello->rigoristi().size() || m_modello->rigoristi().at(r) == 0;
        btnSu->setEnabled(!libera && r > 0);
        btnGiu->setEnabled(!libera && r < n - 1);
    });
    connect(btnSu, &QPushButton::clicked, this, [this] { spostaRigorista(-1); });
    connect(btnGiu, &QPushButton::clicked, this, [this] { spostaRigorista(1); });
    connect(btnOk, &QPushButton::clicked, this, [this] { esci(false); });
    connect(btnVoti, &QPushButton::clicked, this, [this] { esci(true); });
    connect(btnAnnulla, &QPushButton::clicked, this, &frmFormazioni::chiusura);
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaFormazioni); });
    // The state of Ctrl is noted when the button goes down, because clicked arrives on release,
    // when the key may already be up.
    connect(btnFastSend, &QPushButton::pressed, this,
            [this] { m_ctrlInvio = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier); });
    // Ctrl counts if it was held at the press or is still held now. The note is cleared before
    // sending, so it cannot affect a later click made from the keyboard.
    connect(btnFastSend, &QPushButton::clicked, this, [this] {
        const bool ctrl = m_ctrlInvio || QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        m_ctrlInvio = false;
        InviaMessaggio(ctrl);
    });
    connect(btnFastRecieve, &QPushButton::clicked, this, &frmFormazioni::RiceviPosta);
    connect(btnCopiaForm, &QPushButton::clicked, this, &frmFormazioni::copia);
    connect(btnStampa, &QPushButton::clicked, this, [this] { StampaEsportaFormazioni(1); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { StampaEsportaFormazioni(2); });
    connect(btnInvia, &QPushButton::clicked, this, [this] { StampaEsportaFormazioni(3); });
    connect(btnPrec, &QPushButton::clicked, this, [this] { m_modello->CopiaDaPrecedente(); });
    connect(btnBest11, &QPushButton::clicked, this, [this] { Best11(); });
    connect(grdDrop, &AreaRilascio::incolla, this, &frmFormazioni::Incolla);
    connect(grdDrop, &AreaRilascio::rilasciato, this, &frmFormazioni::Rilascia);

    // The window sees Page Up and Page Down before its controls.
    installEventFilter(this);
    // findChildren() returns only widgets that exist now, at any depth, so this has to stay after
    // the last control is created. A widget added later would need its own filter for the page
    // keys to work there.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Defined here because deleting what the unique_ptr members own needs the complete types, which
// this file includes.
frmFormazioni::~frmFormazioni() = default;

bool frmFormazioni::mostra(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni,
                           ui::Ui &ui, qint16 giornata, const ServiziFormazioni &servizi, QWidget *parent)
{
    // The window lives on the stack for this one call. Setting the matchday before exec() loads
    // the teams, so the window appears already filled. The result is true when esci() has written
    // "True", that is, when the caller should go on to the grades.
    frmFormazioni finestra(db, competizioni, posizioni, ui, servizi, parent);
    finestra.txtGiornataDiA->setText(QString::number(giornata));
    finestra.exec();
    return finestra.txtRetval->text() == QLatin1String("True");
}

void frmFormazioni::giornataImpostata(const QString &testo)
{
    // Each matchday starts with the Serie A shirts. The flag keeps this reset from redrawing the
    // pitch and the bench with the old line-up, just before the new teams are loaded.
    m_aggiornamento = true;
    cmbMaglia->setCurrentIndex(0);
    m_aggiornamento = false;
    // Text that is not a number becomes matchday 0, since toInt() returns 0 when it fails.
    m_modello->CaricaElencoSquadre(qint16(testo.trimmed().toInt()));
    riempiElencoSquadre();
}

void frmFormazioni::riempiElencoSquadre()
{
    // clear() and the first addItem() both move the box's index. Without the flag those moves
    // would call SelezionaVoce() and replace the model's choice before it is copied into the box.
    // The flag is dropped before mostra(), which sets and clears it itself.
    m_aggiornamento = true;
    cmbSq->clear();
    for (const VoceFormazioni &v : m_modello->voci())
        cmbSq->addItem(v.testo, v.idSquadra);
    cmbSq->setCurrentIndex(m_modello->voceScelta());
    m_aggiornamento = false;
    mostra();
}

bool frmFormazioni::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        // The page keys walk through the teams from any control. setCurrentIndex() sends the usual
        // signal, so the model changes team as if the user had picked it. The key is consumed even
        // at the first or last team, so that no list scrolls instead.
        if (tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown) {
            const int k = cmbSq->currentIndex();
            if (tasto == Qt::Key_PageUp && k > 0)
                cmbSq->setCurrentIndex(k - 1);
            else if (tasto == Qt::Key_PageDown && k >= 0 && k < cmbSq->count() - 1)
                cmbSq->setCurrentIndex(k + 1);
            return true;
        }
    }
    // Keys in the quick entry field go to tastoVeloce() first; those it does not take continue to
    // the field as normal typing.
    if (oggetto == txtFast && evento->type() == QEvent::KeyPress && tastoVeloce(static_cast<QKeyEvent *>(evento)))
        return true;
    if (oggetto == grdRig->viewport() && evento->type() == QEvent::Drop) {
        // Dropping a taker on another swaps the two; the list never moves cells itself.
        auto *rilascio = static_cast<QDropEvent *>(evento);
        // The dragged taker is the current row, as the drag starts on the selected cell. rowAt()
        // gives -1 below the last row, which reaches the model as position 0. The selection
        // follows the taker only if the model reports a swap.
        const int da = grdRig->currentRow();
        const int a = grdRig->rowAt(rilascio->position().toPoint().y());
        // With a move as the result of the drag, the view would remove the dragged row when it
        // ends. IgnoreAction prevents that, and returning true keeps the table from handling the
        // drop as well.
        rilascio->setDropAction(Qt::IgnoreAction);
        rilascio->accept();
        if (m_modello->ScambiaRigoristi(da + 1, a + 1))
            grdRig->setCurrentCell(a, 0);
        return true;
    }
    return FinestraArchivio::eventFilter(oggetto, evento);
}

// ---------------------------------------------------------------------- rendering

void frmFormazioni::mostra()
{
    // The flag covers the whole redraw. It is simply cleared at the end and not put back to its
    // earlier value, so code that still needs it set must not call mostra() in between.
    m_aggiornamento = true;
    // The model may have moved to another team by itself, so the box follows the model here and
    // not the reverse.
    if (cmbSq->currentIndex() != m_modello->voceScelta())
        cmbSq->setCurrentIndex(m_modello->voceScelta());
    mostraRosa();
    mostraElenco();
    mostraCampo();
    mostraPanchina();
    mostraRigoristi();
    mostraContatori();
    mostraControlli();
    m_aggiornamento = false;
}

void frmFormazioni::mostraRosa()
{
    // The rows are rebuilt at each redraw, so the current one is remembered here and selected
    // again at the end. Updates are switched off in between to avoid flicker.
    const int corrente = grdRosa->currentRow();
    grdRosa->setUpdatesEnabled(false);
    const QList<RigaFormazione> &righe = m_modello->righe();
    // Entry 0 of the model's list is not shown: entry i goes to table row i - 1, so 26 entries
    // fill 25 rows. For an empty list the subtraction gives -1, which is raised to 0.
    grdRosa->setRowCount(int(std::max<qsizetype>(0, righe.size() - 1)));
    QStringList lettere;
    for (int i = 1; i < righe.size(); ++i) {
        const RigaFormazione &r = righe.at(i);
        const QString nome = m_modello->testoRosa(i);
        auto *codice = THIS_FILE::cellaFormazione(QString::number(r.CodiceDudud));
        // The code cell also carries the player's ID, which giocatoreRosa() reads back. The
        // visible number is CodiceDudud, a different value, and must not be used to identify the
        // player to the model.
        codice->setData(Qt::UserRole, r.IDGiocatore);
        auto *testo = THIS_FILE::cellaFormazione(nome);
        // Being in the line-up wins over the role: the player turns grey and gets the role's
        // colour back when removed.
        const QColor colore = m_modello->inFormazione(r.IDGiocatore) ? THIS_FILE::kArgento : THIS_FILE::coloreRuolo(r.Ruolo);
        QFont carattere = grdRosa->font();
        carattere.setItalic(r.Extracom);
        for (QTableWidgetItem *c : {codice, testo}) {
            if (colore.isValid())
                c->setForeground(colore);
            c->setFont(carattere);
        }
        grdRosa->setItem(i - 1, ColCodice, codice);
        grdRosa->setItem(i - 1, ColNome, testo);
        lettere << LetteraRuolo(r.Ruolo);
    }
    grdRosa->setVerticalHeaderLabels(lettere);
    // The old row is selected again only if it still exists, as another team's roster can be
    // shorter.
    if (corrente >= 0 && corrente < grdRosa->rowCount())
        grdRosa->setCurrentCell(corrente, ColNome);
    grdRosa->setUpdatesEnabled(true);
}

void frmFormazioni::mostraElenco()
{
    grdForm->setUpdatesEnabled(false);
    const QList<RigaElencoFormazione> &elenco = m_modello->elenco();
    // The table mirrors the model's list row by row, empty places included, so that a table row
    // plus 1 is always the row number RimuoviRiga() expects.
    grdForm->setRowCount(int(elenco.size()));
    QStringList intestazioni;
    for (int i = 0; i < elenco.size(); ++i) {
        const RigaElencoFormazione &e = elenco.at(i);
        auto *codice = THIS_FILE::cellaFormazione(e.vuota() ? QString() : QString::number(e.codice));
        auto *nome = THIS_FILE::cellaFormazione(e.nomeSquadra);
        codice->setData(Qt::UserRole, e.idGiocatore);
        QFont grassetto = grdForm->font();
        grassetto.setBold(true);
        // The first eleven rows are the starters. Their colour comes from bande(), thus from the
        // place and not from the player, so that an empty place also shows the role it is meant
        // for. Reserves are coloured by their own role, and only when the row is filled.
        if (i < 11) {
            // The starter rows show their band: white bold text on the role's colour.
            const QColor banda = THIS_FILE::coloreRuolo(m_modello->bande()[std::size_t(i)]);
            for (QTableWidgetItem *c : {codice, nome}) {
                if (banda.isValid()) {
                    c->setBackground(banda);
                    c->setForeground(Qt::white);
                }
                c->setFont(grassetto);
            }
            intestazioni << QString::number(i + 1);
        } else {
            if (!e.vuota()) {
                codice->setBackground(THIS_FILE::coloreRuolo(e.ruolo));
                codice->setForeground(Qt::white);
                codice->setFont(grassetto);
                nome->setFont(grassetto);
            }
            // Reserves are numbered from 1 again: index 11 becomes R1 and index 17 becomes R7.
            intestazioni << QStringLiteral("R%1").arg(i - 10);
        }
        grdForm->setItem(i, ColCodice, codice);
        grdForm->setItem(i, ColNome, nome);
    }
    grdForm->setVerticalHeaderLabels(intestazioni);
    grdForm->setUpdatesEnabled(true);
}

// Finds the kit, turns its type into a shape and colours that shape. Entry 0 of the box takes the
// kit of the player's Serie A club; otherwise the kit of the chosen fantasy team is used, the same
// for every player.
QPixmap frmFormazioni::maglia(const RigaElencoFormazione &riga)
{
    qint32 tipo = 0, c1 = 0, c2 = 0, c3 = 0;
    try {
        if (cmbMaglia->currentIndex() == 0) {
            cSquadraDiA squadra;
            squadra.ID = riga.idSquadraDiA;
            LeggiSquadraDiA(m_db, squadra);
            tipo = squadra.TipoMaglia;
            c1 = squadra.ColoreMaglia1;
            c2 = squadra.ColoreMaglia2;
            c3 = squadra.ColoreMaglia3;
        } else if (const VoceFormazioni *v = m_modello->voce(); v && v->idLega == 0) {
            // Only entries with idLega 0 are looked up in m_db. For the others the type and the
            // colours stay 0.
            cFantasquadra squadra;
            squadra.ID = v->idSquadra;
            LeggiFantasquadra(m_db, squadra);
            tipo = squadra.TipoMaglia;
            c1 = squadra.ColoreMaglia1;
            c2 = squadra.ColoreMaglia2;
            c3 = squadra.ColoreMaglia3;
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
    }
    // After a database error the method still goes on with the values it has, so that the caller
    // always receives a picture.
    QString forma;
    for (const auto &t : std::as_const(m_tipiMaglia))
        if (t.first == tipo) {
            forma = t.second;
            break;
        }
    // A kit whose shape is not in the catalogue shows the empty shirt.
    if (forma.isEmpty())
        return CampoFormazione::magliaVuota();
    // Shape and colours together identify a finished picture, so players with the same kit share
    // one. The separators keep the numbers apart: without them the colours 1 and 23 would give the
    // same key as 12 and 3.
    const QString chiave = QStringLiteral("%1|%2|%3|%4").arg(forma).arg(c1).arg(c2).arg(c3);
    auto trovata = m_maglie.constFind(chiave);
    if (trovata != m_maglie.constEnd())
        return *trovata;
    // If colouring fails the empty shirt is used, and it is stored under the key as well, so the
    // same failure is not repeated at each redraw.
    QPixmap p = ColoraMaglia(forma, nullptr, c1, c2, c3, QCoreApplication::applicationDirPath());
    if (p.isNull())
        p = CampoFormazione::magliaVuota();
    m_maglie.insert(chiave, p);
    return p;
}

void frmFormazioni::mostraCampo()
{
    picForm->setUpdatesEnabled(false);
    // Places count from 1 and the model's arrays from 0. All eleven shirts are positioned first,
    // with the colour of their band, and the second loop then fills in the players.
    for (int posto = 1; posto <= 11; ++posto)
        picForm->PosizionaMaglia(posto, m_modello->posti()[std::size_t(posto - 1)],
                                 THIS_FILE::coloreRuolo(m_modello->bande()[std::size_t(posto - 1)]));
    for (int posto = 1; posto <= 11; ++posto) {
        // The list may be shorter than eleven or have gaps. Such places are written with a null
        // picture and no name, which replaces a player drawn there before.
        const bool c = posto <= m_modello->elenco().size() && !m_modello->elenco().at(posto - 1).vuota();
        if (c)
            picForm->ScriviPosto(posto, maglia(m_modello->elenco().at(posto - 1)), m_modello->elenco().at(posto - 1).nome);
        else
            picForm->ScriviPosto(posto, QPixmap(), QString());
    }
    picForm->setUpdatesEnabled(true);
}

void frmFormazioni::mostraPanchina()
{
    grdPanc->setUpdatesEnabled(false);
    const QList<RigaElencoFormazione> &elenco = m_modello->elenco();
    // The strip is wide enough for both the columns the model plans and the reserves actually
    // listed: with 7 planned and 20 rows in the list, 20 - 11 gives 9 columns. A list shorter than
    // eleven gives a negative number, and the planned size then wins.
    const int colonne = std::max(int(m_modello->colonnePanchina().size()), int(elenco.size()) - 11);
    grdPanc->clearContents();
    grdPanc->setColumnCount(colonne);
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSize(7);
    for (int k = 0; k < colonne; ++k) {
        auto *figura = THIS_FILE::cellaFormazione(QString());
        auto *nome = THIS_FILE::cellaFormazione(QString());
        nome->setFont(carattere);
        nome->setTextAlignment(Qt::AlignCenter);
        if (k < m_modello->colonnePanchina().size() && m_modello->colonnePanchina().at(k) == 1)
            nome->setForeground(THIS_FILE::kArgento);
        // Column 0 is index 11 of the list, the first row after the starters. Here the index
        // counts from 0, unlike the row number used for a double click on the strip.
        const int riga = 11 + k;
        if (riga < elenco.size() && !elenco.at(riga).vuota()) {
            const RigaElencoFormazione &e = elenco.at(riga);
            figura->setData(Qt::DecorationRole, maglia(e));
            nome->setText(QLatin1Char(' ') + e.nome.trimmed());
            nome->setToolTip(e.nomeSquadra);
            if (THIS_FILE::coloreRuolo(e.ruolo).isValid())
                nome->setBackground(THIS_FILE::coloreRuolo(e.ruolo));
            nome->setForeground(Qt::white);
        }
        grdPanc->setItem(0, k, figura);
        grdPanc->setItem(1, k, nome);
    }
    grdPanc->setUpdatesEnabled(true);
}

void frmFormazioni::mostraRigoristi()
{
    SSActiveTabs1->setTabText(THIS_FILE::kPaginaRigori, m_modello->titoloPaginaRigori());
    SSActiveTabs1->setTabEnabled(THIS_FILE::kPaginaRigori, m_modello->paginaRigori());
    // When the page goes out of use while it is open, the window moves to the text page instead of
    // leaving the choice of page to the tab widget.
    if (!m_modello->paginaRigori() && SSActiveTabs1->currentIndex() == THIS_FILE::kPaginaRigori)
        SSActiveTabs1->setCurrentIndex(THIS_FILE::kPaginaTesto);
    const int corrente = grdRig->currentRow();
    const QList<qint32> &rigoristi = m_modello->rigoristi();
    grdRig->setRowCount(int(rigoristi.size()));
    // The model keeps only player IDs, so each name is searched in the line-up. A free place, 0,
    // stays blank; the test for 0 is needed because empty rows of the line-up could carry that ID
    // too.
    for (int k = 0; k < rigoristi.size(); ++k) {
        QString nome;
        for (const RigaElencoFormazione &e : m_modello->elenco())
            if (rigoristi.at(k) != 0 && e.idGiocatore == rigoristi.at(k))
                nome = e.nome.trimmed();
        auto *c = THIS_FILE::cellaFormazione(nome);
        c->setData(Qt::UserRole, rigoristi.at(k));
        // The shared cell has no drag flags, and without them the takers could be neither picked
        // up nor dropped on.
        c->setFlags(c->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        grdRig->setItem(k, 0, c);
    }
    // The selection is kept where possible; otherwise the first row is selected, so that the
    // arrows have a row to work on.
    if (corrente >= 0 && corrente < grdRig->rowCount())
        grdRig->setCurrentCell(corrente, 0);
    else if (grdRig->rowCount() > 0)
        grdRig->setCurrentCell(0, 0);
    const int r = grdRig->currentRow();
    // The arrows are set again here because currentCellChanged is not sent when the same row stays
    // current, although its taker may have changed. value() returns 0 for a row outside the list,
    // which counts as free.
    const bool libera = r < 0 || rigoristi.value(r) == 0;
    btnSu->setEnabled(!libera && r > 0);
    btnGiu->setEnabled(!libera && r < grdRig->rowCount() - 1);
}

void frmFormazioni::mostraContatori()
{
    const auto t = m_modello->titolariCaricati();
    const auto r = m_modello->riserveCaricate();
    // In both arrays index 0 is the total and 1 to 4 are the roles, while the labels put the roles
    // first and the total last. Role 1 therefore goes to label 0 and the total to label 4.
    for (int i = 1; i <= 4; ++i) {
        lblN[std::size_t(i - 1)]->setText(QString::number(t[std::size_t(i)]));
        lblNR[std::size_t(i - 1)]->setText(QString::number(r[std::size_t(i)]));
    }
    lblN[4]->setText(QString::number(t[0]));
    lblNR[4]->setText(QString::number(r[0]));
    const auto sfondo = [](QLabel *l, bool verde) {
        l->setStyleSheet(QStringLiteral("color: white; background-color: %1; font-weight: bold;")
                             .arg(verde ? QStringLiteral("rgb(0,128,0)") : QStringLiteral("rgb(128,0,0)")));
    };
    // Green marks a complete count. The starters need exactly 11, and the reserves must match the
    // maximum, so 6 of 7 is red. A maximum of -1 sets no limit, and any number of reserves is then
    // green.
    sfondo(lblN[4], t[0] == 11);
    sfondo(lblNR[4], m_modello->maxRiserve() == -1 || r[0] == m_modello->maxRiserve());
}

void frmFormazioni::mostraControlli()
{
    // The formations are listed afresh at each redraw, as the list belongs to the model and may
    // change. The chosen index has to be set after the entries are added.
    cmbMod->clear();
    for (const cModulo &m : m_modello->moduli())
        cmbMod->addItem(formazioni::TestoModulo(m));
    cmbMod->setCurrentIndex(m_modello->moduloScelto());
    chkErrata->setChecked(m_modello->inferioritaAttiva());
    // The model stores a number of players and the box an index: 9 players select entry 1. When
    // inferiority is off, or the number is below 8, nothing is selected.
    cmbErrata->setCurrentIndex(m_modello->inferioritaAttiva() && m_modello->sceltaInferiorita() >= 8
                                   ? m_modello->sceltaInferiorita() - 8
                                   : -1);
    cmbErrata->setEnabled(m_modello->inferioritaAttiva());
    // The pointer is null when no team is chosen, and the editing controls are then disabled.
    // Sending by mail, the previous line-up and the best eleven also need idLega to be 0, and
    // sending needs the mail service too.
    const VoceFormazioni *v = m_modello->voce();
    for (QWidget *w : std::initializer_list<QWidget *>{btnAdd, btnRim, btnRimF, btnReset, cmbMod, chkErrata, txtFast, grdDrop})
        w->setEnabled(v != nullptr);
    btnFastSend->setEnabled(v && v->idLega == 0 && m_posta);
    btnPrec->setEnabled(v && v->idLega == 0);
    btnBest11->setEnabled(v && v->idLega == 0);
    btnCopiaForm->setEnabled(v && m_modello->GiocaPiuIncontri(m_modello->voceScelta()));
}

// ---------------------------------------------------------------------- actions

void frmFormazioni::copia()
{
    // With no candidate nothing happens, with a single one the copy starts at once, and only with
    // several does the user have to choose.
    const QList<int> candidati = m_modello->CandidatiCopia();
    if (candidati.isEmpty())
        return;
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(m_ui);
    int sorgente = candidati.first();
    if (candidati.size() > 1) {
        DomandaSelezione domanda;
        domanda.richiesta = QStringLiteral("Seleziona la Competizione dalla quale vuoi copiare la formazione.");
        for (int k : candidati) {
            // The entries hold just the competition's ID, so the name is read from the database.
            // The value behind each choice is the position k in voci(), which CopiaDaVoce() takes
            // without any conversion.
            cCompetizione c;
            c.ID = m_modello->voci().at(k).idCompetizione;
            LeggiCompetizione(m_db, c);
            domanda.voci.append({c.Nome.trimmed(), k});
        }
        domanda.annulla = DomandaSelezione::Annulla::Nascosto;
        // Closed by its frame, the box answers as a cancel.
        const std::optional<qint32> scelta = ScegliVoce(m_posizioni, m_ui, this, domanda);
        if (!scelta)
            return;
        sorgente = *scelta;
    }
    m_modello->CopiaDaVoce(sorgente);
}

qint32 frmFormazioni::giocatoreRosa(int riga) const
{
    // Returns 0 when the row is negative or has no cell. The callers take 0 as "no player" and do
    // nothing, so the buttons need no check of the selection.
    const QTableWidgetItem *c = riga >= 0 ? grdRosa->item(riga, ColCodice) : nullptr;
    return c ? c->data(Qt::UserRole).toInt() : 0;
}

void frmFormazioni::inserisci()
{
    if (const qint32 id = giocatoreRosa(grdRosa->currentRow()))
        m_modello->Inserisci(id);
}

void frmFormazioni::rimuovi()
{
    if (const qint32 id = giocatoreRosa(grdRosa->currentRow()))
        m_modello->Rimuovi(id);
}

void frmFormazioni::rigaRosaDoppioClic(int riga)
{
    // A double click works as a switch: a player in the line-up is taken out, any other is put in.
    // The row is made current first, so that the redraw started by the model keeps it selected.
    grdRosa->setCurrentCell(riga, ColNome);
    const qint32 id = giocatoreRosa(riga);
    if (id == 0)
        return;
    if (m_modello->inFormazione(id))
        m_modello->Rimuovi(id);
    else
        m_modello->Inserisci(id);
}

void frmFormazioni::spostaRigorista(int verso)
{
    // verso is -1 for up and 1 for down. With row 2 selected, moving up swaps the model's
    // positions 3 and 2 and then selects row 1, so repeated clicks carry the same taker on. If the
    // swap is refused, the selection stays.
    const int r = grdRig->currentRow();
    if (m_modello->ScambiaRigoristi(r + 1, r + 1 + verso))
        grdRig->setCurrentCell(r + verso, 0);
}

void frmFormazioni::esci(bool voti)
{
    // Going on to the grades needs the line-up check to pass: if Voti() returns false the window
    // stays open and the line-up can still be changed.
    if (voti) {
        if (!m_modello->Voti(*m_controllo))
            return;
        txtRetval->setText(QStringLiteral("True"));
    } else {
        // A plain OK confirms the line-up and still returns "False", because the result tells the
        // caller whether to open the grades and not whether something was confirmed.
        m_modello->Conferma();
        txtRetval->setText(QStringLiteral("False"));
    }
    // Hiding the dialog ends its exec(), so the outcome has to be written before this line.
    hide();
}

void frmFormazioni::chiusura()
{
    // The model is told to cancel before the window goes away. Its result equals that of a plain
    // OK, so a caller cannot tell the two apart from the return value.
    m_modello->Annulla();
    txtRetval->setText(QStringLiteral("False"));
    hide();
}

} // namespace qvr
