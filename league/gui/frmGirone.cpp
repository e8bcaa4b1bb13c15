/*
 * Shows one group of a competition with its teams, pairings, rankings, passages and placings, and
 * edits it inside a transaction level held from construction until the window ends. Setting the
 * text of the hidden txtIDGirone starts CaricaDatiGirone, which reads the group into m_dati and
 * refills the widgets from it. Edits to name, group link and placings are written at once, while
 * the four calculation boxes wait for onOk. onOk and onEliminaGirone commit the level, and
 * onAnnulla or the destructor rolls it back. m_livelloAperto and m_finito record whether that
 * ending has happened.
 */
#include "league/gui/frmGirone.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/NumeroCella.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetPlacement.h"
#include "db/core/LeagueDb.h"
#include "league/GroupCommands.h"
#include "league/gui/ColonnaPulsanti.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/GuidaLega.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaEditorGirone = 11800;
const QColor kGrigioPassaggio(192, 192, 192);
constexpr Qt::Alignment kCentro = Qt::AlignCenter;
constexpr Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignVCenter;

// The placing cells take a whole number from 0 to 999.
class DelegatoPiazzamento : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // QStyledItemDelegate moves the value in and out through the editor's user property, which for
    // QSpinBox is its value, so no further override is needed. The range bounds what can be typed,
    // and onPiazzamento clamps to the same 0 to 999 before writing.
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *s = new QSpinBox(padre);
        s->setRange(0, 999);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        s->setAlignment(Qt::AlignCenter);
        return s;
    }
};

QString numero(double valore)
{
    return TestoNumeroCella(valore, 3);
}

} // namespace THIS_FILE
} // namespace

