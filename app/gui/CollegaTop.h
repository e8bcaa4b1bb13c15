#pragma once
// Registers the statistics query window ("TOP") with the window manager, so its command,
// its quick-access tool and its window menu open it.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaTop(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
