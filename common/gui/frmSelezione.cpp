#include "common/gui/frmSelezione.h"

#include "common/OutsidePrograms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmSelezione::frmSelezione(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSelezione"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Selezione"));

    m_lbl = named(new QLabel(this), "lbl");
    // Callers put names in the prompt.
    m_lbl->setTextFormat(Qt::PlainText);
    m_lbl->setWordWrap(true);
    m_lst = named(new QListWidget(this), "lst");
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnOk->setEnabled(false);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnNoAssoc = named(new QPushButton(QStringLiteral("Non Assoc."), this), "btnNoAssoc");
    m_btnNoAssoc->hide();
    m_txtSelected = named(new QLineEdit(this), "txtSelected");
    m_txtSelected->hide();
    m_txtItemData = named(new QLineEdit(this), "txtItemData");
    m_txtItemData->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnNoAssoc);
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lbl);
    layout->addWidget(m_lst);
    layout->addLayout(buttons);
    m_lst->setMinimumSize(320, 240);

    // Choosing an entry (click, keys, or the caller's preselection) enables OK; the focus
    // alone does not, so OK never answers with an entry the user did not pick.
    connect(m_lst, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_lst->selectedItems().isEmpty())
            m_btnOk->setEnabled(true);
    });
    connect(m_lst, &QListWidget::itemDoubleClicked, this, &frmSelezione::onOk);
    connect(m_btnOk, &QPushButton::clicked, this, &frmSelezione::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        answer(QStringLiteral("-1"));
    });
    connect(m_btnNoAssoc, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        answer(QStringLiteral("-2"));
    });

    restorePlacement();
}

void frmSelezione::aggiungiVoce(const QString &text, qint32 itemData)
{
    auto *item = new QListWidgetItem(text, m_lst);
    item->setData(kItemDataRole, itemData);
}

void frmSelezione::onOk()
{
    // A double click can come before any entry was chosen.
    if (!m_btnOk->isEnabled())
        return;
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    const int row = m_lst->currentRow();
    if (const QListWidgetItem *item = m_lst->item(row))
        m_txtItemData->setText(QString::number(item->data(kItemDataRole).toInt()));
    answer(QString::number(row));
}

void frmSelezione::answer(const QString &selected)
{
    m_txtSelected->setText(selected);
    hide();
}

void frmSelezione::setCancelledAnswer()
{
    m_txtSelected->setText(QStringLiteral("-1"));
}

} // namespace qvr