// The title bar has a caption but no close button, because CustomizeWindowHint drops the default
// hints and just the title is asked for again. No group is loaded here: that starts when an ID is
// set in txtIDGirone afterwards, by which time the transaction level is open and takes in any
// write made during loading.
frmGirone::frmGirone(LeagueDb &db, SmartDialogs &placement, FinestreSchema finestre, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_db(db)
    , m_placement(placement)
    , m_finestre(std::move(finestre))
{
    setObjectName(QStringLiteral("frmGirone"));
    setWindowTitle(QStringLiteral("Modifica Girone"));
    setModal(true);
    // 7740 x 5400 twips.
    setMinimumSize(516, 360);
    creaControlli();
    resize(720, 600);
    WidgetPlacement posto(this);
    m_placement.RipristinaPosizioneForm(posto);
    m_db.IniziaTransazione();
    m_livelloAperto = true;
}

frmGirone::~frmGirone()
{
    // Covers a window destroyed without OK, Annulla or deletion having ended it: its writes are
    // undone. After any of these endings the flag is false, and a second rollback here would hit
    // the outer level.
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
    WidgetPlacement posto(this);
    m_placement.SalvaPosizioneForm(posto);
}

// Creates the widgets and layouts first and connects the signals last, so that the initial states
// set here do not run a handler.
void frmGirone::creaControlli()
{
    m_txtIDCompetizione = named(new QLineEdit(this), "txtIDCompetizione");
    m_txtIDCompetizione->hide();
    // Not shown but in use: idGirone() reads the current group from this text, and changing it
    // loads the group. Setting the ID it already holds emits no textChanged, so a reload of the
    // same group calls CaricaDatiGirone directly, as ricaricaMantenendo does.
    m_txtIDGirone = named(new QLineEdit(this), "txtIDGirone");
    m_txtIDGirone->hide();
    m_txtNomeGirone = named(new QLineEdit(this), "txtNomeGirone");
    m_txtNomeGirone->setToolTip(QStringLiteral("Nome (facoltativo) del girone"));
    m_txtNomeGirone->setMaxLength(kLunghezzaNome);
    ApplicaFiltroTasti(m_txtNomeGirone, FiltraTastoTesto);
    auto *etichettaNome = new QLabel(QStringLiteral("&Nome:"), this);
    etichettaNome->setBuddy(m_txtNomeGirone);
    m_lblIDGirone = named(new QLabel(this), "lblIDGirone");
    m_lblIDGirone->setMinimumWidth(40);
    m_cmbGruppo = named(new QComboBox(this), "cmbGruppo");
    m_cmbGruppo->setToolTip(QStringLiteral("Gruppo di appartenenza"));
    auto *etichettaGruppo = new QLabel(QStringLiteral("Gru&ppo:"), this);
    etichettaGruppo->setBuddy(m_cmbGruppo);

    // The five blank headings belong to columns that carry data for the code and are listed again
    // in the last argument. riempiSquadre fills the rows by position, so its cell list must keep
    // the order of the column constants.
    m_grdSquadre = CreaGriglia(this, "grdSquadre",
                               {QStringLiteral("Pos"), QStringLiteral("Squadra"), QStringLiteral("B/M"), QString(),
                                QString(), QString(), QString(), QString()},
                               {SqTipo, SqChiave, SqXesimo, SqPosYesima, SqIDLega});
    m_grdSquadre->setColumnWidth(SqPos, 40);
    m_grdSquadre->setColumnWidth(SqBM, 70);
    m_grdSquadre->horizontalHeader()->setSectionResizeMode(SqSquadra, QHeaderView::Stretch);
    auto *etichettaSquadre = new QLabel(QStringLiteral("Squadre &iscritte:"), this);
    etichettaSquadre->setBuddy(m_grdSquadre);
    m_btnAddSquadra = PulsanteImmagine(this, "btnAddSquadra", QStyle::SP_FileDialogNewFolder, "Aggiunge una squadra");
    m_btnModSquadra = PulsanteImmagine(this, "btnModSquadra", QStyle::SP_FileDialogDetailedView,
                                       "Modifica i dati di una squadra");
    m_btnRimSquadra = PulsanteImmagine(this, "btnRimSquadra", QStyle::SP_TrashIcon, "Rimuove una squadra");
    m_btnSquadraSu = PulsanteImmagine(this, "btnSquadraSu", QStyle::SP_ArrowUp, "Sposta su");
    m_btnSquadraGiu = PulsanteImmagine(this, "btnSquadraGiu", QStyle::SP_ArrowDown, "Sposta giù");

    m_schede = named(new QTabWidget(this), "tabGirone");
    // "Incontri"
    auto *incontri = new QWidget;
    m_grdIncontri = CreaGriglia(incontri, "grdIncontri",
                                {QStringLiteral("Fantagiornata"), QStringLiteral("Casa"), QStringLiteral("Fuori"), QString()},
                                {InID});
    m_grdIncontri->horizontalHeader()->setSectionResizeMode(InFantagiornata, QHeaderView::Stretch);
    m_grdIncontri->setColumnWidth(InCasa, 50);
    m_grdIncontri->setColumnWidth(InFuori, 50);
    m_btnAddIncontro = PulsanteImmagine(incontri, "btnAddIncontro", QStyle::SP_FileDialogNewFolder, "Aggiunge un incontro");
    m_btnModIncontro = PulsanteImmagine(incontri, "btnModIncontro", QStyle::SP_FileDialogDetailedView,
                                        "Modifica un incontro");
    m_btnRimIncontro = PulsanteImmagine(incontri, "btnRimIncontro", QStyle::SP_TrashIcon, "Rimuove un incontro");
    m_btnSposta = PulsanteImmagine(incontri, "btnSposta", QStyle::SP_MediaSeekForward, "Sposta le giornate in avanti");
    m_btnAutoIncontri = PulsanteImmagine(incontri, "btnAutoIncontri", QStyle::SP_BrowserReload,
                                         "Creazione automatica incontri");
    // Automatic creation depends on an entry supplied in m_finestre; without one the button is
    // off.
    m_btnAutoIncontri->setEnabled(bool(m_finestre.AutoIncontri));
    auto *li = new QHBoxLayout(incontri);
    li->addWidget(m_grdIncontri, 1);
    li->addLayout(colonnaPulsanti({m_btnAddIncontro, m_btnModIncontro, m_btnRimIncontro, m_btnSposta, m_btnAutoIncontri}));
    m_schede->addTab(incontri, QStringLiteral("Incont&ri"));
    // "Classifica"
    auto *classifica = new QWidget;
    m_grdClassifica = CreaGriglia(classifica, "grdClassifica", {QStringLiteral("Pos"), QStringLiteral("Classifica")});
    m_grdClassifica->setColumnWidth(ClPos, 40);
    m_grdClassifica->horizontalHeader()->setSectionResizeMode(ClClassifica, QHeaderView::Stretch);
    m_btnAddClassifica = PulsanteImmagine(classifica, "btnAddClassifica", QStyle::SP_FileDialogNewFolder,
                                          "Aggiunge una classifica");
    m_btnRimClassifica = PulsanteImmagine(classifica, "btnRimClassifica", QStyle::SP_TrashIcon, "Rimuove una classifica");
    m_btnSpostaSu = PulsanteImmagine(classifica, "btnSpostaSu", QStyle::SP_ArrowUp, "Su");
    m_btnSpostaGiu = PulsanteImmagine(classifica, "btnSpostaGiu", QStyle::SP_ArrowDown, "Giu");
    m_chkSupplementari = named(new QCheckBox(QStringLiteral("Calcola Supplementari (elim.)"), classifica), "chkSupplementari");
    m_chkRigori = named(new QCheckBox(QStringLiteral("Calcola Rigori (elim.)"), classifica), "chkRigori");
    m_chkSorteggia = named(new QCheckBox(QStringLiteral("Sorteggia  (elim.)"), classifica), "chkSorteggia");
    m_chkTS = named(new QCheckBox(QStringLiteral("Totali Squadra  (elim.)"), classifica), "chkTS");
    m_chkSorteggia->setEnabled(false);
    m_chkTS->setEnabled(false);
    auto *opzioni = new QGridLayout;
    opzioni->addWidget(m_chkSupplementari, 0, 0);
    opzioni->addWidget(m_chkRigori, 0, 1);
    opzioni->addWidget(m_chkSorteggia, 1, 0);
    opzioni->addWidget(m_chkTS, 1, 1);
    auto *lc = new QGridLayout(classifica);
    lc->addWidget(m_grdClassifica, 0, 0);
    lc->addLayout(colonnaPulsanti({m_btnAddClassifica, m_btnRimClassifica, m_btnSpostaSu, m_btnSpostaGiu}), 0, 1);
    lc->addLayout(opzioni, 1, 0, 1, 2);
    m_schede->addTab(classifica, QStringLiteral("&Classifica"));
    // "Passaggi"
    auto *passaggi = new QWidget;
    m_grdPassaggi = CreaGriglia(passaggi, "grdPassaggi",
                                {QStringLiteral("Class"), QStringLiteral("Girone"), QStringLiteral("InPos"), QString(), QString()},
                                {PaIDLegaPart, PaIDLegaDest});
    m_grdPassaggi->setColumnWidth(PaClass, 50);
    m_grdPassaggi->setColumnWidth(PaInPos, 50);
    m_grdPassaggi->horizontalHeader()->setSectionResizeMode(PaGirone, QHeaderView::Stretch);
    m_btnAddPassaggio = PulsanteImmagine(passaggi, "btnAddPassaggio", QStyle::SP_FileDialogNewFolder,
                                         "Aggiunge un passaggio da questo girone");
    m_btnModPassaggio = PulsanteImmagine(passaggi, "btnModPassaggio", QStyle::SP_FileDialogDetailedView,
                                         "Modifica un passaggio");
    m_btnRimPassaggio = PulsanteImmagine(passaggi, "btnRimPassaggio", QStyle::SP_TrashIcon, "Rimuove un passaggio");
    auto *lp = new QHBoxLayout(passaggi);
    lp->addWidget(m_grdPassaggi, 1);
    lp->addLayout(colonnaPulsanti({m_btnAddPassaggio, m_btnModPassaggio, m_btnRimPassaggio}));
    m_schede->addTab(passaggi, QStringLiteral("Pa&ssaggi"));
    // "Classifica generale"
    auto *pia = new QWidget;
    m_grdPia = CreaGriglia(pia, "grdPia", {QStringLiteral("In questo girone..."), QStringLiteral("Nella Competizione...")});
    m_grdPia->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grdPia->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The view does not take ownership of a delegate, so the grid is given as its parent to have
    // it deleted with the grid.
    m_grdPia->setItemDelegateForColumn(PiaPiazzamento, new THIS_FILE::DelegatoPiazzamento(m_grdPia));
    m_grdPia->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *lpia = new QHBoxLayout(pia);
    lpia->addWidget(m_grdPia);
    m_schede->addTab(pia, QStringLiteral("Classifica generale"));

    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnEliminaGirone = PulsanteImmagine(this, "btnEliminaGirone", QStyle::SP_DialogDiscardButton,
                                          "Elimina tutto il girone", "&Elimina");
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    // With autoDefault off, Enter pressed in a text field does not trigger one of these three.
    for (QPushButton *b : {m_btnOk, m_btnAnnulla, m_btnHelp})
        b->setAutoDefault(false);
    m_chkConf = named(new QCheckBox(QStringLiteral("Conferma elimina&zioni"), this), "chkConf");
    m_chkConf->setToolTip(QStringLiteral("Chiedi conferma alle eliminazioni"));
    m_chkConf->setChecked(true);
    auto *barra = named(new QStatusBar(this), "StatusBar1");

    auto *alto = new QHBoxLayout;
    alto->addWidget(etichettaNome);
    alto->addWidget(m_txtNomeGirone, 1);
    alto->addWidget(new QLabel(QStringLiteral("ID:"), this));
    alto->addWidget(m_lblIDGirone);
    alto->addWidget(etichettaGruppo);
    alto->addWidget(m_cmbGruppo, 1);
    auto *squadre = new QHBoxLayout;
    squadre->addWidget(m_grdSquadre, 1);
    squadre->addLayout(colonnaPulsanti({m_btnAddSquadra, m_btnModSquadra, m_btnRimSquadra, m_btnSquadraSu, m_btnSquadraGiu}));
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(alto);
    sinistra->addWidget(etichettaSquadre);
    sinistra->addLayout(squadre, 1);
    sinistra->addWidget(m_schede, 1);
    auto *destra = new QVBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_btnOk), static_cast<QWidget *>(m_btnAnnulla),
                       static_cast<QWidget *>(m_btnEliminaGirone), static_cast<QWidget *>(m_btnHelp),
                       static_cast<QWidget *>(m_chkConf)})
        destra->addWidget(w);
    destra->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(corpo, 1);
    layout->addWidget(barra);

    // textChanged also fires for text set by code, which is what lets an opener start the load by
    // assigning an ID.
    connect(m_txtIDGirone, &QLineEdit::textChanged, this, &frmGirone::CaricaDatiGirone);
    // textEdited, activated and clicked do not fire for setText, setCurrentIndex or setChecked.
    // The loader can therefore set the name, the group and the boxes without writing them back,
    // and setting chkRigori does not run onRigori and clear the stored dependent options.
    connect(m_txtNomeGirone, &QLineEdit::textEdited, this, &frmGirone::onNome);
    connect(m_cmbGruppo, &QComboBox::activated, this, &frmGirone::onGruppo);
    connect(m_chkRigori, &QCheckBox::clicked, this, &frmGirone::onRigori);
    // cellChanged makes no such distinction: filling the grid raises it too, so onPiazzamento has
    // to check m_caricamento.
    connect(m_grdPia, &QTableWidget::cellChanged, this, &frmGirone::onPiazzamento);
    connect(m_btnOk, &QPushButton::clicked, this, &frmGirone::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &frmGirone::onAnnulla);
    connect(m_btnEliminaGirone, &QPushButton::clicked, this, &frmGirone::onEliminaGirone);
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaEditorGirone); });

    connect(m_grdSquadre, &QTableWidget::currentCellChanged, this, [this](int riga) { onRigaSquadra(riga); });
    connect(m_grdSquadre, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_btnModSquadra->isEnabled())
            onModSquadra();
    });
    connect(m_btnAddSquadra, &QPushButton::clicked, this, &frmGirone::onAddSquadra);
    connect(m_btnModSquadra, &QPushButton::clicked, this, &frmGirone::onModSquadra);
    connect(m_btnRimSquadra, &QPushButton::clicked, this, &frmGirone::onRimSquadra);
    connect(m_btnSquadraSu, &QPushButton::clicked, this, [this] { onSpostaSquadra(-1); });
    connect(m_btnSquadraGiu, &QPushButton::clicked, this, [this] { onSpostaSquadra(1); });

    connect(m_grdIncontri, &QTableWidget::cellDoubleClicked, this, [this] { onModIncontro(); });
    connect(m_btnAddIncontro, &QPushButton::clicked, this, &frmGirone::onAddIncontro);
    connect(m_btnModIncontro, &QPushButton::clicked, this, &frmGirone::onModIncontro);
    connect(m_btnRimIncontro, &QPushButton::clicked, this, &frmGirone::onRimIncontro);
    connect(m_btnSposta, &QPushButton::clicked, this, &frmGirone::onSposta);
    connect(m_btnAutoIncontri, &QPushButton::clicked, this, &frmGirone::onAutoIncontri);

    connect(m_grdClassifica, &QTableWidget::currentCellChanged, this, [this](int riga) { onRigaClassifica(riga); });
    connect(m_btnAddClassifica, &QPushButton::clicked, this, &frmGirone::onAddClassifica);
    connect(m_btnRimClassifica, &QPushButton::clicked, this, &frmGirone::onRimClassifica);
    connect(m_btnSpostaSu, &QPushButton::clicked, this, [this] { onSpostaClassifica(-1); });
    connect(m_btnSpostaGiu, &QPushButton::clicked, this, [this] { onSpostaClassifica(1); });

    connect(m_grdPassaggi, &QTableWidget::cellDoubleClicked, this, [this] { onModPassaggio(); });
    connect(m_btnAddPassaggio, &QPushButton::clicked, this, &frmGirone::onAddPassaggio);
    connect(m_btnModPassaggio, &QPushButton::clicked, this, &frmGirone::onModPassaggio);
    connect(m_btnRimPassaggio, &QPushButton::clicked, this, &frmGirone::onRimPassaggio);
}

