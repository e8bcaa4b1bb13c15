/*
 * Manages the league's divisions and the division each team belongs to. The constructor opens a
 * transaction; adding, renaming, deleting and switching divisions on or off write into it at once,
 * and the grids are then brought up to date. Team assignments work differently: the combo boxes
 * change m_squadre in memory, which carries the picks across a rebuild of the grids, and they
 * reach the database only in confermabile. That method also commits the transaction, while
 * annullamento or the destructor rolls it back, with m_livelloAperto keeping the two from doing it
 * twice.
 */
#include "league/gui/frmDivisioni.h"

#include "common/MouseInAttesa.h"
#include "common/gui/frmNome.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/TeamLists.h"
#include "league/Divisions.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaDivisioni = 12500;

QTableWidgetItem *cellaDivisione(const QString &t)
{
    auto *item = new QTableWidgetItem(t);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The column count comes from the headings, so a hidden column needs an entry too, even an empty
// one. Column 0 takes the spare width, and single selection gives the rename and delete commands
// one row to work on.
QTableWidget *grigliaDivisioni(QWidget *padre, const char *nome, const QStringList &intestazioni)
{
    auto *g = named(new QTableWidget(0, int(intestazioni.size()), padre), nome);
    g->setHorizontalHeaderLabels(intestazioni);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return g;
}

} // namespace THIS_FILE
} // namespace

frmDivisioni::frmDivisioni(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(QStringLiteral("frmDivisioni"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Gestione divisioni"));
    m_chkAbilita = named(new QCheckBox(QStringLiteral("Abilita Divisioni"), this), "chkAbilita");
    m_frame = named(new QGroupBox(this), "Frame1");
    // The headings must stand in the order of the column constants, which the rest of the code
    // uses to reach the cells.
    m_grdDivisioni = THIS_FILE::grigliaDivisioni(m_frame, "grdDivisioni", {QStringLiteral("Divisione"), QString()});
    m_grdDivisioni->setColumnHidden(ColDivID, true);
    m_grdFantasquadre = THIS_FILE::grigliaDivisioni(m_frame, "grdFantasquadre",
                                         {QStringLiteral("Fantasquadra"), QStringLiteral("Divisione"), QString(), QString()});
    m_grdFantasquadre->setColumnHidden(ColSqID, true);
    m_grdFantasquadre->setColumnHidden(ColSqIDDivisione, true);
    m_grdFantasquadre->horizontalHeader()->setSectionResizeMode(ColSqDivisione, QHeaderView::Stretch);
    m_grdDivisioni->setFixedSize(220, 260);
    m_grdFantasquadre->setFixedSize(380, 260);
    m_btnAddIncontro = named(new QPushButton(QStringLiteral("Aggi&ungi"), m_frame), "btnAddIncontro");
    m_btnAddIncontro->setToolTip(QStringLiteral("Aggiunge una divisione"));
    m_btnModIncontro = named(new QPushButton(QStringLiteral("Rino&mina"), m_frame), "btnModIncontro");
    m_btnModIncontro->setToolTip(QStringLiteral("Cambia il nome della divisione selezionata"));
    m_btnRimIncontro = named(new QPushButton(QStringLiteral("&Elimina"), m_frame), "btnRimIncontro");
    m_btnRimIncontro->setToolTip(QStringLiteral("Elimina la divisione selezionata"));

    auto *comandi = new QHBoxLayout;
    comandi->addWidget(m_btnAddIncontro);
    comandi->addWidget(m_btnModIncontro);
    comandi->addWidget(m_btnRimIncontro);
    comandi->addStretch();
    auto *area = new QGridLayout(m_frame);
    area->addWidget(new QLabel(QStringLiteral("Definizione Divisioni:"), m_frame), 0, 0);
    area->addWidget(new QLabel(QStringLiteral("Assegnazione Fantasquadre:"), m_frame), 0, 1);
    area->addWidget(m_grdDivisioni, 1, 0);
    area->addWidget(m_grdFantasquadre, 1, 1);
    area->addLayout(comandi, 2, 0, 1, 2);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(m_chkAbilita);
    sinistra->addWidget(m_frame);
    sinistra->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaDivisioni));

    // clicked answers the user alone, so the setChecked call further down sets the box without
    // running onAbilita.
    connect(m_chkAbilita, &QCheckBox::clicked, this, &frmDivisioni::onAbilita);
    connect(m_btnAddIncontro, &QPushButton::clicked, this, &frmDivisioni::onAggiungi);
    connect(m_btnModIncontro, &QPushButton::clicked, this, &frmDivisioni::onRinomina);
    connect(m_btnRimIncontro, &QPushButton::clicked, this, &frmDivisioni::onElimina);
    restorePlacement();
    // Opened before the lists are read and before a button can be pressed, because the commands
    // write straight away and Annulla has to be able to undo them.
    m_db.IniziaTransazione();
    m_livelloAperto = true;
    try {
        // The list keeps an empty element 0.
        ListaFantasquadre(m_db, m_squadre);
        // With element 0 gone, the index of a team in m_squadre is also its row in the grid.
        m_squadre.removeIf([](const cFantasquadra &s) { return s.ID == 0; });
        ListaDivisioni(m_db, m_divisioni);
        QList<cCompetizione> competizioni;
        ListaCompetizioni(m_db, competizioni);
        for (const cCompetizione &c : competizioni)
            if (c.ID != 0)
                m_competizioni << c.ID;
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("frmDivisioni"));
    }
    // Whether divisions are enabled is worked out from the list itself: one or more divisions
    // means enabled. After a failed read that left the list empty, the box therefore starts
    // unticked and the frame hidden.
    const bool abilitate = !m_divisioni.isEmpty();
    m_chkAbilita->setChecked(abilitate);
    m_frame->setVisible(abilitate);
    if (abilitate)
        CaricaGriglieDivisioni();
}

