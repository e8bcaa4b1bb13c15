#pragma once
// The calculation settings of the open league, as the program wires them: the default
// competition's cached grade settings and event points, the event points of every
// competition (through the same cache), the league's rounding choice and UtilizzaTutti6, and
// the archive's flat-6 marks.
#include "engine/grades/GradeContext.h"

namespace qvr {

class CompetizionePredefinita;
class LeagueDb;

// The cache must have been loaded (the league opening does it). The context refers to `db`
// and `competizioni` for the competitions' points and the flat-6 marks, so both must outlive
// it; take it again after the caches are reloaded. `scartaVotoLontano` is the start-up's
// "-trabmethod" switch.
ContestoVoti ContestoDaLega(LeagueDb &db, CompetizionePredefinita &competizioni, bool scartaVotoLontano);

} // namespace qvr
