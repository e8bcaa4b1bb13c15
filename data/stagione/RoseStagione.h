#pragma once
// The fantasy side of a season, filled through the league's own storage code into the open
// league: each team buys its roster in the transfer market (with the ledger entries), the
// market is closed, and the matches of the league's own teams get both line-ups (a 4-4-2
// eleven that rotates with the matchday, seven on the bench, the rest in the stand). The
// season fixture of the tests and the demonstration season shipped with the program are both
// made here.
#include "data/stagione/ArchivioStagione.h"

#include "db/records/FixtureRecords.h"

#include <QList>

#include <array>

namespace qvr {
class LeagueDb;
}

namespace qvr::stagione {

struct OpzioniRose
{
    std::array<int, 4> perRuolo{3, 8, 8, 6}; // goalkeepers, defenders, midfielders, forwards
    // False: the first players of each role's list (the list runs Serie A team by team), so
    // the rosters come from the first teams. True: players picked evenly along the whole list.
    bool distribuisci = false;
    // 0: each player costs his quotation. Otherwise the credits of a team: a price is cut so
    // that one credit is left for each place still to fill.
    int crediti = 0;
};

struct RoseStagione
{
    QList<qint32> squadre;          // fantasy team IDs, by team number
    QList<QList<qint32>> rose;      // each team's players (GiocatoreA.ID), role by role
    QList<QList<int>> ruoli;        // the role of each of those players
};

// Buys the rosters (from the archive's players of the latest matchday) and closes the market,
// in one transaction.
RoseStagione CompraRose(LeagueDb &db, const OpzioniRose &opzioni, const Verifica &verifica);

// Both line-ups of every match of the league's own teams up to Serie A matchday
// `finoAGiornata` (0: every match), in one transaction. Returns the line-ups written.
int SchieraFormazioni(LeagueDb &db, const RoseStagione &rose, qint16 finoAGiornata, const Verifica &verifica);

// Every match of the league, by ID.
QList<cIncontro> IncontriLega(LeagueDb &db, const Verifica &verifica);

} // namespace qvr::stagione
