#pragma once
// A league ready for the match calculation, built through the program's own storage code on
// top of the season archive: one fantasy team per Serie A team of the archive (25 of its
// players bought: 3, 8, 8, 6 by role), a head-to-head competition with one group, and a
// double round robin of stored matches whose line-ups are filled (a 1-4-4-2 with penalty
// order 1 to 11 and a bench of seven: one goalkeeper, then two per outfield role).
//
//     LeagueFactory f;
//     LeagueDb &db = f.openLeague(LegaPartite::lega(4));
//     const LegaPartite lega = LegaPartite::riempi(db, {4, 2});
//
// Tests change what a case needs (a starter's position, a declared short side, a group's
// options) through the same storage procedures.
#include "tests/support/LeagueFactory.h"

#include <QList>

namespace qvr::test {

struct OpzioniLegaPartite
{
    int squadre = 4;            // fantasy teams (at most 20, even)
    int giornate = 2;           // Serie A matchdays with matches (every one graded)
};

struct LegaPartite
{
    // The league to open: its teams and the head-to-head competition "Campionato".
    static TestLeague lega(int squadre);
    // Fills the open league in one transaction; fails the test when a procedure reports a
    // failure.
    static LegaPartite riempi(LeagueDb &db, const OpzioniLegaPartite &opzioni = {});

    qint32 competizione = 0;
    qint32 girone = 0;
    qint32 giornata = 0;                      // the fantasy matchday every match belongs to
    QList<qint32> squadre;                    // fantasy team IDs
    QList<QList<qint32>> rose;                // per team: the players bought, role by role
    QList<QList<qint32>> incontri;            // per Serie A matchday (from 1): the match IDs
};

} // namespace qvr::test
