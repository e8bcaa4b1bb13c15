#include "common/gui/GenericDialog.h"

#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"

#include <QCloseEvent>
#include <QLayout>

namespace qvr {

GenericDialog::GenericDialog(const QString &name, SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(ui)
    , m_placement(placement)
{
    setObjectName(name);
    setModal(true);
}

GenericDialog::~GenericDialog()
{
    WidgetPlacement w(this, m_captionPlaced);
    m_placement.SalvaPosizioneForm(w);
}

void GenericDialog::restorePlacement()
{
    // The layout fixes the size, so the placement sees the real design size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    m_captionPlaced = windowTitle();
    WidgetPlacement w(this, m_captionPlaced);
    m_placement.RipristinaPosizioneForm(w);
    TieniSulloSchermo(this);
}

void GenericDialog::showEvent(QShowEvent *event)
{
    // The window waits for the user under the normal pointer: the command that opened it
    // prepared it under the hourglass.
    MouseNormale(m_ui);
    QDialog::showEvent(event);
}

void GenericDialog::closeEvent(QCloseEvent *event)
{
    // Hidden, never destroyed: the caller still reads the answer.
    setCancelledAnswer();
    hide();
    event->ignore();
}

void GenericDialog::reject()
{
    setCancelledAnswer();
    hide();
}

} // namespace qvr
