#pragma once
// The scoring rules of a competition (one row of Competizione) read, updated and added whole,
// on the league record layer's handle of the open league.
//
// A row is found by the record's ID; an ID that matches no row changes nothing and reports
// nothing. Any other failure (no league open, a column missing that is read plainly, a Null
// where a value is needed, an empty Nome, a text too long for its column, the engine refusing
// the row) goes to GestisciErroreDB, which undoes the innermost transaction level; the
// procedure returns normally and the caller learns of it only from the record.
namespace qvr {

class LeagueDb;
struct cCompetizione;

namespace dao {
class Database;
}

// Fills every field from the row. Columns later file versions added read tolerantly (a Null or
// missing column gives the default below); NomeSpeciale1-3 and VUCentrocampista give "" and 5
// for a Null but fail when missing; every other column fails on a Null or when missing, and
// the fields read before the failure stay filled.
//   FattoreCampoSupple 2, VUDifensore 5, VotoDufficioTS 2, RegolaDelta3Valore 3,
//   RegolaMin59Valore 59, RegolaMin59Delta 3, RegolaMin59Almeno 59, CalcoloPreciso True,
//   RegolaAttacco, RegolaAttaccoArrotonda, RegolaDifesaVU, RegolaDelta3, RegolaMin59,
//   NonApplicareRegoleSupple, RegolaDelta3Dirette, TuttiRigoristi, RegolaPortiereNoRigori,
//   RegolaPortiereAvversario, RegolaDelta3Drevani False.
// (GetParametroCompetizione has substitutes of its own: 4 for VotoDufficioTS, True for
// RegolaDelta3Dirette, Null for the special names and VUCentrocampista.)
void LeggiCompetizione(LeagueDb &db, cCompetizione &competizione);

// Writes the 87 fields other than ID into the row with the record's ID. A special-modifier
// name that is empty or only blanks is stored as Null, any other as it is, blanks included.
// After a failure the row keeps all its previous values.
void AggiornaCompetizione(LeagueDb &db, cCompetizione &competizione);

// Adds a row made from every field but ID (no column default applies) and puts the new row's
// identifier into the record's ID. After a failure no row is added, and the record's ID may
// already hold the identifier the discarded row was given.
void AggiungiCompetizione(LeagueDb &db, cCompetizione &competizione);

// The same read on another league file that the caller opened, with every error ignored: the
// columns LeggiCompetizione reads tolerantly or with a Null test (VUCentrocampista apart) are
// read tolerantly with the same defaults, so a missing special name gives ""; any other column
// that cannot be read (a Null, a missing column, VUCentrocampista included) leaves its field
// as the record held it. No row with the ID, or no readable table: the record is left as it
// was.
void CaricaCompetizioneDaDatabase(dao::Database &database, cCompetizione &competizione);

} // namespace qvr
