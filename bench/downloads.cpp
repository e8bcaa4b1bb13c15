// links: qvr_test_support qvr_exchange qvr_matchday qvr_db qvr_common qvr_platform
// The downloads of the update window against the HTTP peer on the loopback, and its last page:
//   - an MD5 list of 1,000 lines parsed; goal under 1 ms;
//   - a download run over 230 files the download folder already holds (MD5 list); goal
//     under 50 ms;
//   - one file of 20 MB downloaded with progress and its digest checked; goal under 250 ms;
//   - the last page's list of 114 grade files (38 matchdays of three series); goal under 10 ms.
#include "bench/BenchMain.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "exchange/download/Internet.h"
#include "exchange/download/ListeDownload.h"
#include "exchange/download/PaginaAggiornamenti.h"
#include "exchange/download/ScaricamentoAggiornamenti.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/SeasonArchive.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Gives the digest as 32 lower-case hex digits, the form used both in the list lines built below
// and as the expected digest of the 20 MB download.
QString md5(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

// Builds rows of name, date and digest split by "|", closed by the "*end*" line. Row 0 is
// VOTI00A.KRV and row 101 is VOTI01C.KRV. Names come round again every 300 rows, while the digest,
// taken from the row number, differs each time.
QString listaMD5(int righe)
{
    QString testo;
    for (int i = 0; i < righe; ++i)
        testo += QStringLiteral("VOTI%1%2.KRV|12/10/2008 18:30:00|%3\r\n")
                     .arg(i % 100, 2, 10, QLatin1Char('0'))
                     .arg(QChar(u'A' + i % 3))
                     .arg(md5(QByteArray::number(i)));
    return testo + QStringLiteral("*end*");
}

void BM_ListaMD5Da1000Righe(benchmark::State &state)
{
    const QString testo = listaMD5(1000);
    for (auto _ : state) {
        // Both the completeness test and the parsing are timed. The count of 1,000 also shows that
        // rows with a repeated name are kept, since the list holds just 300 different names.
        if (!ListaMD5Completa(testo) || LeggiTestoListaMD5(testo).size() != 1000)
            state.SkipWithError("list not read");
        benchmark::DoNotOptimize(testo);
    }
}
BENCHMARK(BM_ListaMD5Da1000Righe)->Unit(benchmark::kMicrosecond);

// Stands in for the download window without drawing: it answers yes to each choice and only counts
// the rows added, which is how the benchmark notices that a file was taken for new.
class VistaMuta : public VistaDownload
{
public:
    int righe = 0;
    bool scaricaVoti() const override { return true; }
    bool scaricaProgrammi() const override { return true; }
    bool tuttiVoti() const override { return true; }
    void svuotaGriglia() override { righe = 0; }
    void AddRow(const QString &, const QString &, const QDateTime &) override { ++righe; }
    int righeGriglia() const override { return righe; }
    void abilitaPulsanti(bool) override {}
};

// Serves a list from one folder and puts the files it names in another, with the same digests. A
// run then has to fetch the list, compare 230 digests and find nothing to download.
void BM_Scaricamento230FileCorrenti(benchmark::State &state)
{
    TempDir server, dati;
    PeerProcess peer;
    // The peer must be running before the settings are filled in, as its port goes into the server
    // address.
    if (!peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()})) {
        state.SkipWithError(peer.error().toStdString().c_str());
        return;
    }
    QString lista;
    for (int i = 0; i < 230; ++i) {
        // Runs through 38 matchdays for each series: i = 0 gives VOTI01A, 37 gives VOTI38A, 38
        // gives VOTI01B and 113 gives VOTI38C.
        const QString nome = QStringLiteral("VOTI%1%2.KRV").arg(i % 38 + 1, 2, 10, QLatin1Char('0')).arg(QChar(u'A' + i / 38 % 3));
        // From i = 114 the grade names would start again at VOTI01A and overwrite earlier files,
        // so the other 116 get names of their own, file114.txt to file229.txt.
        const QString unico = i < 114 ? nome : QStringLiteral("file%1.txt").arg(i);
        const QByteArray contenuto = QByteArray(2000, char('a' + i % 26));
        // The year in this folder has to be the 2008 passed in the context below, or the run would
        // look for the files elsewhere.
        dati.write(QStringLiteral("DL/2008/") + unico, contenuto);
        lista += unico + QStringLiteral("|01/01/2008 10:00:00|") + md5(contenuto) + QStringLiteral("\r\n");
    }
    // This path has to match the address made from Folder and ListfileMD5 below, with "v8" in the
    // place of "v<versione>" for program version 850.
    server.write(QStringLiteral("q/v8/qvrfilesmd5.txt"), (lista + QStringLiteral("*end*")).toLatin1());
    ImpostazioniDownload d;
    d.Server = d.ServerDownload = QStringLiteral("127.0.0.1:%1").arg(peer.port());
    d.Folder = QStringLiteral("/q");
    d.FolderDownload = QStringLiteral("/p");
    d.ListfileMD5 = QStringLiteral("v<versione>/qvrfilesmd5.txt");
    d.MD5 = true;
    ui::ScriptedUi ui;
    Opzioni opzioni;
    VistaMuta vista;
    const ContestoDownload c{ui, opzioni, d, dati.path(), 2008, 850, true, true, true};
    for (auto _ : state) {
        // The check below wants exactly one message, so the one from the previous pass must go
        // first.
        ui.clear();
        ScaricaAggiornamenti(c, vista);
        // No rows and the single "nothing new" message together show that the list was read and
        // all its files were found current; a failed fetch can't pass for a fast run.
        if (vista.righe != 0 || ui.texts() != QStringList{QStringLiteral("Nessun nuovo aggiornamento disponibile.")})
            state.SkipWithError("something was downloaded");
    }
}
// The peer works in a process of its own, so only wall-clock time includes the wait for its
// answers.
BENCHMARK(BM_Scaricamento230FileCorrenti)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Receives the progress calls and keeps the last value, so reporting progress is measured but
// drawing it is not.
class BarraMuta : public AvanzamentoDownload
{
public:
    qint64 ultimo = 0;
    void valore(qint64 v) override { ultimo = v; }
};

