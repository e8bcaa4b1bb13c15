// links: qvr_test_support qvr_db
// A season of about 1,300 matches (a 20-team double round robin championship, a cup of four
// groups of five with knock-out rounds, a Grand Prix of 20 teams over 38 matchdays), ten
// matchdays played. Goals: one regeneration run of every match under 20 ms, and the next
// matchday to compute under 1 ms.
#include "bench/BenchMain.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonCompetitions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

struct Stagione
{
    Stagione()
    {
        test::TestLeague lega;
        lega.squadre.clear();
        for (int i = 1; i <= 20; ++i)
            lega.squadre.append(QStringLiteral("Squadra %1").arg(i));
        LeagueDb &db = factory.openLeague(lega);
        test::impostaGiornateArchivio(db, 38);
        QList<qint32> squadre;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID"));
        for (; !rs.Eof(); rs.MoveNext())
            squadre.append(rs[0].Value().toInt());
        rs.Close();
        CalendarioStandard calendario(QCoreApplication::applicationDirPath());
        test::CreaCompetizioniStagione(db, squadre, calendario);
        partite = test::GeneraIncontriStagione(db);
        db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=True WHERE GiornataDiA<=10;"));
    }

    test::LeagueFactory factory;
    int partite = 0;
};

Stagione &stagione()
{
    static Stagione s;
    return s;
}

void BM_RigenerazioneStagione(benchmark::State &state)
{
    Stagione &s = stagione();
    for (auto _ : state)
        benchmark::DoNotOptimize(test::GeneraIncontriStagione(s.factory.db));
    state.counters["partite"] = s.partite;
}

void BM_ProssimaGiornataDaGiocare(benchmark::State &state)
{
    Stagione &s = stagione();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProssimaGiornataDaGiocare(s.factory.db));
}

} // namespace

BENCHMARK(BM_RigenerazioneStagione)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ProssimaGiornataDaGiocare)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

QVR_BENCHMARK_CORE_MAIN()
