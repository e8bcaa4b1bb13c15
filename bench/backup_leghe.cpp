// links: qvr_test_support qvr_exchange qvr_matchday qvr_db qvr_common qvr_platform
// The backups a person waits for, with 7z (code 21, the default) and five levels:
//   - File > Backup Leghe on a DATA of 1, 5 and 20 unchanged leagues, each with its archive
//     (the season's files under names of their own), after a first backup of them: each
//     archive is taken over from the previous folder. Goal: within 1.2 times a backup that
//     only compares the digests and copies the archives, whatever the number of leagues;
//   - the same with the season's league open in the program, as File > Backup Leghe finds it
//     (the backup closes it meanwhile and opens it again). Goal: within 1.2 times the backup
//     of the same files with no league open;
//   - a whole backup of 1, 5 and 20 leagues with their archives (the first of a data folder,
//     or every file changed): every file compressed anew. Goal: the proof that each file is
//     whole costs no wait beyond its compression, so within 1.2 times a backup that only
//     compresses;
//   - the results window's OK on a matchday followed by the automatic backup, in the first
//     season (DATA holds the season's league and archive) and in the sixth (five earlier
//     seasons' leagues and archives beside them, unchanged). Goal: the sixth season's no
//     dearer than the first's, as only the season played changes; each within 1.2 times a
//     store and backup that only compresses the league changed.
// Compare builds pinned to one CPU and alternated, giving `lscpu`'s model and the load. The
// check of a changed file runs beside its compression by 7za, so a whole backup and a matchday
// stored wait for it only on a single core: compare those pinned to two CPUs as well
// (`taskset -c 7,13`), where the check has a core beside the one 7za takes.
#include "bench/BenchMain.h"
#include "common/Compression.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/backup/Backup.h"
#include "matchday/results/RisultatiGiornata.h"
#include "tests/support/Season.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

using namespace qvr;

namespace {

// The season's data folder with `copie` more leagues and archives beside its own, as copies
// of its files under names of their own (the backup never opens them).
void aggiungiCopie(test::Season &s, int copie)
{
    const test::TestLeague lega = test::Season::lega();
    for (int i = 1; i <= copie; ++i)
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(s.f.dataFile(file), s.f.dataFile(QStringLiteral("Copia%1-").arg(i) + file));
}

// One backup at the `minuto`-th minute of 24/12/2006; false when it failed.
bool backupAlMinuto(test::Season &s, const Compressione &c, int minuto, int *compressi = nullptr)
{
    backup::Backup b(s.db(), c);
    b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(0, 0)).addSecs(60 * (minuto % 1440)); };
    const bool fatto = b.EseguiBackup();
    if (compressi)
        *compressi = b.compressi;
    return fatto;
}

// Backups of the season's data folder with nothing changed since the first one.
void backupInvariati(benchmark::State &state, test::Season &s)
{
    s.f.opzioni.CompBackup = 21;
    s.f.opzioni.BackupLivelli = 5;
    const Compressione c(s.f.cartellaDati.percorso(), QString(), s.f.opzioni);
    int minuto = 0;
    if (!backupAlMinuto(s, c, minuto++)) {
        state.SkipWithError("primo backup fallito");
        return;
    }
    for (auto _ : state) {
        int compressi = -1;
        if (!backupAlMinuto(s, c, minuto++, &compressi) || compressi != 0) {
            state.SkipWithError("un file è stato compresso di nuovo");
            break;
        }
    }
}

void BM_BackupLegheInvariate(benchmark::State &state)
{
    test::Season s;
    s.db().ChiudiLegaCorrente();
    aggiungiCopie(s, int(state.range(0)) - 1);
    backupInvariati(state, s);
    state.counters["file"] = double(2 * state.range(0));
}
BENCHMARK(BM_BackupLegheInvariate)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(6);

// File > Backup Leghe with the season's league open and nothing changed since the last
// backup, beside `state.range(0)` - 1 more leagues and archives.
void BM_BackupLegaApertaSenzaModifiche(benchmark::State &state)
{
    test::Season s;
    aggiungiCopie(s, int(state.range(0)) - 1);
    // Opened as the league combo opens it, so that the backup closes it and opens it again.
    s.db().ChiudiLegaCorrente();
    if (!ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db()))) {
        state.SkipWithError("lega non aperta");
        return;
    }
    backupInvariati(state, s);
}
BENCHMARK(BM_BackupLegaApertaSenzaModifiche)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(6);

// A whole backup: no earlier backup in the backup folder, so every league and archive of DATA
// is checked and compressed anew.
void BM_BackupCompleto(benchmark::State &state)
{
    test::Season s;
    s.db().ChiudiLegaCorrente();
    const int leghe = int(state.range(0));
    aggiungiCopie(s, leghe - 1);
    s.f.opzioni.CompBackup = 21;
    s.f.opzioni.BackupLivelli = 5;
    const Compressione c(s.f.cartellaDati.percorso(), QString(), s.f.opzioni);
    const QString cartella = backup::CartellaBackupOpzioni(s.db());
    int minuto = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cartella).removeRecursively();
        state.ResumeTiming();
        int compressi = -1;
        if (!backupAlMinuto(s, c, minuto++, &compressi) || compressi != 2 * leghe) {
            state.SkipWithError("un file non è stato compresso");
            break;
        }
    }
}
BENCHMARK(BM_BackupCompleto)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_BackupCompleto)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

// The matchday computed and stored as the results window's OK stores it, then the backup the
// option `BkpCalcolo` asks for, the league open.
void BM_GiornataConfermataEBackup(benchmark::State &state)
{
    test::Season s;
    aggiungiCopie(s, int(state.range(0)) - 1);
    s.f.opzioni.CompBackup = 21;
    s.f.opzioni.BackupLivelli = 5;
    const Compressione c(s.f.cartellaDati.percorso(), QString(), s.f.opzioni);
    const ContestoVoti contesto = ContestoDaLega(s.db(), s.f.competizioni, false);
    const QString filtro = QStringLiteral("%1\\%2\\").arg(s.competizioni.campionato).arg(s.competizioni.granPremio);
    int minuto = 0;
    if (!backupAlMinuto(s, c, minuto++)) {
        state.SkipWithError("primo backup fallito");
        return;
    }
    for (auto _ : state) {
        RisultatiGiornata r(s.db(), contesto);
        if (!r.Inizia()) {
            state.SkipWithError("level refused");
            break;
        }
        r.CaricaGiornata(13, {}, filtro, false);
        if (!r.Conferma(nullptr)) {
            state.SkipWithError("matchday not stored");
            break;
        }
        if (!backupAlMinuto(s, c, minuto++)) {
            state.SkipWithError("backup fallito");
            break;
        }
    }
}
BENCHMARK(BM_GiornataConfermataEBackup)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
