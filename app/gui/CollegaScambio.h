#pragma once
// The league export, import, backup and restore in the program: the File menu's commands,
// the sending of an exported league, and the backups the start-up, the closing, the market
// and the matchday commands ask for.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaScambio(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