qint32 frmGirone::idGirone() const
{
    return m_txtIDGirone->text().toInt();
}

// ------------------------------------------------------------------------------- the loader

void frmGirone::CaricaDatiGirone()
{
    // While this is true, the cellChanged signals raised by riempiPiazzamenti are not taken for
    // edits; otherwise a load would write the placings back. It must stay set until the last grid
    // is filled.
    m_caricamento = true;
    const QList<QTableWidget *> griglie{m_grdSquadre, m_grdIncontri, m_grdClassifica, m_grdPassaggi, m_grdPia};
    for (QTableWidget *g : griglie)
        g->setUpdatesEnabled(false);
    try {
        // The qvr:: prefix is required, since the unqualified name would find this member function
        // instead of the free one. If the read throws, the assignment does not happen and m_dati
        // still holds what it held before.
        m_dati = qvr::CaricaDatiGirone(m_db, idGirone());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaDatiGirone"));
    }
    const cGirone &g = m_dati.girone;
    const QString nome = g.Nome.trimmed();
    if (m_txtNomeGirone->text() != nome)
        m_txtNomeGirone->setText(nome);
    m_lblIDGirone->setText(QString::number(g.ID));

    m_chkSupplementari->setChecked(g.Supplementari);
    m_chkRigori->setChecked(g.Rigori);
    m_chkSorteggia->setChecked(g.Sorteggia);
    m_chkTS->setChecked(g.TotaleSquadraED);
    // Disabled tie-breaks still show what is stored.
    m_chkSorteggia->setEnabled(g.Rigori);
    m_chkTS->setEnabled(g.Rigori);

    m_cmbGruppo->clear();
    m_cmbGruppo->addItem(QStringLiteral("[Nessun gruppo]"), 0);
    // Index 0 is the entry for no group and remains selected unless a listed group matches. With
    // groups 4, 7 and 9 and a stored 7, the match is the third entry added, so count() - 1 gives
    // 2. A stored ID that matches nothing leaves 0, which the check below uses to recognise a dead
    // link.
    int scelto = 0;
    for (const cGruppo &gr : m_dati.gruppi) {
        m_cmbGruppo->addItem(gr.Nome.trimmed() + QStringLiteral(" (") + QString::number(gr.ID) + u')', gr.ID);
        if (gr.ID == g.IDGruppo)
            scelto = m_cmbGruppo->count() - 1;
    }
    m_cmbGruppo->setCurrentIndex(scelto);
    // A link to a group of groups that is gone is set back to none.
    if (scelto == 0 && g.IDGruppo != 0 && ScriviGruppoDelGirone(m_db, g.ID, 0))
        m_dati.girone.IDGruppo = 0;

    riempiSquadre();
    riempiIncontri();
    riempiClassifiche();
    riempiPassaggi();
    // Has to follow the four fills above, because it decides by counting grid rows.
    statoComandi();
    riempiPiazzamenti();
    for (QTableWidget *gr : griglie)
        gr->setUpdatesEnabled(true);
    m_caricamento = false;
}

