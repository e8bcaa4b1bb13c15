// links: qvr_views_gui qvr_test_support
// The team window on the season fixture, with current statistics:
//   - the typical eleven of one team over all its matches; goal under 5 ms;
//   - the best eleven of one team searching all sixteen formations; goal under 8 ms;
//   - one team loaded into every tab of the window (AggiornaDati: data and kit, the three
//     roster grids, the ledger, the statistics check, the eleven, the statistics column,
//     the pictures); goal under 30 ms;
//   - the statistics tab's "Tutte": the other 19 teams added as columns; goal under 60 ms.
#include "bench/BenchMain.h"
#include "bench/ServiziVisteMuti.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "views/gui/SchedaStatisticheSquadra.h"
#include "views/gui/frmSquadra.h"
#include "db/archive/ArchiveProgress.h"
#include "db/fixtures/TeamMatches.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "views/team/UndiciSquadra.h"
#include "views/topflop/OpzioniTop11.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;
using namespace qvr::test;

namespace {

struct Banco
{
    Season stagione;
    LeagueDb &db = stagione.db();
    qint32 squadra = stagione.squadre.squadre.at(0);
    QList<qint32> incontri;
    Banco()
    {
        BarraAvanzamento barra;
        CalcolaTopFlop(db, ContestoDaLega(db, stagione.f.competizioni, false), barra, false, 0, 0);
        QList<IncontroSquadra> lista;
        ListaIncontriFantasquadra(db, lista, squadra);
        for (const IncontroSquadra &i : lista)
            if (i.ID != 0)
                incontri.append(i.ID);
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

void BM_UndiciTipico(benchmark::State &state)
{
    Banco &b = banco();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaUndiciTipico(b.db, b.squadra, b.incontri, {1, 4, 4, 4}));
    state.counters["incontri"] = double(b.incontri.size());
}
BENCHMARK(BM_UndiciTipico)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_UndiciMigliore(benchmark::State &state)
{
    Banco &b = banco();
    OpzioniTop11 opzioni;
    opzioni.Migliore = true;
    opzioni.MiglioreSolo = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaUndiciMigliore(b.db, b.squadra, opzioni));
}
BENCHMARK(BM_UndiciMigliore)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_SquadraInOgniScheda(benchmark::State &state)
{
    Banco &b = banco();
    bench::ServiziVisteMuti servizi;
    frmSquadra finestra(servizi, AmbienteSquadra{b.db, b.stagione.f.competizioni});
    finestra.show();
    finestra.txtStart()->setText(QStringLiteral("**** VAI ****"));
    QApplication::processEvents();
    for (auto _ : state) {
        finestra.AggiornaDati();
        QApplication::processEvents();
    }
    state.counters["passi"] = double(finestra.passiAvanzamento().size());
}
BENCHMARK(BM_SquadraInOgniScheda)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The statistics tab's "Tutte": the other 19 teams of the season added as columns, each
// with its statistics over all its matches, and every row marked. Goal: under 60 ms.
void BM_StatisticheTutte(benchmark::State &state)
{
    Banco &b = banco();
    ImageCombo cmbI;
    for (qint32 id : b.stagione.squadre.squadre)
        cmbI.aggiungiVoce(QStringLiteral("Squadra %1").arg(id), QStringLiteral("L%1").arg(id));
    SchedaStatisticheSquadra scheda(b.db, b.stagione.f.competizioni, false);
    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(b.db, incontri, b.squadra);
    for (auto _ : state) {
        state.PauseTiming();
        scheda.aggiornaElencoConfronto(cmbI, b.squadra);
        scheda.carica(b.squadra, QStringLiteral("Squadra"), incontri);
        state.ResumeTiming();
        scheda.btnAddSq->click();
    }
    state.counters["colonne"] = double(scheda.grdStats->grid().MaxCols());
}
BENCHMARK(BM_StatisticheTutte)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN()
