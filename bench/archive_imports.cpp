// links: qvr_test_support qvr_matchday qvr_db qvr_common qvr_platform
// The imports of the partner portal's files into a season archive of realistic size (20
// teams, 600 players), each run as its window runs it:
//   - a grade file of 600 lines (one series); goal under 20 ms; committed as well, for what
//     its commit costs;
//   - three grade files of 600 lines (Serie A, B and the Champions League); goal under 60 ms;
//   - a roster file of 600 lines; goal under 20 ms;
//   - a Serie A calendar of 380 rows into the 600 players without matchdays; goal under 250 ms;
//   - a grade file of 600 lines after 300 or 100,000 statement lines, each changing one
//     player's weight, and the same statements run by Execute, their own cost; goal: under
//     0.1 ms a statement line beyond its statement's own cost, the 100,000 lines under 10 s.
#include "bench/BenchMain.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaCalendario.h"
#include "matchday/archive/ImportaRose.h"
#include "matchday/archive/ImportaVoti.h"
#include "tests/support/FileKrv.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <benchmark/benchmark.h>

#include <QDir>

using namespace qvr;
using namespace qvr::test;

namespace {

// Dialogs that are never needed: every player of the files is in the archive.
struct Silenziosi : SceltaImportazione, ListaNonTrovati, AvanzamentoImportazione
{
    void prepara(const QList<GiocatoreRuolo> &) override {}
    SceltaGiocatore chiedi(const QString &, const QString &) override { return {SceltaGiocatore::NonImportare, 0}; }
    void chiudi() override {}
    QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) override { return QList<int>(righe.size(), 0); }
    QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) override { return QList<int>(righe.size(), 0); }
};

// The season's 600 players as file lines: code, name, role, team and grades.
struct Stagione
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive archivio = SeasonArchive::riempi(db, {38, 20, 2006});
    QStringList voti;
    QStringList rose;
    qint32 minore = 0, estera = 0, eliminata = 0;

    Stagione()
    {
        GetIDSquadreSpeciali(db, minore, estera, eliminata);
        for (const RigaVotiTest &r : RigheVotiArchivio(db, 21)) {
            voti << r.testo();
            rose << RigaRoseTest(r.codice, r.nome, r.ruolo, r.squadra, QStringLiteral("15"));
        }
    }

    QString cartellaVoti() const
    {
        return QDir(db.cartellaDati().percorso()).filePath(QStringLiteral("DL/2006"));
    }
};

// A failed import ends its benchmark with the message the user would have read; the loop must
// stop there, as the library refuses to resume timing after an error.
void fallita(benchmark::State &state, const ui::ScriptedUi &ui)
{
    const QString motivo = ui.boxes().isEmpty() ? QStringLiteral("import failed") : ui.boxes().last().text;
    state.SkipWithError(qPrintable(motivo));
}

Stagione &stagione()
{
    static Stagione s;
    return s;
}

// `n` statement lines, each text its own as in a file: each adds 1 to one player's weight.
QStringList istruzioni(int n)
{
    QStringList righe;
    for (int i = 0; i < n; ++i)
        righe << QStringLiteral(";QUERY: UPDATE GiocatoreA SET Peso = Peso + 1 WHERE ID = %1 AND Peso <> %2")
                     .arg(1 + i % 600)
                     .arg(-1 - i);
    return righe;
}

