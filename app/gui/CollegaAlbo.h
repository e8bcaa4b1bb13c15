#pragma once
// Gives the command "ID_Albod'Oro" its window: the roll of honour, shown modally on the open
// league and unloaded when it hides.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaAlbo(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
