// libFuzzer target of the league import: each input is an export file, imported into a data
// folder whose DATA is empty. Its first byte chooses what the rest is: (0) the data file
// "alldata.tab", which the target packs as the older single zlib export; (1) such a zlib
// export as it is; (2) a zip export as it is. The import must neither crash nor run long on
// any file, and an import that fails leaves DATA as it was: empty. Seeds: the three forms of
// the export the program makes of a league it made.
#include "common/Compression.h"
#include "common/ZlibFile.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/fuzz/ContestoFuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace qvr;

namespace {

// The data folder the inputs are imported into, and its compression.
fuzz::ContestoFuzz *g_arrivo = nullptr;
Compressione *g_compressione = nullptr;
QTemporaryDir *g_file = nullptr;

const QString kNomeZlib = QStringLiteral("Fuzz-1-2006.exp");

QString nomeZip()
{
    return *esportazione::NomeFileEsportazione(fuzz::ContestoFuzz::kFileLega, 33);
}

// What an import leaves in the data folder goes, but DATA, emptied: its work folders too.
void svuota(fuzz::ContestoFuzz &contesto)
{
    QDir cartella(contesto.cartellaDati.percorso());
    for (const QString &nome : cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (nome == QLatin1String("DATA"))
            continue;
        QFileInfo(cartella.filePath(nome)).isDir() ? QDir(cartella.filePath(nome)).removeRecursively()
                                                   : QFile::remove(cartella.filePath(nome));
    }
    QDir data(cartella.filePath(QStringLiteral("DATA")));
    data.removeRecursively();
    QDir().mkpath(data.path());
}

// The export of the league made by the program, in its three forms, as seeds.
void semi(const QString &cartellaSemi)
{
    fuzz::ContestoFuzz partenza;
    partenza.creaLega();
    partenza.apriLega();
    partenza.opzioni.CompExp = 33;
    Compressione compressione{partenza.cartellaDati.percorso(), QString(), partenza.opzioni};
    const QString fuori = g_file->filePath(QStringLiteral("esportata")) + u'/';
    QDir().mkpath(fuori);
    esportazione::EsportazioneLega esportazione(partenza.db, compressione);
    if (!esportazione.EseguiEsportazioneLega(nomeZip(), fuori, false)) {
        std::fprintf(stderr, "The league was not exported: %s\n", qPrintable(partenza.ui.texts().join(u'\n')));
        std::abort();
    }
    const QByteArray zip = fuzz::LeggiFile(fuori + nomeZip());
    const QString estratti = fuori + QStringLiteral("estratti");
    QDir().mkpath(estratti);
    const QString corrente = QDir::currentPath();
    QDir::setCurrent(estratti);
    compressione.EstraiEsportazione(fuori + nomeZip(), QStringLiteral("Z"));
    QDir::setCurrent(corrente);
    const QString allData = QDir(estratti).filePath(QStringLiteral("alldata.tab"));
    compressFileZlib(allData, fuori + kNomeZlib);
    fuzz::ScriviFile(QDir(cartellaSemi).filePath(QStringLiteral("alldata.tab")),
                     QByteArray(1, '\0') + fuzz::LeggiFile(allData));
    fuzz::ScriviFile(QDir(cartellaSemi).filePath(QStringLiteral("zlib.exp")),
                     QByteArray(1, '\1') + fuzz::LeggiFile(fuori + kNomeZlib));
    fuzz::ScriviFile(QDir(cartellaSemi).filePath(QStringLiteral("zip.exp")), QByteArray(1, '\2') + zip);
    partenza.db.ChiudiLegaCorrente();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir file(QDir::tempPath() + QStringLiteral("/qvr-fuzz-XXXXXX"));
    g_file = &file;
    static fuzz::ContestoFuzz arrivo;
    g_arrivo = &arrivo;
    static Compressione compressione{arrivo.cartellaDati.percorso(), QString(), arrivo.opzioni};
    g_compressione = &compressione;
    const QString cartellaSemi = fuzz::CartellaSemiDaFare();
    if (!cartellaSemi.isEmpty())
        semi(cartellaSemi);
    svuota(arrivo);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    if (dimensione == 0 || dati[0] > 2)
        return 0;
    const QByteArray resto = fuzz::Ingresso(dati + 1, dimensione - 1);
    const QString esportata = g_file->filePath(dati[0] == 2 ? nomeZip() : kNomeZlib);
    if (dati[0] == 0) {
        const QString allData = g_file->filePath(QStringLiteral("alldata.tab"));
        fuzz::ScriviFile(allData, resto);
        compressFileZlib(allData, esportata);
    } else {
        fuzz::ScriviFile(esportata, resto);
    }
    g_arrivo->ui.clear();
    esportazione::ImportazioneLega importazione(g_arrivo->db, *g_compressione, {});
    const bool importata = importazione.EseguiImportazioneLega(esportata);
    const QStringList inData =
        QDir(g_arrivo->fileData(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!importata && !inData.isEmpty()) {
        std::fprintf(stderr, "The import failed and left in DATA: %s\n", qPrintable(inData.join(u' ')));
        std::abort();
    }
    svuota(*g_arrivo);
    return 0;
}
