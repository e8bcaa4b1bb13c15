// links: qvr_test_support qvr_output
// The print layouts on the season fixture (20 teams of 25 players, their line-ups and
// ledgers). Goals: a Serie A matchday's results printout with the substitutes, the bench and
// the stand of every side filled under 10 ms; the 20 rosters, each with five released and two
// injured players and the ledger, filled and exported to HTML under 30 ms.
//
// The matches are computed once, out of the timing: the results window computes them before
// it prints, and the printout copies what it shows.
#include "bench/BenchMain.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonPrintouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

struct StagioneStampe
{
    test::Season stagione;
    test::RisultatiStagione risultati{stagione};
    QList<test::IncontroDaStampare> giornata = risultati.calcola(1);
    QList<output::StampaRosaDati> rose = test::RoseStagione(stagione.db());
};

StagioneStampe &stagione()
{
    static std::unique_ptr<StagioneStampe> s;
    if (!s)
        s = std::make_unique<StagioneStampe>();
    return *s;
}

void BM_RisultatiGiornataConPanchinaETribuna(benchmark::State &state)
{
    StagioneStampe &s = stagione();
    grid::Grid sheet;
    test::PreparaFoglioRisultati(sheet);
    for (auto _ : state)
        benchmark::DoNotOptimize(test::StampaRisultatiGiornata(s.risultati.contesto(), sheet, s.giornata, 3));
    state.counters["incontri"] = double(s.giornata.size());
}
BENCHMARK(BM_RisultatiGiornataConPanchinaETribuna)->Unit(benchmark::kMillisecond);

void BM_RoseStagioneInHtml(benchmark::State &state)
{
    StagioneStampe &s = stagione();
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Rose.htm"));
    for (auto _ : state) {
        grid::Grid sheet;
        test::StampaRoseStagione(s.stagione.db(), sheet, s.rose, false);
        if (!sheet.ExportToHTML(file))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_RoseStagioneInHtml)->Unit(benchmark::kMillisecond);

// The filling alone, to tell it from the grid's HTML writer.
void BM_RoseStagione(benchmark::State &state)
{
    StagioneStampe &s = stagione();
    for (auto _ : state) {
        grid::Grid sheet;
        benchmark::DoNotOptimize(test::StampaRoseStagione(s.stagione.db(), sheet, s.rose, false));
    }
}
BENCHMARK(BM_RoseStagione)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
