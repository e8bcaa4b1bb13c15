/*
 * Attaches to each progress bar a child object with its own clock and timer, which asks
 * RitmoAvanzamento whether a value is drawn now, later or not at all. A delayed value stays with
 * the pace object until the timer fires. Before either path acts, the bar's value is compared with
 * the last one set here, so that changes made by other code are taken into account.
 */
#include "common/gui/MuoviBarra.h"

#include "common/RitmoAvanzamento.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

namespace qvr {

namespace {
namespace THIS_FILE {

// The pace of one bar, kept as a child of the bar: it goes with it.
class RitmoBarra : public QObject
{
public:
    explicit RitmoBarra(QProgressBar *barra)
        : QObject(barra)
        , m_barra(barra)
        , m_impostato(barra->value())
    {
        // di() finds the object by this name; the class has no Q_OBJECT, so its type alone would
        // match any QObject child.
        setObjectName(QStringLiteral("qvr_RitmoBarra"));
        m_orologio.start();
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { disegnaInAttesa(); });
    }

    static RitmoBarra &di(QProgressBar *barra)
    {
        auto *r = barra->findChild<RitmoBarra *>(QStringLiteral("qvr_RitmoBarra"), Qt::FindDirectChildrenOnly);
        return r ? *r : *new RitmoBarra(barra);
    }

    void muovi(int valore)
    {
        seguiAltri();
        if (!m_barra->isVisible()) {
            m_timer.stop();
            imposta(valore);
            // Tells the pace what the bar holds, so that it goes on from there once the bar is
            // visible.
            m_ritmo.impostato(m_barra->value());
            return;
        }
        switch (m_ritmo.valore(valore, m_barra->minimum(), m_barra->maximum(), m_orologio.elapsed())) {
        case RitmoAvanzamento::Disegno::Nessuno:
            m_timer.stop();
            break;
        case RitmoAvanzamento::Disegno::Ora:
            m_timer.stop();
            imposta(valore);
            break;
        case RitmoAvanzamento::Disegno::Dopo:
            // A timer already running is left alone: restarting it for each new value would keep
            // putting the drawing off.
            if (!m_timer.isActive())
                m_timer.start(int(m_ritmo.attesa(m_orologio.elapsed())));
            break;
        }
    }

private:
    // A value set on the bar by other code since is what the bar shows.
    void seguiAltri()
    {
        if (m_barra->value() != m_impostato) {
            m_impostato = m_barra->value();
            m_ritmo.impostato(m_impostato);
        }
    }

    void disegnaInAttesa()
    {
        seguiAltri();
        const std::optional<int> valore = m_ritmo.inAttesa();
        if (!valore)
            return;
        m_ritmo.disegnaInAttesa(m_orologio.elapsed());
        imposta(*valore);
    }

    void imposta(int valore)
    {
        m_barra->setValue(valore);
        // Read back because QProgressBar ignores a value outside its range: at 40 of 0 to 100,
        // setting 120 leaves 40, and remembering 120 would make seguiAltri() see a change by other
        // code.
        m_impostato = m_barra->value();
    }

    QProgressBar *m_barra;
    int m_impostato;
    RitmoAvanzamento m_ritmo;
    QElapsedTimer m_orologio;
    QTimer m_timer;
};

} // namespace THIS_FILE
} // namespace

void MuoviBarra(QProgressBar *barra, int valore)
{
    if (barra)
        THIS_FILE::RitmoBarra::di(barra).muovi(valore);
}

} // namespace qvr
