#include "engine/match/CompactRows.h"

namespace qvr {

RigaCompatta CompattaRiga(const GiocatoreCalcolo &g)
{
    RigaCompatta c;
    c.testa = RigaCompatta::Testa(g.Ruolo, g.Pos,
                                  quint8((g.conVoto ? 0 : RigaCompatta::kSenzaVoto)
                                         | (g.Manuale != 0 ? RigaCompatta::kManuale : 0)
                                         | (g.RigPar > 0 ? RigaCompatta::kRigoriParati : 0)));
    c.fontiPunti = g.punti.fonti;
    c.fontiVoto = g.voto.fonti;
    c.punti = g.punti.valore;
    c.voto = g.voto.valore;
    c.bonusAttacco = g.bonusAttacco;
    return c;
}

QList<RigaCompatta> CompattaRighe(const FormazioneCalcolo &righe)
{
    QList<RigaCompatta> compatte;
    compatte.reserve(righe.size());
    for (const GiocatoreCalcolo &g : righe)
        compatte.append(CompattaRiga(g));
    return compatte;
}

RigheCompatteLocali::RigheCompatteLocali(const FormazioneCalcolo &righe)
{
    m_righe.reserve(righe.size());
    for (const GiocatoreCalcolo &g : righe)
        m_righe.append(CompattaRiga(g));
}

} // namespace qvr
