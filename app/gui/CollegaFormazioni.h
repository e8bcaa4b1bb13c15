#pragma once
// Plugs the line-up window into the main window's matchday commands (a matchday's line-ups,
// the next line-ups, the quick-access button and the per-matchday tools).
namespace qvr {

struct FinestreComandi;
class frmQVR2000;

void CollegaFormazioni(FinestreComandi &finestre, frmQVR2000 &finestra);

} // namespace qvr