void frmGirone::riempiSquadre()
{
    m_grdSquadre->setRowCount(0);
    for (const RigaSquadra &r : m_dati.squadre) {
        // Xesimo has text for passage rows alone and PosYesima just for PassaGruppo rows; in other
        // rows the cell is empty, not 0, which shows that the value does not apply.
        const int riga = AggiungiRiga(m_grdSquadre,
                                      {QString::number(r.Pos), r.Squadra, THIS_FILE::numero(r.BonusMalus),
                                       QString::number(int(r.Tipo)), QString::number(r.Chiave),
                                       r.passaggio() ? QString::number(r.Xesimo) : QString(),
                                       r.Tipo == TipoRigaSquadra::PassaGruppo ? QString::number(r.PosYesima) : QString(),
                                       QString::number(r.IDLega)},
                                      {THIS_FILE::kCentro, THIS_FILE::kSinistra, THIS_FILE::kCentro});
        if (r.passaggio())
            for (int c = SqPos; c <= SqBM; ++c)
                m_grdSquadre->item(riga, c)->setBackground(THIS_FILE::kGrigioPassaggio);
    }
}

void frmGirone::riempiIncontri()
{
    m_grdIncontri->setRowCount(0);
    for (const RigaAccoppiamento &r : m_dati.incontri)
        AggiungiRiga(m_grdIncontri, {r.Fantagiornata, r.Casa, r.Fuori, QString::number(r.ID)},
                     {THIS_FILE::kSinistra, THIS_FILE::kCentro, THIS_FILE::kCentro});
}

