/*
 * Edits one group of groups inside a database transaction level that the constructor opens.
 * Handlers write their changes to the database at once, and those that alter a list then call
 * CaricaDatiGruppo, which rereads m_dati and rebuilds the three grids from it. Grid rows therefore
 * mirror the order of the lists in m_dati, and the handlers turn a row number into a 1-based
 * position. m_livelloAperto records whether the level still has to be closed, and m_finito whether
 * the dialog has already ended; the closing paths share both flags. The pass commands also open a
 * level of their own around the work of their subdialog.
 */
#include "league/gui/frmGruppo.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "league/GroupCommands.h"
#include "league/LivelloComando.h"
#include "league/gui/ColonnaPulsanti.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmPassaggio.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaEditorGruppo = 11900;
constexpr Qt::Alignment kCentroGruppo = Qt::AlignCenter;
constexpr Qt::Alignment kSinistraGruppo = Qt::AlignLeft | Qt::AlignVCenter;
// This text is stored in the database as a real name, by the load, by onNome and by onOk. If it is
// changed, groups already saved under the old text will show that text as an ordinary name.
const QString kSenzaNome = QStringLiteral("[SENZA NOME]");

} // namespace THIS_FILE
} // namespace

// Builds the widgets, connects the signals and opens the transaction level, but loads nothing: the
// grids stay empty until the group ID is written. The window flags ask for a title bar without a
// close button, yet Escape or a close request from the system can still arrive, so reject and
// closeEvent are overridden.
frmGruppo::frmGruppo(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_db(db)
    , m_placement(placement)
{
    setObjectName(QStringLiteral("frmGruppo"));
    setWindowTitle(QStringLiteral("Modifica Gruppo"));
    setModal(true);
    setMinimumSize(516, 360);

    // These two hidden boxes are the dialog's input parameters. The code reads the IDs back from
    // their text whenever it needs them, so there is no second copy to keep in step.
    m_txtIDCompetizione = named(new QLineEdit(this), "txtIDCompetizione");
    m_txtIDCompetizione->hide();
    m_txtIDGruppo = named(new QLineEdit(this), "txtIDGruppo");
    m_txtIDGruppo->hide();
    m_txtNomeGruppo = named(new QLineEdit(this), "txtNomeGruppo");
    m_txtNomeGruppo->setToolTip(QStringLiteral("Nome (facoltativo) del gruppo"));
    m_txtNomeGruppo->setMaxLength(kLunghezzaNome);
    ApplicaFiltroTasti(m_txtNomeGruppo, FiltraTastoNome);
    auto *etichettaNome = new QLabel(QStringLiteral("&Nome:"), this);
    etichettaNome->setBuddy(m_txtNomeGruppo);
    m_lblIDGruppo = named(new QLabel(this), "lblIDGruppo");
    m_lblIDGruppo->setMinimumWidth(40);

    // Six headers match NumeroColonneGironi, but the load supplies texts for the first two columns
    // only.
    m_grdGironi = CreaGriglia(this, "grdGironi",
                              {QStringLiteral("ID"), QStringLiteral("Girone"), QString(), QString(), QString(), QString()},
                              {2, 3, 4, 5});
    m_grdGironi->setColumnWidth(GiID, 50);
    m_grdGironi->horizontalHeader()->setSectionResizeMode(GiGirone, QHeaderView::Stretch);
    auto *etichettaGironi = new QLabel(QStringLiteral("G&ironi in questo gruppo:"), this);
    etichettaGironi->setBuddy(m_grdGironi);
    m_btnAddGirone = PulsanteImmagine(this, "btnAddGirone", QStyle::SP_FileDialogNewFolder, "Aggiunge un girone", "Aggi&ungi");
    m_btnRimGirone = PulsanteImmagine(this, "btnRimGirone", QStyle::SP_TrashIcon, "Rimuove un girone", "Rimuovi");
    m_btnEliminaGirone = PulsanteImmagine(this, "btnEliminaGirone", QStyle::SP_DialogDiscardButton,
                                          "Elimina il gruppo (non elimina i gironi associati)", "Elimina");

    m_schede = named(new QTabWidget(this), "tabGruppo");
    auto *classifica = new QWidget;
    m_grdClassifica = CreaGriglia(classifica, "grdClassifica", {QStringLiteral("Pos"), QStringLiteral("Classifica")});
    m_grdClassifica->setColumnWidth(ClPos, 45);
    m_grdClassifica->horizontalHeader()->setSectionResizeMode(ClClassifica, QHeaderView::Stretch);
    m_btnAddClassifica = PulsanteImmagine(classifica, "btnAddClassifica", QStyle::SP_FileDialogNewFolder,
                                          "Aggiunge una classifica", "Aggiungi");
    m_btnRimClassifica = PulsanteImmagine(classifica, "btnRimClassifica", QStyle::SP_TrashIcon, "Rimuove una classifica",
                                          "Rimuovi");
    m_btnSpostaSu = PulsanteImmagine(classifica, "btnSpostaSu", QStyle::SP_ArrowUp, "", "Sposta su");
    m_btnSpostaGiu = PulsanteImmagine(classifica, "btnSpostaGiu", QStyle::SP_ArrowDown, "", "Sposta giù");
    auto *lc = new QHBoxLayout(classifica);
    lc->addWidget(m_grdClassifica, 1);
    lc->addLayout(colonnaPulsanti({m_btnAddClassifica, m_btnRimClassifica, m_btnSpostaSu, m_btnSpostaGiu}));
    m_schede->addTab(classifica, QStringLiteral("&Classifica"));
    auto *passaggi = new QWidget;
    // The header order has to follow the ColonnaPassaggi enum, because the handlers read cells
    // back by those indexes. The two league ID columns have no title, yet they are filled on load
    // and read by onModPassaggio and onRimPassaggio.
    m_grdPassaggi = CreaGriglia(passaggi, "grdPassaggi",
                                {QStringLiteral("Class"), QStringLiteral("Migl."), QStringLiteral("Girone"),
                                 QStringLiteral("InPos"), QString(), QString()},
                                {PaIDLegaPart, PaIDLegaDest});
    m_grdPassaggi->setColumnWidth(PaClass, 48);
    m_grdPassaggi->setColumnWidth(PaMigl, 48);
    m_grdPassaggi->setColumnWidth(PaInPos, 52);
    m_grdPassaggi->horizontalHeader()->setSectionResizeMode(PaGirone, QHeaderView::Stretch);
    m_btnAddPassaggio = PulsanteImmagine(passaggi, "btnAddPassaggio", QStyle::SP_FileDialogNewFolder,
                                         "Aggiunge un passaggio da questo gruppo", "Aggiungi");
    m_btnModPassaggio = PulsanteImmagine(passaggi, "btnModPassaggio", QStyle::SP_FileDialogDetailedView,
                                         "Modifica un passaggio", "Modifica");
    m_btnRimPassaggio = PulsanteImmagine(passaggi, "btnRimPassaggio", QStyle::SP_TrashIcon, "Rimuove un passaggio",
                                         "Rimuovi");
    auto *lp = new QHBoxLayout(passaggi);
    lp->addWidget(m_grdPassaggi, 1);
    lp->addLayout(colonnaPulsanti({m_btnAddPassaggio, m_btnModPassaggio, m_btnRimPassaggio}));
    m_schede->addTab(passaggi, QStringLiteral("Pa&ssaggi"));

    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    // Push buttons inside a QDialog are auto-default, so without this Enter in the name box could
    // press OK and commit.
    for (QPushButton *b : {m_btnOk, m_btnAnnulla, m_btnHelp})
        b->setAutoDefault(false);
    m_chkConf = named(new QCheckBox(QStringLiteral("Conferma elimina&zioni"), this), "chkConf");
    m_chkConf->setToolTip(QStringLiteral("Chiedi conferma alle eliminazioni"));
    m_chkConf->setChecked(true);

    auto *alto = new QHBoxLayout;
    alto->addWidget(etichettaNome);
    alto->addWidget(m_txtNomeGruppo, 1);
    alto->addWidget(new QLabel(QStringLiteral("ID:"), this));
    alto->addWidget(m_lblIDGruppo);
    alto->addStretch(1);
    auto *gironi = new QHBoxLayout;
    gironi->addWidget(m_grdGironi, 1);
    gironi->addLayout(colonnaPulsanti({m_btnAddGirone, m_btnRimGirone, m_btnEliminaGirone}));
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(alto);
    sinistra->addWidget(etichettaGironi);
    sinistra->addLayout(gironi, 1);
    sinistra->addWidget(m_schede, 1);
    auto *destra = new QVBoxLayout;
    // The casts give the list one element type; a mix of QPushButton and QCheckBox pointers could
    // not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(m_btnOk), static_cast<QWidget *>(m_btnAnnulla),
                       static_cast<QWidget *>(m_btnHelp), static_cast<QWidget *>(m_chkConf)})
        destra->addWidget(w);
    destra->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(corpo, 1);
    layout->addWidget(named(new QStatusBar(this), "StatusBar1"));

    // textChanged also fires for setText from code, which is how the caller starts the load. It
    // fires only when the text differs, so writing the same ID again does not reload;
    // CaricaDatiGruppo has to be called for that. The competition ID is read during this load and
    // so must already be in place.
    connect(m_txtIDGruppo, &QLineEdit::textChanged, this, &frmGruppo::CaricaDatiGruppo);
    // textEdited reports typing by the user but not setText, so the load and onNome can fill the
    // box without setting off another write.
    connect(m_txtNomeGruppo, &QLineEdit::textEdited, this, &frmGruppo::onNome);
    // The signal's first argument is the new current row; the column and the previous cell are not
    // needed.
    connect(m_grdClassifica, &QTableWidget::currentCellChanged, this, [this](int riga) { onRigaClassifica(riga); });
    connect(m_grdPassaggi, &QTableWidget::cellDoubleClicked, this, [this] { onModPassaggio(); });
    connect(m_btnAddGirone, &QPushButton::clicked, this, &frmGruppo::onAddGirone);
    connect(m_btnRimGirone, &QPushButton::clicked, this, &frmGruppo::onRimGirone);
    connect(m_btnEliminaGirone, &QPushButton::clicked, this, &frmGruppo::onEliminaGruppo);
    connect(m_btnAddClassifica, &QPushButton::clicked, this, &frmGruppo::onAddClassifica);
    connect(m_btnRimClassifica, &QPushButton::clicked, this, &frmGruppo::onRimClassifica);
    connect(m_btnSpostaSu, &QPushButton::clicked, this, [this] { onSpostaClassifica(-1); });
    connect(m_btnSpostaGiu, &QPushButton::clicked, this, [this] { onSpostaClassifica(1); });
    connect(m_btnAddPassaggio, &QPushButton::clicked, this, &frmGruppo::onAddPassaggio);
    connect(m_btnModPassaggio, &QPushButton::clicked, this, &frmGruppo::onModPassaggio);
    connect(m_btnRimPassaggio, &QPushButton::clicked, this, &frmGruppo::onRimPassaggio);
    connect(m_btnOk, &QPushButton::clicked, this, &frmGruppo::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &frmGruppo::onAnnulla);
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaEditorGruppo); });

    // The default size is set first so that whatever the placement restores takes precedence over
    // it.
    resize(620, 520);
    WidgetPlacement posto(this);
    m_placement.RipristinaPosizioneForm(posto);
    // Opened last, once the widgets and connections exist. Later edits belong to this level until
    // onOk, onEliminaGruppo, onAnnulla or the destructor closes it.
    m_db.IniziaTransazione();
    m_livelloAperto = true;
}

