#pragma once
// One open-league team's sides over the season without their grade records: each match's rows
// of the team, with the role and in the order CaricaFormazioniSquadraConPunteggio gives them
// (by role, then name), reduced to who was fielded where and who came on. For a caller that
// holds the players' appearances already (the grades register) and keeps, of each side, the
// rows of the players graded on the match's Serie A matchday: those are the rows the loader
// with grades gives.
//
// Every row of the team is here, graded or not, also those of a player without a Serie A team
// that matchday; a row of a player the team never registered is not, as in every line-up.
// Nothing is written; an engine error reaches the caller.
#include "db/archive/RegisterLists.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

struct RigaLatoSquadra
{
    qint32 IDGiocatore = 0;
    quint8 Ruolo = 0;
    qint16 Pos = 0;        // -1 out, 0 starter, 1.. bench place
    bool Entrato = false;  // he played
    bool operator==(const RigaLatoSquadra &) const = default;
};

// By match ID; a match without rows of the team is absent. The team's registered players (every
// player a row may name) are added to `giocatori` when given, each once, in no set order.
QHash<qint32, QList<RigaLatoSquadra>> CaricaLatiSquadraSenzaVoti(LeagueDb &db, qint32 idSquadra,
                                                                 QList<qint32> *giocatori = nullptr);

// The grade record of a side's row of player `giocatore` on Serie A matchday `giornata`, as the
// loader with grades joins it: his appearance of the matchday in `stagioni` (as
// ListaStagioniGiocatori reads them) with a record and a Serie A team of `squadreA` (by ID;
// an entry 0 is no team). None: the loader with grades leaves the row out.
const cPunteggio *PunteggioDelLato(const QHash<qint32, StagioneArchivio> &stagioni, const QHash<qint32, QString> &squadreA,
                                   qint32 giocatore, int giornata);

} // namespace qvr
