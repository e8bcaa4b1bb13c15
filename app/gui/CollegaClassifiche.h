#pragma once
// Registers the standings window ("CLASSIFICA") and the Serie A window ("SERIEA") with the
// window manager, so their commands and window menus open them.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaClassifiche(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
