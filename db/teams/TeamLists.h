#pragma once
// Lists of the fantasy teams, the teams of a player, and the deletion or emptying of a
// team with every row that hangs on it.
//
// Lists follow the program's form: element 0 is an empty record, the rows stand at 1 to n.
// None of these opens a transaction or handles errors: an engine error ends the procedure at
// the failing step and reaches the caller, inside the caller's transaction.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;
struct cCacheFantasquadra;
struct cFantasquadra;

// One registration of a player in a team of the open league: the team's name and whether
// the registration has ended.
struct SquadraDelGiocatore
{
    QString Sq;
    bool Vend = false;
};

// Every team, by team number / by name; each read in full by LeggiFantasquadra.
void ListaFantasquadre(LeagueDb &db, QList<cFantasquadra> &squadre);
void ListaFantasquadrePerNome(LeagueDb &db, QList<cFantasquadra> &squadre);
// Every cached team of other league files, by name. A row that cannot be read is reported;
// the list is then element 0 alone and the answer false.
bool ListaFantasquadreCache(LeagueDb &db, QList<cCacheFantasquadra> &squadre);
// One element per registration (ended ones included) of the player in a team of the open
// league; no set order.
void ListaFantasquadreGiocatore(LeagueDb &db, qint32 idGiocatore, QList<SquadraDelGiocatore> &squadre);

// Deletes the team with its pairing templates (by the positions it holds in groups), its
// roster, ledger, matches with their match sheets, line-ups, group entries and the entries a
// qualification pass gave it. Rows of other leagues' teams that
// carry the same number stay. An ID no team has is no error.
void EliminaFantasquadra(LeagueDb &db, qint32 idSquadra);
// Deletes the team's roster, ledger and line-ups and reopens its transfer market
// (CMTerminato False); its matches, entries and every other field stay.
void SvuotaFantasquadra(LeagueDb &db, qint32 idSquadra);

} // namespace qvr
