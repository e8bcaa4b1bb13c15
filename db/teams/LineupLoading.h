#pragma once
// Loading the line-up of one team for one match: every stored row with the player's role,
// code, name and Serie A team of the match's Serie A matchday; with his grade record; or
// only the players still on the current roster.
//
// The result list is emptied to element 0 and filled from 1, by role and then name. A row
// whose player has no Serie A team that matchday (or, with grades, no grade record) is left
// out. A player registered more than once in the team shows the role of his current
// registration (or of one ended registration when he has no current one); a player with two
// current registrations of different roles shows once per role, except the role of an ended
// registration of his. Nothing is written to the database and no transaction is begun.
//
// For a team of another league (`idLega` not 0) the roles come from that league's file,
// found by its identifier and opened on a connection of its own; when it cannot be found an
// error box says so and the rows come back with role 0, unsorted. An engine error reaches
// the caller.
#include <QList>

namespace qvr {

class LeagueDb;
struct RigaFormazione;
struct RigaFormazioneConPunteggio;

void CaricaFormazione(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                      QList<RigaFormazione> &righe);
void CaricaFormazioneConPunteggio(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                                  QList<RigaFormazioneConPunteggio> &righe);
// Only registrations neither ended nor injured.
void CaricaFormazioneAttuale(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                             QList<RigaFormazione> &righe);

} // namespace qvr
