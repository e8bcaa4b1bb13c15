// Documents: content and icons stored in pieces and written back byte for byte, plain and
// compressed, a large one in bounded memory; names written out kept inside the target
// folder; content replaced only once the new file is there; categories that never lose a
// document; the lists and the export file names.
#include "common/Compression.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/dao/Dao.h"
#include "tests/db/settings/SettingsFixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <functional>

namespace qvr::test {

// Stores documents made from generated files, reads them back into files and compares the bytes,
// with the content plain or compressed. Sources are created under orig and written out under out,
// both inside the fixture's folder, while the procedures do their intermediate work in the data
// folder. aggiungiDoc() adds a row from a source file, in() describes where and how it is to be
// written, and contenuto() fetches the bytes for the comparison. The tests change f.opzioni after
// the compression object is built and count on it to see the change. Failure tests compare the
// whole row before and after, since content and compression code must always agree.
class DocumentsTest : public SettingsTest
{
protected:
    DocumentsTest()
        : compressione(f.cartellaDati.percorso(), QCoreApplication::applicationDirPath(), f.opzioni)
    {
        QDir(f.folder.path()).mkpath(QStringLiteral("orig"));
        QDir(f.folder.path()).mkpath(QStringLiteral("out"));
    }

    QString fileDi(qint64 dimensione, const QString &nome = QStringLiteral("doc.bin"))
    {
        const QString percorso = f.folder.path() + QStringLiteral("/orig/") + nome;
        QByteArray dati(dimensione, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, which does not divide a power of two, so pieces
        // swapped or shifted by such a size would change the content. It also depends on the
        // length: with 10 bytes the first two are 10 and 41.
        for (qint64 i = 0; i < dimensione; ++i)
            dati[i] = char((i * 31 + dimensione) % 251);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dati);
        return percorso;
    }
    static QByteArray contenuto(const QString &percorso)
    {
        QFile file(percorso);
        // The marker keeps a file that is missing apart from one that is empty, which several
        // tests expect.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    cDocumento aggiungiDoc(const QString &percorso, quint8 compressione = 0, qint32 categoria = 1)
    {
        cDocumento d;
        d.IDCategoria = categoria;
        d.Descrizione = QStringLiteral("documento");
        d.MD5 = QStringLiteral("0123456789abcdef0123456789abcdef");
        d.Compressione = compressione;
        // This name and the size below are wrong on purpose: both must be taken from the file
        // itself, so a read has to return the real ones.
        d.nomefile = QStringLiteral("ignorato");
        d.Dimensione = 999;
        // The parameter hides the member of the same name, hence this->. The call fills in d.ID,
        // which callers use to find the row.
        EXPECT_TRUE(AggiungiDocumento(db, this->compressione, d, percorso));
        return d;
    }
    // Every column of the document's row, the long-binary ones by size and digest.
    QStringList rigaDocumento(qint32 id)
    {
        QStringList colonne;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT * FROM Documento WHERE ID=") + QString::number(id) + QStringLiteral(";"),
            dao::dbOpenSnapshot);
        // A row that does not exist gives an empty list.
        if (!rs.Eof()) {
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const dao::Variant v = rs[i].Value();
                // Size and SHA-1 stand for the binary content, so two states of a row can be
                // compared, and printed on failure, as short texts.
                const QString valore = v.kind() == dao::Variant::Kind::Binary
                    ? QString::number(v.toByteArray().size()) + QLatin1Char(' ') +
                        QString::fromLatin1(QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Sha1).toHex())
                    : v.toString();
                colonne << rs[i].Name() + QLatin1Char('=') + valore;
            }
        }
        rs.Close();
        return colonne;
    }
    QString uscita(const QString &nome) const { return f.folder.path() + QStringLiteral("/out/") + nome; }
    Estrazione in(const QString &nome = {}, bool comeMemorizzato = false)
    {
        Estrazione e;
        e.cartella = f.folder.path() + QStringLiteral("/out");
        // With no name given, nome stays unset and the document is written under its stored file
        // name.
        if (!nome.isEmpty())
            e.nome = nome;
        // When true, the bytes are written as they are in the row, without being decompressed.
        e.comeMemorizzato = comeMemorizzato;
        return e;
    }

    Compressione compressione;
};

