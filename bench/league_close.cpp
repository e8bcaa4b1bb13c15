// links: qvr_app_gui qvr_test_support
// Closing the season's league in the main window, offscreen, with five views open (standings,
// Serie A, grades register, team, calendar), as quitting, a restore, an import or choosing
// another league closes it: each view's controls and the list of the views kept under
// Winsave, the views closed with their grids' widths kept in SmartWindows.ini, the files
// closed. The league is opened again between two closings, which puts the five views back.
// Goal: under 50 ms of CPU.
#include "bench/BenchMain.h"
#include "bench/CartellaStagione.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

void BM_ChiusuraLegaConCinqueViste(benchmark::State &state)
{
    const bench::CartellaStagione cartella(true);
    if (!cartella.pronta)
        return state.SkipWithError("QVR.ini cannot be written");
    ui::ScriptedUi ui;
    ContestoApplicazione contesto(ui, cartella.impostazioni());
    contesto.fissaCartellaDati(CartellaDati(cartella.dati));
    contesto.opzioni.RecuperaStatoFinestre = true;
    frmQVR2000 finestra(contesto);
    finestra.show();
    finestra.selezionaLega(0);
    for (const char *id : {"id_ClassificaTestuale", "ID_SerieA", "id_StatisticheRegistrovoti", "ID_Squadra",
                           "ID_CalendarioFast"})
        finestra.EseguiComando(QString::fromLatin1(id));
    QApplication::processEvents();

    for (auto _ : state) {
        if (!contesto.lega.legaAperta() || finestra.finestre().figlie().size() != 5)
            return state.SkipWithError("the league is not open with its five views");
        contesto.lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        state.PauseTiming();
        finestra.selezionaLega(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    contesto.lega.ChiudiLegaCorrente();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ChiusuraLegaConCinqueViste)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
