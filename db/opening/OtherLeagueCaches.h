#pragma once
// The refresh, at each opening, of the open league's copies of other leagues (their names and
// their teams): rows that nothing refers to any more go, the others are read again from the
// other league's file.
namespace qvr {

class LeagueDb;

void SincronizzaCacheNomeLega(LeagueDb &db);
void SincronizzaCacheFantasquadra(LeagueDb &db);

} // namespace qvr
