// links: qvr_app_gui qvr_test_support
// The rebuild of the per-matchday commands on a season of 38 Serie A matchdays (goal: under
// 10 ms): after every stored matchday, competition change and league opening the three menus
// are emptied and refilled with 3 x 38 entries, one query per matchday telling whether it
// holds fantasy matches, the next matchday marked between separators.
#include "bench/BenchMain.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/VociGiornate.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

namespace {

void BM_RebuildPerMatchdayCommands(benchmark::State &state)
{
    static qvr::test::Season stagione;
    qvr::LeagueDb &db = stagione.db();
    // Nine matchdays computed: the next one is the tenth.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=(GiornataDiA<=9) WHERE IDTipo<>2;"),
                              qvr::dao::dbFailOnError);
    QMainWindow finestra;
    qvr::BarraComandi barra(finestra);
    qvr::VociGiornate voci(barra, db, {});
    voci.CreaComandiGiornate();
    for (auto _ : state)
        voci.CreaComandiGiornate();
    state.counters["entries"] = 3.0 * voci.massimaCreata();
}
BENCHMARK(BM_RebuildPerMatchdayCommands)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
