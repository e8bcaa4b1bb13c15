#pragma once
// The later upgrade steps of a league's two files, which the opening calls through its slots
// once per opening: the league file to version 7 (documents, passes, match sheets, site,
// roll of honour, placings) and to version 8 (site queries, options, document flags, custom
// team fields, four rules and settings), the player archive to version 8 (statistics
// tables); and, on every opening, the opponent-goalkeeper rule and the widening of the
// team names.
//
// Each step tests the stored version itself. Its gated part runs in one savepoint and
// stamps the new version as its last statement; a failure undoes the whole part, tells the
// user, keeps the version, and the next opening tries again. The actions of every opening
// have savepoints of their own. Whatever is there already (looked up by name, ignoring
// case) stays exactly as it is.
namespace qvr {

class LeagueDb;

void MigraTabelleDocumentiSito(LeagueDb &db);
void MigraTabelleOpzioniCampi(LeagueDb &db);
void MigraTabelleStatistiche(LeagueDb &db);

// Puts the steps in the opening's slots.
void CollegaAggiornamentiSchema(LeagueDb &db);

} // namespace qvr
