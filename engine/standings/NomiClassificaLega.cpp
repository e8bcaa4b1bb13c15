#include "engine/standings/NomiClassificaLega.h"

#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"

namespace qvr {

// A new record for each team, so a missing one never shows the previous team's name.
cFantasquadra NomiClassificaLega::LeggiFantasquadra(qint32 idSquadra)
{
    cFantasquadra f;
    f.ID = idSquadra;
    qvr::LeggiFantasquadra(m_db, f);
    return f;
}

cCacheFantasquadra NomiClassificaLega::LeggiCacheFantasquadra(qint32 idLega, qint32 idSquadra)
{
    cCacheFantasquadra f;
    f.IDLega = idLega;
    f.IDSquadra = idSquadra;
    qvr::LeggiCacheFantasquadra(m_db, f);
    return f;
}

cCacheNomelega NomiClassificaLega::LeggiCacheNomeLega(qint32 idLega)
{
    cCacheNomelega l;
    l.IDLega = idLega;
    qvr::LeggiCacheNomeLega(m_db, l);
    return l;
}

} // namespace qvr