void frmGirone::riempiClassifiche()
{
    m_grdClassifica->setRowCount(0);
    // The number shown is the place in the list counted from 1. The ranking's code goes under
    // Qt::UserRole in the same cell, so it travels with the row without a column of its own.
    for (int i = 0; i < m_dati.classifiche.size(); ++i) {
        const int riga = AggiungiRiga(m_grdClassifica, {QString::number(i + 1), m_dati.classifiche[i].Descrizione},
                                      {THIS_FILE::kCentro, THIS_FILE::kSinistra});
        m_grdClassifica->item(riga, ClPos)->setData(Qt::UserRole, m_dati.classifiche[i].Codice);
    }
}

void frmGirone::riempiPassaggi()
{
    m_grdPassaggi->setRowCount(0);
    for (const RigaPassaggio &p : m_dati.passaggi) {
        const int riga = AggiungiRiga(m_grdPassaggi,
                                      {QString::number(p.Xesimo), p.Girone, QString::number(p.InPosizione),
                                       QString::number(p.IDLegaPart), QString::number(p.IDLegaDest)},
                                      {THIS_FILE::kCentro, THIS_FILE::kSinistra, THIS_FILE::kCentro});
        // IDGirDest has no column, so it is kept with the row under Qt::UserRole of the Class
        // cell.
        m_grdPassaggi->item(riga, PaClass)->setData(Qt::UserRole, p.IDGirDest);
    }
}

