/*
 * Forwards each call to the borrowed QComboBox; addItem appends, so the new item's index is count
 * less one.
 */
#include "db/archive/gui/ComboSquadreQt.h"

#include <QComboBox>

namespace qvr {

void ComboSquadreQt::clear()
{
    m_combo.clear();
}

int ComboSquadreQt::addItem(const QString &testo)
{
    m_combo.addItem(testo);
    return m_combo.count() - 1;
}

void ComboSquadreQt::setItemData(int indice, qint32 valore)
{
    m_combo.setItemData(indice, valore);
}

} // namespace qvr
