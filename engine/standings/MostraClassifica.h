#pragma once
// The standings of a group laid into the standings window's grid: one row per team in
// ranking order, the position in the row header, the team's name and president, and a
// column per figure with its display format.
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "engine/standings/Classifiche.h"

#include <optional>

namespace qvr {

namespace grid {
class Grid;
}

// Where the grid finds the names of the teams it shows. A record that is missing comes back
// as a new record (empty texts).
class NomiClassifica
{
public:
    virtual ~NomiClassifica() = default;
    virtual cFantasquadra LeggiFantasquadra(qint32 idSquadra) = 0;
    virtual cCacheFantasquadra LeggiCacheFantasquadra(qint32 idLega, qint32 idSquadra) = 0;
    virtual cCacheNomelega LeggiCacheNomeLega(qint32 idLega) = 0;
};

// Columns of the display grid (column 0 is the row header).
namespace colonnaGriglia {
inline constexpr int Squadra = 1;
inline constexpr int Presidente = 2;
inline constexpr int PT = 3;
inline constexpr int PMed = 20;
inline constexpr int TMed = 25;
inline constexpr int SomP = 30;
inline constexpr int SomT = 31;
inline constexpr int ID = 32;
inline constexpr int IDLega = 33;
inline constexpr int BonusMalus = 34;
inline constexpr int Numero = 34;
} // namespace colonnaGriglia

// Fills the grid with the group's standings over all its matches, or over the Serie A
// matchdays from `prima` to `ultima`. False when the group's matches name no team: the grid
// is then left as it was. Without the request for the figures no progress is reported.
bool MostraClassificaGirone(Classifiche &classifiche, NomiClassifica &nomi, qint32 idCompetizione, qint32 idGirone,
                            grid::Grid &griglia, std::optional<bool> statistiche = std::nullopt,
                            const Classifiche::Progresso *progresso = nullptr);
bool MostraClassificaGironeIntervallo(Classifiche &classifiche, NomiClassifica &nomi, qint32 idCompetizione,
                                      qint32 idGirone, grid::Grid &griglia, qint16 prima, qint16 ultima,
                                      std::optional<bool> statistiche = std::nullopt,
                                      const Classifiche::Progresso *progresso = nullptr);
// The display format of rows 1 to the grid's row count.
void FormattaGrigliaClassifica(grid::Grid &griglia);

} // namespace qvr
