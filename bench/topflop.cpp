// links: qvr_views_gui qvr_test_support
// The Top & Flop window's computation and the roll of honour's views and import:
//   - a Top & Flop refresh with current statistics (the owners refreshed, no regeneration)
//     and the formation search among all sixteen formations for both elevens, on the
//     season fixture; goal under 30 ms;
//   - "Storico" and "Dettagliato" of a roll of 10 years, 5 competitions and 30 teams,
//     built into the window's grids; goal under 40 ms each;
//   - the import of 1,500 placings from another league file (undone after each run); goal
//     under 150 ms.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "db/archive/ArchiveProgress.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/honours/RollOfHonour.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/dao/Dao.h"
#include "tests/support/AlboStagioni.h"
#include "tests/support/Season.h"
#include "views/gui/frmAlbodoro.h"
#include "views/honours/ImportaAlbo.h"
#include "views/topflop/StatisticheTopFlop.h"
#include "views/topflop/UndiciTopFlop.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Shared by the three benchmarks and built once. Member order matters: db is a reference into
// stagione, and posizioni takes its folder from it, so stagione must stay declared first.
struct Banco
{
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    QString altra;

    Banco()
    {
        BarraAvanzamento barra;
        // Generated before any timing, on the whole season fixture, so the benchmarks start from
        // statistics already in the league and do not pay for building them.
        CalcolaTopFlop(db, ContestoDaLega(db, stagione.f.competizioni, false), barra, false, 0, 0);
        riempiAlbo();
        altra = creaAltra();
        // Read again only after creaAltra has added a second league, so that the list is loaded
        // with both league files present.
        db.CaricaElencoLeghe();
    }

    // 5 competitions, 30 teams, 10 seasons: every team placed in every competition.
    void riempiAlbo()
    {
        // One transaction covers all 1,535 additions (5 competitions, 30 teams, 1,500 placings),
        // so they are committed together instead of one by one.
        db.IniziaTransazione();
        QList<qint32> competizioni, squadre;
        for (int c = 0; c < 5; ++c) {
            cAlboCompetizione r;
            r.Nome = QStringLiteral("Competizione %1").arg(c + 1);
            r.IniziataNel = 1997;
            AggiungiAlboCompetizione(db, r);
            // The ID is read back from the record after the add call. The placings below refer to
            // competitions and teams through these collected IDs, not through the loop counters.
            competizioni << r.ID;
        }
        for (int s = 0; s < 30; ++s) {
            cAlboFantasquadra r;
            r.Nome = QStringLiteral("Squadra %1").arg(s + 1, 2, 10, QLatin1Char('0'));
            r.IniziataNel = 1997;
            AggiungiAlboFantasquadra(db, r);
            squadre << r.ID;
        }
        for (int anno = 0; anno < 10; ++anno)
            for (int c = 0; c < 5; ++c)
                for (int s = 0; s < 30; ++s) {
                    // For a fixed year and competition the 30 values of s give 30 different
                    // positions from 1 to 30, so no place is shared. Team 29 in year 9 and
                    // competition 4 gives 42 % 30 + 1 = 13, stored with year 2006 and season 10.
                    cAlboPosizione p = PosizioneAlbo(competizioni[c], squadre[s], qint16((s + anno + c) % 30 + 1),
                                                     qint16(1997 + anno), qint16(anno + 1));
                    p.Punti = 40 + s;
                    AggiungiAlboPosizione(db, p);
                }
        db.ConfermaTransazione();
    }

