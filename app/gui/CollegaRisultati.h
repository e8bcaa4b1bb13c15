#pragma once
// The results window plugged into the matchday commands: "Calcolo Risultati" for a matchday
// with the line-up check's faulty sides left out, and the recalculation wizard.
namespace qvr {

class frmQVR2000;
struct FinestreComandi;

void collegaFinestreRisultati(FinestreComandi &finestre, frmQVR2000 &finestra);

} // namespace qvr
