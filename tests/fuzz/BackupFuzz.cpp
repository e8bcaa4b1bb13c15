// libFuzzer target of a backup folder's readers: each input is a dated folder of the backup
// folder, its record "Backup.INI" up to the first NUL byte and, after it, the backed-up league
// file, a zlib file or, when the input's record ends with "7z", a 7z archive. A backup then
// reads that folder as the newest earlier one (its record, and the archive it would take over),
// and a restore brings the folder back. Neither may crash or run long on any folder, and a
// restore that fails leaves DATA as it was. Seeds: the folders the program's backups make of
// a league it made, with each kind of archive.
#include "common/Compression.h"
#include "exchange/backup/Backup.h"
#include "tests/fuzz/ContestoFuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace qvr;

namespace {

fuzz::ContestoFuzz *g_contesto = nullptr;
Compressione *g_compressione = nullptr;
QByteArray g_lega;
QByteArray g_archivio;

const QString kCartellaFuzz = QStringLiteral("QVRBKP200601011200");
const QDateTime kOraBackup(QDate(2006, 1, 1), QTime(12, 30));

QString cartellaBackup()
{
    return backup::CartellaBackupOpzioni(g_contesto->db);
}

// DATA as the league was made, with nothing beside it, and no backup but the input's.
void riparti()
{
    QDir cartella(g_contesto->cartellaDati.percorso());
    for (const QString &nome : cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (QFileInfo(cartella.filePath(nome)).isDir() && nome != QLatin1String("DATA"))
            QDir(cartella.filePath(nome)).removeRecursively();
    QDir data(cartella.filePath(QStringLiteral("DATA")));
    data.removeRecursively();
    QDir().mkpath(data.path());
    fuzz::ScriviFile(g_contesto->fileLega(), g_lega);
    fuzz::ScriviFile(g_contesto->fileArchivio(), g_archivio);
}

// The dated folder a backup made with `compressione` of the files of DATA, as an input.
QByteArray cartellaComeIngresso(int compressione)
{
    riparti();
    g_contesto->opzioni.CompBackup = qint16(compressione);
    backup::Backup b(g_contesto->db, *g_compressione);
    b.orologio = [] { return QDateTime(QDate(2006, 1, 1), QTime(12, 0)); };
    if (!b.EseguiBackup()) {
        std::fprintf(stderr, "The backup was not made: %s\n", qPrintable(g_contesto->ui.texts().join(u'\n')));
        std::abort();
    }
    const QDir fatta(b.cartellaFatta);
    const QStringList archivi = fatta.entryList({fuzz::ContestoFuzz::kFileLega + QStringLiteral("*.bkp")}, QDir::Files);
    if (archivi.size() != 1)
        std::abort();
    QByteArray record = fuzz::LeggiFile(fatta.filePath(QStringLiteral("Backup.INI")));
    if (compressione >= 20)
        record += "7z";
    return record + '\0' + fuzz::LeggiFile(fatta.filePath(archivi.first()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static fuzz::ContestoFuzz contesto;
    g_contesto = &contesto;
    static Compressione compressione{contesto.cartellaDati.percorso(), QString(), contesto.opzioni};
    g_compressione = &compressione;
    contesto.creaLega();
    contesto.opzioni.BackupLivelli = 3;
    g_lega = fuzz::LeggiFile(contesto.fileLega());
    g_archivio = fuzz::LeggiFile(contesto.fileArchivio());
    const QString semi = fuzz::CartellaSemiDaFare();
    if (!semi.isEmpty()) {
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("zlib")), cartellaComeIngresso(15));
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("7z")), cartellaComeIngresso(25));
    }
    contesto.opzioni.CompBackup = 15;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray ingresso = fuzz::Ingresso(dati, dimensione);
    const qsizetype fine = ingresso.indexOf('\0');
    if (fine < 0)
        return 0;
    const QByteArray record = ingresso.left(fine);
    const bool setteZip = record.endsWith("7z");
    riparti();
    const QDir cartella(QDir(cartellaBackup()).filePath(kCartellaFuzz));
    fuzz::ScriviFile(cartella.filePath(QStringLiteral("Backup.INI")), record);
    fuzz::ScriviFile(cartella.filePath(fuzz::ContestoFuzz::kFileLega
                                       + (setteZip ? QStringLiteral("-[l].bkp") : QStringLiteral("-[z].bkp"))),
                     ingresso.mid(fine + 1));
    g_contesto->ui.clear();

    backup::Backup b(g_contesto->db, *g_compressione);
    b.orologio = [] { return kOraBackup; };
    b.EseguiBackup();
    QDir(b.cartellaFatta).removeRecursively();

    riparti();
    fuzz::ScriviFile(cartella.filePath(QStringLiteral("Backup.INI")), record);
    fuzz::ScriviFile(cartella.filePath(fuzz::ContestoFuzz::kFileLega
                                       + (setteZip ? QStringLiteral("-[l].bkp") : QStringLiteral("-[z].bkp"))),
                     ingresso.mid(fine + 1));
    g_contesto->ui.queueAnswer(ui::Answer::Yes);
    backup::Restore r(g_contesto->db, *g_compressione);
    const bool ripristinato = r.EseguiRestore([](const QStringList &voci) { return voci.isEmpty() ? -1 : 0; });
    if (!ripristinato
        && (fuzz::LeggiFile(g_contesto->fileLega()) != g_lega
            || fuzz::LeggiFile(g_contesto->fileArchivio()) != g_archivio)) {
        std::fprintf(stderr, "The restore failed and changed DATA: %s\n",
                     qPrintable(g_contesto->ui.texts().join(u'\n')));
        std::abort();
    }
    return 0;
}