// Catches an exit that went through neither confermabile nor annullamento.
frmDivisioni::~frmDivisioni()
{
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
}

// Gives null for a row without a combo box. CaricaGriglieDivisioni puts one in each row it adds,
// and confermabile relies on that when it uses the pointer untested.
QComboBox *frmDivisioni::sceltaDivisione(int riga) const
{
    return qobject_cast<QComboBox *>(m_grdFantasquadre->cellWidget(riga, ColSqDivisione));
}

void frmDivisioni::annullamento()
{
    if (m_livelloAperto) {
        // The flag is cleared here so that the destructor does not roll back a second level.
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
}

// An error is reported here and not passed on, so the callers go on to rebuild the grids in either
// case.
void frmDivisioni::caricaDivisioni()
{
    try {
        ListaDivisioni(m_db, m_divisioni);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaDivisioni"));
    }
}

// Rebuilds both grids from m_divisioni and m_squadre without reading the database. Dropping the
// rows also drops the old combo boxes, so picks survive only because they were already copied into
// m_squadre. The selection goes back to the first division.
void frmDivisioni::CaricaGriglieDivisioni()
{
    m_grdDivisioni->setUpdatesEnabled(false);
    m_grdFantasquadre->setUpdatesEnabled(false);
    m_grdDivisioni->setRowCount(0);
    m_grdFantasquadre->setRowCount(0);
    // Names are collected in the order of m_divisioni, so an index in a combo box is also an index
    // in that list.
    QStringList nomi;
    for (const cDivisione &d : m_divisioni) {
        const int r = m_grdDivisioni->rowCount();
        m_grdDivisioni->insertRow(r);
        m_grdDivisioni->setItem(r, ColDivNome, THIS_FILE::cellaDivisione(d.Nome));
        m_grdDivisioni->setItem(r, ColDivID, THIS_FILE::cellaDivisione(QString::number(d.ID)));
        nomi << d.Nome.trimmed();
    }
    if (m_grdDivisioni->rowCount() > 0)
        m_grdDivisioni->setCurrentCell(0, ColDivNome);
    for (int i = 0; i < m_squadre.size(); ++i) {
        cFantasquadra &s = m_squadre[i];
        // A team in no division of the list (divisions just switched on, its division deleted)
        // is given the first one, so what its cell shows is what OK stores: a division added
        // later, whatever its name, takes nobody.
        const bool elencata = std::any_of(m_divisioni.cbegin(), m_divisioni.cend(),
                                          [&s](const cDivisione &d) { return d.ID == s.IDDIvisione; });
        // With divisions 4 and 7, a team whose ID is 0 gets 4. The change is made in memory and is
        // stored when OK is pressed.
        if (!elencata && !m_divisioni.isEmpty())
            s.IDDIvisione = m_divisioni.first().ID;
        const int r = m_grdFantasquadre->rowCount();
        m_grdFantasquadre->insertRow(r);
        m_grdFantasquadre->setItem(r, ColSqNome, THIS_FILE::cellaDivisione(s.Nome));
        m_grdFantasquadre->setItem(r, ColSqID, THIS_FILE::cellaDivisione(QString::number(s.ID)));
        // This cell keeps the ID from the time of filling and does not follow the combo box, so
        // confermabile reads the combo box instead.
        m_grdFantasquadre->setItem(r, ColSqIDDivisione, THIS_FILE::cellaDivisione(QString::number(s.IDDIvisione)));
        auto *scelta = new QComboBox;
        scelta->addItems(nomi);
        // -1 leaves the combo box blank, which happens when there are no divisions to choose from.
        int posto = -1;
        for (int d = 0; d < m_divisioni.size(); ++d)
            if (m_divisioni[d].ID == s.IDDIvisione)
                posto = d;
        scelta->setCurrentIndex(posto);
        // Connected after the index is set, so that filling the grid does not count as a pick. The
        // lambda holds the team's index, which requires m_squadre to keep its order and size while
        // the grid is shown. Picking index 1 with divisions 4 and 7 stores 7 for that team.
        connect(scelta, &QComboBox::currentIndexChanged, this, [this, i](int d) {
            if (d >= 0 && d < m_divisioni.size())
                m_squadre[i].IDDIvisione = m_divisioni[d].ID;
        });
        // The table takes ownership of the combo box, which is why it was created without a
        // parent.
        m_grdFantasquadre->setCellWidget(r, ColSqDivisione, scelta);
    }
    m_grdDivisioni->setUpdatesEnabled(true);
    m_grdFantasquadre->setUpdatesEnabled(true);
}

QList<qint32> frmDivisioni::idCompetizioni() const
{
    return m_competizioni;
}

// Unticking removes the divisions from the database at once, but inside the window's transaction,
// so Annulla still brings them back.
void frmDivisioni::onAbilita(bool abilita)
{
    if (!abilita) {
        m_frame->hide();
        DisabilitaDivisioni(m_db);
        // The memory lists are cleared by hand to match. An empty m_divisioni makes the next tick
        // create the default divisions again, and teams set to 0 will then be given the first of
        // them.
        m_divisioni.clear();
        for (cFantasquadra &s : m_squadre)
            s.IDDIvisione = 0;
        m_grdDivisioni->setRowCount(0);
        m_grdFantasquadre->setRowCount(0);
        return;
    }
    m_frame->show();
    // Defaults are created only when there is no division at all; otherwise the existing ones are
    // shown again.
    if (m_divisioni.isEmpty()) {
        CreaDivisioniPredefinite(m_db, idCompetizioni());
        caricaDivisioni();
    }
    CaricaGriglieDivisioni();
}

void frmDivisioni::onAggiungi()
{
    MouseInAttesa attesa(m_ui);
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Nome Divisione");
    domanda.richiesta = QStringLiteral("Inserisci il nome della nuova divisione.");
    domanda.testo = QStringLiteral("Nuova divisione");
    // Without a name nothing is written and the grids stay as they are. After an add, the list is
    // read back because the new division's ID comes from the database.
    if (const std::optional<QString> nome = ChiediNome(m_placement, m_ui, this, domanda)) {
        AggiungiDivisioneACompetizioni(m_db, *nome, idCompetizioni());
        caricaDivisioni();
        CaricaGriglieDivisioni();
    }
}

void frmDivisioni::onRinomina()
{
    const int r = m_grdDivisioni->currentRow();
    // currentRow is -1 when no row is current, and item would then return null.
    if (r < 0)
        return;
    const qint32 id = m_grdDivisioni->item(r, ColDivID)->text().toInt();
    MouseInAttesa attesa(m_ui);
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Nome Divisione");
    domanda.richiesta = QStringLiteral("Inserisci il nome della divisione.");
    domanda.testo = m_grdDivisioni->item(r, ColDivNome)->text();
    domanda.testoSelezionato = true;
    if (const std::optional<QString> nome = ChiediNome(m_placement, m_ui, this, domanda)) {
        // Teams refer to their division by ID, so a new name leaves the assignments, including
        // picks not yet stored, untouched.
        RinominaDivisione(m_db, id, *nome);
        caricaDivisioni();
        CaricaGriglieDivisioni();
    }
}

void frmDivisioni::onElimina()
{
    // The count is tested before the deletion: with 3 divisions one may go, leaving 2, while with
    // 2 the command stops here.
    if (m_grdDivisioni->rowCount() <= 2) {
        m_ui.exclamation(QStringLiteral("Il numero minimo di divisioni è 2. Se desideri eliminare tutte le divisioni "
                                        "disabilitale con la casella in alto."));
        return;
    }
    const int r = m_grdDivisioni->currentRow();
    if (r < 0)
        return;
    ui::Box domanda;
    domanda.text = QStringLiteral("Vuoi davvero eliminare la divisione ") + m_grdDivisioni->item(r, ColDivNome)->text().trimmed()
        + u'?';
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    domanda.defaultButton = 2;
    if (m_ui.message(domanda) != ui::Answer::Yes)
        return;
    const qint32 id = m_grdDivisioni->item(r, ColDivID)->text().toInt();
    // Teams are detached only if the deletion succeeded. After a failure they keep their division,
    // and the reload below shows it still in the list.
    if (EliminaDivisioneConLegami(m_db, id)) {
        // Its teams come back without a division: the refill gives them the first one.
        for (cFantasquadra &s : m_squadre)
            if (s.IDDIvisione == id)
                s.IDDIvisione = 0;
    }
    // Order matters: the list must lose the deleted division before the refill looks for teams
    // whose division is no longer listed.
    caricaDivisioni();
    CaricaGriglieDivisioni();
}

bool frmDivisioni::confermabile()
{
    // With the box unticked there is nothing to assign, as onAbilita has already removed the
    // divisions, and only the commit remains.
    if (m_chkAbilita->isChecked()) {
        QList<QPair<qint32, qint32>> assegnate;
        for (int r = 0; r < m_grdFantasquadre->rowCount(); ++r) {
            const int d = sceltaDivisione(r)->currentIndex();
            // A combo box with no choice gives -1 and its team is left out of the list. Otherwise
            // the index is turned back into an ID: with divisions 4 and 7, index 1 gives 7.
            if (d >= 0 && d < m_divisioni.size())
                assegnate << qMakePair(m_grdFantasquadre->item(r, ColSqID)->text().toInt(), m_divisioni[d].ID);
        }
        // A failed store leaves the window open with everything done so far.
        if (!AssegnaDivisioni(m_db, assegnate))
            return false;
    }
    // Makes lasting what the commands wrote since the window opened, together with the
    // assignments. Clearing the flag afterwards stops the destructor from rolling back a level
    // that has ended.
    m_db.ConfermaTransazione();
    m_livelloAperto = false;
    return true;
}

bool GestisciDivisioni(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
{
    // The arguments from db onwards follow the parameter order of frmDivisioni's constructor.
    return Conferma<frmDivisioni>(db.ui(), {}, db, placement, parent);
}

} // namespace qvr
