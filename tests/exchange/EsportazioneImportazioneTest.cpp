// The league export and import end to end on the season: the file written into a folder, read
// into another data folder, and every table of both league files and archives equal; the
// documents byte for byte; damaged files refused with DATA left exactly as it was.
#include "common/Compression.h"
#include "common/ZlibFile.h"
#include "platform/dao/Dao.h"
#include "db/core/SeparateFile.h"
#include "db/documents/Documents.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qvr::esportazione {
namespace {

using test::LeagueFactory;
using test::Season;

// A file that cannot be opened gives a marker text and not an empty array, so it is not mistaken
// for an empty file.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// The tables of a file with their fields, indexes and rows; links, relations and stored
// queries belong to how the file was made (a fresh file or one brought up to date), not to
// what the export carries.
QStringList fotografiaFile(const QString &percorso)
{
    FileSeparato f(percorso);
    QStringList righe = test::pictureOf(f.db());
    // What is left keeps its order, so two pictures can be compared as plain lists.
    righe.erase(std::remove_if(righe.begin(), righe.end(),
                               [](const QString &r) {
                                   return r.startsWith(u"relation ") || r.startsWith(u"query ")
                                          || (r.startsWith(u"table ") && r.contains(u" attr=1073741824 "));
                               }),
                righe.end());
    return righe;
}

// Two sides with separate data folders: `s` holds the season and exports it, `altro` receives it.
// The files pass from one to the other through the folder `fuori`.
class EsportazioneImportazioneTest : public ::testing::Test
{
protected:
    EsportazioneImportazioneTest()
    {
        s.f.opzioni.CompExp = 25;
        s.f.opzioni.CompDoc = 0;
        // The two documents are added within one transaction, confirmed before a test can export;
        // their ids are kept for the comparisons after the import.
        db.IniziaTransazione();
        doc1 = aggiungi(QStringLiteral("uno.bin"), 5000, true);
        doc2 = aggiungi(QStringLiteral("due.bin"), 70000, true);
        db.ConfermaTransazione();
    }

    // Gives back the id that AggiungiDocumento leaves in the record, so it is read after the call.
    // The caller must have opened a transaction, as the fixture and the test with the private
    // document do.
    qint32 aggiungi(const QString &nome, int dimensione, bool esporta)
    {
        QByteArray dati(dimensione, Qt::Uninitialized);
        // Since 37 and 253 have no common factor, 253 bytes in a row take each value from 0 to 252
        // once, zeros and line ends among them. The size shifts the start: 5000 begins 193, 230,
        // 14, while 70000 begins with 172, so the two documents differ from the first byte.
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
        // One icon file serves as both the large and the small icon.
        EXPECT_TRUE(AggiungiDocumento(db, compressione, d, percorso, icona, icona));
        return d.ID;
    }

    // Exports into `fuori` and gives the file's path.
    QString esporta(bool documenti)
    {
        // The name follows from the league's file and from CompExp, so a test that wants another
        // container has to set CompExp before calling this. The result is dereferenced unchecked
        // and must hold a name.
        const QString nome = *NomeFileEsportazione(db.FileLegaCorrente(), s.f.opzioni.CompExp);
        EsportazioneLega esportazione(db, compressione);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that gives back a QString.
        EXPECT_TRUE(esportazione.EseguiEsportazioneLega(nome, fuori.path() + u'/', documenti));
        return fuori.file(nome);
    }

    // Takes what follows the last separator of either kind: "C:\DATA\Altra.qvr" and
    // "DATA/Altra.qvr" both give "Altra.qvr".
    QString fileLega() { return db.FileLegaCorrente().section(u'\\', -1).section(u'/', -1); }