frmGruppo::~frmGruppo()
{
    // Covers a dialog destroyed before any handler closed the level, for example one that was
    // built but not shown. The handlers clear the flag right after committing or rolling back, so
    // the level is not closed twice.
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
    WidgetPlacement posto(this);
    m_placement.SalvaPosizioneForm(posto);
}

qint32 frmGruppo::idGruppo() const
{
    // An empty or non-numeric text gives 0.
    return m_txtIDGruppo->text().toInt();
}

// Lists the criterion codes in the order last loaded, so index 0 is position 1. RimuoviCriterio
// and ScambiaCriteri receive this list together with 1-based positions, which is why both must
// come from the same load.
QList<qint32> frmGruppo::codici() const
{
    QList<qint32> c;
    for (const RigaClassifica &r : m_dati.classifiche)
        c << r.Codice;
    return c;
}

// Rereads the group and rebuilds name, grids and button states from scratch. Selections are lost
// in the process: the criteria go back to their first row, and a caller that wants another row
// must select it afterwards. Painting of the grids is suspended meanwhile, so a new early return
// would have to switch it on again.
void frmGruppo::CaricaDatiGruppo()
{
    for (QTableWidget *g : {m_grdGironi, m_grdClassifica, m_grdPassaggi})
        g->setUpdatesEnabled(false);
    try {
        // The qvr:: prefix is needed because the member function of the same name hides the free
        // function that reads the data. If the read throws, the assignment does not happen and
        // m_dati keeps its former content.
        m_dati = qvr::CaricaDatiGruppo(m_db, idGruppo(), m_txtIDCompetizione->text().toInt());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaDatiGruppo"));
    }
    // The name is compared trimmed, so a stored name made of blanks counts as empty and gets the
    // placeholder.
    const QString nome = m_dati.gruppo.Nome.trimmed();
    if (nome.isEmpty()) {
        // The table refuses an empty name: the box shows and stores a placeholder instead.
        m_txtNomeGruppo->setText(THIS_FILE::kSenzaNome);
        ScriviNomeGruppo(m_db, idGruppo(), THIS_FILE::kSenzaNome);
    } else if (m_txtNomeGruppo->text() != nome) {
        // Skipped when the text already matches, since setText would move the cursor to the end
        // and drop the undo history.
        m_txtNomeGruppo->setText(nome);
    }
    m_lblIDGruppo->setText(QString::number(m_dati.gruppo.ID));

    // Dropping the rows also deletes their items, so no item pointer may be kept across a reload.
    m_grdGironi->setRowCount(0);
    for (const cGirone &g : m_dati.membri) {
        const int r =
            AggiungiRiga(m_grdGironi, {QString::number(g.ID), NomeGirone(g)}, {THIS_FILE::kCentroGruppo, THIS_FILE::kSinistraGruppo});
        // The numeric ID travels with the row, and onRimGirone takes it from here instead of
        // parsing the visible text.
        m_grdGironi->item(r, GiID)->setData(Qt::UserRole, g.ID);
    }
    m_grdClassifica->setRowCount(0);
    // Row i shows m_dati.classifiche[i] with the position i + 1. Sorting or filtering this grid
    // would break the handlers, which use the row number as an index into that list.
    for (int i = 0; i < m_dati.classifiche.size(); ++i) {
        const int r = AggiungiRiga(m_grdClassifica, {QString::number(i + 1), m_dati.classifiche[i].Descrizione},
                                   {THIS_FILE::kCentroGruppo, THIS_FILE::kSinistraGruppo});
        m_grdClassifica->item(r, ClPos)->setData(Qt::UserRole, m_dati.classifiche[i].Codice);
    }
    m_grdPassaggi->setRowCount(0);
    for (const RigaPassaggioGruppo &p : m_dati.passaggi) {
        const int r = AggiungiRiga(m_grdPassaggi,
                                   {QString::number(p.Xesimo), QString::number(p.PosYesima), p.Girone,
                                    QString::number(p.InPosizione), QString::number(p.IDLegaPart),
                                    QString::number(p.IDLegaDest)},
                                   {THIS_FILE::kCentroGruppo, THIS_FILE::kCentroGruppo, THIS_FILE::kSinistraGruppo, THIS_FILE::kCentroGruppo});
        // The destination column shows just a name, so the ID is kept under the first cell.
        // Changing or removing a pass needs it to identify the record.
        m_grdPassaggi->item(r, PaClass)->setData(Qt::UserRole, p.IDGirDest);
    }

    AbilitaPulsante(m_btnRimGirone, m_grdGironi->rowCount() > 0);
    const bool criteri = m_grdClassifica->rowCount() > 0;
    AbilitaPulsante(m_btnRimClassifica, criteri);
    if (criteri) {
        SelezionaRiga(m_grdClassifica, 0);
        // Called directly as well, so that the arrows are right even if selecting the row raises
        // no change signal.
        onRigaClassifica(0);
    } else {
        AbilitaPulsante(m_btnSpostaSu, false);
        AbilitaPulsante(m_btnSpostaGiu, false);
    }
    // No pass is selected here, so the buttons may be enabled while there is no current row; the
    // handlers check for that themselves.
    const bool passaggi = m_grdPassaggi->rowCount() > 0;
    AbilitaPulsante(m_btnModPassaggio, passaggi);
    AbilitaPulsante(m_btnRimPassaggio, passaggi);
    for (QTableWidget *g : {m_grdGironi, m_grdClassifica, m_grdPassaggi})
        g->setUpdatesEnabled(true);
}

