#pragma once
// "Copia da altra Lega...": the rules, bands and allowed formations of a competition of
// another league file copied onto a competition of the open league. The user picks the
// league (every league of the list but the open one) and then its competition. The other file
// is opened read-only on a connection of its own and read whole before anything is written:
// a file that cannot be read is named and the target stays as it was.
#include "db/core/LeagueList.h"
#include "league/OtherLeagueChoice.h"

namespace qvr {

class LeagueDb;

enum class EsitoCopiaAltraLega {
    Copiata,     // the target holds the source's rules, name included
    Annullata,   // nothing to copy from, or the user cancelled (a message said why where due)
    Illeggibile, // the other file could not be read (named in a message); nothing written
    Fallita,     // a write failed (the error report was shown); nothing of the copy stays
};

// The list entry of a league: "Lega A [2:2006]".
QString VoceLegaDaCopiare(const InfoLega &lega);

EsitoCopiaAltraLega CopiaDaAltraLega(LeagueDb &db, qint32 idDestinazione, const SceltaDaElenco &scegli);

} // namespace qvr
