/*
 * Renames combo entries in place, matched by their item data.
 */
#include "common/gui/RinominaVoci.h"

#include <QComboBox>

namespace qvr {

void RinominaVociPerDato(QComboBox &lista, const QHash<int, QString> &testi)
{
    for (int i = 0; i < lista.count(); ++i) {
        // Data that does not convert to a number counts as 0.
        const auto nuovo = testi.constFind(lista.itemData(i).toInt());
        if (nuovo != testi.cend() && *nuovo != lista.itemText(i))
            lista.setItemText(i, *nuovo);
    }
}

} // namespace qvr
