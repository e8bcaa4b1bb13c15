// links: qvr_matchday_gui qvr_test_support
// The line-up window on the season fixture (20 teams of 25 players, matchday 5):
//   - selecting a team's entry: its rules, its stored line-up loaded, checked against the
//     roster, and the roster, text list, pitch, bench strip and counters shown. Goal: under 10 ms;
//   - the best-eleven window for a 25-player roster rated over the whole season ("Tutte"): made,
//     every player rated, the stored availability list read, the first formation's selection
//     and the lists shown. Goal: under 30 ms;
//   - the print sheet of the matchday's ten championship matches with the stand (the roster
//     players outside each line-up). Goal: under 60 ms.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "matchday/gui/frmBest11.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/lineups/LineupPrint.h"
#include "platform/grid/Grid.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

struct Finestra
{
    test::Season s;
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
    std::unique_ptr<frmFormazioni> f;

    Finestra()
    {
        test::AmmettiModuliStagione(s);
        f = std::make_unique<frmFormazioni>(s.db(), s.f.competizioni, smart, s.f.ui);
        f->txtGiornataDiA->setText(QStringLiteral("5"));
    }
    int voce(int squadra) const
    {
        return f->cmbSq->findText(QStringLiteral("Fantasquadra %1 [Campionato]").arg(squadra, 2, 10, QLatin1Char('0')));
    }
};

Finestra &finestra()
{
    static Finestra f;
    return f;
}

void BM_SceltaVoce(benchmark::State &state)
{
    Finestra &w = finestra();
    const int a = w.voce(1), b = w.voce(2);
    bool prima = false;
    for (auto _ : state) {
        w.f->cmbSq->setCurrentIndex(prima ? a : b);
        prima = !prima;
    }
}
BENCHMARK(BM_SceltaVoce)->Unit(benchmark::kMillisecond);

void BM_FinestraBest11(benchmark::State &state)
{
    Finestra &w = finestra();
    w.f->cmbSq->setCurrentIndex(w.voce(1));
    ModelloFormazioni &m = w.f->modello();
    ContestoVoti contesto = ContestoDaLega(w.s.db(), w.s.f.competizioni, false);
    ParametriBest11 p;
    p.idIncontro = m.voce()->idIncontro;
    p.idCompetizione = m.voce()->idCompetizione;
    p.idSquadra = m.voce()->idSquadra;
    p.giornataDiA = m.giornataDiA();
    p.moduli = m.moduli();
    for (auto _ : state) {
        frmBest11 best(w.s.db(), contesto, w.smart, w.s.f.ui, p);
        best.prepara(m.righe());
        benchmark::DoNotOptimize(best.modello().totale());
    }
    state.counters["giocatori"] = double(m.righe().size() - 1);
}
BENCHMARK(BM_FinestraBest11)->Unit(benchmark::kMillisecond);

void BM_FoglioConTribuna(benchmark::State &state)
{
    Finestra &w = finestra();
    OpzioniFoglioFormazioni opzioni;
    opzioni.conTribuna = true;
    const QStringList etichette = EtichetteIncontriGiornata(w.s.db(), 5);
    // The championship's ten matches.
    for (const QString &e : etichette)
        opzioni.scelti << (opzioni.scelti.count(true) < 10 && e.contains(QStringLiteral(" - ")));
    grid::Grid foglio;
    int righe = 0;
    for (auto _ : state)
        righe = CostruisciFoglioFormazioni(w.f->modello(), foglio, opzioni);
    state.counters["righe"] = righe;
}
BENCHMARK(BM_FoglioConTribuna)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qvr::ui::installProgramStyle(app);
    const int esito = qvr::bench::EseguiBenchmark(argc, argv);
    finestra().f.reset();
    return esito;
}
