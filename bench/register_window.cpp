// links: qvr_matchday_gui qvr_test_support
// The grades register window on the season fixture (20 Serie A teams of 30 players, 38 graded
// matchdays, 20 fantasy teams of 25 players with their matches), at its first size, as the
// user loads the team chosen ("Carica"): the build into the window's grid and its columns
// fitted to the texts it shows, headings, names and figures.
//   - a Serie A team's register (argument 0). Goal: under 60 ms;
//   - a fantasy team's register (argument 1), its matches headed by their titles, its
//     opponents' names under them. Goal: under 60 ms.
#include "bench/BenchMain.h"
#include "bench/ServiziVisteMuti.h"
#include "matchday/gui/frmRegvoti.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

using namespace qvr;

test::Season &stagione()
{
    static test::Season s;
    return s;
}

void BM_RegistroCaricato(benchmark::State &state)
{
    test::Season &s = stagione();
    bench::ServiziVisteMuti servizi;
    frmRegvoti finestra(servizi, AmbienteRegistro{s.db(), s.f.competizioni, nullptr, false, {}});
    finestra.show();
    finestra.txtStart()->setText(QStringLiteral("***VAI***"));
    finestra.findChild<QRadioButton *>(QString::fromLatin1(state.range(0) ? "optL" : "optA"))->click();
    QApplication::processEvents();
    auto *carica = finestra.findChild<QPushButton *>(QStringLiteral("btnPassa"));
    for (auto _ : state) {
        carica->click();
        QApplication::processEvents();
    }
    state.counters["columns"] = finestra.griglia()->grid().MaxCols();
}
BENCHMARK(BM_RegistroCaricato)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
