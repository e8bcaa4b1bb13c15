// links: qvr_test_support qvr_views_gui qvr_views qvr_engine qvr_db qvr_common qvr_platform_gui qvr_platform
// The statistics query window's work on the season fixture with its statistics generated
// (600 players, 20 fantasy teams):
//   - a query over every player with all 33 columns: statement built, rows read, results
//     grid filled and laid out in its view; goal under 20 ms;
//   - two 600-row results compared; goal under 5 ms;
//   - a 600-row result saved to a ".top" file and loaded back; goal under 30 ms each;
//   - a version-3 query converted and its three grids loaded; goal under 10 ms.
#include "bench/BenchMain.h"
#include "db/archive/ArchiveProgress.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/StatisticsGeneration.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/ConversioneInterrogazione.h"
#include "views/queries/EditorInterrogazione.h"
#include "views/queries/EsecuzioneInterrogazione.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::interrogazioni;

namespace {

// One query state shared by the benchmarks that run or store a result. The league holds generated
// statistics and the three grids hold the choices made through the editor, so building it costs
// far more than a single measured step and belongs outside the timing loops.
struct StagioneInterrogazioni
{
    StagioneInterrogazioni()
    {
        ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
        BarraAvanzamento barra;
        // The statistics are computed here, once, because the queries below read them and the
        // season fixture is first filled with them at this point.
        GenerazioneStatistiche(db, contesto).CalcolaStatisticheTop(barra, true, false, 0, 0);
        MarcaTesseratiInterrogazione(db, false, {});
        editor.ImpostaGriglieInterrogazione({}, {});
        editor.Tutte();
        // Every player, by his average descending.
        grdOrd.userToggleCheck(oPiu, 1);
        // The toggle on the grid and the editor's click handler are two separate calls: with no
        // window in between, the handler is called by hand. The row's two lists are chosen after
        // it.
        editor.ClicOrdinamento(1);
        grdOrd.userSelectListItem(oDato, 1, 21 - 1);
        grdOrd.userSelectListItem(oOrdine, 1, 1);
    }