TEST_F(DocumentsTest, PlainContentComesBackByteForByteAtPieceBoundaries)
{
    // No content at all, exactly 32768 bytes, one byte more, and several megabytes with an uneven
    // remainder.
    for (const qint64 dimensione : {qint64(0), qint64(32768), qint64(32769), qint64(3 * 1024 * 1024 + 7)}) {
        const QString originale = fileDi(dimensione);
        // Moves the current folder away, so that the check after the add proves it was set to the
        // data folder and was not there already.
        QDir::setCurrent(QDir::tempPath());
        cDocumento d = aggiungiDoc(originale);
        EXPECT_EQ(QDir::currentPath(), QDir(f.cartellaDati.percorso()).canonicalPath()) << dimensione;
        cDocumento letto;
        letto.ID = d.ID;
        ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("copia.bin"))));
        EXPECT_EQ(letto.nomefile, QStringLiteral("copia.bin"));
        EXPECT_EQ(letto.Dimensione, dimensione);
        // Only the folder of the source is kept here, without the file name.
        EXPECT_EQ(letto.PercorsoOriginale, f.folder.path() + QStringLiteral("/orig"));
        EXPECT_EQ(contenuto(uscita(QStringLiteral("copia.bin"))), contenuto(originale)) << dimensione;
        // A file left here would make the next round ask whether to replace it.
        QFile::remove(uscita(QStringLiteral("copia.bin")));
    }
    QString grande = QStringLiteral("prima"), piccola = QStringLiteral("prima");
    // An id without a row leaves the caller's paths as they were.
    LeggiIconeDocumento(db, 9999, grande, piccola);
    EXPECT_EQ(grande, QStringLiteral("prima"));
}

namespace {

// A figure of the kernel's accounting of this process, in bytes (VmHWM: the peak resident
// size since the last reset; VmRSS: the resident size now).
qint64 memoria(const QByteArray &chiave)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report a size of 0, so the loop ends on an empty read and not on the size.
    // A line such as "VmRSS: 1234 kB" gives 1234 * 1024 = 1263616 bytes.
    for (QByteArray riga = stato.readLine(); !riga.isEmpty(); riga = stato.readLine())
        if (riga.startsWith(QByteArray(chiave + ':')))
            return riga.mid(chiave.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// Starts the peak resident size again from the resident size now.
bool azzeraPicco()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // False when the file cannot be opened or written; the test stops then, since an old peak
    // would make its measure meaningless.
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

QByteArray impronta(const QString &percorso)
{
    QFile file(percorso);
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The digest reads from the open file by itself, so a large file is compared without being
    // loaded whole.
    if (!file.open(QIODevice::ReadOnly) || !h.addData(&file))
        return "<unreadable>";
    return h.result();
}

} // namespace

// A document far larger than any piece goes in and comes out while the process holds only a
// small part of it, plain and compressed.
TEST_F(DocumentsTest, LargeDocumentIsStoredAndReadBackInBoundedMemory)
{
    constexpr qint64 kDimensione = 50 * 1024 * 1024;
    const QString originale = f.folder.path() + QStringLiteral("/orig/grande.bin");
    {
        // Written a piece at a time, of bytes compression cannot shrink.
        QFile file(originale);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The fixed seed gives the same bytes on every run.
        QRandomGenerator caso(16);
        QByteArray pezzo(1024 * 1024, Qt::Uninitialized);
        for (qint64 scritti = 0; scritti < kDimensione; scritti += pezzo.size()) {
            // A piece of 1 MiB is filled as 262144 values of 32 bits. Fifty such pieces give
            // exactly kDimensione.
            caso.fillRange(reinterpret_cast<quint32 *>(pezzo.data()), pezzo.size() / 4);
            ASSERT_EQ(file.write(pezzo), pezzo.size());
        }
    }
    const QByteArray attesa = impronta(originale);
    f.opzioni.CompDoc = 10;
    for (const quint8 metodo : {quint8(0), quint8(10)}) {
        SCOPED_TRACE(int(metodo));
        // Done again for each method, otherwise the peak of the plain round would count against
        // the compressed one.
        ASSERT_TRUE(azzeraPicco());
        const qint64 prima = memoria("VmRSS");
        const cDocumento d = aggiungiDoc(originale, metodo);
        cDocumento letto;
        letto.ID = d.ID;
        ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("grande.bin"))));
        // Taken before the digest of the copy, so that only storing and reading back are measured.
        const qint64 crescita = memoria("VmHWM") - prima;
        EXPECT_EQ(impronta(uscita(QStringLiteral("grande.bin"))), attesa);
        // Room for the engine's page cache and the pieces in flight, never for a whole copy.
        EXPECT_LT(crescita, kDimensione / 2) << "peak grew by " << crescita / 1024 << " KiB";
        QFile::remove(uscita(QStringLiteral("grande.bin")));
        // The row and the written file both go, so the second round starts without a replacement
        // question or a second large document.
        EliminaDocumento(db, d);
    }
}

