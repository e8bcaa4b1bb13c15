// links: qvr_app_gui qvr_test_support
// The start of the program up to its main window shown with a league of a whole season open
// (the season fixture: 20 teams of 25 players, three competitions, 38 matchdays with
// grades, line-ups and sheets), in process and offscreen: the application context over the
// data folder, the main window with its menus, toolbars and commands, the league chosen in
// the league combo (files opened and upgraded, command states, competition combo, status
// bar), the window shown and the pending events processed. Goal: under 400 ms. The same
// start without opening the league shows the window's own share.
#include "bench/BenchMain.h"
#include "bench/CartellaStagione.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

// `conLega`: the season's league chosen in the combo; otherwise the window alone, with the
// league only listed, which tells the league opening's share of the start.
void avvio(benchmark::State &state, bool conLega)
{
    const bench::CartellaStagione cartella(false);
    if (!cartella.pronta)
        return state.SkipWithError("QVR.ini cannot be written");
    const QString dati = cartella.dati;
    const test::TestLeague lega = test::Season::lega();
    ui::ScriptedUi ui;
    const ContestoApplicazione::Impostazioni impostazioni = cartella.impostazioni();
    for (auto _ : state) {
        auto contesto = std::make_unique<ContestoApplicazione>(ui, impostazioni);
        contesto->fissaCartellaDati(CartellaDati(dati));
        auto finestra = std::make_unique<frmQVR2000>(*contesto);
        if (conLega)
            finestra->selezionaLega(0);
        finestra->show();
        QApplication::processEvents();
        if (conLega && contesto->lega.NomeLegaCorrente() != lega.nome)
            return state.SkipWithError("the season's league did not open");

        state.PauseTiming();
        finestra->close();
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        contesto.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
void BM_AvvioConStagione(benchmark::State &state)
{
    avvio(state, true);
}
BENCHMARK(BM_AvvioConStagione)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AvvioSenzaLega(benchmark::State &state)
{
    avvio(state, false);
}
BENCHMARK(BM_AvvioSenzaLega)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
