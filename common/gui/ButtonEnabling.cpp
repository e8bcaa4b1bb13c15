/*
 * Passes the state to Qt; the button must not be null.
 */
#include "common/gui/ButtonEnabling.h"

#include <QAbstractButton>

namespace qvr {

void AbilitaPulsante(QAbstractButton *pulsante, bool abilitato)
{
    pulsante->setEnabled(abilitato);
}

} // namespace qvr