void frmGruppo::onRigaClassifica(int riga)
{
    // Qt reports row -1 when no cell is current; the arrows then keep their state, and the load
    // sets them when the list is empty.
    if (riga < 0)
        return;
    // With three criteria, row 0 can only go down, row 1 both ways and row 2 only up. With one
    // criterion, row 0 is also the last row, so both arrows are off.
    AbilitaPulsante(m_btnSpostaSu, riga != 0);
    AbilitaPulsante(m_btnSpostaGiu, riga != m_grdClassifica->rowCount() - 1);
}

// With the box unticked the answer is yes without asking. It governs the removal of member groups,
// criteria and passes; deleting the whole group asks regardless.
bool frmGruppo::conferma(const QString &domanda)
{
    return !m_chkConf->isChecked() || m_db.ui().askYesNo(domanda);
}

// Runs at each edit of the name and writes it straight away, inside the dialog's level, so Annulla
// takes it back too. The text is stored as typed here; onOk writes it once more after
// NomeDaSalvare has processed it.
void frmGruppo::onNome(const QString &testo)
{
    if (testo.trimmed().isEmpty()) {
        // Clearing the box brings the placeholder in at once. setText does not emit textEdited, so
        // this handler is not entered again.
        m_txtNomeGruppo->setText(THIS_FILE::kSenzaNome);
        ScriviNomeGruppo(m_db, idGruppo(), THIS_FILE::kSenzaNome);
        return;
    }
    ScriviNomeGruppo(m_db, idGruppo(), testo);
}

