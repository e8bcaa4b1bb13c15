#pragma once
// The league settings row (table Lega, one row per league file) read and written whole, on
// the league record layer's handle of the open league, column by column as the list of
// LeagueColumns.h gives them.
//
// Both procedures find the row by its key, the record's Nome (compared ignoring letter case)
// and Stagione. A key that matches no row changes nothing and reports nothing. Any other
// failure goes to GestisciErroreDB (which undoes the innermost transaction level) and the
// procedure returns normally: the caller learns of it only from the record.
namespace qvr {

class LeagueDb;
struct cLega;

// Fills the record from the row. The columns later file versions added read tolerantly: a
// Null or missing PercentualeRecuperoEstero, PercentualeRecuperoEliminata or
// PercentualeRecuperoTutti gives 50, a Null or missing RecuperaCreditiTutti, LINoPrestito or
// ArrotondaPerEccesso gives False. A Null IDLega gives 0 and a Null VincoloData 1 January
// 1900. (These are this reader's own substitutes: GetParametroLega has others.) After a
// failure the fields read before it stay filled.
void LeggiLega(LeagueDb &db, cLega &lega);

// Writes every field of the record into the row, the key columns included (so a name may
// change its letter case). After a failure the row keeps all its previous values.
void AggiornaLega(LeagueDb &db, const cLega &lega);

} // namespace qvr
