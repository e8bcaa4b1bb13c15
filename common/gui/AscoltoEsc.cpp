/*
 * Lets a job on the window thread poll for Esc. An event filter on the application object notes
 * the key and swallows other user input, while premuto() runs the event loop briefly so that the
 * key can arrive at all.
 */
#include "common/gui/AscoltoEsc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint64 kIntervalloMs = 40;

bool inputUtente(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace THIS_FILE
} // namespace

AscoltoEsc::AscoltoEsc()
{
    QCoreApplication::instance()->installEventFilter(this);
}

AscoltoEsc::~AscoltoEsc()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool AscoltoEsc::premuto()
{
    // The first call finds the timer invalid and lets events through at once; later calls do so
    // after 40 ms. Once Esc is noted, no more events are processed and the answer stays true.
    if (!m_premuto && (!m_ultimoPassaggio.isValid() || m_ultimoPassaggio.hasExpired(THIS_FILE::kIntervalloMs))) {
        QCoreApplication::processEvents();
        // Started after the events, so time spent painting does not shorten the job's next turn.
        m_ultimoPassaggio.start();
    }
    return m_premuto;
}

bool AscoltoEsc::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        m_premuto = true;
        return true;
    }
    if (THIS_FILE::inputUtente(evento->type()))
        return true;
    return QObject::eventFilter(oggetto, evento);
}

} // namespace qvr