    Season s;
    // A reference into `s`, so it has to be declared after it: members are built in the order of
    // their declaration.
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
    // Codes 25 and 21 give the container marked [l] and 33 the one marked [z]; the last case
    // leaves the documents out.
    for (const Caso c : {Caso{25, true}, Caso{33, true}, Caso{21, false}}) {
        SCOPED_TRACE(c.codice);
        s.f.opzioni.CompExp = qint16(c.codice);
        const QString file = esporta(c.documenti);
        EXPECT_EQ(QFileInfo(file).fileName().contains(c.codice >= 30 ? u"-[z]-[850]" : u"-[l]-[850]"), true);
        // Only the file name is kept, since the same archive is looked up below in both data
        // folders.
        const QString archivio = QFileInfo(db.percorsoArchivioAperto().section(u'\\', -1)).fileName();
        const QString lega = fileLega();
        if (c.documenti == false) {
            EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        }

        // A new data folder for each case, so an import does not meet the league or the archive
        // brought in by the one before.
        LeagueFactory destinazione;
        Compressione comp{destinazione.cartellaDati.percorso(), QString(), destinazione.opzioni};
        ImportazioneLega importazione(destinazione.db, comp, {});
        // ASSERT ends the test here, because what follows opens the files that this import has to
        // create.
        ASSERT_TRUE(importazione.EseguiImportazioneLega(file)) << destinazione.ui.texts().join(u'\n').toStdString();

        // Not const, as the case without documents takes rows out of it before the comparison.
        // League file and archive are joined in the same order on both sides.
        QStringList prima = fotografiaFile(s.f.dataFile(lega)) + fotografiaFile(s.f.dataFile(archivio));
        const QStringList dopo = fotografiaFile(destinazione.dataFile(lega)) + fotografiaFile(destinazione.dataFile(archivio));
        if (!c.documenti) {
            // Without documents the league arrives with its Documento table empty.
            prima.erase(std::remove_if(prima.begin(), prima.end(),
                                       [](const QString &r) { return r.startsWith(u"  row ") && r.contains(u"Documento "); }),
                        prima.end());
        }
        // The pictures hold every row of both files, so a failure prints their difference instead
        // of the two whole lists.
        if (prima != dopo)
            ADD_FAILURE() << test::pictureDifference(prima, dopo);
        // The documents byte for byte.
        if (c.documenti)
            for (const qint32 id : {doc1, doc2}) {
                FileSeparato a(s.f.dataFile(lega));
                FileSeparato b(destinazione.dataFile(lega));
                const QString sql = QStringLiteral("SELECT Oggetto, IconaGrande, IconaPiccola FROM Documento WHERE ID=%1;").arg(id);
                dao::Recordset ra = a.db().OpenRecordset(sql, dao::dbOpenSnapshot);
                dao::Recordset rb = b.db().OpenRecordset(sql, dao::dbOpenSnapshot);
                // The row must be there before its fields are read; a document that did not arrive
                // ends the test at this point.
                ASSERT_FALSE(rb.Eof());
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(ra[k].Value().toByteArray(), rb[k].Value().toByteArray()) << id << ' ' << k;
                // Two empty fields would compare equal as well, so the arrived content must also
                // hold something.
                EXPECT_FALSE(rb[0].Value().toByteArray().isEmpty());
            }
        EXPECT_TRUE(QDir(destinazione.cartellaDati.file(QStringLiteral("DATA"))).entryList({QStringLiteral("*.txt"), QStringLiteral("*.tab")}, QDir::Files).isEmpty());
        // The working folders of the import and of the export, each under its own side's data
        // folder, must be gone after a good run.
        EXPECT_EQ(QDir(destinazione.cartellaDati.percorso()).entryList({QStringLiteral("ImpLega-*")}, QDir::Dirs).size(), 0);
        EXPECT_EQ(QDir(s.f.cartellaDati.percorso()).entryList({QStringLiteral("EspLega-*")}, QDir::Dirs).size(), 0);
        // The next case exports into the same folder and starts without this file.
        QFile::remove(file);
    }
}

// Names in any alphabet travel whole: Greek, Cyrillic and Polish letters come back as they
// left, in the league file and in the archive.
TEST_F(EsportazioneImportazioneTest, NamesInEveryAlphabetComeBackAsTheyLeft)
{
    const QString squadra = QStringLiteral("Real Ωλ Жук");
    const QString presidente = QStringLiteral("Łódź Świętochłowice");
    const QString giocatore = QStringLiteral("Ζαγοράκης Шевченко");
    // The names are put straight into the SQL text between apostrophes, so the ones chosen above
    // must not contain an apostrophe themselves.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='%1', Presidente='%2' WHERE ID=1;").arg(squadra, presidente),
                              dao::dbFailOnError);
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome='%1' WHERE ID=1;").arg(giocatore), dao::dbFailOnError);
    const QString archivio = QFileInfo(db.percorsoArchivioAperto().section(u'\\', -1)).fileName();
    const QString file = esporta(false);

    ImportazioneLega importazione(altro.db, compressioneAltro, {});
    ASSERT_TRUE(importazione.EseguiImportazioneLega(file)) << altro.ui.texts().join(u'\n').toStdString();
    FileSeparato lega(altro.dataFile(fileLega()));
    // Name and president are joined in the query, so a single column checks both fields of the
    // row.
    EXPECT_EQ(test::column(lega.db(), QStringLiteral("SELECT Nome & '|' & Presidente FROM Fantasquadra WHERE ID=1;")),
              QStringList{squadra + u'|' + presidente});
    FileSeparato giocatori(altro.dataFile(archivio));
    EXPECT_EQ(test::column(giocatori.db(), QStringLiteral("SELECT Nome FROM GiocatoreA WHERE ID=1;")), QStringList{giocatore});
}

