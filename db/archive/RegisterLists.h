#pragma once
// What the grades register reads of the archive in bulk: the appearances and grade records
// of all the players of one register in one query, every Serie A match, the played flags of
// the matchdays. Read-only; an engine error (DaoError) reaches the caller.
#include "db/records/SerieARecords.h"

#include <QHash>
#include <QList>

#include <optional>

namespace qvr {

class LeagueDb;

// One player's season as the archive holds it, by matchday (slot 0 unused).
struct StagioneArchivio
{
    QList<std::optional<cPunteggio>> punteggi; // his grade record of matchday g, when there is one
    QList<qint32> squadre;                    // his Serie A team on matchday g, 0 when none
};

// The seasons of the players `ids`, matchdays 1 to `limite`; every player of `ids` gets an
// entry, empty slots where the archive has nothing.
void ListaStagioniGiocatori(LeagueDb &db, const QList<qint32> &ids, int limite, QHash<qint32, StagioneArchivio> &stagioni);

// Every Serie A match of the archive, in table order.
void ListaIncontriSerieA(LeagueDb &db, QList<cIncontraInA> &incontri);

// Slot g: matchday g is played (slots 1 to `limite`).
void ListaGiornateGiocate(LeagueDb &db, int limite, QList<bool> &giocate);

} // namespace qvr