// The import's level ends as the window's Ok ends it when `conferma` (the grades committed
// to the archive), else as its Cancel. `prima`: lines of the files before their players.
void importaVoti(benchmark::State &state, bool treSerie, bool conferma = false, const QStringList &prima = {})
{
    Stagione &s = stagione();
    cArchivioA a;
    LeggiArchivio(s.db, a);
    a.ImportaA = true;
    a.ImportaB = a.ImportaC = treSerie;
    AggiornaArchivio(s.db, a);
    for (const QChar serie : QStringLiteral("ABC"))
        ScriviFileKrv(QDir(s.cartellaVoti()).filePath(NomeFileVoti(21, serie)), ChiaviFileKrv::predefinite().voti,
                      prima + s.voti);
    Silenziosi d;
    ServiziImportaVoti servizi{d, d, d};
    for (auto _ : state) {
        s.db.IniziaTransazione();   // the grade entry window's level
        bool importati = false, incompleto = false;
        const bool ok = ImportaVotiGiornata(s.db, servizi, 21, s.minore, s.estera, s.eliminata, importati, incompleto,
                                            QStringLiteral("0"));
        if (conferma && ok) {
            s.db.ConfermaTransazione();
            continue;
        }
        state.PauseTiming();
        s.db.AnnullaTransazione();
        if (!ok) {
            fallita(state, s.f.ui);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["lines"] = double((prima.size() + s.voti.size()) * (treSerie ? 3 : 1));
}

void BM_ImportaVotiUnaSerie(benchmark::State &state)
{
    importaVoti(state, false);
}
BENCHMARK(BM_ImportaVotiUnaSerie)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same import committed each time, as the grade entry window's Ok commits it: what a
// commit's syncs to the disk cost.
void BM_ImportaVotiUnaSerieConfermata(benchmark::State &state)
{
    importaVoti(state, false, true);
}
BENCHMARK(BM_ImportaVotiUnaSerieConfermata)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportaVotiTreSerie(benchmark::State &state)
{
    importaVoti(state, true);
}
BENCHMARK(BM_ImportaVotiTreSerie)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportaVotiConIstruzioni(benchmark::State &state)
{
    importaVoti(state, false, false, istruzioni(int(state.range(0))));
}
BENCHMARK(BM_ImportaVotiConIstruzioni)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportaVotiConIstruzioni)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IstruzioniEseguite(benchmark::State &state)
{
    Stagione &s = stagione();
    QStringList righe = istruzioni(int(state.range(0)));
    for (QString &riga : righe)
        riga = riga.mid(8);   // after ";QUERY: "
    for (auto _ : state) {
        s.db.IniziaTransazione();   // the grade entry window's level
        for (const QString &sql : righe)
            s.db.archiveHandle().Execute(sql);
        state.PauseTiming();
        s.db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IstruzioniEseguite)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_IstruzioniEseguite)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportaRose(benchmark::State &state)
{
    Stagione &s = stagione();
    ScriviFileKrv(QDir(s.db.cartellaDati().percorso()).filePath(QStringLiteral("Rose/ROSE21.KRV")),
                  ChiaviFileKrv::predefinite().rose, s.rose);
    Silenziosi d;
    ServiziImportaRose servizi{d, d, d};
    for (auto _ : state) {
        s.db.IniziaTransazione();   // the archive editor's level
        const EsitoImportaRose esito = ImportaRose(s.db, servizi, 21, false, s.minore, s.estera, s.eliminata);
        state.PauseTiming();
        s.db.AnnullaTransazione();
        if (esito != EsitoImportaRose::Importato) {
            fallita(state, s.f.ui);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["lines"] = double(s.rose.size());
}
BENCHMARK(BM_ImportaRose)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportaCalendario(benchmark::State &state)
{
    // 600 players on matchday 1 alone, no match.
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive::riempi(db, {1, 0, 2006});
    EliminaRisultatiSerieA(db);   // the archive's own pairings of matchday 1 would clash with the file's
    const QString file = f.dataFile(QStringLiteral("calendarioa.mdb"));
    ScriviCalendario(f.engine, file, CalendarioAndataRitorno(20));
    for (auto _ : state) {
        db.IniziaTransazione();   // the calendar editor's level
        BarraPercentuale barra;
        f.ui.queueAnswer(ui::Answer::No);
        const bool ok = ImportaCalendarioA(db, file, barra);
        state.PauseTiming();
        db.AnnullaTransazione();
        if (!ok) {
            fallita(state, f.ui);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = 380;
}
BENCHMARK(BM_ImportaCalendario)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QVR_BENCHMARK_MAIN();
