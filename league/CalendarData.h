#pragma once
// What the calendar view reads for one build: the rows of the chosen division and competition
// (matches, then the pairings still without matches) and, once, the names and positions the
// rows refer to. The list procedures handle no error: a failure reaches the caller as a
// dao::DaoError.
#include "league/CalendarGrid.h"

namespace qvr {

class LeagueDb;

// 0 stands for "- Tutte -".
struct FiltroCalendario
{
    qint32 idDivisione = 0;
    qint32 idCompetizione = 0;
};

// The matches kept by the filter, then the pairings without matches: of the competition when
// one is chosen, else of every competition the division takes part in, else of every group.
void LeggiVociCalendario(LeagueDb &db, const FiltroCalendario &filtro, TabellaIncontri &voci);

// The league's teams, the cached teams and names of other leagues, the names of groups and
// groups of groups, every entry and every pass.
void LeggiNomiCalendario(LeagueDb &db, NomiCalendario &nomi);

} // namespace qvr
