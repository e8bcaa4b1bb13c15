// links: qvr_views_gui qvr_test_support
// The fixture calendars on a season (20-team championship, cup with knock-out rounds, Grand
// Prix; 38 matchdays, about 1,300 matches):
//   - the calendar view's reload of the whole league, horizontal (argument 0) and vertical
//     (1). Goal: under 40 ms;
//   - the same for the cup alone. Goal: under 10 ms;
//   - the fixture generator's OK for a group of 20 teams, "1 Girone d'Andata + 1 Ritorno"
//     (38 matchdays, 380 pairings), rolled back after each run. Goal: under 15 ms;
//   - the Serie A calendar editor's grid of 38 matchdays. Goal: under 10 ms;
//   - a Serie A matchday added with its 600 memberships, rolled back after each run. Goal:
//     under 20 ms.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "league/FixtureGenerator.h"
#include "matchday/archive/GiornataComposta.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/frmCalendario.h"
#include "views/gui/frmCalendarioA.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace qvr;


test::Season &stagione()
{
    static test::Season s;
    return s;
}

void reload(benchmark::State &state, bool orizzontale, int competizione)
{
    test::ServiziDiProva servizi;
    Opzioni opzioni;
    opzioni.CalendarioOrizzontale = orizzontale;
    frmCalendario finestra(servizi, AmbienteViste{stagione().db(), nullptr}, opzioni, {});
    finestra.resize(700, 500);
    finestra.show();
    finestra.txtStart()->setText(QStringLiteral("***"));
    finestra.cmbCom->setCurrentIndex(competizione);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state)
        finestra.txtStart()->setText(QString::number(++n));
    state.counters["rows"] = finestra.grdCal->grid().MaxRows();
}

void BM_CalendarReload(benchmark::State &state)
{
    reload(state, state.range(0) == 0, 0);
}
BENCHMARK(BM_CalendarReload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalendarReloadCup(benchmark::State &state)
{
    // The combo lists the competitions in the league's order: the cup is the second.
    reload(state, true, 2);
}
BENCHMARK(BM_CalendarReloadCup)->Unit(benchmark::kMillisecond);

void BM_GeneratorOk(benchmark::State &state)
{
    LeagueDb &db = stagione().db();
    db.IniziaTransazione();
    cGirone girone;
    girone.IDCompetizione = stagione().competizioni.campionato;
    AggiungiGirone(db, girone);
    for (qint16 p = 1; p <= 20; ++p) {
        cIscritta i;
        i.IDGirone = girone.ID;
        i.InPosizione = p;
        i.IDSquadra = p;
        AggiungiIscritta(db, i);
    }
    grid::Grid giornate, serieA;
    PreparaGrigliaGiornate(giornate);
    PreparaGrigliaSerieA(serieA, 38);
    GeneraGiornate(giornate, serieA, TipoGirone::ScontriDiretti, 3, 20);
    std::vector<int> tutte;
    for (int r = 1; r <= giornate.MaxRows(); ++r)
        tutte.push_back(r);
    AssegnaGiornate(giornate, tutte, serieA, 1);
    const QString cartella = QCoreApplication::applicationDirPath();
    for (auto _ : state) {
        db.IniziaTransazione();
        if (MemorizzaGiornateGenerate(db, db.ui(), giornate, serieA, girone.ID, 20, cartella)
            != EsitoGenerazione::Memorizzato)
            state.SkipWithError("not stored");
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
    db.AnnullaTransazione();
}
BENCHMARK(BM_GeneratorOk)->Unit(benchmark::kMillisecond);

void BM_SerieACalendarGrid(benchmark::State &state)
{
    SmartDialogs posizioni(stagione().f.folder.path(), [] { return QString(); });
    frmCalendarioA finestra(stagione().db(), posizioni, QCoreApplication::applicationDirPath());
    for (auto _ : state)
        finestra.CaricaCalendarioA();
    state.counters["rows"] = finestra.grdCal->grid().MaxRows();
    finestra.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
}
BENCHMARK(BM_SerieACalendarGrid)->Unit(benchmark::kMillisecond);

void BM_SerieAMatchdayAdded(benchmark::State &state)
{
    LeagueDb &db = stagione().db();
    GiornataComposta composta;
    composta.esito = EsitoGiornata::SenzaIncontri;
    for (auto _ : state) {
        db.IniziaTransazione();
        if (!MemorizzaGiornataComposta(db, 39, true, composta))
            state.SkipWithError("not stored");
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SerieAMatchdayAdded)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
