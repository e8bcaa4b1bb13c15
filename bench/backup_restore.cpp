// links: qvr_test_support qvr_exchange qvr_db qvr_common qvr_platform
// A backup and a restore of the season (its league file and player archive), with 7z (code
// 21, the default) and zlib (code 11), each file compressed anew and each expanded and swapped
// in, and a backup of the unchanged season, which copies both files from the previous backup
// where that backup's own record names them and each copy is the archive that record knows to
// give its file back. A backup checks with SQLite's full check each file whose bytes the
// previous one did not find whole: with one level, every file. What the flushes that
// make them survive a power cut cost: compare a build without them, pinned to one CPU and
// alternated. They write the season's files (about 12 MB) to the disk once more than the page
// cache would on its own; goal: each job at most 100 ms slower than that build.
#include "bench/BenchMain.h"
#include "common/Compression.h"
#include "exchange/backup/Backup.h"
#include "tests/support/Season.h"

#include <benchmark/benchmark.h>

#include <QDir>

using namespace qvr;

namespace {

// The season closed, with one backup of the code asked for when `conBackup`.
struct StagioneChiusa
{
    StagioneChiusa(int codice, bool conBackup)
    {
        s.db().ChiudiLegaCorrente();
        s.f.opzioni.CompBackup = qint16(codice);
        // One level: every backup removes the earlier one and compresses every file anew.
        s.f.opzioni.BackupLivelli = 1;
        if (conBackup)
            backup(0);
    }

    bool backup(int minuto)
    {
        backup::Backup b(s.db(), compressione);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(0, 0)).addSecs(60 * minuto); };
        return b.EseguiBackup();
    }

    test::Season s;
    Compressione compressione{s.f.cartellaDati.percorso(), QString(), s.f.opzioni};
};

void BM_BackupStagione(benchmark::State &state)
{
    StagioneChiusa c(int(state.range(0)), false);
    int minuto = 0;
    for (auto _ : state)
        if (!c.backup(minuto++ % 1000))
            state.SkipWithError("backup fallito");
}
BENCHMARK(BM_BackupStagione)->Arg(21)->Arg(11)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_BackupStagioneInvariata(benchmark::State &state)
{
    StagioneChiusa c(int(state.range(0)), true);
    // Two levels: each backup has the previous one to copy from, and removes the one before.
    c.s.f.opzioni.BackupLivelli = 2;
    int minuto = 1;
    for (auto _ : state)
        if (!c.backup(minuto++ % 1000))
            state.SkipWithError("backup fallito");
}
BENCHMARK(BM_BackupStagioneInvariata)->Arg(21)->Arg(11)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_RestoreStagione(benchmark::State &state)
{
    StagioneChiusa c(int(state.range(0)), true);
    for (auto _ : state) {
        c.s.f.ui.queueAnswer(ui::Answer::Yes);
        backup::Restore r(c.s.db(), c.compressione);
        if (!r.EseguiRestore([](const QStringList &) { return 0; }))
            state.SkipWithError("restore fallito");
    }
}
BENCHMARK(BM_RestoreStagione)->Arg(21)->Arg(11)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

QVR_BENCHMARK_MAIN()
