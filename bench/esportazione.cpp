// links: qvr_test_support qvr_exchange qvr_db qvr_common qvr_platform
// The league export, import, backup and pasted-text jobs on the season (20 teams, 600
// players, 38 matchdays):
//   - writing "alldata.tab" from the open league and archive; goal under 200 ms;
//   - reading it and loading it into a fresh league file and archive; goal under 600 ms;
//   - a backup of eleven unchanged files (digests compared, copies taken over); goal under
//     300 ms;
//   - 40 pasted lines matched by name against the 600 players; goal under 5 ms.
#include "bench/BenchMain.h"
#include "common/Compression.h"
#include "db/core/SeparateFile.h"
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "exchange/backup/Backup.h"
#include "exchange/lega/FileAllData.h"
#include "exchange/lega/TabelleFile.h"
#include "exchange/testo/TestoIncollato.h"
#include "tests/support/Season.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

using namespace qvr;
using namespace qvr::esportazione;

namespace {

QByteArray scriviAllData(LeagueDb &db)
{
    return ComponiAllDataLega(LeggiTabelleFile(db.archiveHandle()), LeggiTabelleFile(db.leagueHandle()));
}

void BM_ScriviAllData(benchmark::State &state)
{
    test::Season s;
    qint64 byte = 0;
    for (auto _ : state) {
        const QByteArray file = scriviAllData(s.db());
        byte = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["byte"] = double(byte);
}
BENCHMARK(BM_ScriviAllData)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CaricaAllData(benchmark::State &state)
{
    test::Season s;
    const QByteArray file = scriviAllData(s.db());
    test::TempDir cartella;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = cartella.file(QStringLiteral("a%1.mdb").arg(n));
        const QString l = cartella.file(QStringLiteral("l%1.mdb").arg(n++));
        QString errore;
        CreaArchivioA(s.db().engine(), a, errore);
        CreaArchivioLega(s.db().engine(), l, errore);
        state.ResumeTiming();
        const std::optional<AllDataLetto> letto = LeggiAllData(file);
        FileSeparato archivio(a);
        FileSeparato lega(l);
        if (!letto || !CaricaTabelleFile(archivio.db(), *letto).isEmpty() || !CaricaTabelleFile(lega.db(), *letto).isEmpty())
            state.SkipWithError("caricamento fallito");
    }
}
BENCHMARK(BM_CaricaAllData)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reading and checking of the data file alone, part of the loading above.
void BM_LeggiAllData(benchmark::State &state)
{
    test::Season s;
    const QByteArray file = scriviAllData(s.db());
    for (auto _ : state)
        benchmark::DoNotOptimize(LeggiAllData(file));
}
BENCHMARK(BM_LeggiAllData)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BackupSenzaModifiche(benchmark::State &state)
{
    test::Season s;
    s.db().ChiudiLegaCorrente();
    const QString data = s.f.cartellaDati.file(QStringLiteral("DATA"));
    // Eleven files: the league and its archive, and copies of them.
    const QStringList originali = QDir(data).entryList({QStringLiteral("*.qvr"), QStringLiteral("*.qva")}, QDir::Files);
    for (int i = 0; QDir(data).entryList(QDir::Files).size() < 11; ++i)
        QFile::copy(QDir(data).filePath(originali[i % originali.size()]),
                    QDir(data).filePath(QStringLiteral("Copia%1.").arg(i) + QFileInfo(originali[i % originali.size()]).suffix()));
    s.f.opzioni.CompBackup = 11;
    s.f.opzioni.BackupLivelli = 5;
    Compressione c(s.f.cartellaDati.percorso(), QString(), s.f.opzioni);
    int minuto = 0;
    const auto esegui = [&] {
        backup::Backup b(s.db(), c);
        b.orologio = [m = minuto++] { return QDateTime(QDate(2006, 12, 24), QTime(0, 0)).addSecs(60 * m); };
        b.EseguiBackup();
        return b.compressi;
    };
    esegui();
    for (auto _ : state) {
        if (esegui() != 0)
            state.SkipWithError("un file è stato compresso di nuovo");
    }
    state.counters["file"] = double(QDir(data).entryList(QDir::Files).size());
}
BENCHMARK(BM_BackupSenzaModifiche)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AbbinaQuarantaRighe(benchmark::State &state)
{
    test::Season s;
    const testo::ListaGiocatori lista = testo::ListaGiocatori::carica(s.db());
    QStringList righe;
    for (int i = 0; i < 40; ++i) {
        QString nome = lista.nomi[1 + (i * 13) % (lista.nomi.size() - 1)];
        // Half of them written differently, so the beginning pass runs too.
        righe << (i % 2 ? nome.toLower().replace(u' ', u'_') : nome.left(nome.size() - 1) + QStringLiteral("x"));
    }
    for (auto _ : state)
        for (const QString &r : righe)
            benchmark::DoNotOptimize(testo::AbbinaNomeGiocatore(r, QStringLiteral("_"), QStringLiteral(" "), lista));
    state.counters["giocatori"] = double(lista.numero());
}
BENCHMARK(BM_AbbinaQuarantaRighe)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_MAIN()