void frmGirone::riempiPiazzamenti()
{
    m_grdPia->setRowCount(0);
    QFont grassetto = m_grdPia->font();
    grassetto.setBold(true);
    // There is a row for each team, whether or not a placing was stored: value(i) returns the
    // default 0 past the end of the list. With 4 teams and stored placings 1 and 3, the rows show
    // 1, 3, 0, 0. The number is set under Qt::EditRole as an int so that the spin box editor gets
    // a number.
    for (int i = 0; i < m_dati.squadre.size(); ++i) {
        m_grdPia->insertRow(i);
        QTableWidgetItem *rango = CellaBloccata(QString::number(i + 1), THIS_FILE::kCentro);
        rango->setFont(grassetto);
        m_grdPia->setItem(i, PiaClassificata, rango);
        auto *piazzamento = new QTableWidgetItem;
        piazzamento->setData(Qt::EditRole, int(m_dati.piazzamenti.value(i)));
        piazzamento->setTextAlignment(THIS_FILE::kCentro);
        m_grdPia->setItem(i, PiaPiazzamento, piazzamento);
    }
}

void frmGirone::statoComandi()
{
    const bool squadre = m_grdSquadre->rowCount() > 0;
    AbilitaPulsante(m_btnRimSquadra, squadre);
    if (squadre) {
        // Calling the row handler directly makes the buttons right whether or not the selection
        // emits currentCellChanged. For a single row, index 0 is both first and last, so both
        // arrows end up off.
        SelezionaRiga(m_grdSquadre, 0);
        onRigaSquadra(0);
    } else {
        for (QPushButton *b : {m_btnModSquadra, m_btnSquadraSu, m_btnSquadraGiu})
            AbilitaPulsante(b, false);
    }
    const bool incontri = m_grdIncontri->rowCount() > 0;
    AbilitaPulsante(m_btnModIncontro, incontri);
    AbilitaPulsante(m_btnRimIncontro, incontri);
    const bool classifiche = m_grdClassifica->rowCount() > 0;
    AbilitaPulsante(m_btnRimClassifica, classifiche);
    if (classifiche) {
        SelezionaRiga(m_grdClassifica, 0);
        onRigaClassifica(0);
    } else {
        AbilitaPulsante(m_btnSpostaSu, false);
        AbilitaPulsante(m_btnSpostaGiu, false);
    }
    const bool passaggi = m_grdPassaggi->rowCount() > 0;
    AbilitaPulsante(m_btnModPassaggio, passaggi);
    AbilitaPulsante(m_btnRimPassaggio, passaggi);
}

