#pragma once
// The names the standings grid shows, read from the open league: its teams, and the cached
// teams and names of other leagues.
#include "engine/standings/MostraClassifica.h"

namespace qvr {

class LeagueDb;

class NomiClassificaLega : public NomiClassifica
{
public:
    explicit NomiClassificaLega(LeagueDb &db) : m_db(db) {}
    cFantasquadra LeggiFantasquadra(qint32 idSquadra) override;
    cCacheFantasquadra LeggiCacheFantasquadra(qint32 idLega, qint32 idSquadra) override;
    cCacheNomelega LeggiCacheNomeLega(qint32 idLega) override;

private:
    LeagueDb &m_db;
};

} // namespace qvr
