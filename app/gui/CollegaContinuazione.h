#pragma once
// The season continuation's windows joined to the league settings window ("Continua lega"),
// and the history windows joined to the player archive's history import.
#include <functional>

namespace qvr {

class ComandiArchivio;
class frmQVR2000;
struct ContinuazioneLega;

// What the league settings window runs once it has chosen the new archive and names and
// rolled back its own level: the old league's history computed in its archive, then the
// continuation job in its window. No league is open afterwards.
std::function<bool(const ContinuazioneLega &)> ContinuazioneStagione(frmQVR2000 &finestra);

void CollegaStoricoArchivio(ComandiArchivio &comandi, frmQVR2000 &finestra);

} // namespace qvr
