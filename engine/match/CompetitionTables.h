#pragma once
// A competition's band tables and allowed formations, read once for the matches of one
// computation: the match calculation never reads storage in the middle of a match.
#include "db/records/cFascia.h"
#include "db/records/cModulo.h"

#include <QList>

namespace qvr {

struct TabelleCompetizione
{
    // Each list in ascending Min, as the band listings give it.
    QList<cFascia> gol;
    QList<cFascia> golSupple;
    QList<cFascia> portiere;
    QList<cFascia> difesa;
    QList<cFascia> numDifensori;
    QList<cFascia> centrocampoMedia;
    QList<cFascia> centrocampoDiffe;
    QList<cFascia> numCentrocampisti;
    // The formations allowed in the competition, in step with their modifier rows.
    QList<cModulo> moduli;
    QList<cModuloAmmesso> moduliAmmessi;
};

} // namespace qvr
