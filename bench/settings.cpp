// links: qvr_league_gui qvr_test_support
// The two settings windows on the season fixture:
//   - the competition rules window made and loaded on the championship (its 53 rows, bands and
//     formations), then closed with Annulla. Goal: under 30 ms;
//   - its OK on the championship (checks, the formations and the competition row written,
//     the commit). Goal: under 15 ms;
//   - a copy of a competition of another league file (lists, bands and formations read on a
//     connection of its own, written onto the championship). Goal: under 40 ms;
//   - a new league of 20 teams with its archive, made by the creation the window's OK runs.
//     Goal: under 150 ms.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/cLega.h"
#include "league/DefaultRecords.h"
#include "league/LeagueSetup.h"
#include "league/LivelloComando.h"
#include "league/OtherLeagueCopy.h"
#include "league/gui/frmSetupCompetizione.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

struct Stagione
{
    test::Season s;
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};

    Stagione()
    {
        // Another league file with a competition of ten goal bands to copy from.
        test::TestLeague altra;
        altra.nome = QStringLiteral("Altra");
        altra.competizioni = {QStringLiteral("Torneo")};
        const QString corrente = s.db().FileLegaCorrente();
        s.f.openLeague(altra);
        ApriLegaPerNome(s.db(), corrente);
    }
};

Stagione &stagione()
{
    static Stagione s;
    return s;
}

void BM_FinestraRegole(benchmark::State &state)
{
    Stagione &st = stagione();
    LeagueDb &db = st.s.db();
    for (auto _ : state) {
        frmSetupCompetizione w(db, st.smart);
        w.txtIDCompetizione()->setText(QString::number(st.s.competizioni.campionato));
        benchmark::DoNotOptimize(w.idCompetizione());
        w.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    }
}
BENCHMARK(BM_FinestraRegole)->Unit(benchmark::kMillisecond);

void BM_OkRegole(benchmark::State &state)
{
    Stagione &st = stagione();
    LeagueDb &db = st.s.db();
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<frmSetupCompetizione>(db, st.smart);
        w->txtIDCompetizione()->setText(QString::number(st.s.competizioni.campionato));
        // The season's competitions have no goal bands and allow no formation yet.
        w->findChild<QCheckBox *>(QStringLiteral("chkConverti"))->setChecked(false);
        w->findChild<QTableWidget *>(QStringLiteral("grdModuli"))->item(7, 2)->setCheckState(Qt::Checked);
        state.ResumeTiming();
        w->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        if (!w->salvata()) {
            state.SkipWithError("OK refused");
            break;
        }
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OkRegole)->Unit(benchmark::kMillisecond);

void BM_CopiaDaAltraLega(benchmark::State &state)
{
    Stagione &st = stagione();
    LeagueDb &db = st.s.db();
    const SceltaDaElenco primo = [](const QString &, const QStringList &voci) -> std::optional<int> {
        for (int i = 0; i < voci.size(); ++i)
            if (voci[i].startsWith(QStringLiteral("Altra")) || voci[i] == u"Torneo")
                return i;
        return std::nullopt;
    };
    for (auto _ : state) {
        state.PauseTiming();
        LivelloComando livello(db);
        state.ResumeTiming();
        if (CopiaDaAltraLega(db, st.s.competizioni.coppa, primo) != EsitoCopiaAltraLega::Copiata) {
            state.SkipWithError("not copied");
            break;
        }
        state.PauseTiming();
        livello.Annulla();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopiaDaAltraLega)->Unit(benchmark::kMillisecond);

void BM_NuovaLega(benchmark::State &state)
{
    test::LeagueFactory f;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cLega lega;
        CreaLegaDefault(lega, QDate(2010, 9, 1));
        lega.Nome = QStringLiteral("Nuova ") + QString::number(++n);
        lega.nomearchivio = QStringLiteral("Archivio") + QString::number(n);
        lega.NumeroSquadre = 20;
        state.ResumeTiming();
        if (!CreaFileNuovaLega(f.db, lega, false)) {
            state.SkipWithError("not created");
            break;
        }
    }
}
BENCHMARK(BM_NuovaLega)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
