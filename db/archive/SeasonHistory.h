#pragma once
// The players' season history (Storico): one row per player and archive year.
#include <QList>

namespace qvr::dao {
class Recordset;
}

namespace qvr {

class LeagueDb;
struct cStorico;
struct StagioneStorico;

// Record procedures on the archive record layer's handle; a failure goes to
// GestisciErroreDB and gives false. An existing key makes the add fail: callers delete first.
bool EliminaStorico(LeagueDb &db, const cStorico &storico);
bool AggiungiStorico(LeagueDb &db, const cStorico &storico);
// The 22 fields of a row of Storico, on a recordset positioned (or added) by the caller:
// the history copy between archives writes them on a file of its own.
void ScriviCampiStorico(dao::Recordset &rs, const cStorico &s);
void LeggiCampiStorico(dao::Recordset &rs, cStorico &s);
// The player's seasons, newest first, at 1 to n (element 0 empty). A DaoError reaches the
// caller.
void LeggiStoricoGiocatore(LeagueDb &db, qint32 idGiocatore, QList<StagioneStorico> &storico);

} // namespace qvr