// ------------------------------------------------------------------------ the member groups

void frmGruppo::onAddGirone()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    QList<cGirone> fuori;
    try {
        ListaGironiFuoriGruppo(m_db, fuori, idGruppo(), m_txtIDCompetizione->text().toInt());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaGironiFuoriGruppo"));
    }
    if (fuori.isEmpty()) {
        ui.information(QStringLiteral("Non è possibile iscrivere gironi perché o tutti sono già stati iscritti o non "
                                      "vi sono gironi in questa competizione."));
        return;
    }
    // The chooser used for the criteria serves here too, with its own title and request. The ID in
    // the label tells apart groups with the same name: name "Nord" and ID 12 give "Nord (12)".
    DomandaClassifica domanda;
    for (const cGirone &g : fuori)
        domanda.voci.append({NomeGirone(g) + QStringLiteral(" (") + QString::number(g.ID) + u')', g.ID});
    domanda.titolo = QStringLiteral("Iscrivi Girone al Gruppo");
    domanda.richiesta = QStringLiteral("Seleziona il girone da iscrivere al gruppo.");
    // Without a choice the optional is empty, and neither a write nor a reload takes place.
    if (const std::optional<qint32> girone = ScegliClassifica(m_placement, ui, this, domanda)) {
        // Membership is written on the member group, as the ID of the group of groups it belongs
        // to.
        ScriviGruppoDelGirone(m_db, *girone, idGruppo());
        CaricaDatiGruppo();
    }
}

