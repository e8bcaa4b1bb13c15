#pragma once
// Plugs the competition rules window into the competition commands ("Crea nuova...",
// "Impostazioni...") and the league settings window into the File menu's new-league and
// league-settings commands.
namespace qvr {

struct FinestreComandi;
class frmQVR2000;

void CollegaImpostazioniCompetizione(FinestreComandi &finestre, frmQVR2000 &finestra);
void CollegaImpostazioniLega(frmQVR2000 &finestra);

} // namespace qvr
