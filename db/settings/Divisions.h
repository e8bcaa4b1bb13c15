#pragma once
// Divisions (table Divisione) and their taking part in competitions (table DivComp), one row
// at a time on the league record layer's handle. Nothing cascades into or out of either
// table. A failure goes to GestisciErroreDB (which undoes the innermost transaction level) and
// the routine returns; an ID that matches no row is no failure.
#include "db/records/cDivisione.h"

namespace qvr {

class LeagueDb;

// Adds a division and puts its new identifier into the record's ID. A name that is blank once
// trimmed is stored as Null; any other as it is, blanks included.
void AggiungiDivisione(LeagueDb &db, cDivisione &divisione);
// Fills ID and Nome (a Null name gives "") from the row with the record's ID.
void LeggiDivisione(LeagueDb &db, cDivisione &divisione);
// Writes the record's name (blank: Null) into the row with the record's ID.
void AggiornaDivisione(LeagueDb &db, const cDivisione &divisione);
// Adds a division's taking part in a competition; the engine refuses the same pair twice.
void AggiungiDivComp(LeagueDb &db, const cDivComp &divComp);

} // namespace qvr
