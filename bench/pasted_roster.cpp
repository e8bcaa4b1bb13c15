// links: qvr_exchange_gui qvr_test_support
// The pasted-text roster window ("Drag & Drop Rosa") on the season fixture (600 archive
// players), offscreen: a text of 10,000 lines (role, name, credits, contract; one line in
// fifty names nobody the archive holds) read with "Avanti" into the grid of rows, each row's
// player matched and shown. Goal: under 2 s (it took 52 s and 2 GB while every row carried a
// drop-down of all the players); the rows' count and the process's peak memory are reported.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "exchange/gui/frmDragDropRosa.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

constexpr int kRighe = 10000;

// The text as a user pastes it: fields by spaces, the words of a name joined by "_".
QString testoIncollato(const testo::ListaGiocatori &lista)
{
    QStringList righe;
    for (int i = 0; i < kRighe; ++i) {
        const QString nome = i % 50 == 49 ? QStringLiteral("Sconosciuto_%1").arg(i)
                                          : QString(lista.nomi[1 + i % (lista.nomi.size() - 1)]).trimmed().replace(u' ', u'_');
        righe << QStringLiteral("%1 %2 %3 1").arg(QStringLiteral("PDCA").at(i % 4)).arg(nome).arg(1 + i % 40);
    }
    return righe.join(u'\n');
}

// The largest resident set the process has had, from the kernel's account.
double piccoMemoriaMB()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void BM_IncollaRosa10000Righe(benchmark::State &state)
{
    test::Season s;
    SmartDialogs posizioni{s.f.folder.path(), [] { return QString(); }};
    frmDragDropRosa f(s.db(), posizioni, s.f.ui);
    const QString testo = testoIncollato(testo::ListaGiocatori::carica(s.db()));
    for (auto _ : state) {
        state.PauseTiming();
        f.btnIndietro->click();
        f.rtf->setPlainText(testo);
        state.ResumeTiming();
        f.btnAvanti->click();
        state.PauseTiming();
        if (f.grdRosa->rowCount() != kRighe) {
            state.SkipWithError("the grid does not hold every line");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = kRighe;
    state.counters["peak_MB"] = piccoMemoriaMB();
}
BENCHMARK(BM_IncollaRosa10000Righe)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
