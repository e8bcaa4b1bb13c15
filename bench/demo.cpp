// links: qvr_dimostrativa
// The demonstration season built as every build builds it (qvr_genera_dimostrativa): the
// league created, the archive of 600 players with 38 matchdays and six graded, the wizard's
// championship and cup, the rosters, the line-ups, five matchdays computed, the standings
// columns and the line-up message, in the folder the generator works in. Goal: under 2 s.
#include "bench/BenchMain.h"
#include "data/Dimostrativa/StagioneDimostrativa.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StagioneDimostrativa(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir cartella(qvr::dimostrativa::CartellaDiLavoro() + QStringLiteral("/qvr-dimostrativa-XXXXXX"));
        state.ResumeTiming();
        const auto esito = qvr::dimostrativa::CostruisciStagioneDimostrativa(cartella.path(),
                                                                             QCoreApplication::applicationDirPath());
        if (!esito.ok) {
            state.SkipWithError(esito.errore.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_StagioneDimostrativa)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly();

} // namespace

QVR_BENCHMARK_CORE_MAIN()
