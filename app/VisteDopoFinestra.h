#pragma once
// The refresh of the open views after a window that may change what they show (a settings
// window, an editor of the archive), as after any command that changes the league's data.
#include <functional>

namespace qvr {

class LeagueDb;

// Shows the window (`finestra`), then, when it left the league's files other than it found
// them, or their state cannot be told, refreshes every open view (`aggiornaViste`): the views
// show at once what the window changed. A window closed with nothing changed refreshes nothing.
void MostraEAggiornaViste(const LeagueDb &lega, const std::function<void()> &finestra,
                          const std::function<void()> &aggiornaViste);

} // namespace qvr
