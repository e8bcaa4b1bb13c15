#pragma once
// Whether the league holds the match sheets of every played match, as the site generator
// needs them.
namespace qvr {

class LeagueDb;

// True when every played match of the archive's matchdays has its sheets: the home team's,
// looked up under the home team's league, and the away team's unless the match has no away
// side (a team at rest, a Grand Prix matchday). The walk stops after the first matchday with
// a sheet missing. A failure of the reads reaches the caller.
bool VerificaTuttiTabellini(LeagueDb &db);

} // namespace qvr
