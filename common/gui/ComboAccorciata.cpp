#include "common/gui/ComboAccorciata.h"

#include "platform/grid/OrdinaryNames.h"

#include <QStyleOptionComboBox>

#include <cmath>
#include <vector>

namespace qvr {

int ComboAccorciata::larghezzaVociOrdinarie() const
{
    std::vector<double> larghezze;
    bool immagini = false;
    for (int i = 0; i < count(); ++i) {
        larghezze.push_back(fontMetrics().horizontalAdvance(itemText(i)));
        immagini = immagini || !itemIcon(i).isNull();
    }
    // As the program's style gives the text its room: a pixel in from each side of the field,
    // after the picture.
    const int testo = int(std::ceil(grid::widestOrdinaryName(larghezze))) + 2 + (immagini ? iconSize().width() + 4 : 0);
    QStyleOptionComboBox opzioni;
    initStyleOption(&opzioni);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opzioni, QSize(testo, fontMetrics().height()), this).width();
}

} // namespace qvr
