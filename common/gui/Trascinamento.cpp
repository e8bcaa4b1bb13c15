/*
 * Moves a control so that the point where it was grabbed stays under the mouse, and chooses a
 * label's caption by measured width.
 */
#include "common/gui/Trascinamento.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace qvr {

void Trascinamento::IniziaTrascinamento(QWidget *contenitore, QWidget *controllo, double x, double y)
{
    m_presa = QPointF(x, y);
    m_controllo = controllo;
    m_contenitore = contenitore;
    m_inCorso = true;
    if (contenitore)
        contenitore->grabMouse();
}

void Trascinamento::TrascinaControllo(double x, double y)
{
    if (!m_inCorso || !m_controllo)
        return;
    // Grabbed at (5, 5), with the mouse at (40, 30) in the container, the control goes to (35,
    // 25).
    m_controllo->move(int(std::lround(x - m_presa.x())), int(std::lround(y - m_presa.y())));
}

void Trascinamento::TerminaTrascinamento()
{
    if (!m_inCorso)
        return;
    m_inCorso = false;
    // The mouse is released even if the dragged control was destroyed meanwhile.
    if (m_contenitore)
        m_contenitore->releaseMouse();
    if (m_controllo) {
        QPoint p = m_controllo->pos();
        if (p.x() < 0)
            p.setX(0);
        if (p.y() < 0)
            p.setY(0);
        m_controllo->move(p);
    }
}

void AdattaEtichetta(QLabel *etichetta, const QString &lunga, const QString &corta, const QWidget *finestra,
                     int margine)
{
    const QFontMetrics misure(finestra ? finestra->font() : etichetta->font());
    // A label 100 wide with a margin of 3 takes the long caption up to a width of 97.
    etichetta->setText(etichetta->width() - margine >= misure.horizontalAdvance(lunga) ? lunga : corta);
}

} // namespace qvr