TEST_F(DocumentsTest, CompressedContentIsRestoredOrKeptAsStored)
{
    f.opzioni.CompDoc = 10;
    const QString originale = fileDi(100000, QStringLiteral("relazione.txt"));
    const cDocumento d = aggiungiDoc(originale, 10);
    // Read straight from the column, past the procedures, to have the stored bytes themselves.
    const QByteArray memorizzato =
        valore(QStringLiteral("SELECT Oggetto FROM Documento WHERE ID=") + QString::number(d.ID)).toByteArray();
    // Without this check, a document that was never compressed would pass the rest of the test.
    EXPECT_NE(memorizzato, contenuto(originale));

    cDocumento letto;
    letto.ID = d.ID;
    ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("altro.txt"))));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("altro.txt"))), contenuto(originale));
    ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("1.dcx"), true)));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("1.dcx"))), memorizzato);

    // Switched off and on again, the same original comes back.
    AggiornaOggettoDocumento(db, compressione, d.ID);
    // The call above restores the content but leaves the code in the row to its caller, so the
    // record is written again with code 0. Under the old code, a read would try to decompress
    // plain bytes.
    cDocumento piano = letto;
    // Reading sets nomefile to the name written out, here "1.dcx", so the real name is put back
    // before the record is saved.
    piano.nomefile = QStringLiteral("relazione.txt");
    piano.Compressione = 0;
    AggiornaDocumento(db, compressione, piano);
    ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("piano.txt"))));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("piano.txt"))), contenuto(originale));
    EXPECT_EQ(QDir::currentPath(), QDir(f.cartellaDati.percorso()).canonicalPath());
}

// A write-out that fails (the target folder is gone) leaves no decompressed copy in the data
// folder, restored or as stored.
TEST_F(DocumentsTest, AFailedWriteOutLeavesNoCopyBehind)
{
    f.opzioni.CompDoc = 10;
    const cDocumento d = aggiungiDoc(fileDi(5000, QStringLiteral("relazione.txt")), 10);
    for (const bool comeMemorizzato : {false, true}) {
        cDocumento letto;
        letto.ID = d.ID;
        Estrazione e = in(QStringLiteral("copia.txt"), comeMemorizzato);
        // This folder is never created, so the failure comes at the last step, after the content
        // has been fetched.
        e.cartella = f.folder.path() + QStringLiteral("/sparita");
        EXPECT_FALSE(LeggiDocumento(db, compressione, letto, e)) << comeMemorizzato;
        // ExtractTemp2, in the data folder, is a work place for restored content; it must be gone
        // after a failure as well.
        EXPECT_FALSE(QFileInfo::exists(QDir(f.cartellaDati.percorso()).filePath(QStringLiteral("ExtractTemp2"))))
            << comeMemorizzato;
    }
}

