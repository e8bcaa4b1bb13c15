// links: qvr_db qvr_common qvr_platform
// Opening and closing a league of the current version with its player archive, as the main
// window's league combo does: the files opened and linked both ways, the record layers'
// handles, the default competition loaded, every test of the upgrade at load (no step
// needed), the repairs of every load and the refresh of the caches of other leagues; then the
// league closed again.
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qvr::cLega impostazioni()
{
    qvr::cLega lega;
    lega.Nome = QStringLiteral("Lega del benchmark");
    lega.Stagione = 1;
    lega.AnnoArchivio = 2006;
    lega.nomearchivio = QStringLiteral("Standard");
    lega.Versione = 8;
    lega.NumeroSquadre = 10;
    return lega;
}

void BM_OpenAndCloseLeague(benchmark::State &state)
{
    QTemporaryDir folder;
    const qvr::CartellaDati cartella(folder.path());
    const qvr::Opzioni opzioni;
    qvr::ui::ScriptedUi ui;
    qvr::dao::DBEngine engine;
    qvr::LeagueDb db(engine, cartella, opzioni, ui);
    qvr::CompetizionePredefinita competizioni(db);
    db.servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };

    QList<qvr::cFantasquadra> squadre(10);
    for (int i = 0; i < squadre.size(); ++i)
        squadre[i].Nome = QStringLiteral("Squadra %1").arg(i + 1);
    if (!db.CreaNuovaLega(QStringLiteral("Lega del benchmark-1-2006.qvr"), QStringLiteral("ArchivioA2006Standard.qva"),
                          impostazioni(), squadre)) {
        state.SkipWithError("the league could not be created");
        return;
    }
    db.CaricaElencoLeghe();
    // The first opening gives the new league its identifier; the measured ones change nothing.
    db.ApriLegaPerIndice(1);
    db.ChiudiLegaCorrente();

    for (auto _ : state) {
        if (!db.ApriLegaPerIndice(1)) {
            state.SkipWithError("the league did not open");
            return;
        }
        db.ChiudiLegaCorrente();
    }
    if (!ui.boxes().isEmpty())
        state.SkipWithError("the opening showed a message");
}
BENCHMARK(BM_OpenAndCloseLeague)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