    // Another league file whose roll holds 1,500 placings (5 competitions, 30 teams, 10 years).
    QString creaAltra()
    {
        // The rows go in as plain SQL through a separate workspace, so this transaction is
        // independent of the one on db. IDs are written explicitly as 1 to 5 and 1 to 30, which
        // lets the placings use the loop counters directly. The returned name is what the import
        // benchmark later opens.
        TestLeague l;
        l.nome = QStringLiteral("Lega Vecchia");
        l.annoArchivio = 2005;
        const QString nome = stagione.f.createLeague(l);
        dao::Database d = db.WorkspaceSeparato().OpenDatabase(stagione.f.dataFile(l.fileLega()));
        d.BeginTrans();
        for (int c = 1; c <= 5; ++c)
            d.Execute(QStringLiteral("INSERT INTO AlboCompetizione (ID, IDAttuale, Nome, IniziataNel) VALUES (%1, 0, "
                                     "'Vecchia %1', 1997);")
                          .arg(c));
        for (int s = 1; s <= 30; ++s)
            d.Execute(QStringLiteral("INSERT INTO AlboFantasquadra (ID, IDAttuale, Nome, IniziataNel) VALUES (%1, 0, "
                                     "'Vecchia %1', 1997);")
                          .arg(s));
        // The competition does not enter the position here, so a team has the same place in all
        // five competitions of a year: team 30 in year 0 gets 30 % 30 + 1 = 1.
        for (int anno = 0; anno < 10; ++anno)
            for (int c = 1; c <= 5; ++c)
                for (int s = 1; s <= 30; ++s)
                    d.Execute(QStringLiteral("INSERT INTO AlboPosizione (IDCompetizione, IDFantasquadra, Posizione, "
                                             "Anno, Stagione, Punti) VALUES (%1, %2, %3, %4, %5, 50);")
                                  .arg(c)
                                  .arg(s)
                                  .arg((s + anno) % 30 + 1)
                                  .arg(1997 + anno)
                                  .arg(anno + 1));
        d.CommitTrans();
        d.Close();
        return nome;
    }
};

// The fixture is built at the first call and reused by later benchmarks and repetitions. Each
// benchmark calls this before its loop, which keeps the construction out of the measured time.
// Changes made to the league by one benchmark are therefore visible to the next.
Banco &banco()
{
    static Banco b;
    return b;
}

// Argument 0 times only the two elevens; argument 1 adds the statistics check before them, so the
// difference between the two results is the cost of the check.
void BM_AggiornaTopFlop(benchmark::State &state)
{
    Banco &b = banco();
    ParametriUndici p;
    p.soloModuliValidi = false;
    const PeriodoTopFlop lega{1, {}, {}, {}};
    for (auto _ : state) {
        if (state.range(0) != 0)
            VerificaStatisticheTopFlop(b.db, lega, [](bool, qint16, qint16) { return false; });
        benchmark::DoNotOptimize(CalcolaUndici(b.db, LatoTopFlop::Top, p));
        benchmark::DoNotOptimize(CalcolaUndici(b.db, LatoTopFlop::Flop, p));
    }
}
BENCHMARK(BM_AggiornaTopFlop)->ArgName("controllo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The window is created once outside the loop, so each iteration measures only refilling its view:
// argument 0 the "Storico", 1 the "Dettagliato". The dialog callback does nothing, so no dialog
// can stop the run.
void BM_VistaAlbo(benchmark::State &state)
{
    Banco &b = banco();
    frmAlbodoro finestra(AmbienteAlbo{b.db, b.posizioni, [](QDialog &) {}});
    for (auto _ : state) {
        if (state.range(0) == 0)
            finestra.CaricaStorico();
        else
            finestra.CaricaDettagliato();
    }
}
BENCHMARK(BM_VistaAlbo)->ArgName("dettagliato")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_ImportaPiazzamenti(benchmark::State &state)
{
    Banco &b = banco();
    InfoLega lega;
    lega.FileLega = b.altra;
    QString errore;
    auto altra = AltraLegaAlbo::apri(b.db, lega, errore);
    AlboAltraLega albo;
    LeggiAlboAltraLega(altra->db(), albo);
    // One choice per competition and per team of the other roll, all set to kAlboAggiungi, so the
    // lists must have the same sizes as those just read into albo.
    const QList<qint32> competizioni(albo.competizioni.size(), kAlboAggiungi);
    const QList<qint32> squadre(albo.squadre.size(), kAlboAggiungi);
    for (auto _ : state) {
        // The transaction is opened inside the timed part and rolled back with the clock stopped.
        // Without the rollback, the next iteration would import into a roll that already holds
        // these placings.
        b.db.IniziaTransazione();
        const EsitoImportaAlbo esito = ImportaPiazzamentiAlbo(b.db, altra->db(), albo, competizioni, squadre);
        state.PauseTiming();
        // 5 competitions x 30 teams x 10 years = 1,500. A smaller import would look faster than it
        // is, so it is reported as an error; the rollback below still runs in that case.
        if (esito.piazzamentiImportati != 1500)
            state.SkipWithError("not every placing was imported");
        b.db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportaPiazzamenti)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN()
