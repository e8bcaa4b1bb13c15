#pragma once
// A whole season in one line, for the tests and benchmarks of the later subsystems:
//
//     qvr::test::Season stagione;            // open as the current league
//     LeagueDb &db = stagione.db();
//
// 20 fantasy teams in a league whose archive holds 20 Serie A teams of 30 players and 38
// matchdays with grades (SeasonArchive), the championship, the cup and the Grand Prix with
// their matches (SeasonCompetitions), 25-player rosters bought in the market, line-ups for
// every match and, for the matches of played Serie A matchdays, the result and the sheets
// (SeasonTeams), and three custom team fields with a few teams' values (SeasonCampi). Team
// pictures are added on demand, as the documents tests want a season without documents:
// ImmaginiStagione::riempi(stagione.db(), stagione.squadre.squadre).
//
// The season is built once per program; every Season after the first starts from a copy of
// its files in a data folder of its own, so tests may change it freely.
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"
#include "tests/support/SeasonCompetitions.h"
#include "tests/support/SeasonPictures.h"
#include "tests/support/SeasonTeams.h"

#include <QList>

#include <tuple>

namespace qvr::test {

class Season
{
public:
    static constexpr int kSquadre = 20;

    Season();

    LeagueDb &db() { return f.db; }
    // The league's settings and team names.
    static TestLeague lega();
    // The season league's index in the league list of `db`'s data folder, the list read
    // anew; -1 when it is not listed.
    static qint16 indiceNellElenco(LeagueDb &db);

    // The championship's matches on a Serie A matchday: (match, home team, away team).
    QList<std::tuple<qint32, qint32, qint32>> incontriGiornata(int giornataA);

    // Names the league's team `k` (from 0) `nome`, and its owner `presidente` where one is
    // given; names the Serie A club that player `idGiocatore` plays for `nome`.
    void rinominaSquadra(int k, const QString &nome, const QString &presidente = {});
    void rinominaClubDi(qint32 idGiocatore, const QString &nome);

    LeagueFactory f;
    SeasonArchive archivio;
    CompetizioniStagione competizioni;
    SeasonTeams squadre;
};

} // namespace qvr::test
