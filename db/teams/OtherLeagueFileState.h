#pragma once
// What LegaTemp holds while another league is open (shared by its source files).
#include "db/teams/OtherLeagueFile.h"
#include "db/teams/SeparateLeague.h"

namespace qvr {

struct LegaTemp::Aperta
{
    // Opened for writing: the windows that open another league may give it an identifier, and
    // the scheme writes its mirrors of the open league's passes into it.
    Aperta(const CartellaDati &cartellaDati, const QString &file)
        : lega(cartellaDati, file, AccessoAltraLega::Scrittura)
    {
    }
    LegaSeparata lega;
};

} // namespace qvr
