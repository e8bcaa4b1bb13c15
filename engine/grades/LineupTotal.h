#pragma once
// The score of one fantasy team's line-up in one match: the sum of its starters' fantasy
// points, with no substitutions, modifiers or goal bands. It gives a team that joins a
// running championship its score on the matches before its entry.
#include "engine/grades/GradeContext.h"

#include <QList>

namespace qvr {

class LeagueDb;

// The total from the starters' points (each a SommaVoti of CalcolaFantapuntiIncontro, of the
// starters that count as present): added in single precision, as sixths with the precise
// method and then divided by 6 and rounded to three decimals.
double SommaTotaleFormazione(const QList<SommaVoti> &titolari, bool preciso, bool approssima);

// The total of the team's line-up in the match (league 0: the open league, otherwise the
// other league file whose line-up is read), under the rules of the match's competition. A
// starter without an appearance on the match's Serie A matchday, or whose grade record is
// missing, adds nothing. Writes nothing. Engine failures reach the caller.
double CalcolaTotaleFormazione(LeagueDb &db, const ContestoVoti &contesto, qint32 idSquadra, qint32 idIncontro,
                               qint32 idLega);

} // namespace qvr
