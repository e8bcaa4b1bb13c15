#pragma once
// Windows placed where the user can see them. The placement memory centres a window or puts
// it back where it was, from the window's size at that moment: a window restored before its
// layout has given it its size (Qt's default of a window not yet shown) is centred wrongly
// and then grows off the screen. These helpers settle the size first and, after the
// memory has placed the window, bring back onto the screen whatever would lie off it.
#include <QRect>

class QWidget;

namespace qvr {

class SmartDialogs;

// The part of the window's screen that windows may use (without panels and docks); the
// primary screen's when the window has none yet.
QRect AreaSchermo(const QWidget *finestra);

// Moves the window so its frame lies inside `area`; a window larger than the area is first
// made as small as the area allows, never below its minimum size (what is still too large
// keeps its top left corner inside the area).
void TieniNellArea(QWidget *finestra, const QRect &area);

// A dialog's or editing window's placement, once its size is known: the layout's size for a
// window nobody has sized yet, then the remembered placement (RipristinaPosizioneForm), then
// onto the screen. Once shown, with the window system's frame known, the window is brought
// onto the screen again if the frame pushed it off.
void RipristinaPosizioneSulloSchermo(SmartDialogs &posizioni, QWidget *finestra);

// The last step alone, for windows that place themselves: onto the screen now, and again
// once shown.
void TieniSulloSchermo(QWidget *finestra);

} // namespace qvr
