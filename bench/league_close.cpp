// links: qvr_app_gui qvr_test_support
// Closing the season's league in the main window, offscreen, with five views open (standings,
// Serie A, grades register, team, calendar), as quitting, a restore, an import or choosing
// another league closes it: each view's controls and the list of the views kept under
// Winsave, the views closed with their grids' widths kept in SmartWindows.ini, the files
// closed. The league is opened again between two closings, which puts the five views back.
// Goal: under 50 ms of CPU.
#include "bench/BenchMain.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

void BM_ChiusuraLegaConCinqueViste(benchmark::State &state)
{
    QTemporaryDir cartella;
    const QString documenti = cartella.filePath(QStringLiteral("doc"));
    const QString dati = documenti + QStringLiteral("/Quorvane");
    QDir().mkpath(dati + QStringLiteral("/DATA"));
    QDir().mkpath(cartella.filePath(QStringLiteral("prog")));
    {
        QFile ini(dati + QStringLiteral("/QVR.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return state.SkipWithError("QVR.ini cannot be written");
        ini.write("[Quorvane 2006]\r\nRecuperaStatoFinestre=True\r\n");
    }
    {
        test::Season stagione;
        stagione.db().ChiudiLegaCorrente();
        const test::TestLeague lega = test::Season::lega();
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(stagione.f.dataFile(file), dati + QStringLiteral("/DATA/") + file);
    }
    ui::ScriptedUi ui;
    ContestoApplicazione::Impostazioni impostazioni;
    impostazioni.cartellaProgramma = cartella.filePath(QStringLiteral("prog"));
    impostazioni.cartellaDocumenti = documenti;
    impostazioni.fileChiaveUtente = cartella.filePath(QStringLiteral("chiave/user.key"));
    ContestoApplicazione contesto(ui, impostazioni);
    contesto.fissaCartellaDati(CartellaDati(dati));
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
