#pragma once
// Registers the calendar view ("CALENDARIO") with the window manager: its "Tabe" buttons run
// the main window's results chain for their Serie A matchday, and its "Mod" buttons open the
// manual editing of results once the program has that window.
namespace qvr {

class ComandiGiornate;
struct FinestreComandi;
struct ServiziPrincipale;
class frmQVR2000;

void CollegaCalendario(frmQVR2000 &finestra, ComandiGiornate &giornate, const FinestreComandi &finestre,
                       const ServiziPrincipale &servizi);

} // namespace qvr
