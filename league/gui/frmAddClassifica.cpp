#include "league/gui/frmAddClassifica.h"

#include "common/OutsidePrograms.h"
#include "league/gui/GuidaLega.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuida = 10030;
} // namespace THIS_FILE
}

frmAddClassifica::frmAddClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmAddClassifica"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Aggiungi classifica"));
    m_label1 = named(new QLabel(QStringLiteral("Seleziona la classifica da aggiungere al girone: verrà inserita alla "
                                               "fine delle classifiche già presenti. Sarà poi possibile cambiare la "
                                               "sua priorità con i pulsanti Su e Giu."),
                                this),
                     "Label1");
    m_label1->setWordWrap(true);
    m_label1->setFixedWidth(300);
    m_cmbClass = named(new QComboBox(this), "cmbClass");
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnOk->setDefault(true);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(m_label1);
    sinistra->addWidget(m_cmbClass);
    sinistra->addStretch();
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(m_btnOk);
    pulsanti->addWidget(m_btnAnnulla);
    pulsanti->addWidget(m_btnHelp);
    pulsanti->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(pulsanti);

    connect(m_btnOk, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        m_txtRetval->setText(QStringLiteral("1"));
        hide();
    });
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        setCancelledAnswer();
        hide();
    });
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuida); });
    restorePlacement();
}

void frmAddClassifica::setCancelledAnswer()
{
    m_txtRetval->setText(QStringLiteral("0"));
}

} // namespace qvr