void frmGirone::onRigaSquadra(int riga)
{
    // The row must also exist in m_dati, because a load replaces the list before it refills the
    // grid.
    if (riga < 0 || riga >= m_dati.squadre.size())
        return;
    AbilitaPulsante(m_btnModSquadra, true);
    AbilitaPulsante(m_btnSquadraSu, riga != 0);
    AbilitaPulsante(m_btnSquadraGiu, riga != m_grdSquadre->rowCount() - 1);
}

void frmGirone::onRigaClassifica(int riga)
{
    if (riga < 0)
        return;
    AbilitaPulsante(m_btnSpostaSu, riga != 0);
    AbilitaPulsante(m_btnSpostaGiu, riga != m_grdClassifica->rowCount() - 1);
}

void frmGirone::ricaricaMantenendo(QTableWidget *griglia)
{
    // Both are read before the reload, because emptying the grids loses the scroll position and
    // the current row. What comes back is the row index, not the record: if row 3 was current,
    // whatever is in row 3 afterwards is selected. The grid is hidden meanwhile so the jump to the
    // top does not show.
    const int primaVisibile = griglia->verticalScrollBar()->value();
    const int attiva = griglia->currentRow();
    griglia->hide();
    CaricaDatiGirone();
    griglia->verticalScrollBar()->setValue(primaVisibile);
    SelezionaRiga(griglia, attiva);
    griglia->show();
}

// ------------------------------------------------------------------- the window's commands

bool frmGirone::conferma(const QString &domanda)
{
    // An unticked box stands for a yes given in advance.
    if (!m_chkConf->isChecked())
        return true;
    return m_db.ui().askYesNo(domanda);
}

void frmGirone::onNome(const QString &testo)
{
    // Runs at each edit, so the stored name follows the typing; Annulla undoes it with the rest of
    // the level. The text goes over untrimmed, and the loader trims it for display.
    ScriviNomeGirone(m_db, idGirone(), testo);
}

void frmGirone::onGruppo(int indice)
{
    MouseInAttesa attesa(m_db.ui());
    // The item data is the group's ID, with 0 for the first entry, so picking that one removes the
    // link.
    ScriviGruppoDelGirone(m_db, idGirone(), m_cmbGruppo->itemData(indice).toInt());
}

void frmGirone::onRigori(bool spuntato)
{
    // Unticking clears the two dependent options as well, so that onOk does not store them without
    // penalties. Ticking again makes them available but leaves them unticked. This changes widgets
    // alone; onOk passes their state to SalvaGirone.
    if (!spuntato) {
        m_chkSorteggia->setChecked(false);
        m_chkTS->setChecked(false);
    }
    m_chkSorteggia->setEnabled(spuntato);
    m_chkTS->setEnabled(spuntato);
}

void frmGirone::onPiazzamento(int riga, int colonna)
{
    if (m_caricamento || colonna != PiaPiazzamento)
        return;
    // An emptied cell stores 0: no placing.
    const int valore = std::clamp(m_grdPia->item(riga, colonna)->data(Qt::EditRole).toInt(), 0, 999);
    // The rank is the row plus 1, matching what riempiPiazzamenti shows: 5 typed in the third row,
    // index 2, is written as placing 5 for rank 3. Limited to 999, the value fits a qint16.
    ScriviPiazzamento(m_db, idGirone(), qint16(riga + 1), qint16(valore));
}

