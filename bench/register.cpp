// links: qvr_test_support qvr_matchday qvr_engine qvr_db qvr_common qvr_platform
// The grades register on the season fixture (20 Serie A teams of 30 players, 38 matchdays,
// 20 fantasy teams of 25 players with their matches and line-ups):
//   - the registers of all 20 Serie A teams into the grid (600 players x 38 matchdays);
//     goal under 50 ms together;
//   - one fantasy team's register into the grid with the averages from the line-ups
//     (RegistroVotiFormEff and the line-up marks on); goal under 5 ms;
//   - the site's tables: 20 fantasy teams x 4 grade sources; goal under 150 ms;
//   - one row refresh after a grade edit; goal under 0.5 ms.
#include "bench/BenchMain.h"
#include "common/settings/Opzioni.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/LettureRegistro.h"
#include "matchday/register/Registro.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

struct StagioneRegistro
{
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
};

StagioneRegistro &stagione()
{
    static StagioneRegistro s;
    return s;
}

void BM_RegistriSerieA(benchmark::State &state)
{
    StagioneRegistro &s = stagione();
    grid::Grid griglia;
    DestinazioneGriglia d(griglia);
    Registro registro(s.db, s.db.opzioni());
    for (auto _ : state)
        for (qint32 squadra : s.stagione.archivio.squadre)
            benchmark::DoNotOptimize(registro.Costruisci(d, {true, squadra, 1}, s.contesto));
}
BENCHMARK(BM_RegistriSerieA)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RegistroFantasquadraFormazioni(benchmark::State &state)
{
    StagioneRegistro &s = stagione();
    s.stagione.f.opzioni.RegistroVotiFormEff = true;
    s.stagione.f.opzioni.RegistroVotiMostraEntrati = true;
    grid::Grid griglia;
    DestinazioneGriglia d(griglia);
    Registro registro(s.db, s.db.opzioni());
    for (auto _ : state)
        benchmark::DoNotOptimize(registro.Costruisci(d, {false, s.stagione.squadre.squadre.first(), 1}, s.contesto));
    s.stagione.f.opzioni.RegistroVotiFormEff = false;
    s.stagione.f.opzioni.RegistroVotiMostraEntrati = false;
}
BENCHMARK(BM_RegistroFantasquadraFormazioni)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// As the site generator builds its tables: every team under every source, one run sharing
// what its builds read.
void BM_TabelleSito(benchmark::State &state)
{
    StagioneRegistro &s = stagione();
    TabellaRegistro tabella;
    DestinazioneTabella d(tabella);
    for (auto _ : state) {
        LettureRegistro letture;
        Registro registro(s.db, s.db.opzioni(), &letture);
        for (qint32 squadra : s.stagione.squadre.squadre)
            for (qint16 codice : {1, 2, 3, 123})
                benchmark::DoNotOptimize(registro.Costruisci(d, {false, squadra, codice}, s.contesto));
    }
}
BENCHMARK(BM_TabelleSito)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_AggiornaRigaGiocatore(benchmark::State &state)
{
    StagioneRegistro &s = stagione();
    grid::Grid griglia;
    DestinazioneGriglia d(griglia);
    Registro registro(s.db, s.db.opzioni());
    registro.Costruisci(d, {true, s.stagione.archivio.squadre.first(), 1}, s.contesto);
    for (auto _ : state)
        benchmark::DoNotOptimize(registro.AggiornaRigaGiocatore(d, 5, 1, s.contesto));
}
BENCHMARK(BM_AggiornaRigaGiocatore)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