void frmGruppo::onRimGirone()
{
    const int r = m_grdGironi->currentRow();
    if (r < 0)
        return;
    if (!conferma(QStringLiteral("Vuoi rimuovere l'iscrizione del girone selezionato?")))
        return;
    MouseInAttesa attesa(m_db.ui());
    // Group 0 means no membership; the member group itself stays in the competition.
    ScriviGruppoDelGirone(m_db, m_grdGironi->item(r, GiID)->data(Qt::UserRole).toInt(), 0);
    CaricaDatiGruppo();
}

void frmGruppo::onEliminaGruppo()
{
    // Asked directly rather than through conferma, so unticking the confirmation box does not
    // silence it.
    if (!m_db.ui().askYesNo(QStringLiteral("Vuoi eliminare completamente questo gruppo (NON verranno eliminati i "
                                           "gironi iscritti)?")))
        return;
    // If the deletion does not succeed, the level stays open and the dialog goes on, so the user
    // can still cancel.
    if (!EliminaGruppoIntero(m_db, idGruppo()))
        return;
    m_db.ConfermaTransazione();
    m_livelloAperto = false;
    // Set before hide, so that a later close or reject does not run onAnnulla. Hiding a modal
    // dialog ends its exec, but leaves the result code at its initial value; exec's return value
    // therefore does not tell OK from Annulla.
    m_finito = true;
    hide();
}

