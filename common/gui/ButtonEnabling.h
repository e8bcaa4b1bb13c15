#pragma once
// Enabling a push button from the windows' logic.
class QAbstractButton;

namespace qvr {

// Sets the button's enabled state; Qt repaints it at once, so the hide-and-show the old
// buttons needed to redraw is not done (a button the caller hid stays hidden).
void AbilitaPulsante(QAbstractButton *pulsante, bool abilitato);

} // namespace qvr