TEST_F(DocumentsTest, WrittenNamesStayInsideTheTargetFolder)
{
    const cDocumento d = aggiungiDoc(fileDi(10));
    cDocumento letto;
    letto.ID = d.ID;
    // Both kinds of slash count as separators, so only "fuori.bin" is left of this name.
    ASSERT_TRUE(LeggiDocumento(db, compressione, letto, in(QStringLiteral("..\\../fuori.bin"))));
    EXPECT_TRUE(QFile::exists(uscita(QStringLiteral("fuori.bin"))));
    EXPECT_FALSE(QFile::exists(f.folder.path() + QStringLiteral("/fuori.bin")));
    // Nothing usable as a file name is left of "..", so the write is refused instead of falling
    // back on another name.
    EXPECT_FALSE(LeggiDocumento(db, compressione, letto, in(QStringLiteral(".."))));
    EXPECT_FALSE(QFile::exists(f.folder.path() + QStringLiteral("/..")) &&
                 QFileInfo(f.folder.path() + QStringLiteral("/..")).isFile());

    // Accepts digits followed by ".dcx" and nothing else. The refused names have a letter, a sign,
    // a blank, a second extension or no digits; 99999999999 does not fit in 32 bits, whose signed
    // maximum is 2147483647.
    EXPECT_EQ(IDDaFileDocumento(QStringLiteral("12.dcx")), 12);
    for (const char *nome : {"12a.dcx", "-3.dcx", " 4.dcx", "4.dcx.exe", ".dcx", "99999999999.dcx", "1 2.dcx"})
        EXPECT_FALSE(IDDaFileDocumento(QString::fromLatin1(nome))) << nome;
}

TEST_F(DocumentsTest, ExistingFileIsReplacedOnlyAfterYes)
{
    const cDocumento d = aggiungiDoc(fileDi(10));
    QFile esistente(uscita(QStringLiteral("doc.bin")));
    ASSERT_TRUE(esistente.open(QIODevice::WriteOnly));
    esistente.write("tenere");
    esistente.close();
    cDocumento letto;
    letto.ID = d.ID;
    // The answer is queued first because the question is asked while the call runs.
    f.ui.queueAnswer(ui::Answer::No);
    // Declining is not an error: the call returns true and the file keeps its bytes.
    EXPECT_TRUE(LeggiDocumento(db, compressione, letto, in()));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("doc.bin"))), QByteArray("tenere"));
    EXPECT_TRUE(messaggi().last().startsWith(QStringLiteral("Il file doc.bin esiste già")));
    f.ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(LeggiDocumento(db, compressione, letto, in()));
    // The 10 bytes of the document have replaced the 6 of "tenere".
    EXPECT_EQ(contenuto(uscita(QStringLiteral("doc.bin"))).size(), 10);
}

