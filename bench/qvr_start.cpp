// links: qvr_test_support qvr_db
// The whole program started on the season league, as a user starts it from a league's
// shortcut: `qvr` run as a process of its own with the league file on its command line, timed
// from the start of the process to its main window shown with the league open (the line the
// program prints for the start test once its event loop runs). Goal: under 300 ms of wall
// time. Argument 0 runs it on the offscreen platform, 1 on a virtual X display started once
// for the whole run (skipped without Xvfb). The counter `cpu_ms` is the child's CPU time,
// its own clean exit included. A first start, not timed, turns the copied files into a
// league that was closed cleanly, as a user's league is on every start but the first. The
// start after an unclean stop (a crash, a power cut) finds no record of a clean close and
// checks both files in full, on the offscreen platform. The start among 20 leagues finds
// 19 more league files in DATA beside the season's, each of which the league list reads, on
// the offscreen platform; its instructions are callgrind's on the whole process
// (valgrind --tool=callgrind bin/qvr with the same home, QVR_TEST_ESCI_DOPO_AVVIO=1).
#include "bench/BenchMain.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

using namespace qvr;

namespace {

// A user's home holding a data folder with the season league, and `altreLeghe` new leagues
// beside it, kept for the whole run.
struct CasaConStagione
{
    test::TempDir casa;
    QString fileLega;

    explicit CasaConStagione(int altreLeghe = 0)
    {
        const QString dati = casa.file(QStringLiteral("Documents/Quorvane"));
        QDir().mkpath(dati + QStringLiteral("/DATA"));
        casa.write(QStringLiteral("Documents/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
        const test::TestLeague lega = test::Season::lega();
        fileLega = dati + QStringLiteral("/DATA/") + lega.fileLega();
        test::Season stagione;
        stagione.db().ChiudiLegaCorrente();
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(stagione.f.dataFile(file), dati + QStringLiteral("/DATA/") + file);
        // Leagues of the season's archive, which only the list reads.
        test::LeagueFactory altre;
        for (int n = 2; n <= altreLeghe + 1; ++n) {
            test::TestLeague altra;
            altra.nome = QStringLiteral("Lega %1").arg(n);
            altre.createLeague(altra);
            QFile::copy(altre.dataFile(altra.fileLega()), dati + QStringLiteral("/DATA/") + altra.fileLega());
        }
    }
};

CasaConStagione &casa()
{
    static CasaConStagione c;
    return c;
}

CasaConStagione &casaConVentiLeghe()
{
    static CasaConStagione c(19);
    return c;
}

// A virtual X display for the whole run; empty when Xvfb is missing or does not start.
struct DisplayVirtuale
{
    QProcess xvfb;
    QString display;

    DisplayVirtuale()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        // -displayfd 1: the server picks a free display and writes its number on stdout.
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1400x900x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
        if (!xvfb.waitForStarted(10000))
            return;
        QByteArray numero;
        while (!numero.contains('\n') && xvfb.waitForReadyRead(10000))
            numero += xvfb.readAllStandardOutput();
        if (numero.trimmed().isEmpty())
            return;
        display = u':' + QString::fromLatin1(numero.trimmed());
    }
    ~DisplayVirtuale()
    {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }
};

double cpuFigliMs()
{
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
}

// One start of the program up to its main window with the league open; the wall time to
// that point in `ms`. False when it did not get there. `dopoArrestoImprovviso`: the record of
// the clean closes beside the league is taken away first, as an unclean stop leaves the files.
bool avvia(CasaConStagione &c, const QString &display, double &ms, QString &errore, bool dopoArrestoImprovviso = false)
{
    if (dopoArrestoImprovviso)
        QFile::remove(QFileInfo(c.fileLega).dir().filePath(QStringLiteral(".qvr-chiusure")));
    QProcess qvr;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), c.casa.path());
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), c.casa.file(QStringLiteral(".config")));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.casa.path());
    ambiente.insert(QStringLiteral("QVR_TEST_ESCI_DOPO_AVVIO"), QStringLiteral("1"));
    ambiente.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    if (display.isEmpty()) {
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ambiente.insert(QStringLiteral("DISPLAY"), display);
    }
    qvr.setProcessEnvironment(ambiente);
    const QString programma = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvr"));

    QElapsedTimer tempo;
    tempo.start();
    qvr.start(programma, {u'"' + c.fileLega + u'"'});
    QByteArray uscita;
    while (!uscita.contains("QVR-AVVIO-COMPLETATO") && qvr.waitForReadyRead(60000))
        uscita += qvr.readAllStandardOutput();
    ms = double(tempo.nsecsElapsed()) / 1e6;
    qvr.waitForFinished(60000);
    if (!uscita.contains("QVR-AVVIO-COMPLETATO")) {
        errore = QString::fromLocal8Bit(qvr.readAllStandardError()).left(300);
        return false;
    }
    return true;
}

// Starts timed one by one, with the child's CPU time of each in the counter `cpu_ms`.
void misuraAvvii(benchmark::State &state, CasaConStagione &c, const QString &display, bool dopoArrestoImprovviso)
{
    double ms = 0;
    QString errore;
    const double cpuPrima = cpuFigliMs();
    qint64 avvii = 0;
    for (auto _ : state) {
        if (!avvia(c, display, ms, errore, dopoArrestoImprovviso))
            return state.SkipWithError(qPrintable(u"qvr did not reach its main window: " + errore));
        state.SetIterationTime(ms / 1e3);
        ++avvii;
    }
    state.counters["cpu_ms"] = avvii ? (cpuFigliMs() - cpuPrima) / double(avvii) : 0;
}

void BM_AvvioProcessoConStagione(benchmark::State &state)
{
    static DisplayVirtuale x;
    const QString display = state.range(0) == 0 ? QString() : x.display;
    if (state.range(0) != 0 && display.isEmpty())
        return state.SkipWithError("Xvfb is not available");
    double ms = 0;
    QString errore;
    if (!avvia(casa(), display, ms, errore))
        return state.SkipWithError(qPrintable(u"qvr did not reach its main window: " + errore));
    misuraAvvii(state, casa(), display, false);
}
BENCHMARK(BM_AvvioProcessoConStagione)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_AvvioDopoArrestoImprovviso(benchmark::State &state)
{
    misuraAvvii(state, casa(), {}, true);
}
BENCHMARK(BM_AvvioDopoArrestoImprovviso)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_AvvioTraVentiLeghe(benchmark::State &state)
{
    double ms = 0;
    QString errore;
    if (!avvia(casaConVentiLeghe(), {}, ms, errore))
        return state.SkipWithError(qPrintable(u"qvr did not reach its main window: " + errore));
    misuraAvvii(state, casaConVentiLeghe(), {}, false);
}
BENCHMARK(BM_AvvioTraVentiLeghe)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
