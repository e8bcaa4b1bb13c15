#pragma once
// Read-only lists of the Serie A players by team and matchday, and two head counts.
// Lists come back with element 0 empty and the entries at 1 to n. The three lists of one
// team report a failure through GestisciErroreDB and return false (keeping what was read);
// the others let a DaoError reach the caller.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;
struct cGiocatoreA;
struct GiocatoreRuolo;
struct GiocatoreInElenco;

// The players of the team on the matchday (special teams too, when asked for), by role,
// then name.
bool ListaGiocatoriSquadraDiA(LeagueDb &db, QList<qint32> &ids, qint32 idSquadra, qint16 giornata);
bool ListaGiocatoriSquadraCompleta(LeagueDb &db, QList<cGiocatoreA> &giocatori, qint32 idSquadra, qint16 giornata);
bool ListaGiocatoriSquadraDiABreve(LeagueDb &db, QList<GiocatoreRuolo> &giocatori, qint32 idSquadra,
                                   qint16 giornata);
// The same list of every team at once, in one read of the matchday: per team id, its players
// by role, then name, from element 0 (a team without players is missing).
bool ListaGiocatoriSquadreDiABreve(LeagueDb &db, QHash<qint32, QList<GiocatoreRuolo>> &perSquadra, qint16 giornata);
// The marked players of the real teams on the matchday, by team name, then player name.
void ListaGiocatoriSerieAGiornata(LeagueDb &db, QList<GiocatoreInElenco> &giocatori, qint16 giornata);
// The players of the last played matchday (1 when none is) by name, and the text
// "Name (Team)" per player joined by TAB characters.
QString ListaGiocatoriGiornataConSquadra(LeagueDb &db, QList<qint32> &ids, QStringList &nomi);
// Players with an appearance on the matchday in a real team, and in any team.
qint16 ContaGiocatoriSerieAGiornata(LeagueDb &db, qint16 giornata);
qint16 ContaGiocatoriGiornata(LeagueDb &db, qint16 giornata);

} // namespace qvr
