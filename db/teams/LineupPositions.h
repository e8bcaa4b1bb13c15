#pragma once
// Who played where in one open-league team's line-ups, without the grade records: for each
// match, the rows CaricaFormazioneConPunteggio would give for the team (the same rows, roles
// and order) of the players who started or sat on the bench (Pos 0 or more), reduced to
// player, name, role and Pos. One statement for all the team's matches, for callers that
// only count starts, bench places and formations.
#include "db/records/cFormazione.h"

#include <QHash>
#include <QList>

namespace qvr {

class LeagueDb;

// The team's line-ups of the matches listed, by match ID; a match without rows is absent.
// Nothing is written; an engine error reaches the caller.
QHash<qint32, QList<PosizioneFormazione>> CaricaPosizioniFormazioniSquadra(LeagueDb &db, qint32 idSquadra,
                                                                           const QList<qint32> &incontri);

} // namespace qvr
