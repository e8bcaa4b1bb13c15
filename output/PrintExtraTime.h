#pragma once
// The extra-time and penalty blocks of the results printout, under one side's match sheet,
// in the side's five columns (from 2 for side 0, from 8 for any other side). The line-up
// rows are the side's as the loader gives them (element 0 not read); a row index that names
// no row prints no name.
#include "engine/match/MatchTypes.h"

#include <QList>

#include <array>

namespace qvr {
struct RigaFormazioneConPunteggio;
namespace grid {
class Grid;
}
} // namespace qvr

namespace qvr::output {

// "Tempi Supplementari" at row h, the defender, midfielder and forward counted, the home
// factor, "Totale T.S." and "Gol T.S."; the row count becomes at least h + 10. Returns h + 7.
int StampaSupplementari(grid::Grid &sheet, int h, int lato, const QList<RigaFormazioneConPunteggio> &righe,
                        const std::array<VoceSupplementare, 3> &voci, double fattoreCampo, int gol);

// "Calci di Rigore" at row h, one row per kick and "Gol Rig."; returns h + N + 3 for N kicks.
int StampaRigori(grid::Grid &sheet, int h, int lato, const QList<RigaFormazioneConPunteggio> &righe,
                 const QList<CalcioDiRigore> &calci, int gol);

} // namespace qvr::output
