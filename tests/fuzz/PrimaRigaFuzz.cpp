// libFuzzer target of the quick loader's first-row reader: each input is a whole database
// file. The reader must neither crash nor run long on any file, and whatever row it reads
// from the pages must be the row the engine reads; of a file in another text encoding, the
// row the engine reads once its opening has converted the file, as the main program reads
// it. Seeds: small league files made through the engine at 512-byte pages, and twins of
// theirs in UTF-8 (one with bytes no UTF-8 text holds in its name), written into the folder
// QVR_FUZZ_SEMI names (see the Makefile's `fuzz`).
#include "platform/dao/Dao.h"
#include "platform/dao/FileCheck.h"
#include "platform/dao/JetFunctions.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/internal/FirstRowPages.h"
#include "tests/fuzz/GemelloUtf8.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace qvr::dao;

namespace {

const QString kTabella = QStringLiteral("Lega");
const QStringList kColonne = {QStringLiteral("AnnoArchivio"), QStringLiteral("Stagione"), QStringLiteral("NomeArchivio"),
                              QStringLiteral("Nome")};

// The folder the run writes its inputs in, removed when the run ends: each run of the fuzzer
// (a forked one too) makes its own.
QTemporaryDir *g_cartella = nullptr;

// The engine's first row. A file of another text encoding is converted by its opening for
// writing: a copy of it is, so that the input stays as it is.
std::optional<QList<Variant>> rigaDelMotore(const QString &input)
{
    const bool daConvertire = InOtherTextEncoding(input);
    const QString file = daConvertire ? g_cartella->filePath(QStringLiteral("convertita.qvr")) : input;
    if (daConvertire) {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-journal"));
        if (!QFile::copy(input, file))
            std::abort();
    }
    DBEngine engine;
    Database db = engine.OpenDatabase(file, false, !daConvertire);
    std::optional<QList<Variant>> prima;
    db.ReadStoredRows(kTabella, kColonne, [&](const Row &riga) {
        QList<Variant> valori;
        for (int c = 0; c < riga.columnCount(); ++c)
            valori.append(riga[c].value());
        prima = std::move(valori);
    }, 1);
    db.Close();
    return prima;
}

// A league file at 512-byte pages: `tabelle` tables beside Lega, its row's name `nome`.
void seme(const QString &file, int tabelle, const QString &nome)
{
    {
        DBEngine engine;
        Database db = engine.CreateDatabase(file);
        for (int t = 0; t <= tabelle; ++t) {
            TableDef td = db.CreateTableDef(t == 0 ? kTabella : QStringLiteral("Altra%1").arg(t));
            td.Fields().Append(td.CreateField(QStringLiteral("Nome"), dbText, 40));
            td.Fields().Append(td.CreateField(QStringLiteral("Stagione"), dbByte));
            td.Fields().Append(td.CreateField(QStringLiteral("AnnoArchivio"), dbInteger));
            td.Fields().Append(td.CreateField(QStringLiteral("NomeArchivio"), dbMemo));
            db.TableDefs().Append(td);
        }
        Recordset lega = db.OpenRecordset(kTabella, dbOpenTable);
        lega.AddNew();
        lega[QStringLiteral("Nome")].SetValue(nome);
        lega[QStringLiteral("Stagione")].SetValue(6);
        lega[QStringLiteral("AnnoArchivio")].SetValue(2006);
        lega[QStringLiteral("NomeArchivio")].SetValue(QString(QStringLiteral("Standard") + QString(tabelle * 40, QChar(u'a'))));
        lega.Update();
        lega.Close();
        db.Close();
    }
    qvr::fuzz::PagineDa512(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir cartella(QDir::tempPath() + QStringLiteral("/qvr-fuzz-XXXXXX"));
    g_cartella = &cartella;
    const QString semi = qEnvironmentVariable("QVR_FUZZ_SEMI");
    if (!semi.isEmpty() && QDir(semi).isEmpty()) {
        // Made apart, so that the engine's own files beside them stay out of the seeds.
        QDir().mkpath(semi);
        const QStringList nomi = {QStringLiteral("minima.qvr"), QStringLiteral("schema.qvr"),
                                  QStringLiteral("lunga.qvr"), QStringLiteral("utf8.qvr"),
                                  QStringLiteral("utf8-invalida.qvr")};
        seme(g_cartella->filePath(nomi[0]), 0, QStringLiteral("Amici"));
        seme(g_cartella->filePath(nomi[1]), 12, QStringLiteral("Lega con più tabelle"));
        seme(g_cartella->filePath(nomi[2]), 30, QString(40, QChar(u'\u00e8')));
        qvr::fuzz::GemelloUtf8(g_cartella->filePath(nomi[1]), g_cartella->filePath(nomi[3]));
        qvr::fuzz::GemelloUtf8(g_cartella->filePath(nomi[0]), g_cartella->filePath(nomi[4]));
        // Bytes that UTF-8 decoders replace each in a way of their own.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(g_cartella->filePath(nomi[4])).constData(), &db);
        registerJetFunctions(db);
        qvr::fuzz::EseguiSql(db, "UPDATE Lega SET Nome = CAST(x'41C080E080AF2080BF20F490808020F09F98' AS TEXT)");
        sqlite3_close(db);
        for (const QString &nome : nomi)
            QFile::copy(g_cartella->filePath(nome), QDir(semi).filePath(nome));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QString file = g_cartella->filePath(QStringLiteral("prova.qvr"));
    QFile::remove(file + QStringLiteral("-journal"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(dati), qint64(dimensione));
    }
    QList<Variant> letti;
    internal::FirstRowReading lettura = internal::FirstRowReading::NotPlain;
    try {
        lettura = internal::readFirstRowUnderReadLock(file, kTabella, kColonne, letti);
    } catch (const DaoError &) {
        return 0;
    }
    if (lettura != internal::FirstRowReading::Row && lettura != internal::FirstRowReading::NoRow)
        return 0;
    std::optional<QList<Variant>> motore;
    try {
        motore = rigaDelMotore(file);
    } catch (const DaoError &) {
        return 0; // damaged where the engine reads and the pages do not: the pages may answer
    }
    const bool stessa = lettura == internal::FirstRowReading::Row ? motore && *motore == letti : !motore;
    if (!stessa) {
        std::fprintf(stderr, "The pages read %s, the engine %s\n",
                     lettura == internal::FirstRowReading::Row ? "a row" : "no row", motore ? "a row" : "no row");
        std::abort();
    }
    return 0;
}
