#pragma once
// Plugs the competition wizard into the competition menu ("ID_Wizard") and into the offer
// made after a new league is created.
namespace qvr {

struct FinestreComandi;
class frmQVR2000;

void CollegaWizard(FinestreComandi &finestre, frmQVR2000 &finestra);
void CollegaAutocomposizione(frmQVR2000 &finestra);

} // namespace qvr
