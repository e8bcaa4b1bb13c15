#pragma once
// Fantasy teams of the open league file (table Fantasquadra): the single-row procedures on
// the league record layer's handle, the first free team number and a team found by name.
//
// The single-row procedures report a database failure through GestisciErroreDB (which
// undoes the innermost transaction level) and return false; a key no row has changes
// nothing, reports nothing and also gives false. A text made only of blanks is stored as
// Null; others are stored as they are, untrimmed. PasswordPersonale is never read nor written.
#include "platform/dao/Variant.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace qvr {

class LeagueDb;
struct cFantasquadra;

namespace dao {
class Recordset;
}

// Fills the record from the row with its ID; true when the row was found and read whole.
bool LeggiFantasquadra(LeagueDb &db, cFantasquadra &squadra);
// Writes every field but ID into the row with its ID; true when written.
bool AggiornaFantasquadra(LeagueDb &db, const cFantasquadra &squadra);
// Adds a row and puts its new ID into the record; true when saved. On failure the record's
// ID is left as it was. A team number already taken is refused (unique index).
bool AggiungiFantasquadra(LeagueDb &db, cFantasquadra &squadra);

// The smallest team number from 1 upward that no team has. Errors reach the caller.
qint32 PrimoNumeroSquadraLibero(LeagueDb &db);

// The team whose name equals the record's Nome, trimmed (compared ignoring case, the text
// bound as a parameter). True and the record filled when one exists; otherwise false and the
// record unchanged. Errors reach the caller.
bool CercaFantasquadraPerNome(LeagueDb &db, cFantasquadra &squadra);

// Fills the record from the current row of a Fantasquadra recordset of any league file, with
// the conversions above; without `contatoriEDivisione` OperazioniP, OperazioniDCA and
// IDDIvisione keep their values. A Null in a column that must hold a value raises DaoError.
void LeggiFantasquadraDaRiga(const dao::Recordset &rs, cFantasquadra &squadra, bool contatoriEDivisione);
// The same from the values of the columns ColonneFantasquadra() names, in that order, as a
// reader of a file as it is gives them (dao::ReadStoredRowWithKey).
const QStringList &ColonneFantasquadra();
void LeggiFantasquadraDaValori(const QList<dao::Variant> &valori, cFantasquadra &squadra, bool contatoriEDivisione);

} // namespace qvr
