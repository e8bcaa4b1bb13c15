#include "common/gui/frmNome.h"

#include "common/KeyFilters.h"
#include "common/OutsidePrograms.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmNome::frmNome(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmNome"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Nome squadra"));

    m_lbl = named(new QLabel(QStringLiteral("Inserisci il nome della squadra da aggiungere."), this), "lbl");
    // Callers put names in the prompt.
    m_lbl->setTextFormat(Qt::PlainText);
    m_lbl->setWordWrap(true);
    m_img = named(new QLabel(this), "img");
    m_txt = named(new QLineEdit(this), "txt");
    m_txt->setMaxLength(40);
    m_chkNoMIn0 = named(new QCheckBox(this), "chkNoMIn0");
    m_chkNoMIn0->hide();
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnOk->setDefault(true);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();

    auto *prompt = new QHBoxLayout;
    prompt->addWidget(m_img);
    prompt->addWidget(m_lbl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(prompt);
    layout->addWidget(m_txt);
    layout->addLayout(buttons);
    // The layout fixes the box's size (restorePlacement), so the width comes from the field.
    m_txt->setMinimumWidth(318);

    connect(m_btnOk, &QPushButton::clicked, this, &frmNome::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &frmNome::onAnnulla);
    m_txt->installEventFilter(this);

    restorePlacement();
}

void frmNome::onOk()
{
    if (!m_chkNoMIn0->isChecked() && m_txt->text().trimmed().isEmpty()) {
        m_ui.exclamation(QStringLiteral("Il testo deve essere definito."));
        return;
    }
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    m_txtRetval->setText(QStringLiteral("True"));
    hide();
}

void frmNome::onAnnulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    m_txtRetval->setText(QStringLiteral("False"));
    hide();
}

void frmNome::setCancelledAnswer()
{
    m_txtRetval->setText(QStringLiteral("False"));
}

void frmNome::reject()
{
    // Esc acts as Annulla; with Annulla hidden the box can only be confirmed.
    if (!m_btnAnnulla->isHidden())
        onAnnulla();
}

bool frmNome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txt && event->type() == QEvent::KeyPress) {
        // Only typed characters pass the filter; keys without text (arrows, Delete) go on.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && FiltraTastoTesto(typed.at(0).unicode()) == 0)
            return true;
    }
    return GenericDialog::eventFilter(watched, event);
}

} // namespace qvr
