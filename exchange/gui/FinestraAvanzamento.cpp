#include "exchange/gui/FinestraAvanzamento.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/RuntimeError.h"
#include "common/WindowPlacement.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QLayout>
#include <QTimer>

#include <new>

namespace qvr {

FinestraAvanzamento::FinestraAvanzamento(const QString &nome, SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(ui)
    , m_placement(placement)
{
    setObjectName(nome);
    setModal(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        {
            // The job runs in the window, under an hourglass of the window's own; it ends
            // before the window closes, leaving the caller's hourglass below as it was.
            MouseInAttesa lavoroInCorso(m_ui);
            // Nothing may leave a job through the event loop, which would end the program: a
            // job that runs out of memory (a damaged or crafted file) ends with a message.
            try {
                lavoro();
            } catch (const std::bad_alloc &) {
                MouseNormale(m_ui);
                m_ui.critical(RuntimeError::of(RuntimeError::OutOfMemory).description()
                              + QStringLiteral(": l'operazione è stata interrotta prima della fine."));
            }
        }
        accept();
    });
}

FinestraAvanzamento::~FinestraAvanzamento()
{
    WidgetPlacement w(this);
    m_placement.SalvaPosizioneForm(w);
}

void FinestraAvanzamento::esegui()
{
    // Left on after the window closes: the caller's work goes on under it and puts it away.
    MouseAttesa(m_ui);
    exec();
}

void FinestraAvanzamento::ripristinaPosizione()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    WidgetPlacement w(this);
    m_placement.RipristinaPosizioneForm(w);
    TieniSulloSchermo(this);
}

void FinestraAvanzamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Timer1->start();
}

void FinestraAvanzamento::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void FinestraAvanzamento::reject()
{
}

} // namespace qvr
