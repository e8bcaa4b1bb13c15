#pragma once
// One player's grade records over a range of Serie A matchdays, indexed by matchday.
//
// The list comes back sized to the range's last matchday plus one: index m holds the record
// of matchday m when the player has an appearance on it whose grade record exists, and is
// empty otherwise (every index below the first matchday too). Each call discards what the
// list held. ID, Finder1 and Finder2 are not read (0). No error handler: a failure of the
// engine reaches the caller with the list partly filled.
#include <QList>

#include <optional>

namespace qvr {

class LeagueDb;
struct cPunteggio;

// The two differ only in the width of the bounds; the caller passes first <= last.
void ListaPunteggiGiocatoreIntervallo(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                      quint8 primaGiornata, quint8 ultimaGiornata);
void ListaPunteggiGiocatoreIntervallo2(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                       qint16 primaGiornata, qint16 ultimaGiornata);

} // namespace qvr
