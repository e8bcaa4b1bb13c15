// links: qvr_test_support qvr_engine qvr_db qvr_common qvr_platform
// The statistics on the season fixture: 20 Serie A teams of 30 players (600), 38 matchdays
// with grades, 20 fantasy teams with their rosters, line-ups, results and sheets.
//   - the full statistics generation over the season (without and with the team deltas);
//     goal under 400 ms;
//   - the Top & Flop generation over the season; goal under 200 ms;
//   - the statistics of one fantasy team over its matches, read from the league; goal
//     under 10 ms.
#include "bench/BenchMain.h"
#include "db/archive/ArchiveProgress.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/StatisticsGeneration.h"
#include "engine/grades/TeamStatistics.h"
#include "engine/grades/TopFlopGeneration.h"
#include "tests/support/Season.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

struct StagioneStatistiche
{
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
};

StagioneStatistiche &stagione()
{
    static StagioneStatistiche s;
    return s;
}

void BM_CalcolaStatisticheTop(benchmark::State &state)
{
    StagioneStatistiche &s = stagione();
    GenerazioneStatistiche generazione(s.db, s.contesto);
    BarraAvanzamento barra;
    for (auto _ : state)
        benchmark::DoNotOptimize(generazione.CalcolaStatisticheTop(barra, state.range(0) != 0, false, 0, 0));
}
BENCHMARK(BM_CalcolaStatisticheTop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_CalcolaTopFlop(benchmark::State &state)
{
    StagioneStatistiche &s = stagione();
    BarraAvanzamento barra;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaTopFlop(s.db, s.contesto, barra, false, 0, 0));
}
BENCHMARK(BM_CalcolaTopFlop)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

// As the team window does it: the team's match list, then its statistics.
void BM_CalcolaStatisticheFantasquadra(benchmark::State &state)
{
    StagioneStatistiche &s = stagione();
    const qint32 squadra = s.stagione.squadre.squadre.first();
    for (auto _ : state) {
        QList<IncontroSquadra> incontri;
        ListaIncontriFantasquadra(s.db, incontri, squadra);
        benchmark::DoNotOptimize(CalcolaStatisticheFantasquadra(s.db, s.contesto, squadra, incontri));
    }
}
BENCHMARK(BM_CalcolaStatisticheFantasquadra)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
