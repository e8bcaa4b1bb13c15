#pragma once
// Registers the Top & Flop window ("TFLOP") with the window manager, so its command, its
// quick-access tool and its window menu open it.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaTopFlop(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
