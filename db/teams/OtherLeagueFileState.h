#pragma once
// What LegaTemp holds while another league is open (shared by its source files).
#include "db/teams/OtherLeagueFile.h"
#include "db/teams/SeparateLeague.h"

namespace qvr {

struct LegaTemp::Aperta
{
    Aperta(const CartellaDati &cartellaDati, const QString &file) : lega(cartellaDati, file) {}
    LegaSeparata lega;
};

} // namespace qvr
