/*
 * Lets the user tick the divisions that one competition is open to. The constructor reads the
 * divisions and the links into memory, and CaricaDivisioniCompetizione turns them into table rows,
 * each with a check box and a hidden ID. On OK, confermabile reads the ticks back from the table
 * and passes the chosen IDs to ScriviDivisioniCompetizione; until then the ticks exist only in the
 * table.
 */
#include "league/gui/frmDivComp.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "league/Divisions.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaDivComp = 12510;

// Leaving out ItemIsEditable keeps the text read-only.
QTableWidgetItem *cellaDivComp(const QString &t)
{
    auto *item = new QTableWidgetItem(t);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace THIS_FILE
} // namespace

frmDivComp::frmDivComp(LeagueDb &db, SmartDialogs &placement, QWidget *parent, qint32 idCompetizione)
    : GenericDialog(QStringLiteral("frmDivComp"), placement, db.ui(), parent)
    , m_db(db)
    , m_idCompetizione(idCompetizione)
{
    setWindowTitle(QStringLiteral("Seleziona Divisioni"));
    auto *spiega = named(new QLabel(QStringLiteral("Selezionando una o più divisioni, questa Competizione permetterà gli "
                                                   "incontri solo fra squadre delle divisioni selezionate."),
                                    this),
                         "Label1");
    spiega->setWordWrap(true);
    auto *nota = named(new QLabel(QStringLiteral("N.B.: per modificare le divisioni, utilizza il comando "
                                                 "Squadre->Gestione Divisioni nel menu principale."),
                                  this),
                       "Label2");
    nota->setWordWrap(true);
    m_grdDivisioni = named(new QTableWidget(0, NumeroColonne, this), "grdDivisioni");
    m_grdDivisioni->setHorizontalHeaderLabels({QStringLiteral("Divisione"), QString(), QString()});
    // The hidden column carries the division's ID, so a row can be matched and read back without
    // relying on its position.
    m_grdDivisioni->setColumnHidden(ColID, true);
    m_grdDivisioni->verticalHeader()->hide();
    m_grdDivisioni->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdDivisioni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdDivisioni->horizontalHeader()->setSectionResizeMode(ColNome, QHeaderView::Stretch);
    m_grdDivisioni->setColumnWidth(ColScelta, 40);
    m_grdDivisioni->setFixedSize(300, 180);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(spiega);
    sinistra->addWidget(m_grdDivisioni);
    sinistra->addWidget(nota);
    spiega->setFixedWidth(300);
    nota->setFixedWidth(300);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaDivComp));
    restorePlacement();

    MouseInAttesa attesa(m_ui);
    // A failed read is reported and the table is still filled from whatever the lists hold. If
    // that gives no rows, nothing can be ticked and OK is refused.
    try {
        ListaDivisioni(m_db, m_divisioni);
        ListaDivComp(m_db, m_legami);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("frmDivComp"));
    }
    CaricaDivisioniCompetizione();
}

void frmDivComp::CaricaDivisioniCompetizione()
{
    const qint32 idCompetizione = m_idCompetizione;
    // Painting is held back until the rows and their ticks are complete.
    m_grdDivisioni->setUpdatesEnabled(false);
    m_grdDivisioni->setRowCount(0);
    for (const cDivisione &d : m_divisioni) {
        const int r = m_grdDivisioni->rowCount();
        m_grdDivisioni->insertRow(r);
        m_grdDivisioni->setItem(r, ColNome, THIS_FILE::cellaDivComp(d.Nome));
        auto *scelta = new QTableWidgetItem;
        scelta->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        scelta->setCheckState(Qt::Unchecked);
        m_grdDivisioni->setItem(r, ColScelta, scelta);
        m_grdDivisioni->setItem(r, ColID, THIS_FILE::cellaDivComp(QString::number(d.ID)));
    }
    // m_legami can hold links of other competitions, hence the filter. With divisions 4 and 7, a
    // link from competition 3 to division 7 and one from 5 to 4, competition 3 gets a tick on 7
    // alone. A link to a division not in the table ticks nothing, and a duplicate link just ticks
    // the same row again.
    for (const cDivComp &l : m_legami) {
        if (l.IDCompetizione != idCompetizione)
            continue;
        for (int r = 0; r < m_grdDivisioni->rowCount(); ++r)
            if (m_grdDivisioni->item(r, ColID)->text().toInt() == l.IDDIvisione)
                m_grdDivisioni->item(r, ColScelta)->setCheckState(Qt::Checked);
    }
    m_grdDivisioni->setUpdatesEnabled(true);
}

// Passes on the whole selection, not the changes since loading. An empty selection is refused with
// a message before any write, and a failed write also gives false.
bool frmDivComp::confermabile()
{
    MouseInAttesa attesa(m_ui);
    QList<qint32> scelte;
    for (int r = 0; r < m_grdDivisioni->rowCount(); ++r)
        if (m_grdDivisioni->item(r, ColScelta)->checkState() == Qt::Checked)
            scelte << m_grdDivisioni->item(r, ColID)->text().toInt();
    if (scelte.isEmpty()) {
        m_ui.information(QStringLiteral("La competizione deve comprendere almeno una divisione."));
        return false;
    }
    return ScriviDivisioniCompetizione(m_db, m_idCompetizione, scelte);
}

bool ScegliDivisioniCompetizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent, qint32 idCompetizione)
{
    // The arguments from db onwards follow the parameter order of frmDivComp's constructor.
    return Conferma<frmDivComp>(db.ui(), {}, db, placement, parent, idCompetizione);
}

} // namespace qvr