TEST_F(DocumentsTest, FailedContentReplacementLeavesTheDocumentAsItWas)
{
    const QString originale = fileDi(5000);
    cDocumento d = aggiungiDoc(originale);
    d.Descrizione = QStringLiteral("cambiata");
    db.IniziaTransazione();
    // The new description goes in with the same call as the missing file, and neither may remain.
    // The transaction belongs to the caller, who cancels it on false.
    EXPECT_FALSE(AggiornaDocumento(db, compressione, d, f.folder.path() + QStringLiteral("/manca.bin")));
    db.AnnullaTransazione();
    cDocumento letto;
    letto.ID = d.ID;
    LeggiDocumento(db, compressione, letto, in(QStringLiteral("dopo.bin")));
    EXPECT_EQ(letto.Descrizione, QStringLiteral("documento"));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("dopo.bin"))), contenuto(originale));

    QDir::setCurrent(f.folder.path());
    // This procedure throws where the one above returns false. No transaction surrounds it here,
    // so the old content survives only if it is not touched before the new file has been found.
    EXPECT_ANY_THROW(ImportaOggettoDocumento(db.leagueHandle(), d.ID, QStringLiteral("manca.dcx"), {}, {}));
    LeggiDocumento(db, compressione, letto, in(QStringLiteral("dopo2.bin")));
    EXPECT_EQ(contenuto(uscita(QStringLiteral("dopo2.bin"))), contenuto(originale));

    // Switching compression on or off: the content is restored, then stored again. When any
    // step fails the caller must hear of it, since it goes on to write the new code into the
    // row: a row left with its old content under a new code no longer gives its file back.
    const QString dati = f.cartellaDati.percorso();
    // Puts a plain file where a work folder is needed, so that the folder cannot be created. The
    // inner lambda copies what it captures, because it runs after the outer call and its parameter
    // are gone.
    const auto occupa = [&](const char *cartella) {
        return [=] {
            // A failed restore may have left the folder behind.
            const QString percorso = QDir(dati).filePath(QString::fromLatin1(cartella));
            QDir(percorso).removeRecursively();
            QFile file(percorso);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        };
    };
    // Changes the code in the row but not the content, which makes the two disagree. The id is a
    // parameter because the document is added only when the case runs.
    const auto codice = [&](int nuovo) {
        return [=, this](qint32 id) {
            sql(QStringLiteral("UPDATE Documento SET Compressione=%1 WHERE ID=%2;").arg(nuovo).arg(id));
        };
    };
    // One way of making a switch fail. An empty function means that this part is left intact; the
    // tests on contenuto and ambiente below rely on that.
    struct Caso
    {
        const char *caso;
        quint8 memorizzata;                        // the code the content is stored by
        bool comprimi;                             // switching on, or off
        std::function<void(qint32)> contenuto = {}; // spoils the stored content
        std::function<void()> ambiente = {};       // spoils the work folders or the setting
    };
    const Caso casi[] = {
        {"plain bytes under a zlib code", 0, false, codice(10)},
        {"plain bytes under a 7z code", 0, false, codice(20)},
        {"ExtractTemp2 is a file", 10, false, {}, occupa("ExtractTemp2")},
        {"ExtractTemp is a file, switching off", 10, false, {}, occupa("ExtractTemp")},
        {"ExtractTemp is a file, switching on", 0, true, {}, occupa("ExtractTemp")},
        {"CompTemp is a file", 0, true, {}, occupa("CompTemp")},
        {"no documents compression method", 0, true, {}, [&] { f.opzioni.CompDoc = 0; }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.caso);
        f.opzioni.CompDoc = 10;
        // Added before anything is spoiled, so that the failure falls in the switch and not in the
        // add.
        cDocumento doc = aggiungiDoc(originale, caso.memorizzata);
        // The flags are set so that a step that cleared any of them would show in the comparison
        // of the row.
        sql(QStringLiteral("UPDATE Documento SET Sincronizza=True, Esporta=True, PubblicaSito=True WHERE ID=") +
            QString::number(doc.ID));
        if (caso.contenuto)
            caso.contenuto(doc.ID);
        if (caso.ambiente)
            caso.ambiente();
        // Taken after the spoiling, so the row must match the state just before the call, altered
        // code included.
        const QStringList prima = rigaDocumento(doc.ID);
        QDir::setCurrent(QDir::tempPath());
        if (caso.comprimi)
            EXPECT_ANY_THROW(AggiornaOggettoDocumentoCompresso(db, compressione, doc.ID));
        else
            EXPECT_ANY_THROW(AggiornaOggettoDocumento(db, compressione, doc.ID));
        EXPECT_EQ(rigaDocumento(doc.ID), prima);
        // The current folder must be the data folder after a failure too; it was moved away just
        // before the call.
        EXPECT_EQ(QDir::currentPath(), QDir(dati).canonicalPath());
        // Removes the blocking files, which would otherwise make the following cases fail for the
        // wrong reason.
        for (const char *cartella : {"ExtractTemp2", "ExtractTemp", "CompTemp"})
            QFile::remove(QDir(dati).filePath(QString::fromLatin1(cartella)));
        // The content is still the original, read by the code it was stored by.
        if (!caso.contenuto) {
            // The last case sets the method to 0, so it is put back before reading. Cases with a
            // falsified code are skipped, as their content cannot be restored by it.
            f.opzioni.CompDoc = 10;
            cDocumento copia;
            copia.ID = doc.ID;
            ASSERT_TRUE(LeggiDocumento(db, compressione, copia, in(QStringLiteral("ancora.bin"), false)));
            EXPECT_EQ(contenuto(uscita(QStringLiteral("ancora.bin"))), contenuto(originale));
            QFile::remove(uscita(QStringLiteral("ancora.bin")));
        }
        EliminaDocumento(db, doc);
    }
}

