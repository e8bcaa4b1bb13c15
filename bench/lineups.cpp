// links: qvr_db qvr_common qvr_platform qvr_test_support
// The two workloads of the teams storage that run on every matchday and every market visit,
// over a whole season (20 teams of 25 players, 600 archive players, 38 matchdays):
//   - the twenty line-ups of one matchday loaded with their grade records, as the results
//     window loads both sides of each match before computing it (goal: under 10 ms together);
//   - the same line-ups read together for the list of the matchday's matches, as a matchday's
//     calculation reads them;
//   - every line-up of one team over the season, as its statistics read them;
//   - one free-player search of the transfer market, all roles and teams, sorted by name
//     (goal: under 15 ms).
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cFormazione.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "tests/support/Season.h"

#include <benchmark/benchmark.h>

namespace {

qvr::test::Season &stagione()
{
    static qvr::test::Season s;
    return s;
}

void BM_LoadMatchdayLineupsWithGrades(benchmark::State &state)
{
    qvr::test::Season &s = stagione();
    qvr::LeagueDb &db = s.db();
    const auto partite = s.incontriGiornata(int(state.range(0)));
    QList<qvr::RigaFormazioneConPunteggio> righe;
    for (auto _ : state) {
        for (const auto &[incontro, casa, fuori] : partite) {
            qvr::CaricaFormazioneConPunteggio(db, incontro, casa, 0, righe);
            benchmark::DoNotOptimize(righe);
            qvr::CaricaFormazioneConPunteggio(db, incontro, fuori, 0, righe);
            benchmark::DoNotOptimize(righe);
        }
    }
    state.counters["lineups"] = double(2 * partite.size());
}
BENCHMARK(BM_LoadMatchdayLineupsWithGrades)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadListedMatchLineups(benchmark::State &state)
{
    qvr::test::Season &s = stagione();
    QList<qint32> incontri;
    for (const auto &[incontro, casa, fuori] : s.incontriGiornata(int(state.range(0))))
        incontri << incontro;
    for (auto _ : state)
        benchmark::DoNotOptimize(qvr::CaricaFormazioniIncontriConPunteggio(s.db(), incontri).lati().size());
}
BENCHMARK(BM_LoadListedMatchLineups)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadTeamSeasonLineups(benchmark::State &state)
{
    qvr::test::Season &s = stagione();
    const qint32 squadra = std::get<1>(s.incontriGiornata(1).first());
    for (auto _ : state)
        benchmark::DoNotOptimize(qvr::CaricaFormazioniSquadraConPunteggio(s.db(), squadra).lati().size());
}
BENCHMARK(BM_LoadTeamSeasonLineups)->Unit(benchmark::kMillisecond);

void BM_FreePlayerSearch(benchmark::State &state)
{
    qvr::test::Season &s = stagione();
    qvr::LeagueDb &db = s.db();
    QList<qvr::RigaGiocatoreLibero> liberi;
    // As the market window runs it: inside the transaction level it keeps open.
    db.IniziaTransazione();
    for (auto _ : state) {
        qvr::CercaGiocatoriLiberi(db, liberi, false, qvr::FiltroLiberi{});
        benchmark::DoNotOptimize(liberi);
    }
    db.AnnullaTransazione();
    state.counters["free"] = double(liberi.size() - 1);
}
BENCHMARK(BM_FreePlayerSearch)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_MAIN()
