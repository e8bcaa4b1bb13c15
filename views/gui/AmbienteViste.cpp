/*
 * Draws random number texts and applies view sizes given in twips, resizing the surrounding
 * QMdiSubWindow instead when the view sits in one.
 */
#include "views/gui/AmbienteViste.h"

#include "common/RandomNumbers.h"

#include <QMdiSubWindow>

#include <cmath>

namespace qvr {

namespace {

int pixel(double twips)
{
    return int(std::lround(twips / WidgetPlacement::kTwipsPerPixel));
}

} // namespace

QString NuovoTestoCasuale(const QString &attuale)
{
    QString nuovo;
    // Draws again on a repeat, so the result always differs from the current text.
    do {
        nuovo = QString::number(NumeroCasuale(2147483000));
    } while (nuovo == attuale);
    return nuovo;
}

void PiazzamentoVista::setWidth(double width)
{
    // The frame's borders are kept: 412 wide around a view of 400, asked for 500 pixels, it
    // becomes 512.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(m_vista->parentWidget()))
        cornice->resize(cornice->width() + pixel(width) - m_vista->width(), cornice->height());
    else
        WidgetPlacement::setWidth(width);
}

void PiazzamentoVista::setHeight(double height)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(m_vista->parentWidget()))
        cornice->resize(cornice->width(), cornice->height() + pixel(height) - m_vista->height());
    else
        WidgetPlacement::setHeight(height);
}

} // namespace qvr