void BM_File20MBConDigest(benchmark::State &state)
{
    TempDir server, dati;
    PeerProcess peer;
    if (!peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()})) {
        state.SkipWithError(peer.error().toStdString().c_str());
        return;
    }
    // Left uninitialised because the next lines fill all of it: 20,971,520 bytes are exactly
    // 5,242,880 32-bit values, with no tail. The fixed seed gives the same bytes on every run.
    QByteArray contenuto(20 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator caso(7);
    caso.fillRange(reinterpret_cast<quint32 *>(contenuto.data()), contenuto.size() / 4);
    server.write(QStringLiteral("p/QVR851.EXE"), contenuto);
    const QString digest = md5(contenuto);
    ui::ScriptedUi ui;
    Opzioni opzioni;
    Internet internet(ui, opzioni);
    // One session is opened ahead of the loop and used for every download, so opening it is not in
    // the measured time.
    inet::Sessione sessione = internet.ApriConnessioneInternet();
    const QString indirizzo = IndirizzoFilePortale(QStringLiteral("127.0.0.1:%1").arg(peer.port()), QStringLiteral("/p"),
                                                   QStringLiteral("QVR851.EXE"));
    const QString percorso = dati.path() + QStringLiteral("/QVR851.EXE");
    BarraMuta barra;
    for (auto _ : state) {
        // The digest was computed once before the loop; passing it in makes the check of the
        // received file part of each timed download.
        if (internet.ScaricaFile(sessione, indirizzo, percorso, barra, digest) != Internet::EsitoScarica::Completato)
            state.SkipWithError("not downloaded");
    }
    // Passes times file size lets the report show a transfer rate beside the time.
    state.SetBytesProcessed(state.iterations() * contenuto.size());
}
BENCHMARK(BM_File20MBConDigest)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Holds the page's list as plain strings, so rows can be added, read back and rewritten as in a
// real list. Every row counts as selected and none is current (-1).
class PaginaMuta : public VistaAggiornamenti
{
public:
    QStringList elenco;
    void testoProgramma(const QString &, bool) override {}
    void testoVoti(const QString &) override {}
    void mostraElenco(bool) override {}
    void svuotaElenco() override { elenco.clear(); }
    void aggiungiRiga(const QString &t) override { elenco << t; }
    int righe() const override { return int(elenco.size()); }
    QString testoRiga(int r) const override { return elenco[r]; }
    void impostaTestoRiga(int r, const QString &t) override { elenco[r] = t; }
    bool selezionata(int) const override { return true; }
    int rigaCorrente() const override { return -1; }
    void fase(const QString &) override {}
};

void BM_Pagina3Con114FileVoti(benchmark::State &state)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    SeasonArchive::riempi(db, {38, 20, 2006});
    cArchivioA a;
    LeggiArchivio(db, a);
    // The header is read, changed and stored again so that all three series are imported, matching
    // the A, B and C files written below.
    a.ImportaA = a.ImportaB = a.ImportaC = true;
    AggiornaArchivio(db, a);
    const CartellaDati cartella(f.folder.path());
    const QString anno = QStringLiteral("DL/") + QString::number(db.legaCorrente().AnnoArchivio) + u'/';
    // Writes 38 x 3 = 114 files, VOTI01A to VOTI38C, in the folder of the archive's year. Each
    // holds one byte, as only their listing is checked.
    for (int g = 1; g <= 38; ++g)
        for (const char serie : {'A', 'B', 'C'})
            f.folder.write(anno + QStringLiteral("VOTI%1%2.KRV").arg(g, 2, 10, QLatin1Char('0')).arg(QLatin1Char(serie)), "x");
    ImpostazioniDownload d;
    ServiziAggiornamenti servizi{f.ui, f.opzioni, d, cartella, 850, {}, {}, {}};
    PaginaMuta vista;
    PaginaAggiornamenti pagina(db, servizi, vista);
    for (auto _ : state) {
        pagina.Entra();
        // The same page is entered on every pass, so the count also shows that the list is emptied
        // each time; otherwise the second pass would reach 228.
        if (vista.elenco.size() != 114)
            state.SkipWithError("not every file listed");
    }
}
BENCHMARK(BM_Pagina3Con114FileVoti)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

// The peers are found beside the program.
QVR_BENCHMARK_CORE_MAIN()
