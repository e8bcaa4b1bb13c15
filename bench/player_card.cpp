// links: qvr_views_gui qvr_test_support
// The player card on the season fixture (20 Serie A teams of 30 players, 38 graded
// matchdays, 20 fantasy teams of 25 players):
//   - the card of a player with 38 grades filled again (txtID through "-1"), its Serie A list
//     shown: the names of the newspapers read anew (and the list's entries, once the league's
//     files changed: filled anew when they differ), data tab, the four grid rows with their
//     statistics and the club means, the labels, and the chart with its trend lines drawn.
//     Goal: under 20 ms;
//   - the Serie A list of 600 players built into cmbI (optA). Goal: under 15 ms;
//   - the league list of 20 rosters built into cmbI (optL). Goal: under 10 ms.
#include "bench/BenchMain.h"
#include "bench/ServiziVisteMuti.h"
#include "common/gui/ImageCombo.h"
#include "views/gui/frmGiocatore.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace qvr;

test::Season &stagione()
{
    static test::Season s;
    return s;
}

struct Scheda
{
    Scheda()
    {
        test::Season &s = stagione();
        finestra = std::make_unique<frmGiocatore>(servizi, AmbienteGiocatore{s.db(), s.f.competizioni});
        finestra->show();
        finestra->chkAutoPassa->setChecked(false);
        QApplication::processEvents();
    }
    bench::ServiziVisteMuti servizi;
    std::unique_ptr<frmGiocatore> finestra;
};

void BM_SchedaGiocatore(benchmark::State &state)
{
    Scheda s;
    frmGiocatore &f = *s.finestra;
    f.optA->setChecked(true);
    f.SSActiveTabs1->setCurrentIndex(2);
    f.chkStatAnd->setChecked(true);
    f.chkStatMed->setChecked(true);
    // A midfielder graded by all three sources on every matchday.
    const QString id = QString::number(stagione().archivio.giocatori[15]);
    for (auto _ : state) {
        f.txtID()->setText(QStringLiteral("-1"));
        f.txtID()->setText(id);
        QApplication::processEvents();
    }
    state.counters["matchdays"] = double(f.PunteggiGiocatore().size() - 1);
}
BENCHMARK(BM_SchedaGiocatore)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Each switch builds one list; the two are timed apart.
void BM_ElencoLista(benchmark::State &state)
{
    Scheda s;
    frmGiocatore &f = *s.finestra;
    const bool serieA = state.range(0) == 0;
    QRadioButton *misurato = serieA ? f.optA : f.optL;
    QRadioButton *altro = serieA ? f.optL : f.optA;
    // Without a list change the option's toggle would not fire: the other list in between,
    // with its handler silenced.
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker blocco(altro);
            altro->setChecked(true);
        }
        state.ResumeTiming();
        misurato->setChecked(true);
    }
    state.counters["entries"] = f.cmbI->count();
}
BENCHMARK(BM_ElencoLista)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
