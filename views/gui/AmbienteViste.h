#pragma once
// What the standings and Serie A windows take from the application beside the view
// contract: the open league (its files, the archive and the ui service) and the placement
// memory. The application context owns them; they outlive every view.
#include "common/gui/CorniceVista.h"

namespace qvr {

class LeagueDb;
class SmartDialogs;

struct AmbienteViste
{
    LeagueDb &lega;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered
};

// The size every view keeps at least: 7430 × 5300 twips.
inline constexpr int kLarghezzaMinimaVista = 7430 / 15;
inline constexpr int kAltezzaMinimaVista = 5300 / 15;

} // namespace qvr
