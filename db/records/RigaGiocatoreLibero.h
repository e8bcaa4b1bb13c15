#pragma once
// One player of the free-player search: a Serie A player of the archive's latest matchday.
#include <QString>

namespace qvr {

struct RigaGiocatoreLibero
{
    qint32 ID = 0;             // GiocatoreA.ID
    qint32 CodiceDudud = 0;
    qint16 CostoDudud = 0;
    bool Extracom = false;
    QString Nome;
    QString NomeSquadra;       // his Serie A team at the latest matchday
    qint16 Ruolo = 0;          // his role in the archive, 1 P, 2 D, 3 C, 4 A
};

} // namespace qvr