void frmGirone::onEliminaGirone()
{
    // Asks whatever chkConf says, as conferma() is not used for deleting the whole group.
    ui::Box domanda;
    domanda.text = QStringLiteral("Vuoi eliminare completamente questo girone (verranno eliminate anche tutte le "
                                  "informazioni associate)?");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    if (m_db.ui().message(domanda) != ui::Answer::Yes)
        return;
    if (!EliminaGironeIntero(m_db, idGirone()))
        return;
    // Everything done in the window passes into the scheme editor's level with the deletion.
    m_db.ConfermaTransazione();
    // The two flags go together: without the first the destructor would roll back a level already
    // closed, and without the second a later close would run onAnnulla.
    m_livelloAperto = false;
    m_finito = true;
    // hide() ends a running exec() without an Accepted result, here as in onOk and onAnnulla, so
    // the dialog's result does not tell the endings apart.
    hide();
}

void frmGirone::onOk()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    const auto ferma = [&](const QString &testo, ui::Icon icona) {
        ui::Box box;
        box.text = testo;
        box.icon = icona;
        ui.message(box);
    };
    // The empty list is let through here because first() needs an element; it is refused further
    // down, after the saves.
    if (!m_dati.classifiche.isEmpty() && !PrimaClassificaAmmessa(m_dati.classifiche.first().Codice)) {
        ferma(MessaggioPrimaClassifica(), ui::Icon::Information);
        return;
    }
    // Has to come before the renumbering below, whose reload sets the name and the boxes from
    // stored data and would lose unsaved ticks. A later return does not undo this write: it stays
    // in the window's open level until OK succeeds or Annulla rolls it back.
    if (!SalvaGirone(m_db, idGirone(), m_txtNomeGirone->text(), m_chkSupplementari->isChecked(),
                     m_chkRigori->isChecked(), m_chkSorteggia->isChecked(), m_chkTS->isChecked()))
        return;
    // The placings grid has one row per team, so its row count is the last rank that still has a
    // team.
    if (!TagliaPiazzamenti(m_db, idGirone(), m_grdPia->rowCount()))
        return;
    if (m_dati.classifiche.isEmpty()) {
        ferma(QStringLiteral("Deve essere definita almeno una classifica."), ui::Icon::Information);
        return;
    }
    // A gap such as 1, 2, 4 is repaired, not refused: the user is told and OK goes on.
    if (!PosizioniContigue(m_dati.squadre)) {
        ui::Box avviso;
        avviso.text = QStringLiteral("La lista delle squadre non ha tutte le posizioni contigue. Verranno ora "
                                     "modificate automaticamente.");
        avviso.icon = ui::Icon::Information;
        ui.message(avviso);
        // The result is kept aside so that the reload happens either way and the window shows what
        // is stored. The check on the pairings below then works with the reloaded lists.
        const bool rinumerate = RinumeraPosizioni(m_db, idGirone(), m_dati.squadre);
        CaricaDatiGirone();
        if (!rinumerate)
            return;
    }
    // Pairings name teams by position, so the highest position used may not exceed the number of
    // teams: with 6 teams, a pairing for position 8 stops OK, while 6 passes.
    if (MassimaPosizioneIncontri(m_dati.incontri) > m_dati.squadre.size()) {
        ferma(QStringLiteral("La lista degli incontri è errata: ci sono incontri che hanno definito un numero di "
                             "squadra che non esiste nelle iscrizioni. Correggi l'errore e premi di nuovo Ok."),
              ui::Icon::Critical);
        return;
    }
    m_db.ConfermaTransazione();
    m_livelloAperto = false;
    m_finito = true;
    // The scheme editor goes on with the group under the hourglass and puts it away.
    attesa.lasciaAlChiamante();
    hide();
}

void frmGirone::onAnnulla()
{
    // Left on for the scheme editor, which reloads under it and puts it away.
    MouseAttesa(m_db.ui());
    // The flag keeps the rollback to one, since a second would act on the level outside the
    // window.
    if (m_livelloAperto) {
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    m_finito = true;
    hide();
}

void frmGirone::closeEvent(QCloseEvent *event)
{
    // Only the buttons end the window; any other close counts as Annulla.
    if (!m_finito) {
        // The event is refused because onAnnulla takes the window away itself with hide(). Once
        // m_finito is set, a close goes the normal way.
        event->ignore();
        onAnnulla();
        return;
    }
    QDialog::closeEvent(event);
}

void frmGirone::reject()
{
    // Esc arrives here and not in closeEvent; the base version would hide the dialog with the
    // level still open. After the window has ended there is nothing left to roll back, so the call
    // is ignored.
    if (!m_finito)
        onAnnulla();
}

} // namespace qvr