    // The declaration order matters: db is bound to the season, and the editor is given the grids,
    // so each must come after what it uses. These initialisers all run before the constructor's
    // body.
    test::Season stagione;
    LeagueDb &db = stagione.db();
    grid::Grid grdInt, grdOrd, grdVis;
    EditorInterrogazione editor{grdInt, grdOrd, grdVis};
};

StagioneInterrogazioni &stagione()
{
    // Built on the first call and kept for the process. Callers fetch it before their timing loop,
    // so the construction is not measured.
    static StagioneInterrogazioni s;
    return s;
}

// The whole result of the query, as the window shows it.
void risultato(StagioneInterrogazioni &s, grid::Grid &g)
{
    // Fills a grid with no view attached. The columns passed to the reader and to the display come
    // from the same grdVis that the statement is composed from; a different selection would put
    // values under the wrong columns.
    PreparaGrigliaRisultati(g);
    const SQLComposto sql = ComponiSQL(s.grdVis, s.grdInt, s.grdOrd, false, {});
    const EsitoInterrogazione esito = LeggiRisultati(s.db, sql.sql, ColonneVisibili(s.grdVis), std::nullopt);
    MostraRisultati(g, esito.righe, ColonneVisibili(s.grdVis));
}

void BM_EseguiInterrogazione(benchmark::State &state)
{
    StagioneInterrogazioni &s = stagione();
    grid::GridView grdDati;
    grdDati.resize(900, 600);
    PreparaGrigliaRisultati(grdDati.grid());
    // Taken once, since the loop does not change the visible columns; the statement itself is
    // composed again in each iteration and is part of the time.
    const ColonneStatistiche colonne = ColonneVisibili(s.grdVis);
    for (auto _ : state) {
        const SQLComposto sql = ComponiSQL(s.grdVis, s.grdInt, s.grdOrd, false, {});
        const EsitoInterrogazione esito = LeggiRisultati(s.db, sql.sql, colonne, std::nullopt);
        MostraRisultati(grdDati.grid(), esito.righe, colonne);
        // Kept inside the timing so that the view's layout counts as well as the filling of the
        // grid.
        grdDati.refresh();
        // A query returning fewer players would look faster, so a row count other than 600 is
        // reported as an error instead of a time.
        if (grdDati.grid().MaxRows() != 600)
            state.SkipWithError("not every player");
    }
}
// Five repetitions are run, and the report gives their aggregates, such as mean and median,
// instead of each run.
BENCHMARK(BM_EseguiInterrogazione)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ComparaRisultati(benchmark::State &state)
{
    StagioneInterrogazioni &s = stagione();
    grid::Grid dati, altri, comp;
    risultato(s, dati);
    risultato(s, altri);
    altri.Sort(1, 1, -1, altri.MaxRows(), {{1, false}}); // another order: every mark differs
    // Saved after the sort and before the first comparison, so the bytes hold the reordered rows
    // without any comparison's effects.
    const QByteArray prima = grid::GridFile::save(altri, false);
    for (auto _ : state) {
        state.PauseTiming();
        // Each comparison starts again from the saved state, restored out of the timing; otherwise
        // later iterations would work on a grid already compared.
        grid::GridFile::load(altri, prima, nullptr);
        state.ResumeTiming();
        ComparaRisultati(dati, altri, comp);
    }
}
BENCHMARK(BM_ComparaRisultati)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SalvaRisultati(benchmark::State &state)
{
    StagioneInterrogazioni &s = stagione();
    grid::Grid dati;
    risultato(s, dati);
    test::TempDir dir;
    // Each iteration writes to this same path, so after the first one the file already exists.
    const QString file = dir.file(QStringLiteral("r.top"));
    for (auto _ : state)
        SalvaGrigliaCompressa(dati, file, nullptr);
}
BENCHMARK(BM_SalvaRisultati)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CaricaRisultati(benchmark::State &state)
{
    StagioneInterrogazioni &s = stagione();
    grid::Grid dati;
    risultato(s, dati);
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("r.top"));
    // The file is written once before the loop, leaving just the loading to be timed.
    SalvaGrigliaCompressa(dati, file, nullptr);
    for (auto _ : state) {
        // A new grid for each load, so rows left from an earlier iteration cannot satisfy the row
        // check below.
        grid::Grid letta;
        if (!CaricaGrigliaCompressa(letta, file, kColonneRisultati, nullptr) || letta.MaxRows() != 600)
            state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_CaricaRisultati)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ConvertiInterrogazioneVersione3(benchmark::State &state)
{
    // A version-3 query: its grids with the old titles, its visible columns in 30 rows.
    grid::Grid ord, cond, vis, grdVis;
    // The editor works on the condition and order grids that are saved below. Its grdVis is a
    // different grid from vis: vis becomes the old file, while grdVis is handed to the conversion.
    EditorInterrogazione editor(cond, ord, grdVis);
    editor.ImpostaGriglieInterrogazione({}, {});
    for (int r = 1; r <= 20; ++r) {
        cond.userToggleCheck(cPiu, r);
        editor.ClicCondizione(r);
        // The current cell is set first because the combo box calls that follow act on it.
        cond.setCol(cDato);
        cond.setRow(r);
        cond.setTypeComboBoxList({QStringLiteral("Mediavoto Generale"), QStringLiteral("Codice Gazzetta")});
        // The choice alternates between the two titles: row 1 gives 1 % 2 = 1, "Codice Gazzetta",
        // and row 2 gives 0, "Mediavoto Generale".
        cond.setTypeComboBoxCurSel(r % 2);
        ord.userToggleCheck(oPiu, r);
        editor.ClicOrdinamento(r);
    }
    vis.setMaxCols(4);
    vis.setMaxRows(30);
    test::TempDir dir;
    const QString cartella = CartellaInterrogazioni(dir.path());
    const QString nome = QStringLiteral("Vecchia");
    // The grids are kept as bytes so that the same input files can be written again before each
    // conversion.
    const QByteArray bytesOrd = grid::GridFile::save(ord, false), bytesInt = grid::GridFile::save(cond, false),
                     bytesVis = grid::GridFile::save(vis, false);
    // WriteOnly truncates an existing file, so nothing of the previous iteration's content remains
    // after the new bytes.
    auto scrivi = [&](const char *estensione, const QByteArray &b) {
        QFile f(FileInterrogazione(cartella, nome, QString::fromLatin1(estensione)));
        f.open(QIODevice::WriteOnly);
        f.write(b);
    };
    for (auto _ : state) {
        // Restoring the four files is preparation and stays out of the timing; without it, later
        // iterations would start from files already converted.
        state.PauseTiming();
        scrivi(".ord", bytesOrd);
        scrivi(".int", bytesInt);
        scrivi(".vis", bytesVis);
        scrivi(".qry", "[QueryDef]\r\nNome=Vecchia\r\n");
        state.ResumeTiming();
        DatiInterrogazione d;
        // The definition is read first because the conversion takes its version from d. The grids
        // are loaded last, from the same folder and name, so the time covers reading, converting
        // and loading together.
        LeggiDatiInterrogazione(FileInterrogazione(cartella, nome, QStringLiteral(".qry")), nome, d, nullptr);
        ConvertiInterrogazione(cartella, nome, *NumeroVersione(d.Versione), grdVis, nullptr);
        grid::Grid o, v, c;
        if (!CaricaGrigliaInterrogazione(o, FileInterrogazione(cartella, nome, QStringLiteral(".ord")), nullptr)
            || !CaricaGrigliaInterrogazione(v, FileInterrogazione(cartella, nome, QStringLiteral(".vis")), nullptr)
            || !CaricaGrigliaInterrogazione(c, FileInterrogazione(cartella, nome, QStringLiteral(".int")), nullptr))
            state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_ConvertiInterrogazioneVersione3)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_GUI_MAIN()
