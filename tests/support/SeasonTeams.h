#pragma once
// The fantasy side of a season, filled through the league's own storage code into the open
// league: each team buys 25 players in the transfer market (3 goalkeepers, 8 defenders, 8
// midfielders, 6 forwards, with their ledger entries), the market is closed, every match of
// the league's own teams gets both line-ups (a 4-4-2 eleven that rotates with the
// matchday, seven on the bench, the rest in the stand), and every played match its sheets.
//
//     const SeasonArchive archivio = SeasonArchive::riempi(db);
//     ... the competitions and their matches ...
//     const SeasonTeams squadre = SeasonTeams::riempi(db);
//
// It needs the archive's players and the league's teams and matches; it runs in one
// transaction of its own.
#include <QList>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

struct SeasonTeams
{
    static constexpr int kGiocatoriPerRosa = 25;
    static constexpr int kTitolari = 11;
    static constexpr int kPanchina = 7;

    // Buys the rosters (from the archive's players of the latest matchday, spread over the
    // Serie A teams), closes the market, fills the line-ups and writes the sheets. Fails the
    // test when a storage procedure reports a failure.
    static SeasonTeams riempi(LeagueDb &db);
    // The steps one by one, for tests that want a season without line-ups or sheets.
    static SeasonTeams compraRose(LeagueDb &db);
    void schieraFormazioni(LeagueDb &db);
    void scriviTabellini(LeagueDb &db);

    QList<qint32> squadre;          // fantasy team IDs, by team number
    QList<QList<qint32>> rose;      // each team's players (GiocatoreA.ID), role by role
    QList<QList<int>> ruoli;        // the role of each of those players
    int formazioni = 0;             // line-ups written
    int tabellini = 0;              // sheets written
};

} // namespace qvr::test
