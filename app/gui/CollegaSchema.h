#pragma once
// Plugs the competition scheme editor (with the one-group fixture generator of its group
// editor) and the league divisions editor into the main window's competition commands.
namespace qvr {

struct FinestreComandi;
class frmQVR2000;

void CollegaSchema(FinestreComandi &finestre, frmQVR2000 &finestra);

} // namespace qvr
