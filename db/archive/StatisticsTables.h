#pragma once
// The tables the statistics generations fill: per-player figures (Statistiche,
// StatisticheTopFlop) and the headers of the last generations (StatisticheInfo,
// StatisticheTopFlopInfo). Record procedures on the archive record layer's handle: a
// failure goes to GestisciErroreDB and gives false.
namespace qvr {

class LeagueDb;
struct cStatistiche;
struct cStatisticheInfo;
struct cStatisticheTopFlop;
struct cStatisticheTopFlopInfo;

// Writes FantasquadreTxt from the first 254 characters of Fantasquadre.
bool AggiungiStatistiche(LeagueDb &db, const cStatistiche &statistiche);
bool AggiungiStatisticheTopFlop(LeagueDb &db, const cStatisticheTopFlop &statistiche);
// By ID; a missing row leaves the record as it was. A Null Fantasquadre reads as "".
bool LeggiStatisticheTopFlop(LeagueDb &db, cStatisticheTopFlop &statistiche);
bool AggiungiStatisticheTopFlopInfo(LeagueDb &db, const cStatisticheTopFlopInfo &info);
// The first row; an empty table leaves the record as it was.
bool LeggiStatisticheTopFlopInfo(LeagueDb &db, cStatisticheTopFlopInfo &info);
// Replaces the header with the record (Divisioni trimmed) in one step: when the new row
// cannot be written the old one stays.
bool SalvaStatisticheInfo(LeagueDb &db, const cStatisticheInfo &info);
// The first row; Null Lega and Divisioni read as "", a Null Data as the zero date.
bool LeggiStatisticheInfo(LeagueDb &db, cStatisticheInfo &info);

} // namespace qvr
