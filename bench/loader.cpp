// links: qvr_loader_gui qvr_test_support
// The quick loader's press on its icon: the league list of DATA read again and the menu
// rebuilt, for 50 league files. The goal is under 25 ms.
#include "bench/BenchMain.h"
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "tests/support/LegaMinima.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

constexpr int kLeghe = 50;

void BM_PressioneIcona(benchmark::State &state)
{
    QTemporaryDir documenti;
    const QString data = documenti.filePath(QStringLiteral("Quorvane/DATA"));
    QDir().mkpath(data);
    for (int i = 0; i < kLeghe; ++i)
        test::CreaLegaMinima(QDir(data).filePath(QStringLiteral("Lega%1.qvr").arg(i, 2, 10, QLatin1Char('0'))),
                             QStringLiteral("Lega %1").arg(i), 2006, 6);
    QTemporaryDir cartellaLoader;
    loader::QuickLoader ql(cartellaLoader.path(), documenti.path(), false, [](const loader::ComandoAvvio &) {
        return true;
    });
    loader::Form1 form(ql);
    for (auto _ : state) {
        form.Aggiorna();
        benchmark::DoNotOptimize(form.menu()->actions().size());
    }
    if (form.menu()->actions().size() != kLeghe + 4)
        state.SkipWithError("menu incompleto");
}
BENCHMARK(BM_PressioneIcona)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::EseguiBenchmark(argc, argv);
}
