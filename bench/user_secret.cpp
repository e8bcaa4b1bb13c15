// links: qvr_platform
// The sealing of the connection password, as the options window's OK seals it: the first one
// of a user, which makes the key and the two folders it lives in and flushes them with their
// folders before anything is sealed with it, and a later one, with the key there. The flushes
// are paid once per user. Goal: the first sealing under 20 ms, a later one under 1 ms.
#include "bench/BenchMain.h"
#include "platform/secret/UserSecret.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kPassword = QStringLiteral("pàssword segreta");

// Each sealing by a user of its own, whose home folder has no configuration folder yet.
void BM_FirstSealing(benchmark::State &state)
{
    const QTemporaryDir homes;
    int utente = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString home = QDir(homes.path()).filePath(QString::number(++utente));
        QDir().mkpath(home);
        qvr::secret::UserSecret segreto(home + QStringLiteral("/.config/Quorvane/user-secret.key"));
        state.ResumeTiming();
        if (!segreto.protect(kPassword)) {
            state.SkipWithError("no key could be made");
            return;
        }
    }
}
BENCHMARK(BM_FirstSealing)->Unit(benchmark::kMillisecond);

void BM_LaterSealing(benchmark::State &state)
{
    const QTemporaryDir home;
    qvr::secret::UserSecret segreto(home.path() + QStringLiteral("/.config/Quorvane/user-secret.key"));
    if (!segreto.protect(kPassword)) {
        state.SkipWithError("no key could be made");
        return;
    }
    for (auto _ : state)
        if (!segreto.protect(kPassword)) {
            state.SkipWithError("the key could not be read");
            return;
        }
}
BENCHMARK(BM_LaterSealing)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_MAIN()
