// links: qvr_matchday_gui qvr_test_support
// The grade entry window on the season fixture (20 Serie A teams of 30 players), shown on a
// screen: its import button pressed for a grade file of 600 lines, as the user imports a
// matchday's grades. Measured: the process's CPU time of the whole click, the import with its
// progress display and the window's reload of its grid. Goal: under 100 ms.
//
// With --x11 it runs on a virtual X display started for the run (Xvfb), where every drawing
// of the progress bar goes to the X server as on a user's screen; otherwise on the offscreen
// platform. Without Xvfb the X run stops with a message.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/gui/frmVoti.h"
#include "tests/support/FileKrv.h"
#include "tests/support/SchermoXvfb.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

constexpr int kGiornata = 21;

struct Finestra
{
    test::Season s;
    SmartDialogs posizioni{s.f.folder.path(), [] { return QString(); }};
    std::unique_ptr<frmVoti> f;
    int righe = 0;

    Finestra()
    {
        // Every player of the matchday once, with his grades: no dialog is needed.
        QStringList voti;
        for (const test::RigaVotiTest &r : test::RigheVotiArchivio(s.db(), kGiornata))
            voti << r.testo();
        righe = int(voti.size());
        const QString cartella = QDir(s.db().cartellaDati().percorso())
                                     .filePath(QStringLiteral("DL/") + QString::number(s.db().legaCorrente().AnnoArchivio));
        test::ScriviFileKrv(QDir(cartella).filePath(QStringLiteral("VOTI%1A.KRV").arg(kGiornata)),
                            ChiaviFileKrv::predefinite().voti, voti);
        f = std::make_unique<frmVoti>(s.db(), s.f.competizioni, posizioni, s.f.ui, ChiaviFileKrv::predefinite());
        f->show();
        f->txtGiornataDiA->setText(QString::number(kGiornata));
        QApplication::processEvents();
    }
};

std::unique_ptr<Finestra> g_finestra;

void BM_ImportaDallaFinestra(benchmark::State &state)
{
    if (!g_finestra)
        g_finestra = std::make_unique<Finestra>();
    Finestra &w = *g_finestra;
    for (auto _ : state) {
        w.f->btnImporta->click();
        benchmark::DoNotOptimize(w.f->importazioneEseguita());
        // What the event loop does after the click (a value left for it to draw) is part of it.
        QApplication::processEvents();
    }
    state.counters["righe"] = w.righe;
}
BENCHMARK(BM_ImportaDallaFinestra)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    // Argument of the run: "--x11" draws on a virtual X display, else offscreen.
    bool x11 = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--x11") {
            x11 = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    test::SchermoXvfb schermo;
    if (x11) {
        QString errore;
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() || !schermo.avvia(QStringLiteral("1280x800x24"), errore)) {
            std::fprintf(stderr, "Xvfb is not available: %s\n", qPrintable(errore));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", schermo.display().toLocal8Bit());
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ui::installProgramStyle(app);
    const int esito = bench::EseguiBenchmark(argc, argv);
    g_finestra.reset();
    return esito;
}
