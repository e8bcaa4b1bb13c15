#pragma once
// Formations (table Modulo, written when a league file is created and only read here) and the
// formations a competition allows (table ModuloAmmesso) with their two modifiers.
//
// The single-row routines work on the league record layer's handle; a failure goes to
// GestisciErroreDB (which undoes the innermost transaction level) and the routine returns. A
// key that matches no row is no failure. There is no update: callers that change the
// modifiers delete the row and add it again.
//
// The lists fill two caller-owned lists in step (0-based: position k of one and of the other
// describe the same formation), ordered by NumDife, NumCent, NumAtta. They handle no error:
// a failure reaches the caller with the lists filled as far as they got.
#include "db/records/cModulo.h"

#include <QList>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

// Fills the record from the row with its IDCompetizione and IDModulo; without one the record
// keeps every value, modifiers included.
void LeggiModuloAmmesso(LeagueDb &db, cModuloAmmesso &ammesso);
// Deletes the row with the record's IDCompetizione and IDModulo.
void EliminaModuloAmmesso(LeagueDb &db, const cModuloAmmesso &ammesso);
// Adds a row with the record's four fields; the engine refuses a pair that exists and a row
// whose competition or formation does not.
void AggiungiModuloAmmesso(LeagueDb &db, const cModuloAmmesso &ammesso);

// The formations allowed in a competition with their modifiers; with -1 every formation of the
// league, each once, with IDCompetizione -1 and both modifiers 0 in the second list.
void ListaModuliCompetizione(LeagueDb &db, qint32 idCompetizione, QList<cModulo> &moduli,
                             QList<cModuloAmmesso> &ammessi);
// The formations allowed in a competition of another league file the caller opened (and
// closes); their IDs are that file's. -1 lists nothing.
void ListaModuliCompetizioneDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cModulo> &moduli,
                                       QList<cModuloAmmesso> &ammessi);

// Replaces the record with a new one holding the three numbers and the ID of the formation
// that has them. When none has them it raises the engine's no-current-record error, the record
// already holding the numbers and ID 0.
void CercaModulo(LeagueDb &db, cModulo &modulo, qint16 difensori, qint16 centrocampisti, qint16 attaccanti);

// True when a formation allowed in the competition has a modifier of its own or for the
// opponent other than 0. Errors reach the caller.
bool ContaModuliModificati(LeagueDb &db, qint32 idCompetizione);

} // namespace qvr
