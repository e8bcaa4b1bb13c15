// links: qvr_views_gui qvr_test_support
// The standings and Serie A windows on a season (20-team championship, 38 played matchdays):
//   - the standings window's refresh (F5) of the championship with the chart tab open and
//     drawn. Goal: under 30 ms;
//   - a standings window opened anew on the championship, its text tab in front, its columns
//     fitted to texts it has never measured. Goal: under 60 ms;
//   - each of the five charts built and given to the chart for the championship (argument
//     0), and the same with the chart painted into a picture (argument 1). Goal: under 5 ms
//     each;
//   - the matchday entries over every match and pairing of the league. Goal: under 5 ms;
//   - the Serie A window's reload, table and calendar. Goal: under 15 ms.
#include "bench/BenchMain.h"
#include "bench/ServiziVisteMuti.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/Grid.h"
#include "views/gui/GraficoClassifica.h"
#include "views/gui/frmClassifica.h"
#include "views/gui/frmSerieA.h"
#include "views/standings/GiornateClassifica.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace qvr;

test::Season &stagione()
{
    static test::Season s;
    return s;
}

// The window started on the championship, its chart tab in front.
void apriSuiGrafici(frmClassifica &finestra)
{
    finestra.show();
    finestra.txtStart()->setText(QStringLiteral("***VAI***"));
    finestra.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    QApplication::processEvents();
}

void BM_StandingsRefreshWithChartTab(benchmark::State &state)
{
    bench::ServiziVisteMuti servizi;
    frmClassifica finestra(servizi, AmbienteViste{stagione().db(), nullptr});
    apriSuiGrafici(finestra);
    int n = 0;
    for (auto _ : state)
        finestra.txtReStart()->setText(QString::number(++n));
    state.counters["rows"] = finestra.grid().MaxRows();
}
BENCHMARK(BM_StandingsRefreshWithChartTab)->Unit(benchmark::kMillisecond);

void BM_StandingsFirstOpening(benchmark::State &state)
{
    bench::ServiziVisteMuti servizi;
    for (auto _ : state) {
        frmClassifica finestra(servizi, AmbienteViste{stagione().db(), nullptr});
        finestra.show();
        finestra.txtStart()->setText(QStringLiteral("***VAI***"));
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra.grid().MaxRows());
    }
}
BENCHMARK(BM_StandingsFirstOpening)->Unit(benchmark::kMillisecond);

void BM_Chart(benchmark::State &state)
{
    bench::ServiziVisteMuti servizi;
    frmClassifica finestra(servizi, AmbienteViste{stagione().db(), nullptr});
    apriSuiGrafici(finestra);
    finestra.findChild<QComboBox *>(QStringLiteral("cmbTipoGrafico"))->setCurrentIndex(int(state.range(0)));
    QApplication::processEvents();
    auto *grafico = finestra.findChild<GraficoClassifica *>(QStringLiteral("graph"));
    const bool dipinto = state.range(1) != 0;
    for (auto _ : state) {
        finestra.DisegnaGrafico();
        // The picture as the screen gets it, when the painting is measured too.
        if (dipinto)
            benchmark::DoNotOptimize(grafico->immagine());
    }
    state.counters["series"] = finestra.findChild<GraficoClassifica *>(QStringLiteral("graph"))->dati().serie.size();
}
BENCHMARK(BM_Chart)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_MatchdayEntries(benchmark::State &state)
{
    qsizetype voci = 0;
    for (auto _ : state)
        voci = CaricaListaGiornate(stagione().db()).size();
    state.counters["entries"] = double(voci);
}
BENCHMARK(BM_MatchdayEntries)->Unit(benchmark::kMillisecond);

void BM_SerieAReload(benchmark::State &state)
{
    bench::ServiziVisteMuti servizi;
    frmSerieA finestra(servizi, AmbienteViste{stagione().db(), nullptr});
    finestra.resize(700, 500);
    finestra.show();
    for (auto _ : state)
        finestra.RicaricaFinestra();
}
BENCHMARK(BM_SerieAReload)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
