#pragma once
// The season's competitions admit no formation of their own, so a line-up window on it shows
// every stored eleven as empty places. Tests that look at line-ups as the window shows them
// admit a new league's seven formations first.
namespace qvr {
class LeagueDb;
}

namespace qvr::test {

// Admits 3-4-3, 3-5-2, 4-3-3, 4-4-2, 4-5-1, 5-3-2 and 5-4-1 in every competition of the
// open league.
void AmmettiModuliNuovaLega(LeagueDb &db);

} // namespace qvr::test
