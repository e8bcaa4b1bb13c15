// links: qvr_test_support qvr_exchange qvr_db qvr_common qvr_platform
// The league export, import, backup and pasted-text jobs on the season (20 teams, 600
// players, 38 matchdays):
//   - writing "alldata.tab" from the open league and archive; goal under 200 ms;
//   - reading it and loading it into a fresh league file and archive; goal under 600 ms;
//   - a backup of eleven unchanged files (digests compared, copies taken over); goal under
//     300 ms;
//   - 40 pasted lines matched by name against the 600 players; goal under 5 ms;
//   - a 200 MB data file read row by row; goal under 100 MB of resident memory.
#include "bench/BenchMain.h"
#include "common/Compression.h"
#include "db/core/SeparateFile.h"
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "exchange/backup/Backup.h"
#include "exchange/lega/LettoreAllData.h"
#include "exchange/lega/TabelleFile.h"
#include "exchange/testo/TestoIncollato.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <algorithm>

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

// A data file of about 200 MB: the season's tables and, before the schema, a table of long
// rows that no schema of the program has (an export of a later version, or a crafted one).
QByteArray allDataGrande(LeagueDb &db)
{
    const QByteArray stagione = scriviAllData(db);
    const qsizetype schema = stagione.indexOf("**SCHEM**");
    QByteArray file = stagione.left(schema);
    file += "***TAB***Ingombro\r\n";
    const QByteArray coda = '\t' + QByteArray(190, 'x') + "\r\n";
    for (int i = 0; i < 1'000'000; ++i)
        file += QByteArray::number(i) + coda;
    file += stagione.mid(schema, stagione.lastIndexOf("\r\n", stagione.size() - 3) + 2 - schema);
    file += "[Ingombro.txt]\r\nCol1=ID Long\r\nCol2=Testo Text\r\n\r\n";
    const qsizetype caratteri = QString::fromUtf8(file.mid(kMarcaUtf8.size())).size();
    return file + "              " + QByteArray::number(caratteri) + " \r\n";
}

// The peak of the process's resident memory, in MB, since the last reset (Linux).
double piccoMemoriaMB()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    stato.open(QIODevice::ReadOnly);
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void azzeraPiccoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Reading a 200 MB data file and every row of it: range 0 holds the whole file in memory (as
// the import did before it read the file a table at a time), range 1 reads it through
// LettoreAllData. Run each alone (--benchmark_filter), as the peak is the process's: the
// counter "picco_MB" is the peak resident memory during the read; goal under 100 MB for 1.
void BM_LeggiAllDataGrande(benchmark::State &state)
{
    test::TempDir cartella;
    QString percorso;
    {
        test::Season s;
        percorso = cartella.write(QStringLiteral("alldata.tab"), allDataGrande(s.db()));
    }
    qint64 righe = 0;
    double picco = 0;
    for (auto _ : state) {
        azzeraPiccoMemoria();
        righe = 0;
        QFile file(percorso);
        file.open(QIODevice::ReadOnly);
        if (state.range(0) == 0) {
            const std::optional<AllDataLetto> letto = LeggiAllData(file.readAll());
            if (!letto)
                state.SkipWithError("file non letto");
            else
                for (const TabellaLetta &t : letto->tabelle)
                    righe += t.righe.size();
        } else {
            const std::optional<LettoreAllData> lettore = LettoreAllData::apri(file);
            if (!lettore)
                state.SkipWithError("file non letto");
            else
                for (const BloccoAllData &b : lettore->blocchi())
                    lettore->leggiRighe(b.nome, [&righe](const QList<dao::Variant> &) { ++righe; });
        }
        picco = std::max(picco, piccoMemoriaMB());
    }
    state.counters["righe"] = double(righe);
    state.counters["picco_MB"] = picco;
}
BENCHMARK(BM_LeggiAllDataGrande)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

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
