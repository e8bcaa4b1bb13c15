// links: qvr_test_support qvr_db qvr_common qvr_platform
// The player archive's bulk jobs on a season of realistic size (20 teams, 600 players, 38
// matchdays), each in one transaction as its window runs it:
//   - the Serie A calendar import: matchdays 2 to 38 made from the one before (about 22,000
//     appearances) with their 380 matches; goal under 250 ms;
//   - the consolidation of one matchday of 600 players; goal under 15 ms;
//   - the removal of the orphan grade records among 10,000; goal under 30 ms;
//   - the import of a whole season from another archive (no goal; for the closing note);
//   - the import of a source of 200,600 players: its time and the peak of resident memory
//     while it runs, which reading the source row by row keeps flat.
#include "bench/BenchMain.h"
#include "db/archive/ArchiveImport.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeConsolidation.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <memory>

using namespace qvr;
using namespace qvr::test;

namespace {

// A league whose archive holds the 20 teams and their 600 players on matchday 1 only.
struct ArchivioInizioStagione
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive stagione = SeasonArchive::riempi(db, {1, 0, 2006});
};

void BM_ImportaCalendario(benchmark::State &state)
{
    ArchivioInizioStagione a;
    for (auto _ : state) {
        a.db.IniziaTransazione();
        for (int giornata = 1; giornata <= 38; ++giornata) {
            InizializzaGiornataDiA(a.db, qint16(giornata));
            // The calendar's ten matches of the matchday.
            for (int m = 0; m < 10; ++m) {
                const qint32 casa = a.stagione.squadre[(m + giornata) % 20];
                const qint32 fuori = a.stagione.squadre[(19 - m + giornata) % 20];
                AggiungiIncontroSerieASeAssente(a.db, {casa, fuori, quint8(giornata), 0, 0});
            }
        }
        a.db.ConfermaTransazione();

        state.PauseTiming();
        dao::Database &archivio = a.db.archiveHandle();
        archivio.Execute(QStringLiteral("DELETE FROM GiocaIn WHERE Giornata>1;"));
        archivio.Execute(QStringLiteral("DELETE FROM GiornataDiA WHERE Giornata>1;"));
        archivio.Execute(QStringLiteral("DELETE FROM IncontraInA;"));
        state.ResumeTiming();
    }
    state.counters["appearances"] = 37 * 600;
}
BENCHMARK(BM_ImportaCalendario)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A whole season, the last matchday not yet graded: its 600 appearances on the blank record.
struct StagioneDaConsolidare
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive stagione = SeasonArchive::riempi(db, {38, 37, 2006});
};

StagioneDaConsolidare &stagioneDaConsolidare()
{
    static StagioneDaConsolidare s;
    return s;
}

