// links: qvr_loader_gui qvr_test_support
// The quick loader's press on its icon: the league list of DATA read again and the menu
// rebuilt, for 50 league files; the goal is under 25 ms. The files are copies of a new league's
// file, so every opening reads a whole league's schema, not a one-table stand-in.
#include "bench/BenchMain.h"
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "tests/support/LeagueFactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

constexpr int kLeghe = 50;

// A documents folder whose DATA holds kLeghe copies of a new league's file.
struct Documenti
{
    QTemporaryDir dir;

    Documenti()
    {
        const QString data = dir.filePath(QStringLiteral("Quorvane/DATA"));
        QDir().mkpath(data);
        test::LeagueFactory fabbrica;
        fabbrica.createLeague();
        const QString modello = fabbrica.dataFile(test::TestLeague{}.fileLega());
        for (int i = 0; i < kLeghe; ++i)
            QFile::copy(modello, QDir(data).filePath(QStringLiteral("Lega%1.qvr").arg(i, 2, 10, QLatin1Char('0'))));
    }
};

// Every press after the first: the folder listed again, unchanged files not reopened.
void BM_PressioneIcona(benchmark::State &state)
{
    Documenti documenti;
    QTemporaryDir cartellaLoader;
    loader::QuickLoader ql(cartellaLoader.path(), documenti.dir.path(), false, [](const loader::ComandoAvvio &) {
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

// The first fill at start (or a press after every file changed): each file opened and read.
void BM_PrimaLettura(benchmark::State &state)
{
    Documenti documenti;
    for (auto _ : state) {
        const QList<loader::VoceLega> lista = loader::CaricaListaLeghe(documenti.dir.path());
        benchmark::DoNotOptimize(lista.size());
        if (lista.size() != kLeghe + 1)
            state.SkipWithError("lista incompleta");
    }
}
BENCHMARK(BM_PrimaLettura)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
