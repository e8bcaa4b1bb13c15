#pragma once
// Registers the player card ("GIOCATORE") with the window manager, so its commands, its
// quick-access tool and its window menu open it, and the other views open a card on a
// player.
namespace qvr {

class ContestoApplicazione;
class WindowManager;

void CollegaGiocatore(WindowManager &finestre, ContestoApplicazione &contesto);

} // namespace qvr
