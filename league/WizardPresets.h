#pragma once
// The rules and standing criteria that the competition wizard gives what it creates: the
// head-to-head preset of an official-rules season, the fixed Grand Prix preset, and the
// criteria of a championship, cup (or super cup) and Grand Prix group.
#include <QtGlobal>

namespace qvr {

class LeagueDb;
struct cCompetizione;

// The four cumulative flags of an official-rules season v (0 = up to 2002 ... 4 = 2005/2006).
struct FlagRegole
{
    bool F1 = false, F2 = false, F3 = false, F4 = false;
    static FlagRegole daPreset(int v) { return {v >= 1, v >= 2, v >= 3, v >= 4}; }
};

// Change the record in memory only; fields they do not name keep CreaCompetizioneDefault's.
void ImpostaRegoleCompetizione(cCompetizione &c, bool F1, bool F2, bool F3, bool F4);
void ImpostaRegoleGranPremio(cCompetizione &c);

// Store the group's criteria in ordinal order; false when a store failed (it was reported).
bool CollegaClassificheCampionato(LeagueDb &db, qint32 idGirone); // 1, 7, 2, 4, 10
bool CollegaClassificheCoppa(LeagueDb &db, qint32 idGirone);      // 1, 10, 12
bool CollegaClassificheGranPremio(LeagueDb &db, qint32 idGirone); // 9, 11

} // namespace qvr
