// links: qvr_test_support
// File > Esci clicked in the whole program with five views open: `qvr` started on an X server
// of its own with a fresh home (its first start copies the demonstration season in), the
// demonstration league chosen in the main window's list, five views opened by their commands
// (standings, Serie A, grades register, team, calendar), then File > Esci, timed from the click
// to the end of the process: the views and their controls kept for the next opening, the
// placements written, the league closed. Goal: under 300 ms of wall time. The counters give
// the fastest, median and slowest quit of the run. The program is the `qvr` beside the
// benchmark, or the one QVR_PROGRAMMA names (another build of it, to compare the two).
#include "bench/BenchMain.h"
#include "tests/support/ProgrammaSuXvfb.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace qvr;

namespace {

const QString kPrincipale = QStringLiteral("frmQVR2000");

QString programma()
{
    const QString scelto = qEnvironmentVariable("QVR_PROGRAMMA");
    return scelto.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvr")) : scelto;
}

// A user's home never used: the program's first start fills its data folder. The desktop's
// opener, which the first start asks to show the readme, does nothing.
QProcessEnvironment casaNuova(const test::TempDir &casa)
{
    casa.write(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(casa.file(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(casa.file(QStringLiteral("run")));
    QFile::setPermissions(casa.file(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return test::AmbienteInCasa(casa);
}

// A command that must succeed; false with `errore` naming it.
bool esegui(test::ProgrammaSuXvfb &p, const QStringList &comando, QString &errore)
{
    const test::Risposta r = p.comando(comando);
    if (!r.ok)
        errore = comando.join(u' ') + QStringLiteral(": ") + r.testo();
    return r.ok;
}

// The program started, the demonstration league open with its five views shown: ready for
// the click. False with `errore`.
bool preparaViste(test::ProgrammaSuXvfb &p, const test::TempDir &casa, QString &errore)
{
    if (!p.avviaSchermo(errore) || !p.avvia(programma(), casaNuova(casa), {}, errore))
        return false;
    // The first start's notice that the data folder is being filled.
    if (!p.attendiFinestra(QStringLiteral("QMessageBox"))) {
        errore = QStringLiteral("nessun avviso di prima esecuzione: ") + p.finestre().join(u';');
        return false;
    }
    if (!esegui(p, {QStringLiteral("clic"), QStringLiteral("QMessageBox/OK")}, errore) ||
        !p.attendiChiusura(QStringLiteral("QMessageBox")) || !p.attendiFinestra(kPrincipale)) {
        errore += QStringLiteral(" la finestra principale non appare");
        return false;
    }
    const QString leghe = kPrincipale + QStringLiteral("/id_Leghe");
    const test::Risposta elenco = p.comando({QStringLiteral("leggi"), leghe});
    QString voce;
    for (const QString &v : elenco.elenco(4))
        if (v.startsWith(QLatin1String("Lega Dimostrativa")))
            voce = v;
    if (voce.isEmpty()) {
        errore = QStringLiteral("la Lega Dimostrativa non è nella lista: ") + elenco.testo();
        return false;
    }
    if (!esegui(p, {QStringLiteral("scegli"), leghe, voce}, errore))
        return false;
    const QString pannello = kPrincipale + QStringLiteral("/Panel1");
    if (!p.attendi([&] { return p.comando({QStringLiteral("leggi"), pannello}).campo(0).startsWith(QLatin1String("Lega Dimostrativa")); })) {
        errore = QStringLiteral("la lega non si apre: ") + p.finestre().join(u';');
        return false;
    }
    const qsizetype prima = p.finestre().size();
    for (const char *id : {"id_ClassificaTestuale", "ID_SerieA", "id_StatisticheRegistrovoti", "ID_Squadra",
                           "ID_CalendarioFast"})
        if (!esegui(p, {QStringLiteral("clic"), kPrincipale + u'/' + QString::fromLatin1(id)}, errore))
            return false;
    if (!p.attendi([&] { return p.finestre().size() == prima + 5; })) {
        errore = QStringLiteral("le cinque viste non si aprono: ") + p.finestre().join(u';');
        return false;
    }
    return true;
}

void BM_EsciConCinqueViste(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return state.SkipWithError("Xvfb is not available");
    std::vector<double> tempi;
    for (auto _ : state) {
        state.PauseTiming();
        test::TempDir casa;
        test::ProgrammaSuXvfb p;
        QString errore;
        if (!preparaViste(p, casa, errore))
            return state.SkipWithError(qPrintable(errore.left(400)));
        state.ResumeTiming();

        QElapsedTimer tempo;
        tempo.start();
        if (!esegui(p, {QStringLiteral("clic"), kPrincipale + QStringLiteral("/id_FileEsci")}, errore))
            return state.SkipWithError(qPrintable(errore.left(400)));
        const int codice = p.attendiFine(60000);
        const double ms = double(tempo.nsecsElapsed()) / 1e6;
        if (codice != 0)
            return state.SkipWithError(qPrintable(QStringLiteral("qvr did not end cleanly (%1): ").arg(codice) +
                                                  p.diario().left(300)));
        state.SetIterationTime(ms / 1e3);
        tempi.push_back(ms);
    }
    if (tempi.empty())
        return;
    std::sort(tempi.begin(), tempi.end());
    state.counters["min_ms"] = tempi.front();
    state.counters["median_ms"] = tempi[tempi.size() / 2];
    state.counters["max_ms"] = tempi.back();
}
BENCHMARK(BM_EsciConCinqueViste)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
