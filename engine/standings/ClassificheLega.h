#pragma once
// The standings and the fixture generation of the open league, as the windows, the site
// generation and the season continuation call them. Each call reads the league afresh.
#include "engine/standings/Classifiche.h"
#include "engine/standings/GenerazioneIncontri.h"

#include <optional>

namespace qvr {

class LeagueDb;

namespace grid {
class Grid;
}

// The group's standings laid into the standings window's grid, over all its matches or over
// the Serie A matchdays from `prima` to `ultima`; False, the grid untouched, when no team
// plays in the group's matches.
bool MostraClassificaGirone(LeagueDb &db, qint32 idCompetizione, qint32 idGirone, grid::Grid &griglia,
                            std::optional<bool> statistiche = std::nullopt,
                            const Classifiche::Progresso *progresso = nullptr);
bool MostraClassificaGironeIntervallo(LeagueDb &db, qint32 idCompetizione, qint32 idGirone, grid::Grid &griglia,
                                      qint16 prima, qint16 ultima, std::optional<bool> statistiche = std::nullopt,
                                      const Classifiche::Progresso *progresso = nullptr);

// One fixture generation run, inside the caller's open transaction (the caller commits). The
// groups it left incomplete and the cycles of passes it met come back for the caller to show.
EsitoGenerazioneIncontri GeneraIncontri(LeagueDb &db, const GenerazioneIncontri::Progresso *progresso = nullptr);

} // namespace qvr
