#pragma once
// Line-up rows (table Formazione), by key (IDGioc, IDIncontro, IDSquadra, IDLega).
//
// The procedures follow the league record layer's pattern: a failure goes to
// GestisciErroreDB and gives false; a missing row gives false and changes nothing.
// AggiungiFormazioneSenzaGestione is the exception: it raises every failure to its caller.
namespace qvr {

class LeagueDb;
struct cFormazione;

// A Null Manuale or IDLega reads as 0.
bool LeggiFormazione(LeagueDb &db, cFormazione &riga);
// Writes IDGIoc, IDIncontro, IDSquadra, pos, Rig, Entrato, EntratoRiserva and Manuale; the
// row keeps the IDLega it was found by.
bool AggiornaFormazione(LeagueDb &db, const cFormazione &riga);
bool EliminaFormazione(LeagueDb &db, const cFormazione &riga);
bool AggiungiFormazione(LeagueDb &db, const cFormazione &riga);
// Throws DaoError (3022 for a key that exists) and reports nothing.
void AggiungiFormazioneSenzaGestione(LeagueDb &db, const cFormazione &riga);

} // namespace qvr
