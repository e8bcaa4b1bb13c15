#include "league/gui/frmGiornata.h"

#include "common/KeyFilters.h"
#include "common/OutsidePrograms.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/GuidaLega.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuidaGiornata = 11830;
} // namespace THIS_FILE
}

frmGiornata::frmGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmGiornata"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Fantagiornata"));
    m_image = named(new QLabel(this), "Image1");
    m_image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    auto *lbl = named(new QLabel(QStringLiteral("Insersci il nome della fantagiornata."), this), "lbl");
    m_txt = named(new QLineEdit(this), "txt");
    m_txt->setMaxLength(255);
    m_txt->setMinimumWidth(280);
    ApplicaFiltroTasti(m_txt, FiltraTastoTesto);
    auto *suggerimento = named(new QLabel(QStringLiteral("Suggerimento: per le giornate di camp. usa \"1a di Andata\", "
                                                         "mentre per le Coppe usa \"Semifinali\", \"Quarti\" ecc. ecc."),
                                          this),
                               "Label1");
    suggerimento->setWordWrap(true);
    suggerimento->setMaximumWidth(300);
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnOk->setDefault(true);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();

    auto *centro = new QVBoxLayout;
    centro->addWidget(lbl);
    centro->addWidget(m_txt);
    centro->addWidget(suggerimento);
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(m_btnOk);
    pulsanti->addWidget(m_btnAnnulla);
    pulsanti->addWidget(m_btnHelp);
    pulsanti->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_image, 0, Qt::AlignTop);
    layout->addLayout(centro);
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
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaGiornata); });
    restorePlacement();
}

void frmGiornata::setCancelledAnswer()
{
    m_txtRetval->setText(QStringLiteral("0"));
}

} // namespace qvr