void frmGruppo::onOk()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    // A group without criteria is refused before anything is committed; the level stays open and
    // the user can add one or cancel.
    if (m_grdClassifica->rowCount() == 0) {
        ui.information(QStringLiteral("Deve essere definita almeno una classifica."));
        return;
    }
    // This write replaces the text that onNome stored while the user was typing. A name that comes
    // out empty is replaced by the placeholder, and a failed write keeps the dialog open with
    // nothing committed.
    const QString nome = NomeDaSalvare(m_txtNomeGruppo->text());
    if (!ScriviNomeGruppo(m_db, idGruppo(), nome.isEmpty() ? THIS_FILE::kSenzaNome : nome))
        return;
    m_db.ConfermaTransazione();
    m_livelloAperto = false;
    m_finito = true;
    // The scheme editor goes on with the group under it and puts it away.
    attesa.lasciaAlChiamante();
    hide();
}

// Common way out for the button, closeEvent and reject. It undoes everything written since the
// constructor opened the level.
void frmGruppo::onAnnulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_db.ui());
    if (m_livelloAperto) {
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    m_finito = true;
    hide();
}

void frmGruppo::closeEvent(QCloseEvent *event)
{
    // The close event is refused because onAnnulla hides the window itself after the rollback.
    // Once m_finito is set, the base class handles the event normally.
    if (!m_finito) {
        event->ignore();
        onAnnulla();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here. The base version is not called, since onAnnulla already hides the dialog;
// after the end it does nothing, which also covers the reject that QDialog::closeEvent may issue.
void frmGruppo::reject()
{
    if (!m_finito)
        onAnnulla();
}

// ----------------------------------------------------------------------------- the criteria

void frmGruppo::onAddClassifica()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    QList<cTipoClassifica> disponibili;
    try {
        ListaClassificheDisponibiliGruppo(m_db, idGruppo(), disponibili);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaClassificheDisponibiliGruppo"));
        // Leaving here keeps a failed read from being reported as a group that already uses all
        // the criteria.
        return;
    }
    if (disponibili.isEmpty()) {
        ui.information(QStringLiteral("Il gruppo usa già tutte le classifiche disponibili."));
        return;
    }
    DomandaClassifica domanda;
    for (const cTipoClassifica &c : disponibili)
        domanda.voci.append({c.Descrizione.trimmed(), c.Codice});
    // The new criterion goes to the end: with three rows it gets position 4. Positions are stored
    // as 16-bit numbers.
    if (const std::optional<qint32> codice = ScegliClassifica(m_placement, ui, this, domanda))
        AggiungiCriterio(m_db, ProprietarioCriteri::Gruppo, idGruppo(), *codice, qint16(m_grdClassifica->rowCount() + 1));
    // Runs after a cancelled choice as well, which puts the selection back on the first criterion.
    CaricaDatiGruppo();
}

void frmGruppo::onRimClassifica()
{
    const int r = m_grdClassifica->currentRow();
    if (r < 0)
        return;
    if (!conferma(QStringLiteral("Vuoi eliminare la classifica selezionata?")))
        return;
    MouseInAttesa attesa(m_db.ui());
    // Grid rows count from 0 and positions from 1, so row 0 removes position 1.
    RimuoviCriterio(m_db, ProprietarioCriteri::Gruppo, idGruppo(), codici(), r + 1);
    CaricaDatiGruppo();
}

// Swaps the current criterion with its neighbour, verso being -1 for up and 1 for down. From row 2
// upwards, r is 2 and s is 1, so positions 3 and 2 are exchanged and row 1 is selected.
void frmGruppo::onSpostaClassifica(int verso)
{
    const int r = m_grdClassifica->currentRow();
    const int s = r + verso;
    // r needs its own check: with no current row, -1 plus 1 would give s = 0, which looks valid.
    if (r < 0 || s < 0 || s >= m_dati.classifiche.size())
        return;
    MouseInAttesa attesa(m_db.ui());
    ScambiaCriteri(m_db, ProprietarioCriteri::Gruppo, idGruppo(), codici(), r + 1, s + 1);
    CaricaDatiGruppo();
    // The reload selected row 0; going to the new row lets repeated clicks carry the same
    // criterion further.
    SelezionaRiga(m_grdClassifica, s);
    onRigaClassifica(s);
}

// ------------------------------------------------------------------------------- the passes

void frmGruppo::elencoDestinazioni(QComboBox *combo)
{
    // Fills the combo with destinations. No competition is passed to the query, so the labels
    // carry the competition's name to tell the entries apart.
    QList<cGirone> gironi;
    try {
        ListaGironi(m_db, gironi);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaGironi"));
    }
    // Caches names by competition ID, so a competition with many groups is read once.
    QHash<qint32, QString> competizioni;
    for (const cGirone &g : gironi) {
        if (!competizioni.contains(g.IDCompetizione)) {
            cCompetizione c;
            c.ID = g.IDCompetizione;
            LeggiCompetizione(m_db, c);
            competizioni.insert(g.IDCompetizione, c.Nome.trimmed());
        }
        // A group without a name is shown by its ID: ID 7 in the competition "Coppa" becomes
        // "7[Coppa]".
        const QString etichetta = g.Nome.trimmed().isEmpty() ? QString::number(g.ID) : g.Nome;
        DialogoPassaggio::aggiungiGirone(combo, etichetta + u'[' + competizioni.value(g.IDCompetizione) + u']', g.ID);
    }
}

void frmGruppo::onAddPassaggio()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    frmPassaGruppo dialogo(m_db, m_placement, this);
    dialogo.lblIDGirDest()->hide();
    dialogo.lblIDGirPart()->setText(m_txtNomeGruppo->text());
    dialogo.lblXEsimo()->hide();
    dialogo.lblPosY()->hide();
    dialogo.txtIDGrPart()->setText(QString::number(idGruppo()));
    elencoDestinazioni(dialogo.cmbGirDest());
    if (dialogo.cmbGirDest()->count() > 0)
        dialogo.cmbGirDest()->setCurrentIndex(0);
    dialogo.cmbXEsimo()->setCurrentIndex(0);
    dialogo.cmbPosY()->setCurrentIndex(0);
    dialogo.cmbInPosizione()->hide();
    // Opened before the subdialog runs, so whatever is written while it is open falls in this
    // level and is confirmed or undone along with the command.
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    dialogo.exec();
    if (dialogo.confermato()) {
        AggiungiPassaGruppo(m_db, dialogo.passaggio());
        livello.Conferma();
        CaricaDatiGruppo();
    } else {
        livello.Annulla();
    }
}

