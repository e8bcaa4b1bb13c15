#pragma once
// The real Serie A results of a matchday, derived from its grade records: each side's goals
// are the goals the other side's players conceded. Called once the matchday's grades have
// been entered or imported, inside the caller's transaction on the archive.
#include <QtGlobal>

namespace qvr {

class LeagueDb;

// Rewrites every real match of the matchday from the grades and marks the matchday played,
// but only when grades exist for it: a matchday without any grade keeps its results and stays
// unplayed, so the last played matchday is never one nobody has graded.
void AggiornaRisultatiSerieA(LeagueDb &db, qint16 giornata);

// True when some player has a grade from some source on the matchday (-1 is no grade, 0
// nothing recorded).
bool EsistonoVotiGiornata(LeagueDb &db, qint16 giornata);

} // namespace qvr
