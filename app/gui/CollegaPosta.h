#pragma once
// The mail subsystem in the program: the composer service of the application context (for
// the main window's lifetime), the free message and league sending commands, the league
// shortcut window and the about box.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaPosta(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
