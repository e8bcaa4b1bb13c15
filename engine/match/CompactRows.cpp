/*
 * Packs a side's rows in order, writing through one pointer into a list already sized to match.
 */
#include "engine/match/CompactRows.h"

namespace qvr {

QList<RigaCompatta> CompattaRighe(const FormazioneCalcolo &righe)
{
    QList<RigaCompatta> compatte(righe.size());
    RigaCompatta *c = compatte.data();
    for (const GiocatoreCalcolo &g : righe)
        *c++ = CompattaRiga(g);
    return compatte;
}

} // namespace qvr
