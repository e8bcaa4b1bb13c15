#include "league/gui/frmAddClassifica.h"

#include "common/MouseInAttesa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuida = 10030;
} // namespace THIS_FILE
}

frmAddClassifica::frmAddClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                   const DomandaClassifica &domanda)
    : GenericDialog(QStringLiteral("frmAddClassifica"), placement, ui, parent)
{
    // The placement is remembered under the design caption, whatever the caller's.
    setWindowTitle(DomandaClassifica{}.titolo);
    auto *label1 = named(new QLabel(domanda.richiesta, this), "Label1");
    label1->setWordWrap(true);
    label1->setFixedWidth(300);
    m_cmbClass = named(new QComboBox(this), "cmbClass");
    for (const VoceSelezione &voce : domanda.voci)
        m_cmbClass->addItem(voce.testo, voce.valore);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(label1);
    sinistra->addWidget(m_cmbClass);
    sinistra->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuida));
    restorePlacement();
    setWindowTitle(domanda.titolo);
}

qint32 frmAddClassifica::scelta() const
{
    return m_cmbClass->currentData().toInt();
}

std::optional<qint32> ScegliClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                       const DomandaClassifica &domanda)
{
    return Chiedi<frmAddClassifica>(ui, {}, &frmAddClassifica::scelta, placement, ui, parent, domanda);
}

} // namespace qvr
