#include "league/gui/frmRiordMenu.h"
#include "league/gui/GuidaLega.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The keys' names by code; empty for a code that names none.
QString NomeChiaveOrdine(qint16 codice)
{
    static const char *const nomi[] = {"Codice", "Fantamiliardi", "Nome", "Ruolo", "Squadra"};
    return codice >= 0 && codice <= 4 ? QString::fromLatin1(nomi[codice]) : QString();
}

} // namespace THIS_FILE
} // namespace

frmRiordMenu::frmRiordMenu(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmRiordMenu"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Ordinamento"));
    grdOrd = named(new QTableWidget(5, 2), "grdOrd");
    grdOrd->horizontalHeader()->hide();
    grdOrd->verticalHeader()->hide();
    grdOrd->setColumnHidden(1, true);
    grdOrd->horizontalHeader()->setStretchLastSection(true);
    grdOrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOrd->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOrd->setColumnWidth(0, 170);
    grdOrd->verticalHeader()->setDefaultSectionSize(20);
    grdOrd->setFixedHeight(5 * 20 + 4);
    btnSu = named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString()), "btnSu");
    btnGiu = named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString()), "btnGiu");
    btnSu->setToolTip(QStringLiteral("Sposta in alto"));
    btnGiu->setToolTip(QStringLiteral("Sposta in basso"));
    btnOk = named(new QPushButton(QStringLiteral("&OK")), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla")), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida")), "btnHelp");
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(13200); });
    btnOk->setDefault(true);
    txtRetval = named(new QLineEdit, "txtRetval");
    txtRetval->hide();

    auto *testo = new QLabel(QStringLiteral("Modifica la priorità degli ordinamenti usando i tasti freccia."));
    testo->setWordWrap(true);
    auto *frecce = new QVBoxLayout;
    frecce->addWidget(btnSu);
    frecce->addWidget(btnGiu);
    frecce->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addWidget(grdOrd, 1);
    centro->addLayout(frecce);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnHelp);
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(testo);
    tutto->addLayout(centro);
    tutto->addLayout(pulsanti);
    tutto->addWidget(txtRetval);

    connect(btnSu, &QPushButton::clicked, this, [this] { sposta(-1); });
    connect(btnGiu, &QPushButton::clicked, this, [this] { sposta(1); });
    connect(grdOrd, &QTableWidget::currentCellChanged, this, [this] { abilitaFrecce(); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        txtRetval->setText(QStringLiteral("True"));
        hide();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        txtRetval->setText(QStringLiteral("False"));
        hide();
    });
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    restorePlacement();
}

void frmRiordMenu::setCancelledAnswer()
{
    txtRetval->setText(QStringLiteral("False"));
}

void frmRiordMenu::carica(const std::array<qint16, 5> &chiavi)
{
    for (int k = 0; k < 5; ++k) {
        grdOrd->setItem(k, 1, new QTableWidgetItem(QString::number(chiavi[size_t(k)])));
        const QString nome = THIS_FILE::NomeChiaveOrdine(chiavi[size_t(k)]);
        if (!nome.isEmpty())
            grdOrd->setItem(k, 0, new QTableWidgetItem(nome));
    }
    txtRetval->clear();
    grdOrd->setCurrentCell(0, 0);
    abilitaFrecce();
}

std::array<qint16, 5> frmRiordMenu::chiavi() const
{
    std::array<qint16, 5> c{};
    for (int k = 0; k < 5; ++k)
        c[size_t(k)] = qint16(grdOrd->item(k, 1) ? grdOrd->item(k, 1)->text().toInt() : 0);
    return c;
}

void frmRiordMenu::sposta(int passo)
{
    const int da = grdOrd->currentRow();
    const int a = da + passo;
    if (da < 0 || a < 0 || a >= grdOrd->rowCount())
        return;
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem *x = grdOrd->takeItem(da, c);
        QTableWidgetItem *y = grdOrd->takeItem(a, c);
        grdOrd->setItem(da, c, y);
        grdOrd->setItem(a, c, x);
    }
    grdOrd->setCurrentCell(a, 0);
    abilitaFrecce();
}

void frmRiordMenu::abilitaFrecce()
{
    const int r = grdOrd->currentRow();
    btnSu->setEnabled(r > 0);
    btnGiu->setEnabled(r >= 0 && r < grdOrd->rowCount() - 1);
}

} // namespace qvr
