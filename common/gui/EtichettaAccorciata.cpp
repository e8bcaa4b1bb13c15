/*
 * A label that shortens its text only while painting: the full text stays in QLabel, and the
 * visible form is worked out from the current width at each paint, so a resize needs no
 * bookkeeping.
 */
#include "common/gui/EtichettaAccorciata.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace qvr {

EtichettaAccorciata::EtichettaAccorciata(int larghezza, QWidget *parent, Qt::TextElideMode dove)
    : QLabel(parent)
    , m_larghezza(larghezza)
    , m_dove(dove)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// Hides QLabel's setText(), which is not virtual: called through a QLabel pointer, the tooltip
// would not follow.
void EtichettaAccorciata::setText(const QString &testo)
{
    QLabel::setText(testo);
    setToolTip(testo);
}

QString EtichettaAccorciata::testoMostrato() const
{
    // With 200 pixels of contents and a margin of 5, the text has 190.
    const int spazio = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), m_dove, std::max(0, spazio));
}

QSize EtichettaAccorciata::sizeHint() const
{
    return QSize(m_larghezza, QLabel::sizeHint().height());
}

QSize EtichettaAccorciata::minimumSizeHint() const
{
    return QSize(m_larghezza, QLabel::minimumSizeHint().height());
}

// Replaces QLabel's painting altogether, so only plain text is drawn, with no pixmap or rich text.
void EtichettaAccorciata::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption opzione;
    opzione.initFrom(this);
    const QRect spazio = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, spazio, int(alignment()), opzione.palette, isEnabled(), testoMostrato(),
                          foregroundRole());
}

} // namespace qvr