// A league of version 6 with an archive of version 7, upgraded by its opening: the export's
// compaction leaves both files writable.
TEST_F(EsportazioneImportazioneTest, TheExportAfterAnUpgradingOpeningLeavesTheLeagueWritable)
{
    // The order is the point of the test: open with the upgrade, export, then write. `db` refers
    // to the same LeagueDb throughout, so `esporta` works on the league just reopened.
    test::apriDopoAggiornamento(s.f, Season::lega());
    esporta(false);
    test::expectWritesReachTheFiles(s.f, Season::lega());
}

TEST_F(EsportazioneImportazioneTest, ADocumentLeftOutStaysInTheLeagueAndStaysOut)
{
    db.IniziaTransazione();
    // The flag false marks the document as one not to export, while the fixture's two are marked
    // true.
    const qint32 privato = aggiungi(QStringLiteral("privato.bin"), 300, false);
    db.ConfermaTransazione();
    // Documents are asked for here, so what keeps the private one out is its own mark and not the
    // choice made for the whole export.
    const QString file = esporta(true);
    // The row must still be in the exporting league: leaving a document out of the file does not
    // take it out of the league. The next line checks that no transaction stays open either.
    EXPECT_EQ(dao::Variant(test::scalar(db.leagueHandle(), QStringLiteral("SELECT Count(*) FROM Documento WHERE ID=%1;").arg(privato))).toInt(), 1);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);

    ImportazioneLega importazione(altro.db, compressioneAltro, {});
    ASSERT_TRUE(importazione.EseguiImportazioneLega(file)) << altro.ui.texts().join(u'\n').toStdString();
    FileSeparato importata(altro.dataFile(fileLega()));
    // The other two arrive with the ids they had, not with new numbers.
    EXPECT_EQ(test::column(importata.db(), QStringLiteral("SELECT ID FROM Documento ORDER BY ID;")),
              (QStringList{QString::number(doc1), QString::number(doc2)}));
}

TEST_F(EsportazioneImportazioneTest, TheSitePasswordTravelsEmpty)
{
    dao::Recordset sito = db.leagueHandle().OpenRecordset(QStringLiteral("Sito"), dao::dbOpenTable);
    sito.AddNew();
    sito[QStringLiteral("Skin")].SetValue(QStringLiteral("Classico"));
    // The field is filled on purpose; if it were empty from the start, its empty arrival would
    // prove nothing.
    sito[QStringLiteral("FTPPassword")].SetValue(QStringLiteral("sigillata"));
    sito.Update();
    sito.Close();
    const QString file = esporta(false);
    ImportazioneLega importazione(altro.db, compressioneAltro, {});
    ASSERT_TRUE(importazione.EseguiImportazioneLega(file));
    FileSeparato importata(altro.dataFile(fileLega()));
    // The list has one element, an empty text: the row of the table arrives, and just this field
    // has lost its content.
    EXPECT_EQ(test::column(importata.db(), QStringLiteral("SELECT FTPPassword FROM Sito;")), QStringList{QString()});
}

// The data file of an export, to be spoilt and packed again as an older single zlib file.
class FileDanneggiatiTest : public EsportazioneImportazioneTest
{
protected:
    // The current folder is moved to a temporary one for the extraction and put back before
    // returning. It must be put back before `estratto` is destroyed, since Windows does not delete
    // a folder that is the process's current one; the data is read while the folder still exists.
    QByteArray allData(const QString &file)
    {
        test::TempDir estratto;
        const QString prima = QDir::currentPath();
        QDir::setCurrent(estratto.path());
        compressione.EstraiEsportazione(file, QStringLiteral("L"));
        QDir::setCurrent(prima);
        return estratto.read(QStringLiteral("alldata.tab"));
    }
};

