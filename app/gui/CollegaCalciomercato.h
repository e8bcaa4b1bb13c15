#pragma once
// Plugs the transfer-market window into the main window's two market commands.
namespace qvr {

struct FinestreComandi;
class frmQVR2000;

void CollegaCalciomercato(FinestreComandi &finestre, frmQVR2000 &finestra);

} // namespace qvr
