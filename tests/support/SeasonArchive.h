#pragma once
// A season of the player archive (data/stagione/ArchivioStagione.h), filled into the
// open league's archive: 20 Serie A teams of 30 players (3 goalkeepers, 9 defenders, 9
// midfielders, 9 forwards), a double round robin of 38 matchdays with their results, and
// every appearance graded (about 13 players a team get grades from all three sources, the
// others the no-grade record). The same seed gives the same season.
//
//     LeagueFactory f;
//     LeagueDb &db = f.openLeague();
//     const SeasonArchive stagione = SeasonArchive::riempi(db);
//
// The archive's default teams "Squadra 1" and "Squadra 2" and its empty matchdays are
// removed first; the three special teams stay.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

struct OpzioniStagioneArchivio
{
    int giornate = 38;          // matchdays created (at most 38)
    int giornateGiocate = 38;   // the first ones get grades, results and the played flag
    quint32 seme = 2006;
};

struct SeasonArchive
{
    static constexpr int kSquadre = 20;
    static constexpr int kGiocatoriPerSquadra = 30;

    // The 20 team names, in the order the teams are added.
    static const QStringList &nomiSquadre();

    // Fills the open league's archive in one transaction of its own. Fails the test (and
    // returns what was made) when a storage procedure reports a failure.
    static SeasonArchive riempi(LeagueDb &db, const OpzioniStagioneArchivio &opzioni = {});

    QList<qint32> squadre;     // team IDs, in nomiSquadre() order
    QList<qint32> giocatori;   // player IDs, team by team, role by role
    int giornate = 0;
    int giornateGiocate = 0;
};

} // namespace qvr::test