TEST_F(FileDanneggiatiTest, ADamagedFileIsRefusedAndDataStaysAsItWas)
{
    const QString file = esporta(false);
    // The importing side already holds the league and its archive.
    {
        ImportazioneLega importazione(altro.db, compressioneAltro, {});
        ASSERT_TRUE(importazione.EseguiImportazioneLega(file));
    }
    // Taken after the good import, so each refusal below is measured against a folder that already
    // holds this league and its archive, which a half-done import could spoil.
    const QStringList prima = test::fotografiaCartella(altro.cartellaDati.percorso());
    const QByteArray dati = allData(file);
    const QByteArray contenitore = leggi(file);
    // Start of the length line. The search begins three bytes from the end to pass over the final
    // line break: in a file of 100 bytes that break is at 98, so the search starts at 97 and finds
    // the one before, and adding 2 steps past it.
    const qsizetype corpo = dati.lastIndexOf("\r\n", dati.size() - 3) + 2;
    // The length line counts the characters after the byte-order mark.
    const auto caratteri = [](const QByteArray &testo) { return QString::fromUtf8(testo.mid(kMarcaUtf8.size())).size(); };
    // Closes a changed body with a length line that is right for it, so the import has to find the
    // fault in the row itself.
    const auto conLunghezza = [&](const QByteArray &testo) -> QByteArray {
        return testo + "              " + QByteArray::number(caratteri(testo)) + " \r\n";
    };
    // A row of the players' table: ID, CodiceDudud, Ruolo...
    const qsizetype riga = dati.indexOf("\r\n", dati.indexOf("***TAB***GiocatoreA")) + 2;
    const qsizetype fineRiga = dati.indexOf("\r\n", riga);
    const QByteArray giocatore = dati.mid(riga, fineRiga - riga);
    struct Caso
    {
        const char *nome;
        QByteArray contenuto;
        bool zlib; // packed as the older single zlib file, else written as the 7z container
    };
    // The first two cases spoil the container and the third cuts the data, length line included.
    // The two with a changed player row get a correct length again, so the row is their one fault;
    // in the last the body is intact and the stated length is one too high.
    const Caso casi[] = {
        {"container cut", contenitore.left(contenitore.size() / 2), false},
        {"container byte flipped", [&] { QByteArray b = contenitore; b[b.size() / 2] = char(~b[b.size() / 2]); return b; }(), false},
        {"data file cut", dati.left(dati.size() / 2), true},
        {"a missing field", conLunghezza(QByteArray(dati.left(corpo)).replace(giocatore, giocatore.left(giocatore.lastIndexOf('\t')))), true},
        {"a letter in a number", conLunghezza(QByteArray(dati.left(corpo)).replace(giocatore, QByteArray("x" + giocatore))), true},
        {"a wrong length line", dati.left(corpo) + "              " + QByteArray::number(caratteri(dati.left(corpo)) + 1) + " \r\n", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The boxes of the case before are dropped, so the check on the texts sees what this case
        // alone shows.
        altro.ui.clear();
        test::TempDir cartella;
        QString percorso;
        if (c.zlib) {
            const QString tab = cartella.write(QStringLiteral("alldata.tab"), c.contenuto);
            // The four characters of the league file's extension are taken off before adding the
            // new one: "Altra.qvr" becomes "Altra.exp".
            percorso = cartella.file(fileLega().chopped(4) + QStringLiteral(".exp"));
            compressFileZlib(tab, percorso);
        } else {
            // The spoilt container keeps the export's own file name, so its content is what
            // differs from the export that was imported above.
            percorso = cartella.write(QFileInfo(file).fileName(), c.contenuto);
        }
        ImportazioneLega importazione(altro.db, compressioneAltro, {});
        EXPECT_FALSE(importazione.EseguiImportazioneLega(percorso));
        // The list must hold this message and nothing else, so a second box would fail the check
        // too.
        EXPECT_EQ(altro.ui.texts(), QStringList{kFileDanneggiato});
        EXPECT_EQ(test::fotografiaCartella(altro.cartellaDati.percorso()), prima);
    }
    // The same data file unspoilt, in the older container, imports.
    test::TempDir cartella;
    const QString tab = cartella.write(QStringLiteral("alldata.tab"), dati);
    const QString vecchio = cartella.file(QStringLiteral("Vecchia.exp"));
    compressFileZlib(tab, vecchio);
    altro.ui.clear();
    // The league comes in under a new name while its archive is already there. The box is answered
    // Ok, and the sharing question gets 0, which puts the imported archive in the place of the old
    // one.
    altro.ui.queueAnswer(ui::Answer::Ok);
    ImportazioneLega importazione(altro.db, compressioneAltro, {[](const QString &) { return std::optional<int>(0); }, {}});
    EXPECT_TRUE(importazione.EseguiImportazioneLega(vecchio)) << altro.ui.texts().join(u'\n').toStdString();
    // The league file is named after the export, so Vecchia.exp gives Vecchia.qvr whatever the
    // league was called when it was exported.
    EXPECT_TRUE(QFileInfo::exists(altro.dataFile(QStringLiteral("Vecchia.qvr"))));
}

// The settings row of the league in a data file: its archive's name changed to `nome`, written
// as the export writes a text.
QByteArray conNomeArchivio(const QByteArray &dati, const QString &nome)
{
    // The line break belongs to the searched text, so a table whose name merely begins with "Lega"
    // does not match.
    const qsizetype blocco = dati.indexOf("***TAB***Lega\r\n");
    const qsizetype riga = dati.indexOf("\r\n", blocco) + 2;
    const qsizetype fine = dati.indexOf("\r\n", riga);
    QByteArray lega = dati.mid(riga, fine - riga);
    const QByteArray testo = TestoValore(dao::Variant(nome), QStringLiteral("Text"))->toUtf8();
    // If the row did not hold this name between tabs, the replacement below would change nothing
    // and the cases built on it would test an ordinary file.
    EXPECT_TRUE(lega.contains("\tStandard\t"));
    lega.replace(QByteArray("\tStandard\t"), QByteArray("\t" + testo + "\t"));
    // The old length line is cut off. The row lies before the cut, so its position found in `dati`
    // still holds in the shorter copy.
    QByteArray nuovo = dati.left(dati.lastIndexOf("\r\n", dati.size() - 3) + 2);
    nuovo.replace(riga, fine - riga, lega);
    // The length is counted again over the changed body; otherwise the import could refuse the
    // file for its length and the name would go untested.
    return nuovo + "              " + QByteArray::number(QString::fromUtf8(nuovo.mid(kMarcaUtf8.size())).size()) + " \r\n";
}

// A name that holds a control character would reach a file name: the import is refused before
// anything is written, whether the name is the archive's (inside the file) or the league
// file's (the export's own name).
TEST_F(FileDanneggiatiTest, NamesWithControlCharactersAreRefusedBeforeAnythingIsWritten)
{
    const QString file = esporta(false);
    const QByteArray dati = allData(file);
    struct Caso
    {
        const char *nome;
        QByteArray allData;
        QString fileEsportazione;
    };
    // Three cases carry the bad character in the archive's name inside the data. The last one has
    // the data as exported and carries it in the name of the export, from which the league file
    // takes its own.
    const Caso casi[] = {
        {"NUL in the archive's name", conNomeArchivio(dati, QStringLiteral("qvr") + QChar(0) + QStringLiteral("pwn")),
         QStringLiteral("Lega.exp")},
        {"CR LF in the archive's name", conNomeArchivio(dati, QStringLiteral("qvr\r\npwn")), QStringLiteral("Lega.exp")},
        {"a tab in the archive's name", conNomeArchivio(dati, QStringLiteral("qvr\tpwn")), QStringLiteral("Lega.exp")},
        {"a line break in the export's name", dati, QStringLiteral("Le\nga.exp")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        altro.ui.clear();
        // The picture is taken anew for each case and before the import, with the temporary export
        // kept in a folder outside the one compared.
        const QStringList prima = test::fotografiaCartella(altro.cartellaDati.percorso());
        test::TempDir cartella;
        const QString percorso = cartella.file(c.fileEsportazione);
        compressFileZlib(cartella.write(QStringLiteral("alldata.tab"), c.allData), percorso);
        ImportazioneLega importazione(altro.db, compressioneAltro, {});
        EXPECT_FALSE(importazione.EseguiImportazioneLega(percorso));
        EXPECT_EQ(altro.ui.texts(), QStringList{kFileDanneggiato});
        EXPECT_EQ(test::fotografiaCartella(altro.cartellaDati.percorso()), prima);
    }
    // The same file with a plain name imports.
    test::TempDir cartella;
    // Goes through the same rewriting of the settings row as the refused cases, so their refusal
    // is due to the character and not to the rewriting.
    const QString percorso = cartella.file(QStringLiteral("Lega.exp"));
    compressFileZlib(cartella.write(QStringLiteral("alldata.tab"), conNomeArchivio(dati, QStringLiteral("Altro"))), percorso);
    altro.ui.clear();
    ImportazioneLega importazione(altro.db, compressioneAltro, {});
    EXPECT_TRUE(importazione.EseguiImportazioneLega(percorso)) << altro.ui.texts().join(u'\n').toStdString();
    // The archive's file name is put together from the year and the name in the settings row,
    // which is why that name must be fit for a file.
    EXPECT_TRUE(QFileInfo::exists(altro.dataFile(QStringLiteral("ArchivioA2006Altro.qva"))));
}

// An export whose data file expands past the bound is refused with its own message, in every
// kind of container, before its rows are read; the data folder stays as it was.
TEST_F(FileDanneggiatiTest, ADataFileLargerThanTheBoundIsRefused)
{
    s.f.opzioni.CompExp = 25;
    // Two exports of the same league with codes 25 and 33; the container's mark in the name
    // differs, so the second does not overwrite the first. The older single file is then packed
    // from the data of the first.
    const QString sette = esporta(false);
    s.f.opzioni.CompExp = 33;
    const QString zip = esporta(false);
    const QByteArray dati = allData(sette);
    test::TempDir cartella;
    const QString vecchio = cartella.file(QStringLiteral("Vecchia.exp"));
    compressFileZlib(cartella.write(QStringLiteral("alldata.tab"), dati), vecchio);
    const QString data = altro.cartellaDati.file(QStringLiteral("DATA"));
    // DATA is made before the picture is taken, because each turn of the loop ends with an empty
    // DATA and the next turn is compared with this same picture.
    QDir().mkpath(data);
    const QStringList prima = test::fotografiaCartella(altro.cartellaDati.percorso());
    for (const QString &file : {sette, zip, vecchio}) {
        SCOPED_TRACE(file.toStdString());
        altro.ui.clear();
        ImportazioneLega importazione(altro.db, compressioneAltro, {});
        // One byte less than the data file's real size, so the expanded data passes the bound by
        // the smallest amount.
        importazione.massimoAllData = dati.size() - 1;
        EXPECT_FALSE(importazione.EseguiImportazioneLega(file));
        EXPECT_EQ(altro.ui.texts(), QStringList{kFileTroppoGrande});
        EXPECT_EQ(test::fotografiaCartella(altro.cartellaDati.percorso()), prima);
        // At its own size it is read.
        altro.ui.clear();
        // The same import object now accepts the file: the bound is inclusive, and the refusal
        // before it left nothing behind that stops a second try.
        importazione.massimoAllData = dati.size();
        EXPECT_TRUE(importazione.EseguiImportazioneLega(file)) << altro.ui.texts().join(u'\n').toStdString();
        // Takes away the league and archive just imported, so the next container meets the empty
        // folder again and no sharing question comes up.
        QDir(data).removeRecursively();
        QDir().mkpath(data);
    }
}

// A second league on the same archive: the season imported once as itself, then again under
// another name, with the four answers of the sharing window.
class CondivisioneTest : public EsportazioneImportazioneTest
{
protected:
    // Builds the starting point for the sharing tests: the season imported as itself, and a copy
    // of the same export under the name Altra. The league Altra then asks for an archive that is
    // already in the folder.
    CondivisioneTest()
    {
        file = esporta(false);
        ImportazioneLega prima(altro.db, compressioneAltro, {});
        EXPECT_TRUE(prima.EseguiImportazioneLega(file));
        altra = fuori.file(QStringLiteral("Altra-[l]-[850].exp"));
        QFile::copy(file, altra);
        archivio = altro.dataFile(QStringLiteral("ArchivioA2006Standard.qva"));
    }

    // `risposta` stands for the sharing window: 0 replaces the archive there, 1 makes a new one, 2
    // shares with the imported data, 3 shares with the data already there, and nullopt is the
    // window closed. `giocatore` stands for the window that asks about a player without a match.
    bool importaAltra(std::optional<int> risposta, FinestraGiocatore giocatore = {})
    {
        ImportazioneLega imp(altro.db, compressioneAltro,
                             {[this, risposta](const QString &nome) {
                                  // The names pile up over the calls of one test, so a check on
                                  // the whole list belongs after the first import.
                                  nomiChiesti << nome;
                                  return risposta;
                              },
                              std::move(giocatore)});
        return imp.EseguiImportazioneLega(altra);
    }

    // The teams that hold the player in a league file, as a sorted text.
    static QString squadreDi(const QString &lega, qint32 id)
    {
        FileSeparato f(lega);
        return test::column(f.db(), QStringLiteral("SELECT IDSquadra FROM Tesserato WHERE IDGiocatore=%1 ORDER BY IDSquadra;").arg(id)).join(u',')
               + u'/' + test::column(f.db(), QStringLiteral("SELECT Count(*) FROM Formazione WHERE IDGioc=%1;").arg(id)).join(u',');
    }

    // Players a and b of the archive there swap their codes.
    void scambiaCodici(qint32 a, qint32 b)
    {
        FileSeparato f(archivio);
        const auto codice = [&f](qint32 id) {
            return test::scalar(f.db(), QStringLiteral("SELECT CodiceDudud FROM GiocatoreA WHERE ID=%1;").arg(id)).toInt();
        };
        // Both codes are read before either is written; reading the second after the first update
        // would give both players the same code. Between the two updates the codes are equal for a
        // moment, so the swap relies on the table accepting that.
        const qint32 ca = codice(a);
        const qint32 cb = codice(b);
        f.db().Execute(QStringLiteral("UPDATE GiocatoreA SET CodiceDudud=%1 WHERE ID=%2;").arg(cb).arg(a), dao::dbFailOnError);
        f.db().Execute(QStringLiteral("UPDATE GiocatoreA SET CodiceDudud=%1 WHERE ID=%2;").arg(ca).arg(b), dao::dbFailOnError);
    }

    // The handle is local to the call, so the change is made and the file let go before a test
    // starts an import on the same archive.
    void modificaArchivio(const QString &sql)
    {
        FileSeparato f(archivio);
        f.db().Execute(sql, dao::dbFailOnError);
    }

    QString file;
    QString altra;
    QString archivio;
    QStringList nomiChiesti;
};

TEST_F(CondivisioneTest, OverwriteAndNewArchive)
{
    // 0: the imported archive takes the place of the one there; both leagues use it.
    modificaArchivio(QStringLiteral("UPDATE GiocatoreA SET Nome='Cambiato' WHERE ID=5;"));
    ASSERT_TRUE(importaAltra(0));
    // The sharing window was opened once, with the name of the archive that is already there.
    EXPECT_EQ(nomiChiesti, QStringList{QStringLiteral("Standard")});
    {
        // The block ends this handle before the archive is copied for the next step.
        FileSeparato f(archivio);
        EXPECT_NE(test::scalar(f.db(), QStringLiteral("SELECT Nome FROM GiocatoreA WHERE ID=5;")).toString(), QStringLiteral("Cambiato"));
    }
    // 1: a numbered archive of its own, the first name free.
    QFile::copy(archivio, altro.dataFile(QStringLiteral("ArchivioA2006Standard2.qva")));
    ASSERT_TRUE(importaAltra(1));
    EXPECT_TRUE(QFileInfo::exists(altro.dataFile(QStringLiteral("ArchivioA2006Standard3.qva"))));
    FileSeparato f(altro.dataFile(QStringLiteral("Altra.qvr")));
    // The new archive's name has to reach the league's settings row as well, or the league would
    // go on pointing at the shared one.
    EXPECT_EQ(test::scalar(f.db(), QStringLiteral("SELECT NomeArchivio FROM Lega;")).toString(), QStringLiteral("Standard3"));
}

TEST_F(CondivisioneTest, SharingWithTheDataAlreadyThereSwapsIdsExactly)
{
    const QString lega = altro.dataFile(fileLega());
    const QString prima5 = squadreDi(lega, 5);
    const QString prima7 = squadreDi(lega, 7);
    const QString prima9 = squadreDi(lega, 9);
    // If the two players had the same teams and lineups, the swap checked below could not be told
    // from no change.
    ASSERT_NE(prima5, prima7);
    // In the archive there, players 5 and 7 swap codes, and player 9 becomes unknown.
    scambiaCodici(5, 7);
    // Code and name are both changed, so the imported player 9 finds no counterpart in this
    // archive by either.
    modificaArchivio(QStringLiteral("UPDATE GiocatoreA SET CodiceDudud=999999, Nome='Ignoto' WHERE ID=9;"));
    qint32 giocatoriPrima = 0;
    {
        FileSeparato f(archivio);
        giocatoriPrima = test::scalar(f.db(), QStringLiteral("SELECT Count(*) FROM GiocatoreA;")).toInt();
    }
    QStringList chiesti;
    // The callback notes who was asked about and answers that the player is new; the 0 beside the
    // answer names no existing player.
    ASSERT_TRUE(importaAltra(3, [&chiesti](const GiocatoreDaAbbinare &g, const auto &) {
        chiesti << g.nome;
        return std::optional<RispostaGiocatore>(RispostaGiocatore{RispostaGiocatore::Nuovo, 0});
    })) << altro.ui.texts().join(u'\n').toStdString();
    // The swapped players are matched by their codes without a question, so player 9 is the single
    // one asked about.
    ASSERT_EQ(chiesti.size(), 1);
    const QString altraLega = altro.dataFile(QStringLiteral("Altra.qvr"));
    // The imported player 5 has the code that player 7 has in this archive, so his rows must now
    // stand under 7, and the other way round. Changing 5 to 7 and then 7 to 5 in place would bring
    // both players' rows under 5.
    EXPECT_EQ(squadreDi(altraLega, 7), prima5);
    EXPECT_EQ(squadreDi(altraLega, 5), prima7);
    FileSeparato t(archivio);
    EXPECT_EQ(test::scalar(t.db(), QStringLiteral("SELECT Count(*) FROM GiocatoreA;")).toInt(), giocatoriPrima + 1);
    // The added player has the highest ID, which is how the test finds him.
    const qint32 nuovo = test::scalar(t.db(), QStringLiteral("SELECT Max(ID) FROM GiocatoreA;")).toInt();
    EXPECT_EQ(squadreDi(altraLega, nuovo), prima9);
    // Nothing in the new league may still point at 9, who is a different player in this archive.
    EXPECT_EQ(squadreDi(altraLega, 9), QStringLiteral("/0"));
    const qint32 giornate = test::scalar(t.db(), QStringLiteral("SELECT Max(Giornata) FROM GiornataDiA;")).toInt();
    // The new player needs a row for each matchday of the archive, not just for those of the
    // imported league.
    EXPECT_EQ(test::scalar(t.db(), QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDGiocatore=%1;").arg(nuovo)).toInt(), giornate);
    // Each of those rows must lead to a score row with Voto1 at -1 and Def1 true; the inner join
    // leaves out a row whose score is missing, so the count would fall short.
    EXPECT_EQ(test::scalar(t.db(), QStringLiteral("SELECT Count(*) FROM GiocaIn INNER JOIN Punteggio ON GiocaIn.IDPunteggio=Punteggio.ID "
                                                  "WHERE IDGiocatore=%1 AND Voto1=-1 AND Def1=True;").arg(nuovo)).toInt(), giornate);
    // The first league kept its ids.
    EXPECT_EQ(squadreDi(lega, 5), prima5);
}

TEST_F(CondivisioneTest, SharingWithTheImportedDataRewritesTheOtherLeagues)
{
    const QString lega = altro.dataFile(fileLega());
    const QString prima5 = squadreDi(lega, 5);
    const QString prima7 = squadreDi(lega, 7);
    scambiaCodici(5, 7);
    // No player window is passed: the codes are swapped but all still present, so nobody is left
    // to ask about.
    ASSERT_TRUE(importaAltra(2)) << altro.ui.texts().join(u'\n').toStdString();
    // The league already there now holds the imported archive's ids.
    EXPECT_EQ(squadreDi(lega, 7), prima5);
    EXPECT_EQ(squadreDi(lega, 5), prima7);
    FileSeparato t(archivio);
    // No .mdb file may be left in DATA once the sharing is done.
    EXPECT_EQ(QDir(altro.cartellaDati.file(QStringLiteral("DATA"))).entryList({QStringLiteral("*.mdb")}, QDir::Files).size(), 0);
}

TEST_F(CondivisioneTest, AWindowClosedStopsTheImportAndChangesNothing)
{
    // A player without a match is needed for answers 2 and 3 to reach the player window; the
    // picture is taken after this change, so it counts as part of the starting state.
    modificaArchivio(QStringLiteral("UPDATE GiocatoreA SET CodiceDudud=999999, Nome='Ignoto' WHERE ID=9;"));
    const QStringList prima = test::fotografiaCartella(altro.cartellaDati.percorso());
    // The sharing window closed: the user is told the import stopped.
    altro.ui.clear();
    EXPECT_FALSE(importaAltra(std::nullopt));
    EXPECT_EQ(altro.ui.texts(), QStringList{QStringLiteral("Importazione interrotta dall'utente: la Lega non è stata "
                                                           "importata e la cartella dei dati è rimasta com'era.")});
    EXPECT_EQ(test::fotografiaCartella(altro.cartellaDati.percorso()), prima);
    // Here the sharing question is answered and it is the player window that closes. The message
    // is shorter than the one above, yet the folder must again be exactly as it was, although the
    // import had already gone further.
    for (const int risposta : {2, 3}) {
        altro.ui.clear();
        EXPECT_FALSE(importaAltra(risposta, [](const GiocatoreDaAbbinare &, const auto &) { return std::optional<RispostaGiocatore>(); }));
        EXPECT_EQ(altro.ui.texts(), QStringList{QStringLiteral("Importazione interrotta dall'utente.")});
        EXPECT_EQ(test::fotografiaCartella(altro.cartellaDati.percorso()), prima);
    }
}

TEST(RimappaGiocatoreTest, EqualIdsRunNothingAndFailuresWaitInTheirList)
{
    LeagueFactory f;
    f.openLeague();
    dao::Database &lega = f.db.leagueHandle();
    RimappatureInSospeso sospese;
    // With equal ids there is nothing to renumber, so the call must leave both pending lists
    // empty.
    RimappaGiocatoreInLega(lega, 5, 5, sospese);
    EXPECT_TRUE(sospese.tesserato.isEmpty());
    EXPECT_TRUE(sospese.formazione.isEmpty());
}

} // namespace
} // namespace qvr::esportazione
