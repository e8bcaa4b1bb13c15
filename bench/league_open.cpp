// links: qvr_db qvr_common qvr_platform qvr_test_support
// Opening and closing a league of the current version with its player archive, as the main
// window's league combo does: the files opened and checked for damage, linked both ways, the
// record layers' handles, the default competition loaded, every test of the upgrade at load
// (no step needed), the repairs of every load and the refresh of the caches of other leagues;
// then the league closed again. A new league opened again and again; two leagues of one
// archive opened in turn, where each opening finds the league file as another league left it;
// and the season league (league file of 8 MB, archive of 3 MB), opened again in one workspace
// and opened by a fresh workspace each time, as a new start of the program does, with and
// without the record of a clean close that spares the files the full check; and the first
// opening of a process that checks a league in full, which alone also gathers the tables its
// schema is compared with. Goal for the season league: under 15 ms. Goal for the first
// unchecked opening: under 160 M instructions, counted by callgrind in the opening alone
// (valgrind --tool=callgrind --toggle-collect='qvr::ApriLegaPerIndice*', the case
// alone as below). And the league list of a data folder of 20 leagues, read as the main
// window's combo reads it, each file judged first for whether its opening would rewrite it:
// its counter `per_file` is the time a league file; its instructions a league file are
// callgrind's (--toggle-collect='qvr::LeagueDb::CaricaElencoLeghe*') over the 20 of a call.
#include "bench/BenchMain.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/NewLeague.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qvr::cLega impostazioni(const QString &nome)
{
    qvr::cLega lega;
    lega.Nome = nome;
    lega.Stagione = 1;
    lega.AnnoArchivio = 2006;
    lega.nomearchivio = QStringLiteral("Standard");
    lega.Versione = 8;
    lega.NumeroSquadre = 10;
    return lega;
}

// A data folder with `leghe` new leagues of one archive, each opened once already unless
// `aperte` is false.
struct Cartella
{
    QTemporaryDir folder;
    const qvr::CartellaDati cartella{folder.path()};
    const qvr::Opzioni opzioni{};
    qvr::ui::ScriptedUi ui;
    qvr::dao::DBEngine engine;
    qvr::LeagueDb db{engine, cartella, opzioni, ui};
    qvr::CompetizionePredefinita competizioni{db};

    bool crea(int leghe, bool aperte = true)
    {
        db.servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };
        QList<qvr::cFantasquadra> squadre(10);
        for (int i = 0; i < squadre.size(); ++i)
            squadre[i].Nome = QStringLiteral("Squadra %1").arg(i + 1);
        for (int n = 1; n <= leghe; ++n) {
            const QString nome = QStringLiteral("Lega del benchmark %1").arg(n);
            if (!CreaNuovaLega(db, nome + QStringLiteral("-1-2006.qvr"), QStringLiteral("ArchivioA2006Standard.qva"),
                               impostazioni(nome), squadre))
                return false;
        }
        db.CaricaElencoLeghe();
        // The first opening gives a new league its identifier; the measured ones change nothing.
        for (qint16 n = 1; aperte && n <= leghe; ++n) {
            if (!ApriLegaPerIndice(db, n))
                return false;
            db.ChiudiLegaCorrente();
        }
        return true;
    }
};

void apriEChiudi(benchmark::State &state, int leghe)
{
    Cartella c;
    if (!c.crea(leghe)) {
        state.SkipWithError("the leagues could not be created");
        return;
    }
    qint16 prossima = 0;
    for (auto _ : state) {
        if (!ApriLegaPerIndice(c.db, qint16(prossima + 1))) {
            state.SkipWithError("the league did not open");
            return;
        }
        c.db.ChiudiLegaCorrente();
        prossima = qint16((prossima + 1) % leghe);
    }
    if (!c.ui.boxes().isEmpty())
        state.SkipWithError("the opening showed a message");
}