void BM_ConsolidaGiornata(benchmark::State &state)
{
    StagioneDaConsolidare &s = stagioneDaConsolidare();
    for (auto _ : state) {
        s.db.IniziaTransazione();
        ConsolidaVotiGiornata(s.db, 38);
        state.PauseTiming();
        s.db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConsolidaGiornata)->Unit(benchmark::kMillisecond);

void BM_EliminaPunteggiOrfani(benchmark::State &state)
{
    StagioneDaConsolidare &s = stagioneDaConsolidare();
    // Orphans up to 10,000 grade records: distinct special values and grades.
    s.db.IniziaTransazione();
    int righe = s.db.archiveHandle().OpenRecordset(QStringLiteral("Punteggio"), dao::dbOpenTable).RecordCount();
    for (int i = 0; righe < 10000; ++i, ++righe) {
        cPunteggio p;
        p.Voto1 = 1 + (i % 18) * 0.5;
        p.Voto2 = 1 + (i / 18 % 18) * 0.5;
        p.ValoreSpeciale = -10 + (i / 324 % 40) * 0.5;
        p.Assist = quint8(i / 12960 % 8);
        p.Def3 = true;
        TrovaOAggiungiPunteggio(s.db, p);
    }
    s.db.ConfermaTransazione();
    state.counters["records"] = righe;
    for (auto _ : state) {
        s.db.IniziaTransazione();
        BarraAvanzamento barra;
        EliminaPunteggiOrfani(s.db, barra);
        state.PauseTiming();
        s.db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EliminaPunteggiOrfani)->Unit(benchmark::kMillisecond);

void BM_ImportaArchivio(benchmark::State &state)
{
    // The source: a whole season in the archive of another league of the same year.
    LeagueFactory f;
    TestLeague fonte;
    fonte.nome = QStringLiteral("Fonte");
    fonte.nomeArchivio = QStringLiteral("Fonte");
    SeasonArchive::riempi(f.openLeague(fonte));
    f.db.ChiudiLegaCorrente();
    LeagueDb &db = f.openLeague();
    for (auto _ : state) {
        db.IniziaTransazione();
        ImportazioneArchivio import(db);
        import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio());
        BarraAvanzamento barra;
        MappaSquadre mappa;
        import.ImportaSquadreDiA(mappa, barra);
        import.ImportaGiornateDiA(barra);
        import.ImportaRisultatiSerieA(mappa, barra);
        import.ImportaGiocatori(mappa, barra);
        import.ImportaImpostazioniArchivio();
        import.ChiudiArchivioImport();
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportaArchivio)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak of the process's resident memory, in megabytes, since the last reset.
double piccoMemoriaMB()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void azzeraPiccoMemoria()
{
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (azzera.open(QIODevice::WriteOnly))
        azzera.write("5");
}

void BM_ImportaArchivioGrande(benchmark::State &state)
{
    constexpr int kGiocatori = 200600;
    // The source: a whole season, and copies of its players without appearances up to 200,600,
    // as an archive that gathered many seasons holds them.
    LeagueFactory f;
    TestLeague fonte;
    fonte.nome = QStringLiteral("Grande");
    fonte.nomeArchivio = QStringLiteral("Grande");
    {
        LeagueDb &sorgente = f.openLeague(fonte);
        SeasonArchive::riempi(sorgente);
        dao::Database &archivio = sorgente.archiveHandle();
        const auto numero = [&](const QString &sql) {
            dao::Recordset rs = archivio.OpenRecordset(sql, dao::dbOpenSnapshot);
            return rs[0].Value().toInt();
        };
        const int primo = numero(QStringLiteral("SELECT Min(ID) FROM GiocatoreA;"));
        sorgente.IniziaTransazione();
        for (int presenti = numero(QStringLiteral("SELECT Count(*) FROM GiocatoreA;")); presenti < kGiocatori;) {
            const int copie = std::min(presenti, kGiocatori - presenti);
            archivio.Execute(QStringLiteral("INSERT INTO GiocatoreA (CodiceDudud, Ruolo, CostoDudud, Extracom, Nome) "
                                            "SELECT CodiceDudud + %1, Ruolo, CostoDudud, Extracom, Nome FROM GiocatoreA "
                                            "WHERE ID < %2;")
                                 .arg(presenti)
                                 .arg(primo + copie));
            presenti += copie;
        }
        sorgente.ConfermaTransazione();
    }
    f.db.ChiudiLegaCorrente();
    LeagueDb &db = f.openLeague();
    double picco = 0;
    for (auto _ : state) {
        azzeraPiccoMemoria();
        const double prima = piccoMemoriaMB();
        db.IniziaTransazione();
        ImportazioneArchivio import(db);
        import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio());
        BarraAvanzamento barra;
        MappaSquadre mappa;
        import.ImportaSquadreDiA(mappa, barra);
        import.ImportaGiornateDiA(barra);
        import.ImportaRisultatiSerieA(mappa, barra);
        import.ImportaGiocatori(mappa, barra);
        import.ImportaImpostazioniArchivio();
        import.ChiudiArchivioImport();
        picco = piccoMemoriaMB() - prima;
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
    state.counters["players"] = kGiocatori;
    state.counters["peak_MB_above_start"] = picco;
}
BENCHMARK(BM_ImportaArchivioGrande)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

QVR_BENCHMARK_MAIN()
