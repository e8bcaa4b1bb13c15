/*
 * Paints the same picture at six pixel sizes and gathers them in one icon, so that Qt can pick a
 * drawn size instead of scaling a single one.
 */
#include "common/gui/IconaProgramma.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace qvr {

QIcon IconaProgramma()
{
    QIcon icona;
    for (int lato : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(lato, lato);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x7a, 0x3a));
        // The half pixel keeps the smoothed edge inside the pixmap: at 16 the disc runs from 0.5
        // to 15.5.
        p.drawEllipse(QRectF(0.5, 0.5, lato - 1.0, lato - 1.0));
        QFont font;
        font.setBold(true);
        font.setPixelSize(lato * 2 / 3);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, QStringLiteral("Q"));
        p.end();
        icona.addPixmap(pixmap);
    }
    return icona;
}

} // namespace qvr
