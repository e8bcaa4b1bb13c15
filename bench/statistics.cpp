// links: qvr_test_support qvr_engine qvr_db qvr_common qvr_platform
// The statistics of a season of realistic size: 20 Serie A teams of 30 players (600), 38
// played matchdays with grades, the rosters of the league's teams marked.
//   - the full statistics generation over the season (with the team deltas); goal under
//     400 ms;
//   - the Top & Flop generation over the season; goal under 200 ms;
//   - the statistics of one fantasy team over its matches; goal under 10 ms.
#include "db/archive/ArchiveProgress.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "engine/grades/StatisticsGeneration.h"
#include "engine/grades/TeamStatistics.h"
#include "engine/grades/TopFlopGeneration.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

struct StagioneStatistiche
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive archivio = SeasonArchive::riempi(db);
    ContestoVoti contesto = ContestoDaLega(db, f.competizioni, false);
};

StagioneStatistiche &stagione()
{
    static StagioneStatistiche s;
    return s;
}

void BM_CalcolaStatisticheTop(benchmark::State &state)
{
    StagioneStatistiche &s = stagione();
    GenerazioneStatistiche generazione(s.db, s.contesto);
    BarraAvanzamento barra;
    for (auto _ : state)
        benchmark::DoNotOptimize(generazione.CalcolaStatisticheTop(barra, state.range(0) != 0, false, 0, 0));
}
BENCHMARK(BM_CalcolaStatisticheTop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_CalcolaTopFlop(benchmark::State &state)
{
    StagioneStatistiche &s = stagione();
    BarraAvanzamento barra;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaTopFlop(s.db, s.contesto, barra, false, 0, 0));
}
BENCHMARK(BM_CalcolaTopFlop)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

// One team's season as the team window loads it: 38 championship matches, 38 Grand Prix
// days and 10 cup matches, each line-up of 25 rows with grade records, both sheets of every
// played head-to-head match.
struct StagioneSquadra
{
    QList<IncontroSquadra> incontri;
    QHash<qint32, QList<RigaFormazioneConPunteggio>> formazioni;
    DatiFantasquadra dati;

    StagioneSquadra()
    {
        quint32 seme = 2006;
        auto caso = [&](int n) {
            seme = seme * 1103515245u + 12345u;
            return int((seme >> 16) % quint32(n));
        };
        for (int i = 0; i < 86; ++i) {
            IncontroSquadra m;
            m.ID = i + 1;
            m.IDTipo = i < 38 ? 1 : (i < 76 ? 3 : 1);
            m.GiornataDiA = qint16(i % 38 + 1);
            m.NomeCompetizione = i < 38 ? QStringLiteral("Campionato") : (i < 76 ? QStringLiteral("Gran Premio") : QStringLiteral("Coppa"));
            m.Giocato = i % 38 < 30;
            const bool inCasa = i % 2 == 0;
            m.IDCasa = inCasa ? 1 : 2 + caso(19);
            m.IDFuori = m.IDTipo == 3 ? 0 : (inCasa ? 2 + caso(19) : 1);
            if (m.Giocato) {
                m.ParzCasa = 60 + caso(20);
                m.TotCasa = m.ParzCasa + caso(4);
                m.ParzFuori = m.IDTipo == 3 ? 0 : 60 + caso(20);
                m.TotFuori = m.ParzFuori + caso(4);
                m.GolCasa = qint16(caso(4));
                m.GolFuori = qint16(m.IDTipo == 3 ? 0 : caso(4));
            }
            incontri.append(m);
            QList<RigaFormazioneConPunteggio> righe(25);
            for (int r = 0; r < 25; ++r) {
                righe[r].IDGiocatore = r + 1;
                righe[r].Pos = qint16(r < 11 ? 0 : (r < 18 ? r - 10 : -1));
                righe[r].Entrato = r >= 11 && r < 14;
                righe[r].Voto1 = 5 + caso(4);
                righe[r].GolFatti1 = righe[r].GolFatti2 = quint8(caso(10) == 0);
                righe[r].Amm = caso(8) == 0;
            }
            formazioni.insert(m.ID, righe);
        }
        dati.formazione = [this](qint32 id) { return formazioni.value(id); };
        dati.tabellino = [](qint32 id, qint32 squadra, qint32) {
            cTabellino t;
            t.ModDifesa = (id + squadra) % 3;
            return std::optional<cTabellino>(t);
        };
        dati.nomeFantasquadra = [](qint32 id) -> QString { return QStringLiteral("Squadra ") + QString::number(id); };
        for (int g = 0; g < 25; ++g)
            dati.titolari.append(qint16(10 + g % 7));
        dati.sostituzioni = 90;
    }
};

void BM_CalcolaStatisticheFantasquadra(benchmark::State &state)
{
    const StagioneSquadra s;
    const ContestoVoti contesto;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaStatisticheFantasquadra(contesto, 1, s.incontri, s.dati));
}
BENCHMARK(BM_CalcolaStatisticheFantasquadra)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
