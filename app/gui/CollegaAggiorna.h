#pragma once
// The update window in the program: "ID_Aggiorna" and its quick tool open it on the open
// league, with the portal's settings of the connection file, the program's version and the
// program update that waits for the exit.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaAggiorna(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
