#pragma once
// Registers the team window ("SQUADRA") with the window manager, so its command, its
// quick-access tool and its window menu open it.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaSquadra(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
