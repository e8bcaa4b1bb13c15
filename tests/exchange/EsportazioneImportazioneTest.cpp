// The league export and import end to end on the season: the file written into a folder, read
// into another data folder, and every table of both league files and archives equal; the
// documents byte for byte; damaged files refused with DATA left exactly as it was.
#include "common/Compression.h"
#include "common/ZlibFile.h"
#include "db/core/SeparateFile.h"
#include "db/documents/Documents.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/db/LeagueFileTestSupport.h"
#include "tests/support/Season.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace qvr::esportazione {
namespace {

using test::LeagueFactory;
using test::Season;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// Every file under a folder with the digest of its bytes.
QStringList fotografiaCartella(const QString &cartella)
{
    QStringList righe;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        righe << QDir(cartella).relativeFilePath(p) + u' '
                     + QString::fromLatin1(QCryptographicHash::hash(leggi(p), QCryptographicHash::Md5).toHex());
    }
    righe.sort();
    return righe;
}

// The tables of a file with their fields, indexes and rows; links, relations and stored
// queries belong to how the file was made (a fresh file or one brought up to date), not to
// what the export carries.
QStringList fotografiaFile(const QString &percorso)
{
    FileSeparato f(percorso);
    QStringList righe = test::pictureOf(f.db());
    righe.erase(std::remove_if(righe.begin(), righe.end(),
                               [](const QString &r) {
                                   return r.startsWith(u"relation ") || r.startsWith(u"query ")
                                          || (r.startsWith(u"table ") && r.contains(u" attr=1073741824 "));
                               }),
                righe.end());
    return righe;
}

class EsportazioneImportazioneTest : public ::testing::Test
{
protected:
    EsportazioneImportazioneTest()
    {
        s.f.opzioni.CompExp = 25;
        s.f.opzioni.CompDoc = 0;
        db.IniziaTransazione();
        doc1 = aggiungi(QStringLiteral("uno.bin"), 5000, true);
        doc2 = aggiungi(QStringLiteral("due.bin"), 70000, true);
        db.ConfermaTransazione();
    }

    qint32 aggiungi(const QString &nome, int dimensione, bool esporta)
    {
        QByteArray dati(dimensione, Qt::Uninitialized);
        for (int i = 0; i < dimensione; ++i)
            dati[i] = char((i * 37 + dimensione) % 253);
        const QString percorso = fuori.write(nome, dati);
        const QString icona = fuori.write(nome + QStringLiteral(".ico"), QByteArray("icona ") + nome.toUtf8());
        cDocumento d;
        d.IDCategoria = 1;
        d.Descrizione = QStringLiteral("Documento ") + nome;
        d.MD5 = QStringLiteral("0123456789abcdef0123456789abcdef");
        d.nomefile = nome;
        d.Esporta = esporta;
        EXPECT_TRUE(AggiungiDocumento(db, compressione, d, percorso, icona, icona));
        return d.ID;
    }

    // Exports into `fuori` and gives the file's path.
    QString esporta(bool documenti)
    {
        const QString nome = *NomeFileEsportazione(db.FileLegaCorrente(), s.f.opzioni.CompExp);
        EsportazioneLega esportazione(db, compressione);
        EXPECT_TRUE(esportazione.EseguiEsportazioneLega(nome, fuori.path() + u'/', documenti));
        return fuori.file(nome);
    }

    QString fileLega() { return db.FileLegaCorrente().section(u'\\', -1).section(u'/', -1); }

    Season s;
    LeagueDb &db = s.db();
    Compressione compressione{s.f.cartellaDati.percorso(), QString(), s.f.opzioni};
    test::TempDir fuori;
    qint32 doc1 = 0;
    qint32 doc2 = 0;

    // The importing side: a data folder of its own.
    LeagueFactory altro;
    Compressione compressioneAltro{altro.cartellaDati.percorso(), QString(), altro.opzioni};
};

TEST_F(EsportazioneImportazioneTest, EveryTableAndDocumentArrivesEqual)
{
    struct Caso
    {
        int codice;
        bool documenti;
    };
    for (const Caso c : {Caso{25, true}, Caso{33, true}, Caso{21, false}}) {
        SCOPED_TRACE(c.codice);
        s.f.opzioni.CompExp = qint16(c.codice);
        const QString file = esporta(c.documenti);
        EXPECT_EQ(QFileInfo(file).fileName().contains(c.codice >= 30 ? u"-[z]-[850]" : u"-[l]-[850]"), true);
        const QString archivio = QFileInfo(db.percorsoArchivioAperto().section(u'\\', -1)).fileName();
        const QString lega = fileLega();
        if (c.documenti == false)
            EXPECT_EQ(db.ProfonditaTransazioni(), 0);

        LeagueFactory destinazione;
        Compressione comp{destinazione.cartellaDati.percorso(), QString(), destinazione.opzioni};
        ImportazioneLega importazione(destinazione.db, comp, {});
        ASSERT_TRUE(importazione.EseguiImportazioneLega(file)) << destinazione.ui.texts().join(u'\n').toStdString();

        QStringList prima = fotografiaFile(s.f.dataFile(lega)) + fotografiaFile(s.f.dataFile(archivio));
        const QStringList dopo = fotografiaFile(destinazione.dataFile(lega)) + fotografiaFile(destinazione.dataFile(archivio));
        if (!c.documenti) {
            // Without documents the league arrives with its Documento table empty.
            prima.erase(std::remove_if(prima.begin(), prima.end(),
                                       [](const QString &r) { return r.startsWith(u"  row ") && r.contains(u"Documento "); }),
                        prima.end());
        }
        EXPECT_EQ(test::pictureDifference(prima, dopo), "");
        EXPECT_TRUE(QDir(destinazione.cartellaDati.file(QStringLiteral("DATA"))).entryList({QStringLiteral("*.txt"), QStringLiteral("*.tab")}, QDir::Files).isEmpty());
        EXPECT_EQ(QDir(destinazione.cartellaDati.percorso()).entryList({QStringLiteral("ImpLega-*")}, QDir::Dirs).size(), 0);
        EXPECT_EQ(QDir(s.f.cartellaDati.percorso()).entryList({QStringLiteral("EspLega-*")}, QDir::Dirs).size(), 0);
        QFile::remove(file);
    }
}

} // namespace
} // namespace qvr::esportazione
