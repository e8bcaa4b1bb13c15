// links: qvr_matchday qvr_test_support
// The results of the season fixture (20 teams of 25 players, the championship, the cup and
// the Grand Prix). Goals: one Serie A matchday through the results logic (the list, the grade
// consolidation, every match computed and stored, the fixtures regenerated, the commit) under
// 40 ms; the recalculation of all 38 matchdays under 1 s; a matchday's results report with
// the bench and the stand (the third model), every printed match computed again, under 30 ms,
// a later report (the benchmark prints it again and again) no dearer than the first (a report
// of a window just opened).
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/results/ReportRisultati.h"
#include "matchday/results/Ricalcolo.h"
#include "matchday/results/RisultatiGiornata.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

constexpr qint16 kGiornata = 13;

// The championship's ten matches and the Grand Prix's twenty teams: the cup's knockout
// matches of the season go to extra time, for which its rules hold no bands.
struct StagioneRisultati
{
    test::Season stagione;
    ContestoVoti contesto = ContestoDaLega(stagione.db(), stagione.f.competizioni, false);
    QString filtro = QStringLiteral("%1\\%2\\").arg(stagione.competizioni.campionato).arg(stagione.competizioni.granPremio);
};

StagioneRisultati &stagione()
{
    static std::unique_ptr<StagioneRisultati> s;
    if (!s)
        s = std::make_unique<StagioneRisultati>();
    return *s;
}

void BM_GiornataCalcolataEConfermata(benchmark::State &state)
{
    StagioneRisultati &s = stagione();
    int voci = 0;
    for (auto _ : state) {
        RisultatiGiornata r(s.stagione.db(), s.contesto);
        if (!r.Inizia()) {
            state.SkipWithError("level refused");
            break;
        }
        r.CaricaGiornata(kGiornata, {}, s.filtro, false);
        voci = r.NumeroVoci();
        if (!r.Conferma(nullptr)) {
            state.SkipWithError(r.Errore().value_or(QStringLiteral("not committed")).toStdString().c_str());
            break;
        }
    }
    state.counters["voci"] = voci;
}
BENCHMARK(BM_GiornataCalcolataEConfermata)->Unit(benchmark::kMillisecond);

void BM_RicalcoloStagione(benchmark::State &state)
{
    StagioneRisultati &s = stagione();
    for (auto _ : state) {
        RicalcoloIncontri ricalcolo(s.stagione.db(), s.contesto);
        if (!ricalcolo.Inizia() || !ricalcolo.Esegui(1, 38, {})) {
            state.SkipWithError("not run");
            break;
        }
        ricalcolo.Conferma();
    }
}
BENCHMARK(BM_RicalcoloStagione)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportGiornataConPanchinaETribuna(benchmark::State &state)
{
    StagioneRisultati &s = stagione();
    RisultatiGiornata r(s.stagione.db(), s.contesto);
    if (!r.Inizia()) {
        state.SkipWithError("level refused");
        return;
    }
    r.CaricaGiornata(kGiornata, {}, s.filtro, true);
    grid::Grid sheet;
    PreparaFoglioReport(sheet);
    for (auto _ : state)
        if (StampaReportRisultati(r, s.contesto, sheet, {}, CampoPanchinaETribuna) < 0) {
            state.SkipWithError("a match could not be computed");
            break;
        }
    state.counters["voci"] = r.NumeroVoci();
    r.Annulla();
}
BENCHMARK(BM_ReportGiornataConPanchinaETribuna)->Unit(benchmark::kMillisecond);

// The first report of a results window just opened on the matchday, the benchmark above's
// first iteration: the later ones cost no more.
void BM_PrimoReportGiornataConPanchinaETribuna(benchmark::State &state)
{
    StagioneRisultati &s = stagione();
    grid::Grid sheet;
    PreparaFoglioReport(sheet);
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<RisultatiGiornata>(s.stagione.db(), s.contesto);
        if (!r->Inizia()) {
            state.SkipWithError("level refused");
            break;
        }
        r->CaricaGiornata(kGiornata, {}, s.filtro, true);
        state.ResumeTiming();
        const int righe = StampaReportRisultati(*r, s.contesto, sheet, {}, CampoPanchinaETribuna);
        state.PauseTiming();
        r->Annulla();
        r.reset();
        state.ResumeTiming();
        if (righe < 0) {
            state.SkipWithError("a match could not be computed");
            break;
        }
    }
}
BENCHMARK(BM_PrimoReportGiornataConPanchinaETribuna)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
