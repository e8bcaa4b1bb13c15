#pragma once
// The standings window's text grid `grdCal` as designed: 34 columns with their headers and
// widths, the team ID, league ID and bonus/malus columns hidden. The standings engine fills
// the rows; the column settings of the group then show or hide columns 1 to 31 and 34.
#include "engine/standings/ColonneClassifica.h"

namespace qvr {

namespace grid {
class Grid;
}

inline constexpr int kColonneGrigliaClassifica = 34;

// Headers ("Squadra", "PT", ...; column 33 has none), widths in characters, hidden columns.
void PreparaGrigliaClassifica(grid::Grid &griglia);

// Shows each governed column whose flag is set and hides the others; 32 and 33 stay hidden.
void ApplicaColonneClassifica(grid::Grid &griglia, const FlagColonneClassifica &flag);
// The flags the grid shows now (a column is shown when it is not hidden).
FlagColonneClassifica ColonneVisibili(const grid::Grid &griglia);

// The chooser's presets, in the order of its list; each sets all 32 boxes. nullopt for an
// index outside the list.
const QStringList &VociPreimpostazioneColonne();
std::optional<FlagColonneClassifica> PreimpostazioneColonne(int indice);
// The preset whose boxes are those of `flag`; -1 for a choice of the user's own.
int PreimpostazioneCorrispondente(const FlagColonneClassifica &flag);

} // namespace qvr