// The first opening in the process of a league that no record of a clean close vouches for
// (a new league, as after a restore, a reload or an unclean stop): beside the full check it
// compares the files' tables, indexes and relation triggers with what SQLite stores and with
// the tables a new league file and a new archive have, gathered once per process from the
// table builders' descriptions. One opening, of a new league: a figure of the first only
// when the case runs alone in a new process
// (--benchmark_filter=BM_FirstUntrustedOpeningOfTheProcess), as every other case here opens
// a league unchecked before it measures.
void BM_FirstUntrustedOpeningOfTheProcess(benchmark::State &state)
{
    Cartella c;
    if (!c.crea(1, false)) {
        state.SkipWithError("the league could not be created");
        return;
    }
    for (auto _ : state) {
        if (!ApriLegaPerIndice(c.db, 1)) {
            state.SkipWithError("the league did not open");
            return;
        }
        c.db.ChiudiLegaCorrente();
    }
    if (!c.ui.boxes().isEmpty())
        state.SkipWithError("the opening showed a message");
}
BENCHMARK(BM_FirstUntrustedOpeningOfTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenAndCloseLeague(benchmark::State &state)
{
    apriEChiudi(state, 1);
}
BENCHMARK(BM_OpenAndCloseLeague)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenAndCloseTwoLeaguesInTurn(benchmark::State &state)
{
    apriEChiudi(state, 2);
}
BENCHMARK(BM_OpenAndCloseTwoLeaguesInTurn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The season league's index in the list of its data folder.
qint16 indiceDellaStagione(qvr::LeagueDb &db)
{
    db.CaricaElencoLeghe();
    const auto &leghe = db.ElencoLeghe();
    for (qsizetype i = 0; i < leghe.size(); ++i)
        if (leghe[i].Nome == qvr::test::Season::lega().nome)
            return qint16(i);
    return 0;
}

void BM_OpenAndCloseSeasonLeague(benchmark::State &state)
{
    qvr::test::Season stagione;
    qvr::LeagueDb &db = stagione.db();
    db.ChiudiLegaCorrente();
    const qint16 indice = indiceDellaStagione(db);
    for (auto _ : state) {
        if (!ApriLegaPerIndice(db, indice)) {
            state.SkipWithError("the season's league did not open");
            return;
        }
        db.ChiudiLegaCorrente();
    }
    if (!stagione.f.ui.boxes().isEmpty())
        state.SkipWithError("the opening showed a message");
}
BENCHMARK(BM_OpenAndCloseSeasonLeague)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each opening by a workspace of its own, which has seen neither file before; with
// `senzaChiusura`, the files have no record of a clean close either, as when they come from a
// backup, a copy or another program: their opening checks them in full and builds their
// indexes of text again.
void apriStagioneDaCapo(benchmark::State &state, bool senzaChiusura)
{
    qvr::test::Season stagione;
    stagione.db().ChiudiLegaCorrente();
    const qvr::CartellaDati &cartella = stagione.f.cartellaDati;
    for (auto _ : state) {
        state.PauseTiming();
        if (senzaChiusura)
            QFile::remove(stagione.f.dataFile(QStringLiteral(".qvr-chiusure")));
        auto ui = std::make_unique<qvr::ui::ScriptedUi>();
        auto engine = std::make_unique<qvr::dao::DBEngine>();
        auto db = std::make_unique<qvr::LeagueDb>(*engine, cartella, stagione.f.opzioni, *ui);
        qvr::CompetizionePredefinita competizioni{*db};
        db->servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };
        const qint16 indice = indiceDellaStagione(*db);
        state.ResumeTiming();
        if (!ApriLegaPerIndice(*db, indice)) {
            state.SkipWithError("the season's league did not open");
            return;
        }
        db->ChiudiLegaCorrente();
        state.PauseTiming();
        const bool messaggi = !ui->boxes().isEmpty();
        db.reset();
        engine.reset();
        state.ResumeTiming();
        if (messaggi) {
            state.SkipWithError("the opening showed a message");
            return;
        }
    }
}

void BM_OpenAndCloseSeasonLeagueFresh(benchmark::State &state)
{
    apriStagioneDaCapo(state, false);
}
BENCHMARK(BM_OpenAndCloseSeasonLeagueFresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenAndCloseSeasonLeagueNotClosedCleanly(benchmark::State &state)
{
    apriStagioneDaCapo(state, true);
}
BENCHMARK(BM_OpenAndCloseSeasonLeagueNotClosedCleanly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ListOfLeagues(benchmark::State &state)
{
    constexpr int kLeghe = 20;
    Cartella c;
    if (!c.crea(kLeghe)) {
        state.SkipWithError("the leagues could not be created");
        return;
    }
    for (auto _ : state) {
        c.db.CaricaElencoLeghe();
        if (c.db.ElencoLeghe().size() != kLeghe + 1) {
            state.SkipWithError("the list does not hold every league");
            return;
        }
    }
    state.counters["per_file"] = benchmark::Counter(double(state.iterations()) * kLeghe,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (!c.ui.boxes().isEmpty())
        state.SkipWithError("the list showed a message");
}
BENCHMARK(BM_ListOfLeagues)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_MAIN()
