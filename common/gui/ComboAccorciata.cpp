#include "common/gui/ComboAccorciata.h"

#include "platform/grid/OrdinaryNames.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qvr {

int ComboAccorciata::spazioTesto() const
{
    QStyleOptionComboBox opzioni;
    initStyleOption(&opzioni);
    const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text a pixel in from each side of the field, after the icon.
    const int icona = opzioni.currentIcon.isNull() ? 0 : opzioni.iconSize.width() + 4;
    return std::max(0, campo.width() - 2 - icona);
}

int ComboAccorciata::larghezzaVociOrdinarie() const
{
    std::vector<double> larghezze;
    bool immagini = false;
    for (int i = 0; i < count(); ++i) {
        larghezze.push_back(fontMetrics().horizontalAdvance(itemText(i)));
        immagini = immagini || !itemIcon(i).isNull();
    }
    // As spazioTesto gives the text its room: a pixel in from each side of the field, after the
    // picture.
    const int testo = int(std::ceil(grid::widestOrdinaryName(larghezze))) + 2 + (immagini ? iconSize().width() + 4 : 0);
    QStyleOptionComboBox opzioni;
    initStyleOption(&opzioni);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opzioni, QSize(testo, fontMetrics().height()), this).width();
}

QString ComboAccorciata::testoMostrato() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, spazioTesto());
}

void ComboAccorciata::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter pittore(this);
    pittore.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opzioni;
    initStyleOption(&opzioni);
    pittore.drawComplexControl(QStyle::CC_ComboBox, opzioni);
    opzioni.currentText = testoMostrato();
    pittore.drawControl(QStyle::CE_ComboBoxLabel, opzioni);
}

bool ComboAccorciata::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && testoMostrato() != currentText()) {
        // An entry indented under a heading is a name all the same.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), currentText().trimmed(), this);
        return true;
    }
    return QComboBox::event(event);
}

} // namespace qvr
