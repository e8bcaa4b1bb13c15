#pragma once
// Match sheets (table Tabellino), by key (IDIncontro, IDSquadra, IDLega). A list longer than
// one column is stored over the column and its continuation, and read back joined.
//
// Failures go to GestisciErroreDB and give false, AggiungiTabellino's included: a sheet
// that cannot be stored whole is never passed over. A missing row gives false and leaves the
// record as it was (a sentinel put in Lista stays).
namespace qvr {

class LeagueDb;
struct cTabellino;

namespace dao {
class Recordset;
class Row;
}

// Adds the sheet; the texts lose their outer blanks and an empty one is stored as Null.
// Replacing a sheet is EliminaTabellino, then AggiungiTabellino: a key that exists is
// refused (duplicate key).
bool AggiungiTabellino(LeagueDb &db, const cTabellino &tabellino);
bool LeggiTabellino(LeagueDb &db, cTabellino &tabellino);
// The sheet in the current row of a recordset over Tabellino's columns, read as LeggiTabellino
// reads it; a Null where a value is required raises the engine's conversion error.
void LeggiCampiTabellino(const dao::Recordset &rs, cTabellino &tabellino);
// The columns a statement over Tabellino selects, in this order, for LeggiRigaTabellino to
// read its rows the same way.
QString ColonneTabellino();
void LeggiRigaTabellino(const dao::Row &riga, cTabellino &tabellino);
bool EliminaTabellino(LeagueDb &db, const cTabellino &tabellino);

} // namespace qvr