void frmGruppo::onModPassaggio()
{
    const int r = m_grdPassaggi->currentRow();
    if (r < 0)
        return;
    ui::Ui &ui = m_db.ui();
    // A nonzero league ID on either side marks a pass between leagues, which can be removed but
    // not edited here.
    if (m_grdPassaggi->item(r, PaIDLegaPart)->text().toInt() != 0
        || m_grdPassaggi->item(r, PaIDLegaDest)->text().toInt() != 0) {
        ui.information(QStringLiteral("Non è possibile modificare i passaggi interlega. Eliminarlo e ricrearlo."));
        return;
    }
    // Rebuilds the identity of the pass from its row: the first column holds Xesimo as text and
    // the destination ID as user data, the second holds PosYesima.
    cPassaGruppo vecchio;
    vecchio.IDGruppoPart = idGruppo();
    vecchio.IDGirDest = m_grdPassaggi->item(r, PaClass)->data(Qt::UserRole).toInt();
    vecchio.PosYesima = qint16(m_grdPassaggi->item(r, PaMigl)->text().toInt());
    vecchio.Xesimo = qint16(m_grdPassaggi->item(r, PaClass)->text().toInt());
    vecchio.InPosizione = qint16(m_grdPassaggi->item(r, PaInPos)->text().toInt());
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    MouseInAttesa attesa(ui);
    // Read first, so the pass keeps its bonus; deleted, so its position counts as free.
    LeggiPassaGruppo(m_db, vecchio);
    // The deletion is inside the command's level, so cancelling the subdialog brings the old pass
    // back.
    EliminaPassaGruppo(m_db, vecchio);
    frmPassaGruppo dialogo(m_db, m_placement, this);
    dialogo.lblIDGirDest()->hide();
    dialogo.lblIDGirPart()->setText(m_txtNomeGruppo->text());
    dialogo.lblXEsimo()->hide();
    dialogo.txtIDGrPart()->setText(QString::number(idGruppo()));
    // The edited pass has to stay within this league, in keeping with the zero league IDs written
    // below.
    dialogo.btnAltraLegaDest()->setEnabled(false);
    elencoDestinazioni(dialogo.cmbGirDest());
    if (dialogo.cmbGirDest()->count() > 0)
        dialogo.cmbGirDest()->setCurrentIndex(0);
    dialogo.cmbXEsimo()->setCurrentIndex(0);
    dialogo.cmbInPosizione()->hide();
    DialogoPassaggio::seleziona(dialogo.cmbGirDest(), vecchio.IDGirDest);
    // Combo entries count from 0 and the stored values from 1, so Xesimo 3 selects index 2.
    dialogo.cmbXEsimo()->setCurrentIndex(vecchio.Xesimo - 1);
    dialogo.cmbPosY()->setCurrentIndex(vecchio.PosYesima - 1);
    dialogo.exec();
    if (dialogo.confermato()) {
        cPassaGruppo nuovo = dialogo.passaggio();
        nuovo.IDGirDest = dialogo.cmbGirDest()->currentData().toInt();
        nuovo.IDLegaPart = 0;
        nuovo.IDLegaDest = 0;
        // The bonus comes from the record read before the deletion; without this line an edit
        // would lose it.
        nuovo.PuntiBonusMalus = vecchio.PuntiBonusMalus;
        AggiungiPassaGruppo(m_db, nuovo);
        livello.Conferma();
        CaricaDatiGruppo();
    } else {
        livello.Annulla();
    }
}

void frmGruppo::onRimPassaggio()
{
    const int r = m_grdPassaggi->currentRow();
    if (r < 0)
        return;
    // The question comes before the wait pointer is set.
    const bool rimuovi = conferma(QStringLiteral("Vuoi rimuovere il passaggio di gruppo selezionato?"));
    MouseInAttesa attesa(m_db.ui());
    if (rimuovi) {
        cPassaGruppo p;
        p.IDGruppoPart = idGruppo();
        p.IDGirDest = m_grdPassaggi->item(r, PaClass)->data(Qt::UserRole).toInt();
        p.Xesimo = qint16(m_grdPassaggi->item(r, PaClass)->text().toInt());
        p.PosYesima = qint16(m_grdPassaggi->item(r, PaMigl)->text().toInt());
        // The league IDs are part of what is passed on, because this command also accepts passes
        // between leagues, which onModPassaggio refuses.
        p.IDLegaPart = m_grdPassaggi->item(r, PaIDLegaPart)->text().toInt();
        p.IDLegaDest = m_grdPassaggi->item(r, PaIDLegaDest)->text().toInt();
        RimuoviPassaggioGruppo(m_db, p);
    }
    CaricaDatiGruppo();
}

} // namespace qvr
