// links: qvr_engine qvr_test_support
// The standings of a season's championship: a 20-team double round robin of 380 played
// matches ranked with every criterion in use (points first, the head-to-head tie-breaks, the
// away-goal variants with shoot-out sheets, scores, entry matchday, English average and the
// draw by lot), with the figures. Goal: under 2 ms.
#include "engine/standings/Classifiche.h"
#include "tests/support/FonteClassificaInMemoria.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace qvr;

namespace {

constexpr qint32 kGirone = 1;
constexpr int kSquadre = 20;

// The circle method: every pair meets once in each half, home and away swapped.
void campionato(test::FonteClassificaInMemoria &f)
{
    QRandomGenerator caso(2006);
    QList<int> giro;
    for (int i = 1; i <= kSquadre; ++i)
        giro.append(i);
    for (int g = 0; g < kSquadre - 1; ++g) {
        for (int i = 0; i < kSquadre / 2; ++i) {
            const int a = giro[i], b = giro[kSquadre - 1 - i];
            for (int ritorno = 0; ritorno < 2; ++ritorno) {
                const qint16 giornata = qint16(g + 1 + ritorno * (kSquadre - 1));
                cIncontro &m = f.gioca(kGirone, ritorno ? b : a, ritorno ? a : b, int(caso.bounded(4)),
                                       int(caso.bounded(4)), giornata);
                m.ParzCasa = 60 + caso.bounded(200) / 10.0;
                m.ParzFuori = 60 + caso.bounded(200) / 10.0;
                m.TotCasa = m.ParzCasa + 2;
                m.TotFuori = m.ParzFuori;
            }
        }
        giro.insert(1, giro.takeLast());
    }
    for (int i = 1; i <= kSquadre; ++i)
        f.iscrivi(kGirone, i, i == 3 ? -2.0 : 0.0, quint8(i % 3), qint16(i));
    f.criteriGirone[kGirone] = {1, 2, 4, 5, 14, 15, 3, 10, 12, 6, 7, 8, 9, 16, 11, 13};
}

void BM_ClassificaCampionato(benchmark::State &state)
{
    test::FonteClassificaInMemoria fonte;
    campionato(fonte);
    Classifiche classifiche(fonte);
    for (auto _ : state) {
        const bool ok = classifiche.CalcolaClassificaGirone(1, kGirone, -1, true);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["righe"] = classifiche.tabella().righe();
}
BENCHMARK(BM_ClassificaCampionato)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