TEST_F(DocumentsTest, CategoriesNeverLoseADocument)
{
    cDocCategoria propria{0, QStringLiteral("Mia"), false};
    ASSERT_TRUE(AggiungiDocCategoria(db, propria));
    const cDocumento d = aggiungiDoc(fileDi(10), 0, propria.ID);
    // The category is deleted while a document is still in it; the document has to move to
    // "[Nessuna]" and not disappear with it.
    ASSERT_TRUE(EliminaDocCategoria(db, propria));
    QList<cDocumento> documenti;
    QStringList categorie;
    // With -1 the list is not limited to one category. The two lists run in parallel from index 0,
    // with no leading entry.
    ListaDocumenti(db, documenti, categorie, -1);
    ASSERT_EQ(documenti.size(), 1);
    EXPECT_EQ(categorie[0], QStringLiteral("[Nessuna]"));

    // Without "[Nessuna]" the move makes it again.
    sql(QStringLiteral("DELETE FROM DocCategoria WHERE Categoria='[Nessuna]';"));
    // The id passed is that of the category just deleted, so the document points at no row until
    // the move creates "[Nessuna]" again.
    SpostaDocumentiSenzaCategoria(db, documenti[0].IDCategoria);
    ListaDocumenti(db, documenti, categorie, -1);
    ASSERT_EQ(documenti.size(), 1);
    EXPECT_EQ(categorie[0], QStringLiteral("[Nessuna]"));
    Q_UNUSED(d);

    const qint32 email = GetIDCategoriaEmail(db);
    // A second call finds the category and does not add another.
    EXPECT_EQ(GetIDCategoriaEmail(db), email);
    sql(QStringLiteral("DELETE FROM DocCategoria WHERE Categoria='Immagini';"));
    const int prima = conta(QStringLiteral("DocCategoria"));
    const qint32 immagini = GetIDCategoriaImmagini(db);
    EXPECT_EQ(GetIDCategoriaImmagini(db), immagini);
    // Two calls after the deletion add one row: the first creates the category, the second finds
    // it.
    EXPECT_EQ(conta(QStringLiteral("DocCategoria")), prima + 1);
}

TEST_F(DocumentsTest, ListsDigestIconsExportAndEmptying)
{
    EXPECT_FALSE(EsisteDocumentoMD5(db, QStringLiteral("0123456789abcdef0123456789abcdef")));
    cDocumento a = aggiungiDoc(fileDi(10));
    const QString icona = fileDi(3000, QStringLiteral("icona.png"));
    cDocumento b;
    b.IDCategoria = 1;
    b.MD5 = QStringLiteral("ffffffffffffffffffffffffffffffff");
    b.Squadra_ID = 4;
    b.Esporta = true;
    // Only one icon file is given, and it becomes the large icon; the small one stays empty.
    ASSERT_TRUE(AggiungiDocumento(db, compressione, b, fileDi(20, QStringLiteral("b.bin")), icona));
    // The digest was stored in lower case, so the comparison ignores case.
    EXPECT_TRUE(EsisteDocumentoMD5(db, QStringLiteral("0123456789ABCDEF0123456789ABCDEF")));

    QString grande, piccola;
    LeggiIconeDocumento(db, b.ID, grande, piccola);
    EXPECT_EQ(contenuto(grande), contenuto(icona));
    // An icon that is not there still gives a file, an empty one, and not the "<missing>" marker.
    EXPECT_EQ(contenuto(piccola), QByteArray());
    QFile::remove(grande);
    QFile::remove(piccola);

    // The export returns bare names relative to the current folder, so the folder is set first and
    // the file is opened through the same relative name.
    QDir::setCurrent(f.folder.path() + QStringLiteral("/out"));
    EsportaIconeDocumento(db, a.ID, grande, piccola);
    EXPECT_EQ(grande, QString::number(a.ID) + QStringLiteral("B.icx"));
    EXPECT_EQ(contenuto(grande), QByteArray());

    QList<qint32> squadra;
    ListaDocumentiFantasquadra(db, squadra, 4);
    // The first document was added without a team, so only b is found for team 4.
    EXPECT_EQ(squadra, QList<qint32>{b.ID});
    // With false one of the two documents stays; with true the table is emptied.
    SvuotaDocumenti(db, false);
    EXPECT_EQ(conta(QStringLiteral("Documento")), 1);
    SvuotaDocumenti(db, true);
    EXPECT_EQ(conta(QStringLiteral("Documento")), 0);
}

} // namespace qvr::test
