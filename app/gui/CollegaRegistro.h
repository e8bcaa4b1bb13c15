#pragma once
// Registers the grades register ("REGVOTI") with the window manager, so its command, its
// quick-access tool and its window menu open it, and the site generator's table opener
// finds it.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaRegistro(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
