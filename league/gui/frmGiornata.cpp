/*
 * Builds the small dialog that takes a matchday name and returns it through nome().
 * ChiediNomeGiornata is the way in: it hands the constructor's arguments and the nome getter to
 * Chiedi, whose result passes straight back to the caller.
 */
#include "league/gui/frmGiornata.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "league/gui/FiltroTasti.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuidaGiornata = 11830;
} // namespace THIS_FILE
}

frmGiornata::frmGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const std::optional<QString> &nome)
    : GenericDialog(QStringLiteral("frmGiornata"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Fantagiornata"));
    auto *image = named(new QLabel(this), "Image1");
    image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    auto *lbl = named(new QLabel(QStringLiteral("Insersci il nome della fantagiornata."), this), "lbl");
    m_txt = named(new QLineEdit(this), "txt");
    // The limit also cuts a preset name longer than 255 characters, because QLineEdit applies it
    // to setText.
    m_txt->setMaxLength(255);
    m_txt->setMinimumWidth(280);
    ApplicaFiltroTasti(m_txt, FiltraTastoTesto);
    auto *suggerimento = named(new QLabel(QStringLiteral("Suggerimento: per le giornate di camp. usa \"1a di Andata\", "
                                                         "mentre per le Coppe usa \"Semifinali\", \"Quarti\" ecc. ecc."),
                                          this),
                               "Label1");
    suggerimento->setWordWrap(true);
    suggerimento->setMaximumWidth(300);

    auto *centro = new QVBoxLayout;
    centro->addWidget(lbl);
    centro->addWidget(m_txt);
    centro->addWidget(suggerimento);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(image, 0, Qt::AlignTop);
    layout->addLayout(centro);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaGiornata));
    restorePlacement();
    // What counts is whether a name was given, not whether it has text: an optional holding an
    // empty string still gives the rename title and hides the picture.
    if (nome) {
        m_txt->setText(*nome);
        setWindowTitle(QStringLiteral("Modifica nome giornata"));
        image->hide();
    }
}

QString frmGiornata::nome() const
{
    // No trimming takes place here, so spaces at either end reach the caller.
    return m_txt->text();
}

std::optional<QString> ChiediNomeGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                          const std::optional<QString> &nome)
{
    return Chiedi<frmGiornata>(ui, {}, &frmGiornata::nome, placement, ui, parent, nome);
}

} // namespace qvr
