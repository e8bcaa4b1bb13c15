#pragma once
// The windows of the player archive and of grade entry, plugged into the main window's
// commands: grade entry for a matchday (the matchday chains), the archive settings and the
// archive editor (the player archive menu).
namespace qvr {

class ComandiArchivio;
class frmQVR2000;
struct FinestreComandi;

void collegaFinestreArchivio(FinestreComandi &finestre, frmQVR2000 &finestra);
void collegaComandiArchivio(ComandiArchivio &comandi, frmQVR2000 &finestra);

} // namespace qvr
