/*
 * Lets the user change the order of five sort keys by moving rows of a small table up and down.
 * The table itself holds the state: the visible column has the key's name, the hidden one its
 * code, and chiavi() reads the codes back from top to bottom. sposta() swaps two neighbouring
 * rows, and abilitaFrecce() then enables only the arrows that still have somewhere to go.
 */
#include "league/gui/frmRiordMenu.h"

#include "common/MouseInAttesa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The keys' names by code; empty for a code that names none.
constexpr int kGuida = 13200;

// Code 3 gives "Ruolo"; -1 or 5 gives an empty string, and the constructor then leaves the name
// cell without an item.
QString NomeChiaveOrdine(qint16 codice)
{
    static const char *const nomi[] = {"Codice", "Fantamiliardi", "Nome", "Ruolo", "Squadra"};
    return codice >= 0 && codice <= 4 ? QString::fromLatin1(nomi[codice]) : QString();
}

} // namespace THIS_FILE
} // namespace

frmRiordMenu::frmRiordMenu(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const ChiaviOrdine &chiavi)
    : GenericDialog(QStringLiteral("frmRiordMenu"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Ordinamento"));
    m_grdOrd = named(new QTableWidget(5, 2), "grdOrd");
    m_grdOrd->horizontalHeader()->hide();
    m_grdOrd->verticalHeader()->hide();
    // The hidden column carries the codes, so the order can be read back without matching on the
    // displayed names.
    m_grdOrd->setColumnHidden(1, true);
    m_grdOrd->horizontalHeader()->setStretchLastSection(true);
    m_grdOrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdOrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdOrd->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdOrd->setColumnWidth(0, 170);
    m_grdOrd->verticalHeader()->setDefaultSectionSize(20);
    m_grdOrd->setFixedHeight(5 * 20 + 4);
    m_btnSu = named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString()), "btnSu");
    m_btnGiu = named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString()), "btnGiu");
    m_btnSu->setToolTip(QStringLiteral("Sposta in alto"));
    m_btnGiu->setToolTip(QStringLiteral("Sposta in basso"));

    auto *testo = new QLabel(QStringLiteral("Modifica la priorità degli ordinamenti usando i tasti freccia."));
    testo->setWordWrap(true);
    auto *frecce = new QVBoxLayout;
    frecce->addWidget(m_btnSu);
    frecce->addWidget(m_btnGiu);
    frecce->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addWidget(m_grdOrd, 1);
    centro->addLayout(frecce);
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(testo);
    tutto->addLayout(centro);
    tutto->addLayout(rigaPulsanti(THIS_FILE::kGuida, LatoGuida::Destra));

    connect(m_btnSu, &QPushButton::clicked, this, [this] { sposta(-1); });
    connect(m_btnGiu, &QPushButton::clicked, this, [this] { sposta(1); });
    connect(m_grdOrd, &QTableWidget::currentCellChanged, this, [this] { abilitaFrecce(); });
    // The size is taken from the finished layout, at least 300 pixels wide, so this has to follow
    // the creation of the controls.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    restorePlacement();

    for (int k = 0; k < 5; ++k) {
        m_grdOrd->setItem(k, 1, new QTableWidgetItem(QString::number(chiavi[size_t(k)])));
        const QString nome = THIS_FILE::NomeChiaveOrdine(chiavi[size_t(k)]);
        if (!nome.isEmpty())
            m_grdOrd->setItem(k, 0, new QTableWidgetItem(nome));
    }
    m_grdOrd->setCurrentCell(0, 0);
    abilitaFrecce();
}

ChiaviOrdine frmRiordMenu::chiavi() const
{
    // A row without a code item counts as code 0.
    ChiaviOrdine c{};
    for (int k = 0; k < 5; ++k)
        c[size_t(k)] = qint16(m_grdOrd->item(k, 1) ? m_grdOrd->item(k, 1)->text().toInt() : 0);
    return c;
}

void frmRiordMenu::sposta(int passo)
{
    // With no current row, or at the top or bottom edge, nothing moves.
    const int da = m_grdOrd->currentRow();
    const int a = da + passo;
    if (da < 0 || a < 0 || a >= m_grdOrd->rowCount())
        return;
    // Both columns are swapped so that name and code stay together. takeItem releases the item
    // from the table; without it setItem would refuse an item the table still owns. Moving row 2
    // up turns the codes 0 1 2 3 4 into 0 2 1 3 4.
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem *x = m_grdOrd->takeItem(da, c);
        QTableWidgetItem *y = m_grdOrd->takeItem(a, c);
        m_grdOrd->setItem(da, c, y);
        m_grdOrd->setItem(a, c, x);
    }
    // The selection follows the moved key, so repeated clicks on an arrow keep moving the same
    // one.
    m_grdOrd->setCurrentCell(a, 0);
    abilitaFrecce();
}

void frmRiordMenu::abilitaFrecce()
{
    // Row 0 can only go down and row 4 only up; without a current row (-1) both arrows are off.
    const int r = m_grdOrd->currentRow();
    m_btnSu->setEnabled(r > 0);
    m_btnGiu->setEnabled(r >= 0 && r < m_grdOrd->rowCount() - 1);
}

std::optional<ChiaviOrdine> RiordinaChiavi(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const ChiaviOrdine &chiavi)
{
    return Chiedi<frmRiordMenu>(ui, {}, &frmRiordMenu::chiavi, placement, ui, parent, chiavi);
}

} // namespace qvr
