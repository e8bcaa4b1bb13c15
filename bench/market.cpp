// links: qvr_test_support qvr_league
// The transfer market on the season fixture (20 teams of 25 players, 600 archive players).
// Goals: one purchase with what the window re-reads after it (roster, ledger, the bar of 20
// teams, the free-player list) under 20 ms; the free-player list alone under 5 ms; the team
// bar of 20 teams under 3 ms; removing a team with the groups' renumbering under 20 ms; the
// roster sheet of the 20 teams (rosters, released and injured players, ledgers) under 40 ms.
//
// Each purchase and removal runs in a transaction level that is rolled back after it, out of
// the timing, so every iteration starts from the same season.
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/MarketOperations.h"
#include "league/MarketTeams.h"
#include "league/TeamBar.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonPrintouts.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

struct Mercato
{
    test::Season stagione;
    RegoleMercato regole = RegoleMercato::Leggi(stagione.db());
    QList<cFantasquadra> squadre;
    Mercato()
    {
        ListaFantasquadre(stagione.db(), squadre);
        squadre.removeFirst();
    }
};

Mercato &mercato()
{
    static std::unique_ptr<Mercato> m;
    if (!m)
        m = std::make_unique<Mercato>();
    return *m;
}

void listaLiberi(LeagueDb &db, const RegoleMercato &r, QList<RigaGiocatoreLibero> &liberi)
{
    FiltroLiberi filtro;
    filtro.ordine = {4, 3, 2, 0, 1};
    CercaGiocatoriLiberi(db, liberi, r.GiocatoriDuplicati, filtro);
}

void BM_AcquistoConAggiornamenti(benchmark::State &state)
{
    Mercato &m = mercato();
    LeagueDb &db = m.stagione.db();
    QList<RigaGiocatoreLibero> liberi;
    listaLiberi(db, m.regole, liberi);
    QList<RigaRosa> rosa;
    QList<cEntryInBilancio> voci;
    for (auto _ : state) {
        state.PauseTiming();
        db.IniziaTransazione();
        state.ResumeTiming();
        Acquisto a;
        a.idSquadra = m.squadre[0].ID;
        a.idGiocatore = liberi[1].ID;
        a.ruolo = liberi[1].Ruolo;
        a.costo = 3;
        a.inAsta = false;
        benchmark::DoNotOptimize(RegistraAcquisto(db, a));
        CaricaRosa(db, a.idSquadra, rosa);
        ListaMovimentiBilancio(db, a.idSquadra, voci);
        benchmark::DoNotOptimize(TestoBarra(db, m.regole, m.squadre, false, OpzioniBarra{}));
        listaLiberi(db, m.regole, liberi);
        state.PauseTiming();
        db.AnnullaTransazione();
        listaLiberi(db, m.regole, liberi);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AcquistoConAggiornamenti)->Unit(benchmark::kMillisecond);

void BM_ListaLiberi(benchmark::State &state)
{
    Mercato &m = mercato();
    QList<RigaGiocatoreLibero> liberi;
    for (auto _ : state)
        listaLiberi(m.stagione.db(), m.regole, liberi);
    state.counters["liberi"] = double(liberi.size() - 1);
}
BENCHMARK(BM_ListaLiberi)->Unit(benchmark::kMillisecond);

void BM_BarraVentiSquadre(benchmark::State &state)
{
    Mercato &m = mercato();
    for (auto _ : state)
        benchmark::DoNotOptimize(TestoBarra(m.stagione.db(), m.regole, m.squadre, true, OpzioniBarra{}));
}
BENCHMARK(BM_BarraVentiSquadre)->Unit(benchmark::kMillisecond);

void BM_EliminaSquadraERinumera(benchmark::State &state)
{
    Mercato &m = mercato();
    LeagueDb &db = m.stagione.db();
    for (auto _ : state) {
        state.PauseTiming();
        db.IniziaTransazione();
        state.ResumeTiming();
        benchmark::DoNotOptimize(EliminaSquadraMercato(db, m.squadre[1].ID));
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EliminaSquadraERinumera)->Unit(benchmark::kMillisecond);

void BM_FoglioRoseVentiSquadre(benchmark::State &state)
{
    Mercato &m = mercato();
    const QList<output::StampaRosaDati> rose = test::RoseStagione(m.stagione.db());
    grid::Grid foglio;
    for (auto _ : state)
        benchmark::DoNotOptimize(test::StampaRoseStagione(m.stagione.db(), foglio, rose, false));
    state.counters["righe"] = foglio.MaxRows();
}
BENCHMARK(BM_FoglioRoseVentiSquadre)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
