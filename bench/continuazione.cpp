// links: qvr_test_support qvr_exchange_gui qvr_exchange
// The season continuation on the season fixture (600 players, 38 matchdays):
//   - the players' history of the season (GeneraDatiStorici); goal under 250 ms;
//   - the proposals for 600 old names against 700 new ones; goal under 20 ms;
//   - the association window filled with 600 rows against 700 candidates; goal under 150 ms;
//   - the continuation into a missing archive (ContinuaLega); goal under 800 ms.
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "db/core/SeparateFile.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/continuation/CopiaStorico.h"
#include "exchange/continuation/DatiStorici.h"
#include "exchange/gui/frmAssociaGiocatori.h"
#include "common/WindowPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/ContinuazioneSilenziosa.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

using Silente = ContinuazioneSilenziosa;

// Built on the first call and then shared by every benchmark here, so what one run commits or
// closes is what the next one finds.
Season &stagione()
{
    static Season s;
    return s;
}

// The season's 600 player names, and 700 names of a next season: each old name, a third of
// them spelt otherwise, and 100 newcomers.
struct Nomi
{
    QList<std::pair<qint32, QString>> vecchi;
    CandidatiAssociazione nuovi;
};

const Nomi &nomi()
{
    // Computed once, at the first call; both callers fetch it before their timed loop, so neither
    // the query nor the sort is measured.
    static const Nomi n = [] {
        Nomi r;
        Season &s = stagione();
        dao::Recordset rs = s.db().archiveHandle().OpenRecordset(QStringLiteral("SELECT ID, Nome FROM GiocatoreA;"),
                                                                 dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            r.vecchi.append({rs[0].Value().toInt(), rs[1].Value().toString()});
        rs.Close();
        QStringList nuovi;
        // Rows 0, 3, 6 and so on lose their last two characters to "xy" ("Rossi" becomes "Rosxy");
        // the others change only in case ("ROSSI"). With 600 old names that gives 200 respelt and
        // 400 upper-cased, before the 100 newcomers.
        for (int i = 0; i < r.vecchi.size(); ++i)
            nuovi << (i % 3 == 0 ? r.vecchi[i].second.left(r.vecchi[i].second.size() - 2) + QStringLiteral("xy")
                                 : r.vecchi[i].second.toUpper());
        for (int i = 0; i < 100; ++i)
            nuovi << QStringLiteral("Nuovo %1").arg(i);
        nuovi.sort(Qt::CaseInsensitive);
        // IDs are given after the sort, so they follow the alphabetical order (5000 to 5699 for
        // 700 names) and tell nothing about which old player a name came from.
        QList<CandidatoAssociazione> candidati;
        for (int i = 0; i < nuovi.size(); ++i)
            candidati.append({5000 + i, nuovi[i]});
        r.nuovi = CandidatiAssociazione(candidati);
        return r;
    }();
    return n;
}

void BM_GeneraDatiStorici(benchmark::State &state)
{
    Season &s = stagione();
    LeagueDb &db = s.db();
    // Built once outside the loop: the time measured is that of the generation and its transaction
    // alone.
    const ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
    Silente silente;
    for (auto _ : state) {
        // The commit is part of the measured time, and nothing is rolled back: from the second
        // iteration on, the generation runs over a league that already went through it.
        db.IniziaTransazione();
        GeneraDatiStorici(db, contesto, silente);
        db.ConfermaTransazione();
    }
}
BENCHMARK(BM_GeneraDatiStorici)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ProposteAssociazione(benchmark::State &state)
{
    const Nomi &n = nomi();
    for (auto _ : state) {
        // Rebuilt from the plain list at each iteration, so that preparing the candidates counts
        // in the time along with the 600 proposals.
        const CandidatiAssociazione candidati(n.nuovi.elenco());
        int daVerificare = 0;
        for (const auto &[id, nome] : n.vecchi)
            daVerificare += PropostaAssociazione::per(nome, candidati).sicura ? 0 : 1;
        // The count of proposals that are not certain is otherwise unused; this keeps the compiler
        // from dropping the loop that computes it.
        benchmark::DoNotOptimize(daVerificare);
    }
}
BENCHMARK(BM_ProposteAssociazione)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FinestraAssociazione(benchmark::State &state)
{
    const Nomi &n = nomi();
    Season &s = stagione();
    SmartDialogs posizioni(s.f.folder.path(), [] { return QString(); });
    // One text for all the rows, made before the timing starts.
    const QString lista = n.nuovi.testoLista();
    for (auto _ : state) {
        // A new window at each iteration, so its construction and destruction are timed too, and
        // no rows are left over from the previous one.
        frmAssociaGiocatori finestra(posizioni, s.f.ui);
        finestra.prepara(n.nuovi);
        for (const auto &[id, nome] : n.vecchi)
            finestra.AggiungiRigaAssociazione(id, nome, lista, n.nuovi);
        // Redrawing is turned on once, after the last row, still within the measured time.
        finestra.grd->grid().setReDraw(true);
        benchmark::DoNotOptimize(finestra.daVerificare());
    }
}
BENCHMARK(BM_FinestraAssociazione)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ContinuaLegaArchivioMancante(benchmark::State &state)
{
    Season &s = stagione();
    // This closes the league of the shared season; being registered last, the benchmark does so by
    // default after the ones above have used it.
    s.db().ChiudiLegaCorrente();
    DatiContinuazione dati = ContinuazioneDellaStagione();
    Silente silente;
    AssociazioneProposta associazione;
    for (auto _ : state) {
        if (!ContinuaLega(s.db(), dati, silente, associazione))
            state.SkipWithError("the continuation failed");
        state.PauseTiming();
        // Both new files go while the clock is stopped, after the last iteration too, so that each
        // iteration and each repetition finds the archive missing again.
        QFile::remove(s.f.dataFile(dati.nuovoFileLega));
        QFile::remove(s.f.dataFile(dati.nuovoFileArchivio));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContinuaLegaArchivioMancante)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN()
