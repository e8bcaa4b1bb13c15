#pragma once
// The competitions of a realistic season, built through the program's own storage code, for
// the tests and benchmarks of later subsystems:
//   - "Campionato": one group of 20 teams, a double round robin on Serie A matchdays 1 to 38
//     (first leg from the round-robin templates, return leg with home and away swapped);
//   - "Coppa": four groups of 5 teams, each a double round robin with a bye per matchday on
//     Serie A matchdays 1 to 10, whose winners pass into a semi-final group (two-legged ties,
//     matchdays 12 and 13), whose winners pass into a one-match final (matchday 15);
//   - "Gran Premio": one group of 20 teams with a Grand Prix matchday per team on each of the
//     38 Serie A matchdays.
// Each group has the points criterion and a placing per position. GeneraIncontriStagione then
// stores the matches the way the fixture engine does (about 1,300 of them), the knock-out
// groups staying without matches until the groups that feed them are finished.
#include <QList>
#include <QString>

namespace qvr {

class CalendarioStandard;
class LeagueDb;

namespace test {

struct CompetizioniStagione
{
    qint32 campionato = 0;
    qint32 coppa = 0;
    qint32 granPremio = 0;
    qint32 gironeCampionato = 0;
    QList<qint32> gironiCoppa;     // the four groups of the group stage
    qint32 semifinali = 0;
    qint32 finale = 0;
    qint32 gironeGranPremio = 0;
};

struct TestLeague;

// The season's league: 20 teams, "Squadra 1" to "Squadra 20".
TestLeague LegaStagione();
// The open league's fantasy teams, by ascending ID.
QList<qint32> SquadreLega(LeagueDb &db);

// Makes the open league's archive hold the Serie A matchdays 1 to n (a new archive has 1 to
// 34), until the season's archive fills it.
void impostaGiornateArchivio(LeagueDb &db, int n);

// Creates the three competitions for the 20 teams (their IDs in this league file) in one
// transaction. The templates come from `calendario`.
CompetizioniStagione CreaCompetizioniStagione(LeagueDb &db, const QList<qint32> &squadre, CalendarioStandard &calendario);

// One regeneration run over every group, as the fixture engine makes it: a match for every
// pairing whose positions all hold a team of the group's entries; a group fed by a pass whose
// team is not known yet keeps its played matches. Runs in one transaction; returns the number
// of matches the pairings produced.
int GeneraIncontriStagione(LeagueDb &db);

} // namespace test
} // namespace qvr
