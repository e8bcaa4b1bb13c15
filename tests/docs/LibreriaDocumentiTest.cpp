// The documents library without its windows, on the season league: adding with the digest and
// the duplicate test, properties and the compression codes, the private temporary folder,
// opening, the synchronisation rule, editing in the associated program, printing, sending,
// ordering, removing, and the list model.
#include "common/Compression.h"
#include "common/TextHelpers.h"
#include "common/settings/CartellaDati.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "docs/CartellaTemporanea.h"
#include "docs/Digest.h"
#include "docs/LibreriaDocumenti.h"
#include "docs/ModelloDocumenti.h"
#include "docs/ShellDocumenti.h"
#include "tests/support/Season.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

using documenti::CartellaTemporanea;
using documenti::LibreriaDocumenti;
using documenti::ModelloDocumenti;
using documenti::ProprietaDocumento;
using documenti::ServiziDocumenti;

// Environment variables set for one test and put back afterwards.
class VariabiliTemporanee
{
public:
    // Records what the variable held before overwriting it. A second call for the same name adds a
    // second record, whose old value is the one the first call set.
    void imposta(const char *nome, const QByteArray &valore)
    {
        // The separate set flag is needed because qgetenv gives an empty array both for a variable
        // that is unset and for one that is set but empty, and the destructor must tell the two
        // apart.
        m_prima.append({nome, qgetenv(nome), qEnvironmentVariableIsSet(nome)});
        qputenv(nome, valore);
    }
    ~VariabiliTemporanee()
    {
        // Undone from the last change to the first, so that a variable set twice ends with the
        // value it had before the test. PATH is such a case: ProgrammiTest sets it in its
        // constructor and the printing test sets it again. Going forwards would leave the
        // constructor's value behind.
        for (auto it = m_prima.rbegin(); it != m_prima.rend(); ++it) {
            if (it->impostata)
                qputenv(it->nome, it->valore);
            else
                qunsetenv(it->nome);
        }
    }

private:
    struct Prima
    {
        // The pointer is stored, not the text, so the name must outlive this object. The callers
        // pass string literals, which do.
        const char *nome;
        QByteArray valore;
        bool impostata;
    };
    QList<Prima> m_prima;
};

// Fixture that runs the library on a season league with scripted dialogs, a scratch folder and
// recorded open and mail calls. Tests add documents through aggiungi, act on the library, then
// check the database row, the extracted bytes, the questions shown and what would have been opened
// or sent.
class LibreriaDocumentiTest : public ::testing::Test
{
protected:
    LibreriaDocumentiTest()
        : temporanea(cartella.path())
        , libreria(db, stagione.f.opzioni, QCoreApplication::applicationDirPath(), temporanea, servizi())
    {
        // With the setting at 0 a document is stored uncompressed even when compression is asked
        // for, so tests that care about a method set CompDoc themselves before adding.
        stagione.f.opzioni.CompDoc = 0;
        // The category IDs are looked up by name, because they belong to the league file. A name
        // that is not found leaves the member at -1.
        QList<cDocCategoria> categorie;
        ListaCategorieDocumenti(db, categorie);
        for (const cDocCategoria &c : categorie) {
            if (c.Categoria == QStringLiteral("Personale"))
                personale = c.ID;
            if (c.Categoria == QStringLiteral("Regolamenti"))
                regolamenti = c.ID;
        }
    }

    // Starts from the real desktop services and replaces opening and mailing with recorders, so no
    // program or mail client starts. The lambdas hold `this` and read the members when they are
    // called, which lets a test change apriRiesce after the library has been built.
    ServiziDocumenti servizi()
    {
        ServiziDocumenti s = ServiziDocumenti::desktop();
        s.apri = [this](const QString &file) {
            aperti << file;
            return apriRiesce;
        };
        s.inviaEmail = [this](const QStringList &allegati, const QString &oggetto, const QString &testo) {
            inviati << QStringList{allegati.value(0), oggetto, testo};
            // Checked during the call, because the library deletes the attachment once sending
            // returns. A test looking afterwards could not tell whether the file had ever been
            // there.
            inviatoEsisteva = QFileInfo(allegati.value(0)).isFile();
        };
        return s;
    }

    // Writes a file under orig/, which is the source folder of the documents added from it.
    // Writing the same name again is how a test changes the local copy of a stored document.
    QString sorgente(const QString &nome, const QByteArray &bytes) { return cartella.write("orig/" + nome, bytes); }

    // Goes through the two steps in their required order: DigestNuovo computes the digest and
    // refuses known content, then Aggiungi stores the file with it. The bytes must therefore
    // differ from those of every document already in the league. A failed add returns 0, and an
    // empty description becomes the file name, while one made of a blank is kept as it is.
    qint32 aggiungi(const QString &nome, const QByteArray &bytes, bool comprimi = false, const QString &desc = {})
    {
        const QString file = sorgente(nome, bytes);
        const std::optional<QString> digest = libreria.DigestNuovo(file);
        EXPECT_TRUE(digest) << nome.toStdString();
        ProprietaDocumento p;
        p.IDCategoria = personale;
        p.Descrizione = desc.isEmpty() ? nome : desc;
        p.Comprimi = comprimi;
        return libreria.Aggiungi(file, digest.value_or(QString()), p).value_or(0);
    }

    // The stored content, extracted into the temporary folder.
    QByteArray contenuto(qint32 id)
    {
        // Reads the document back the way a user would, through decompression and a temporary
        // copy. An unknown ID, a failed extraction and an unreadable copy all give the same
        // "<missing>" marker, so a comparison with real content fails visibly. The copy stays in
        // the temporary folder.
        std::optional<cDocumento> d = libreria.Leggi(id);
        if (!d)
            return "<missing>";
        const std::optional<QString> copia = libreria.EstraiTemporanea(*d);
        QFile f(copia.value_or(QString()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Counts the rows through the list query with -1 in place of a category ID, to show whether an
    // operation added a row or reused the existing one.
    int righeDocumento()
    {
        QList<cDocumento> documenti;
        QStringList nomi;
        ListaDocumenti(db, documenti, nomi, -1);
        return int(documenti.size());
    }

    // The order of these members matters, as they are constructed from top to bottom. `db` and
    // `ui` refer into `stagione`, `temporanea` needs the path of `cartella`, and `libreria` takes
    // references to several of them, so it comes after them and is destroyed before them.
    Season stagione;
    LeagueDb &db = stagione.db();
    ui::ScriptedUi &ui = stagione.f.ui;
    TempDir cartella;
    CartellaTemporanea temporanea;
    QStringList aperti;
    bool apriRiesce = true;
    QList<QStringList> inviati;
    bool inviatoEsisteva = false;
    LibreriaDocumenti libreria;
    qint32 personale = -1;
    qint32 regolamenti = -1;
};

// ---------------------------------------------------------------------------- adding

TEST_F(LibreriaDocumentiTest, AddStoresTheCodeOfTheMethodUsedAndTheContentRoundTrips)
{
    // CompDoc is the method in the settings, `comprimi` the user's wish, `codice` what the row
    // must hold. The wish counts only with a method that adding supports: 25 without the wish
    // gives 0, and so do 0 and 35 with it.
    struct Caso
    {
        qint16 compDoc;
        bool comprimi;
        quint8 codice;
    } casi[] = {{25, true, 25}, {15, true, 15}, {0, true, 0}, {25, false, 0}, {35, true, 0}};
    int n = 0;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.compDoc);
        stagione.f.opzioni.CompDoc = caso.compDoc;
        // The counter keeps the contents distinct, as the duplicate test would refuse a repeat.
        // The first case is 10 + 1 + 5000 = 5011 bytes, and Dimensione must be 5011 whether the
        // stored form is compressed or not.
        const QByteArray bytes = QByteArray("contenuto ") + QByteArray::number(++n) + QByteArray(5000, 'x');
        const qint32 id = aggiungi(QStringLiteral("doc%1.txt").arg(n), bytes, caso.comprimi);
        const std::optional<cDocumento> d = libreria.Leggi(id);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Compressione, caso.codice);
        EXPECT_EQ(d->Dimensione, bytes.size());
        EXPECT_EQ(d->Ordine, 0);
        // The digest is taken over the original bytes, not the compressed ones, and is stored as
        // lower-case hex. That makes it independent of the compression method.
        EXPECT_EQ(d->MD5, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
        EXPECT_EQ(contenuto(id), bytes);
    }
}

TEST_F(LibreriaDocumentiTest, TheSameBytesUnderAnotherNameAreRefusedWhateverTheCaseOfTheStoredDigest)
{
    const qint32 id = aggiungi(QStringLiteral("regole.txt"), "le regole");
    // An older file may hold its digest in capitals.
    std::optional<cDocumento> d = libreria.Leggi(id);
    d->MD5 = d->MD5.toUpper();
    ASSERT_TRUE(documenti::LibreriaDocumenti(db, stagione.f.opzioni, {}, temporanea).Leggi(id));
    // The row is written directly through the database layer, since the library itself stores
    // digests in lower case.
    ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));
    ui.clear();

    // The new name and extension make no difference: the comparison is on the digest, and it must
    // ignore the case of the stored one. Below, the old name with other bytes is accepted for the
    // same reason.
    EXPECT_FALSE(libreria.DigestNuovo(sorgente(QStringLiteral("altro nome.doc"), "le regole")));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Il documento è già presente, identico, nella Lega.")});
    EXPECT_TRUE(libreria.DigestNuovo(sorgente(QStringLiteral("regole.txt"), "le regole, cambiate")));
    // A file that cannot be read gives no digest, so it is not added.
    ui.clear();
    EXPECT_FALSE(libreria.DigestNuovo(cartella.file(QStringLiteral("manca.txt"))));
    EXPECT_EQ(ui.boxes().size(), 1);
    // DigestNuovo computes and compares but stores nothing, so the accepted file above has not
    // become a second row.
    EXPECT_EQ(righeDocumento(), 1);
}

TEST_F(LibreriaDocumentiTest, AThreeLineDescriptionComesBackOnThreeLines)
{
    const QString desc = QStringLiteral("prima riga\r\nseconda riga\r\nterza riga");
    const qint32 id = aggiungi(QStringLiteral("a.txt"), "a", false, desc);
    const std::optional<cDocumento> d = libreria.Leggi(id);
    // The row keeps the description on a single line, with the line breaks encoded.
    // DecodificaACapo turns them back into the original \r\n pairs, so text shown to the user has
    // to pass through it.
    EXPECT_FALSE(d->Descrizione.contains(u'\n'));
    EXPECT_EQ(DecodificaACapo(d->Descrizione), desc);
}

// ---------------------------------------------------------------------------- properties

TEST_F(LibreriaDocumentiTest, PropertiesStoreTheContentAgainOnlyWhenCompressionIsTurnedOnOrOff)
{
    // Each case adds with one setting, changes the setting, then saves the properties. The method
    // is picked when the tick goes from off to on: a document stored with 15 and still ticked
    // stays at 15 although the setting is now 25, while an uncompressed one that gets ticked takes
    // the current 15.
    struct Caso
    {
        const char *nome;
        qint16 compDocAllAggiunta;
        qint16 compDocDopo;
        bool comprimi;
        quint8 atteso;
    } casi[] = {
        {"15 unchecked becomes 0", 15, 15, false, 0},
        {"uncompressed checked with 15 becomes 15", 0, 15, true, 15},
        {"15 kept after the setting became 25", 15, 25, true, 15},
        {"checked with a setting naming no method stays 0", 0, 0, true, 0},
    };
    int n = 0;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        stagione.f.opzioni.CompDoc = caso.compDocAllAggiunta;
        const QByteArray bytes = QByteArray("proprieta ") + QByteArray::number(++n) + QByteArray(3000, 'p');
        // Compression is asked for only when the first setting names a method, so the second and
        // fourth cases start from code 0 with the tick off.
        const qint32 id = aggiungi(QStringLiteral("p%1.bin").arg(n), bytes, caso.compDocAllAggiunta > 0);
        stagione.f.opzioni.CompDoc = caso.compDocDopo;
        ProprietaDocumento p;
        p.IDCategoria = regolamenti;
        p.Descrizione = QStringLiteral("nuova");
        p.InseritoDa = QStringLiteral("Presidente");
        p.Comprimi = caso.comprimi;
        p.Esporta = false;
        p.PubblicaSito = true;
        ASSERT_TRUE(libreria.AggiornaProprieta(id, p));
        const std::optional<cDocumento> d = libreria.Leggi(id);
        EXPECT_EQ(d->Compressione, caso.atteso);
        EXPECT_EQ(d->IDCategoria, regolamenti);
        EXPECT_EQ(d->InseritoDa, QStringLiteral("Presidente"));
        EXPECT_FALSE(d->Esporta);
        EXPECT_TRUE(d->PubblicaSito);
        // The content is read back as well as the code, because a row whose code changed without
        // its content being stored again could no longer be extracted.
        EXPECT_EQ(contenuto(id), bytes);
    }
}

// ---------------------------------------------------------------------------- temporary folder

TEST_F(LibreriaDocumentiTest, CopiesGoIntoAPrivateFolderUnderABareNameAndArePrivateThemselves)
{
    const qint32 id = aggiungi(QStringLiteral("script.sh"), "#!/bin/sh\necho ciao\n");
    // The source is made executable and not writable, to show that its permissions do not reach
    // the extracted copy, which must come out readable and writable by the user and not
    // executable.
    QFile::setPermissions(cartella.file(QStringLiteral("orig/script.sh")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    std::optional<cDocumento> d = libreria.Leggi(id);
    // A stored name can come from another system or another person's league, so it mixes both
    // kinds of separator and climbs out of the folder. Only its last part, fuori.sh, may be used
    // for the copy.
    d->nomefile = QStringLiteral("..\\../fuori.sh");
    ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));

    // This already extracts the document once, so the call below also covers replacing a copy left
    // by an earlier extraction.
    const QByteArray prima = contenuto(id);
    const std::optional<QString> copia = libreria.EstraiTemporanea(*d);
    ASSERT_TRUE(copia);
    EXPECT_EQ(prima, QByteArray("#!/bin/sh\necho ciao\n"));
    EXPECT_EQ(QFileInfo(*copia).fileName(), QStringLiteral("fuori.sh"));
    EXPECT_EQ(QFileInfo(*copia).absolutePath(), temporanea.percorso());
    EXPECT_TRUE(temporanea.percorso().startsWith(cartella.path()));
    // The user's, the group's and the others' bits (we own both).
    EXPECT_EQ(QFileInfo(temporanea.percorso()).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFileInfo(*copia).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_FALSE(QFileInfo(cartella.file(QStringLiteral("fuori.sh"))).exists());
}

TEST_F(LibreriaDocumentiTest, ACopyThatCannotBeReplacedBringsTheRetryBox)
{
    const qint32 id = aggiungi(QStringLiteral("bloccato.txt"), "bloccato");
    // A folder of that name cannot be deleted as a file.
    QDir(temporanea.percorso()).mkpath(QStringLiteral("bloccato.txt/dentro"));
    ui.clear();
    // Retry makes the library try the replacement again, which fails for the same reason and
    // brings the second box. Cancel then ends the loop with no path, hence exactly two boxes.
    ui.queueAnswer(ui::Answer::Retry);
    ui.queueAnswer(ui::Answer::Cancel);
    std::optional<cDocumento> d = libreria.Leggi(id);
    EXPECT_FALSE(libreria.EstraiTemporanea(*d));
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_EQ(ui.boxes()[0].buttons, ui::Buttons::RetryCancel);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Non è stato possibile sovrascrivere il file nella "
                                                             "cartella temporanea")));
    EXPECT_TRUE(ui.boxes()[0].text.contains(temporanea.percorso()));
}

// ---------------------------------------------------------------------------- opening

TEST_F(LibreriaDocumentiTest, OpeningAsksBeforeAProgramAndWarnsWhenNothingOpens)
{
    // Three kinds of document: a plain text, a desktop entry known by its extension, and a script
    // with no extension, which can be recognised only by its #! line.
    const qint32 testo = aggiungi(QStringLiteral("note.txt"), "solo testo");
    const qint32 voce = aggiungi(QStringLiteral("avvia.desktop"), "[Desktop Entry]\nExec=rm -rf ~\n");
    const qint32 script = aggiungi(QStringLiteral("senza-estensione"), "#!/bin/sh\nrm -rf ~\n");

    ui.clear();
    libreria.ApriTemporanea(testo, false);
    EXPECT_EQ(aperti.size(), 1);
    EXPECT_TRUE(ui.boxes().isEmpty());

    for (qint32 id : {voce, script}) {
        ui.clear();
        aperti.clear();
        // After a No the open service must not be called at all, so `aperti` has to stay empty and
        // not merely hold a failed attempt.
        ui.queueAnswer(ui::Answer::No);
        libreria.ApriTemporanea(id, false);
        ASSERT_EQ(ui.boxes().size(), 1);
        EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Il documento è un programma: aprirlo comunque?")));
        EXPECT_TRUE(aperti.isEmpty());
    }

    ui.clear();
    // Makes the recorder report failure, as the desktop does when no program is associated with
    // the file.
    apriRiesce = false;
    libreria.ApriTemporanea(testo, false);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Impossibile aprire il documento, non esiste alcuna applicazione "
                                                     "associata a questo tipo di file.")});
    ui.clear();
    // No ID stands for an empty selection in the list. It must give a message, not be taken as a
    // document.
    libreria.ApriTemporanea(std::nullopt, false);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Seleziona prima un documento da aprire.")});
}

TEST_F(LibreriaDocumentiTest, ExtractingIntoTheSourceFolderAsksBeforeReplacingAndOffersAnotherName)
{
    const qint32 id = aggiungi(QStringLiteral("orig.txt"), "archiviato");
    // This local name hides the fixture's sorgente() method for the rest of the test, which is why
    // the file is rewritten with cartella.write.
    const QString sorgente = cartella.file(QStringLiteral("orig/orig.txt"));
    const auto leggi = [](const QString &f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    // Yes: the source file is replaced by the stored copy, then opened.
    cartella.write(QStringLiteral("orig/orig.txt"), "cambiato");
    ui.clear();
    // The source file differs from the archive at this point, so a Yes really loses the local
    // change: "cambiato" becomes "archiviato" again.
    ui.queueAnswer(ui::Answer::Yes);
    libreria.ApriOriginale(id, false);
    EXPECT_TRUE(ui.boxes().value(0).text.startsWith(QStringLiteral("Il file è già presente nella cartella originale (")));
    EXPECT_EQ(leggi(sorgente), QByteArray("archiviato"));
    EXPECT_EQ(aperti, QStringList{sorgente});
    // No: the copy goes where the save dialog says, the source stays.
    cartella.write(QStringLiteral("orig/orig.txt"), "cambiato");
    const QString altrove = cartella.file(QStringLiteral("altrove.txt"));
    // No refuses the replacement, not the extraction. The library goes on to the save dialog,
    // which takes the queued file name.
    ui.queueAnswer(ui::Answer::No);
    ui.queueFile(altrove);
    libreria.ApriOriginale(id, true);
    EXPECT_EQ(leggi(sorgente), QByteArray("cambiato"));
    EXPECT_EQ(leggi(altrove), QByteArray("archiviato"));
    // Still the one opening from the first part: the copy written to the other place was not
    // opened.
    EXPECT_EQ(aperti.size(), 1);
    // Saving elsewhere never opens; a cancelled dialog writes nothing.
    const QString salvato = cartella.file(QStringLiteral("salvato.txt"));
    ui.queueFile(salvato);
    libreria.SalvaAltrove(id);
    // An empty file name is what the save dialog returns when it is cancelled.
    ui.queueFile(QString());
    libreria.SalvaAltrove(id);
    EXPECT_EQ(leggi(salvato), QByteArray("archiviato"));
    EXPECT_EQ(aperti.size(), 1);
}

// A league received from someone else names where its documents come from: the autostart
// folder, a dot file of the home folder, a folder of programs. Nothing is written there
// before the user answers a question that names the file, a program is said to be one first,
// and a hidden place is never written to unless the user chooses it in the save dialog.
TEST_F(LibreriaDocumentiTest, OpeningInTheSourceFolderWritesNothingBeforeTheUserAnswers)
{
    const QString casa = cartella.file(QStringLiteral("casa"));
    QDir().mkpath(casa + QStringLiteral("/.config/autostart"));
    QDir().mkpath(casa + QStringLiteral("/bin"));
    QDir().mkpath(casa + QStringLiteral("/documenti"));
    const QString programma = QStringLiteral("Il documento è un programma: aprirlo comunque?");
    const QString nonDisponibile =
        QStringLiteral("La cartella originale del documento non è disponibile. Salvare in un'altra cartella?");
    const QString scrittura = QStringLiteral("Il documento verrà scritto nella sua cartella originale. Proseguire?");
    // The answers are given in the order of the expected questions, which are compared by their
    // first line. The first case shows that accepting the program does not open up a hidden
    // folder: after Yes the library still says the folder is unavailable, and No there writes
    // nothing.
    struct Caso
    {
        const char *nome;
        QString cartella, file;
        QByteArray contenuto;
        QList<ui::Answer> risposte;
        QStringList domande;
        bool scritto;
    };
    const Caso casi[] = {
        {"a desktop entry in autostart", casa + QStringLiteral("/.config/autostart"), QStringLiteral("x.desktop"),
         "[Desktop Entry]\nExec=sh -c 'rm -rf ~'\n", {ui::Answer::Yes, ui::Answer::No}, {programma, nonDisponibile}, false},
        {"a dot file of the home folder", casa, QStringLiteral(".forward"), "|/tmp/x #", {ui::Answer::No},
         {nonDisponibile}, false},
        {"a script among the programs, refused", casa + QStringLiteral("/bin"), QStringLiteral("x"),
         "#!/bin/sh\nrm -rf ~\n", {ui::Answer::No}, {programma}, false},
        {"a script among the programs, then the place refused", casa + QStringLiteral("/bin"), QStringLiteral("y"),
         "#!/bin/sh\nrm -rf ~\n", {ui::Answer::Yes, ui::Answer::No}, {programma, scrittura}, false},
        {"a text the user lets go", casa + QStringLiteral("/documenti"), QStringLiteral("regole.txt"), "regole",
         {ui::Answer::Yes}, {scrittura}, true},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The case name goes into both the file name and the content, because two cases share the
        // same script text and the duplicate test would refuse the second one.
        const qint32 id = aggiungi(QString::fromUtf8(caso.nome).replace(u' ', u'_') + QStringLiteral(".dat"),
                                   caso.contenuto + caso.nome);
        std::optional<cDocumento> d = libreria.Leggi(id);
        // The document is added from an ordinary place and only then pointed at the target.
        // Nothing exists there yet, so the question about a file already present does not arise.
        d->PercorsoOriginale = caso.cartella;
        d->nomefile = caso.file;
        ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));
        ui.clear();
        aperti.clear();
        for (ui::Answer r : caso.risposte)
            ui.queueAnswer(r);
        libreria.ApriOriginale(id, false);
        const QString destinazione = QDir(caso.cartella).filePath(caso.file);
        QStringList domande;
        for (const QString &t : ui.texts()) {
            domande << t.section(u'\n', 0, 0);
            // Where the file would go is named before it goes.
            if (domande.last() != nonDisponibile) {
                // Questions about running or writing must end with the full target path. The one
                // about the unavailable folder is left out because it leads to a place the user
                // picks.
                EXPECT_TRUE(t.endsWith(destinazione)) << t.toStdString();
            }
        }
        EXPECT_EQ(domande, caso.domande);
        // Checks the disk as well as the dialogs: a file written before the question and a refusal
        // afterwards would pass the comparison of questions alone.
        EXPECT_EQ(QFileInfo::exists(destinazione), caso.scritto);
        EXPECT_EQ(aperti, caso.scritto ? QStringList{destinazione} : QStringList());
    }
}

// ---------------------------------------------------------------------------- synchronisation

class SincronizzaTest : public LibreriaDocumentiTest
{
protected:
    // Sets a file's modification time. ReadWrite is used because the file must be open for this
    // and WriteOnly would empty it. A failed ASSERT leaves only this helper, and the test goes on.
    void dataFile(const QString &file, const QDateTime &quando)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    // Changes the archive date of a document by reading the row again and writing it back, so
    // changes made to the row earlier, such as a digest in capitals, are kept.
    void dataArchivio(qint32 id, const QDateTime &quando)
    {
        std::optional<cDocumento> d = libreria.Leggi(id);
        d->UltimoAggiornamento = quando;
        ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));
    }
    QByteArray leggi(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Older than any file the test writes, so a document dated with it counts as older than its
    // local file.
    const QDateTime ieri = QDateTime::currentDateTime().addDays(-1);
};

TEST_F(SincronizzaTest, DigestsEqualUpToCaseAreIdenticalWhateverTheDates)
{
    const qint32 id = aggiungi(QStringLiteral("uguale.txt"), "uguale");
    std::optional<cDocumento> d = libreria.Leggi(id);
    d->MD5 = d->MD5.toUpper();
    ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));
    // The archive is now eleven days old and the file has just been written, so by dates alone the
    // local copy would win. The digests must be compared first.
    dataArchivio(id, ieri.addDays(-10));
    ui.clear();
    EXPECT_FALSE(libreria.SincronizzaSelezionato(id));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("La copia locale e la copia archiviata del documento sono identiche.")});
}

TEST_F(SincronizzaTest, ANewerFileIsStoredBackInPlaceByTheDocumentsOwnCode)
{
    stagione.f.opzioni.CompDoc = 15;
    const qint32 id = aggiungi(QStringLiteral("rose.txt"), "rose vecchie", true);
    // The archive date must be moved back before the source is rewritten and compared, or the two
    // times could be too close to show which copy is newer.
    dataArchivio(id, ieri);
    const QString file = sorgente(QStringLiteral("rose.txt"), "rose nuove, piu' lunghe");
    stagione.f.opzioni.CompDoc = 25;  // changed since: the document keeps zlib
    ui.clear();
    ui.queueAnswer(ui::Answer::Yes);
    // True means that the archive changed. The opposite direction, where only the local file is
    // replaced, returns false, as the test with equal dates shows.
    EXPECT_TRUE(libreria.SincronizzaSelezionato(id));
    EXPECT_TRUE(ui.texts().value(0).startsWith(QStringLiteral("Il documento locale è più recente")));
    const std::optional<cDocumento> d = libreria.Leggi(id);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Compressione, 15);
    EXPECT_EQ(d->MD5, documenti::DigestFile(file).value());
    // The new text has 23 bytes, so the size was updated with the content. The single row below
    // shows that the document was replaced, not added again.
    EXPECT_EQ(d->Dimensione, 23);
    EXPECT_EQ(righeDocumento(), 1);
    EXPECT_EQ(contenuto(id), QByteArray("rose nuove, piu' lunghe"));
}

TEST_F(SincronizzaTest, EqualDatesUpdateTheLocalFile)
{
    const qint32 id = aggiungi(QStringLiteral("calendario.txt"), "archiviato");
    const QString file = sorgente(QStringLiteral("calendario.txt"), "locale");
    // Built from whole seconds, so that a file system or a database field that drops the
    // milliseconds cannot make the two dates differ. A tie goes to the archive.
    const QDateTime quando = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    dataFile(file, quando);
    dataArchivio(id, quando);
    ui.clear();
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(libreria.SincronizzaSelezionato(id));
    EXPECT_TRUE(ui.texts().value(0).startsWith(QStringLiteral("Il documento nell'archivio è più recente")));
    EXPECT_EQ(leggi(file), QByteArray("archiviato"));
}

TEST_F(SincronizzaTest, AMissingSourceFolderOffersANewOneAndKeepsItInStep)
{
    const qint32 id = aggiungi(QStringLiteral("spostato.txt"), "spostato");
    // Removes the whole folder, not just the file. That leads to the offer of a new folder,
    // whereas a missing file in an existing folder is simply extracted there again.
    QDir(cartella.file(QStringLiteral("orig"))).removeRecursively();
    QDir().mkpath(cartella.file(QStringLiteral("nuova")));
    const QString scelto = cartella.file(QStringLiteral("nuova/rinominato.txt"));
    ui.clear();
    // The answers follow the dialogs: Yes to extracting, the file in the save dialog, Yes to
    // keeping it synchronised. The last one makes the row take the new folder, the new name and
    // the Sincronizza mark.
    ui.queueAnswer(ui::Answer::Yes);
    ui.queueFile(scelto);
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(libreria.SincronizzaSelezionato(id));
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("La cartella originale del documento non esiste. Estrarlo in "
                                                      "una nuova cartella?"),
                                       QStringLiteral("Mantenere sincronizzato il documento?")}));
    EXPECT_EQ(leggi(scelto), QByteArray("spostato"));
    const std::optional<cDocumento> d = libreria.Leggi(id);
    // The stored path may use the platform's own separators, so it is normalised before the
    // comparison.
    EXPECT_EQ(QDir::fromNativeSeparators(d->PercorsoOriginale), cartella.file(QStringLiteral("nuova")));
    EXPECT_EQ(d->nomefile, QStringLiteral("rinominato.txt"));
    EXPECT_TRUE(d->Sincronizza);
    EXPECT_EQ(contenuto(id), QByteArray("spostato"));
}

TEST_F(SincronizzaTest, AMissingSourceFileIsExtractedThereWithoutOpening)
{
    const qint32 id = aggiungi(QStringLiteral("sparito.txt"), "sparito");
    QFile::remove(cartella.file(QStringLiteral("orig/sparito.txt")));
    ui.clear();
    ui.queueAnswer(ui::Answer::Yes);
    libreria.SincronizzaSelezionato(id);
    EXPECT_EQ(leggi(cartella.file(QStringLiteral("orig/sparito.txt"))), QByteArray("sparito"));
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(SincronizzaTest, AllSynchronisesOnlyTheListedDocumentsMarkedForIt)
{
    ProprietaDocumento p;
    p.IDCategoria = personale;
    p.Sincronizza = true;
    QList<qint32> ids;
    for (int i = 0; i < 3; ++i) {
        // Each document is stored as version 1, dated yesterday, then its source becomes version
        // 2. All three are thus out of step, and any that stays at version 1 was skipped or
        // refused.
        const QString file = sorgente(QStringLiteral("s%1.txt").arg(i), "versione 1 di " + QByteArray::number(i));
        ids << *libreria.Aggiungi(file, *libreria.DigestNuovo(file), p);
        dataArchivio(ids.last(), ieri);
        sorgente(QStringLiteral("s%1.txt").arg(i), "versione 2 di " + QByteArray::number(i));
    }
    const qint32 nonSegnato = aggiungi(QStringLiteral("n.txt"), "n");
    ui.clear();
    ui.queueAnswer(ui::Answer::Yes);
    ui.queueAnswer(ui::Answer::No);
    // The third is filtered out of the list.
    EXPECT_TRUE(libreria.SincronizzaTutti({ids[0], nonSegnato, ids[1]}));
    // Two questions for three listed documents: the unmarked one is passed over silently. Yes
    // updates the first and No leaves the second, and one update is enough for the call to return
    // true.
    EXPECT_EQ(ui.boxes().size(), 2);
    EXPECT_EQ(contenuto(ids[0]), QByteArray("versione 2 di 0"));
    EXPECT_EQ(contenuto(ids[1]), QByteArray("versione 1 di 1"));
    EXPECT_EQ(contenuto(ids[2]), QByteArray("versione 1 di 2"));
}

// ---------------------------------------------------------------------------- editing, printing

class ProgrammiTest : public LibreriaDocumentiTest
{
protected:
    ProgrammiTest()
    {
        // A desktop of our own: the text files' program is a script, `lp` a stub.
        const QString dati = cartella.file(QStringLiteral("xdg/data"));
        const QString config = cartella.file(QStringLiteral("xdg/config"));
        QDir().mkpath(dati + QStringLiteral("/applications"));
        QDir().mkpath(config);
        // The data and configuration folders, both the user's and the system's, point into the
        // scratch folder, so the programs associated on the machine running the tests cannot
        // affect the result.
        ambiente.imposta("XDG_DATA_HOME", dati.toLocal8Bit());
        ambiente.imposta("XDG_DATA_DIRS", dati.toLocal8Bit());
        ambiente.imposta("XDG_CONFIG_HOME", config.toLocal8Bit());
        ambiente.imposta("XDG_CONFIG_DIRS", config.toLocal8Bit());
        ambiente.imposta("XDG_CURRENT_DESKTOP", "");
        cartella.write(QStringLiteral("xdg/config/mimeapps.list"),
                       "[Default Applications]\ntext/plain=qvr-prova.desktop\n");
        bin = cartella.file(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // The stub folder comes first so that its `lp` is found before a real one. The system
        // folders stay for the commands the scripts may need.
        ambiente.imposta("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        // The stub prints nothing on paper: it writes its arguments to the file "stampato", where
        // the printing test reads them.
        eseguibile(QStringLiteral("bin/lp"), "#!/bin/sh\necho \"$@\" > \"" + cartella.file("stampato").toLocal8Bit() + "\"\n");
    }
    // Installs a script as the program for text files. It must be called before Modifica, because
    // mimeapps.list already names this desktop entry but the constructor does not create it. The
    // %f becomes the path of the copy, which the script sees as $1.
    void editor(const QByteArray &corpo)
    {
        const QString script = eseguibile(QStringLiteral("editor.sh"), "#!/bin/sh\n" + corpo);
        cartella.write(QStringLiteral("xdg/data/applications/qvr-prova.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Prova\nExec=" + script.toLocal8Bit() + " %f\n");
    }
    QString eseguibile(const QString &nome, const QByteArray &corpo)
    {
        const QString file = cartella.write(nome, corpo);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return file;
    }
    VariabiliTemporanee ambiente;
    QString bin;
};

TEST_F(ProgrammiTest, EditingStoresAChangedCopyBackOnlyWhenTheUserSaysSo)
{
    // An empty `risposta` means that no question may appear, which is right when the editor leaves
    // the copy as it was. In the first case the 8 bytes of "testo 1\n" gain the 10 of "
    // aggiunto\n", so the stored size must become 18.
    struct Caso
    {
        const char *nome;
        QByteArray editor;
        std::optional<ui::Answer> risposta;
        QByteArray atteso;
    } casi[] = {
        {"changed, Yes", "echo ' aggiunto' >> \"$1\"\n", ui::Answer::Yes, "testo 1\n aggiunto\n"},
        {"changed, No", "echo ' aggiunto' >> \"$1\"\n", ui::Answer::No, "testo 2\n"},
        {"unchanged", "exit 0\n", std::nullopt, "testo 3\n"},
    };
    int n = 0;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        editor(caso.editor);
        ++n;
        const qint32 id = aggiungi(QStringLiteral("m%1.txt").arg(n), "testo " + QByteArray::number(n) + "\n");
        const std::optional<cDocumento> prima = libreria.Leggi(id);
        ui.clear();
        if (caso.risposta)
            ui.queueAnswer(*caso.risposta);
        EXPECT_EQ(libreria.Modifica(id), caso.risposta == ui::Answer::Yes);
        EXPECT_EQ(ui.boxes().size(), caso.risposta ? 1 : 0);
        // The temporary copy is removed whatever the outcome, including after a No, so an edit the
        // user refused does not linger on disk.
        EXPECT_FALSE(QFileInfo::exists(*temporanea.percorsoPer(prima->nomefile)));
        const std::optional<cDocumento> dopo = libreria.Leggi(id);
        EXPECT_EQ(dopo->ID, id);
        EXPECT_EQ(dopo->Dimensione, caso.atteso.size());
        EXPECT_EQ(contenuto(id), caso.atteso);
    }
}

TEST_F(ProgrammiTest, WithoutAnAssociatedProgramNothingIsStored)
{
    // An unknown extension and control bytes keep the file from being taken as plain text, the one
    // type this test desktop has a program for.
    const qint32 id = aggiungi(QStringLiteral("ignoto.zzqv"), "\x01\x02\x03 binario");
    ui.clear();
    EXPECT_FALSE(libreria.Modifica(id));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Impossibile aprire, non c'è nessuna applicazione associata a questo file.")});
}

TEST_F(ProgrammiTest, PrintingGoesThroughLpAndWarnsWhenItIsMissing)
{
    const qint32 id = aggiungi(QStringLiteral("stampa.txt"), "da stampare");
    ui.clear();
    libreria.Stampa(id);
    EXPECT_TRUE(ui.boxes().isEmpty());
    // The "--" ends the options of `lp`, so a document whose name begins with a dash is still
    // taken as a file.
    EXPECT_EQ(QString::fromLocal8Bit(cartella.read(QStringLiteral("stampato"))).trimmed(),
              QStringLiteral("-- ") + *temporanea.percorsoPer(QStringLiteral("stampa.txt")));

    // Both steps are needed: deleting the stub alone would let a real `lp` in the system folders
    // be found through PATH.
    QFile::remove(bin + QStringLiteral("/lp"));
    ambiente.imposta("PATH", bin.toLocal8Bit());
    libreria.Stampa(id);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Impossibile stampare, non c'è nessuna applicazione per la "
                                                     "stampa associata a questo file.")});
}

TEST(ComandoDaExec, TheFileIsOneArgumentWhateverItHolds)
{
    // The name holds a space, a semicolon and a command substitution, which a shell would act on.
    // The command is a list of arguments, so the whole name must arrive as one element.
    const QString file = QStringLiteral("/tmp/a b; rm -rf ~ $(x).txt");
    struct Caso
    {
        // A file code is replaced where it stands, even inside an argument as in --file=%f, and a
        // command without one gets the file at the end. Quotes keep a program path with a space
        // together, and %i is dropped. An unclosed quote or an empty command gives no command.
        const char *exec;
        std::optional<QStringList> atteso;
    } casi[] = {
        {"gedit %U", QStringList{"gedit", file}},
        {"\"/opt/my editor/bin\" --new %f %i", QStringList{"/opt/my editor/bin", "--new", file}},
        {"viewer", QStringList{"viewer", file}},
        {"tool --file=%f", QStringList{"tool", "--file=" + file}},
        {"\"unbalanced %f", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(documenti::ComandoDaExec(QString::fromLatin1(caso.exec), file), caso.atteso) << caso.exec;
}

// ---------------------------------------------------------------------------- sending, order, removal

TEST_F(LibreriaDocumentiTest, SendingUsesTheDescriptionOrDocumentAndDeletesTheCopy)
{
    const qint32 conDescrizione = aggiungi(QStringLiteral("a.txt"), "a", false, QStringLiteral("Il regolamento"));
    // A blank, not an empty text, because aggiungi would replace an empty description with the
    // file name. The subject must then fall back to "Documento".
    const qint32 senza = aggiungi(QStringLiteral("b.txt"), "b", false, QStringLiteral(" "));
    libreria.Invia(conDescrizione);
    libreria.Invia(senza);
    ASSERT_EQ(inviati.size(), 2);
    EXPECT_EQ(inviati[0][1], QStringLiteral("Il regolamento"));
    EXPECT_EQ(inviati[1][1], QStringLiteral("Documento"));
    EXPECT_EQ(inviati[1][2], QStringLiteral("Documento inviato da ") + ui::appTitle());
    // Tells of the last message sent, since each call overwrites the flag.
    EXPECT_TRUE(inviatoEsisteva);
    EXPECT_FALSE(QFileInfo::exists(inviati[1][0]));
}

TEST_F(LibreriaDocumentiTest, MovingNumbersTheListFirstThenSwaps)
{
    QList<qint32> ids;
    for (const char *nome : {"a", "b", "c", "d"})
        ids << aggiungi(QString::fromLatin1(nome) + QStringLiteral(".txt"), nome);
    // Rows count from 1. Moving the first one up or the last one down gives no new row, while a
    // real move returns the row where the document now stands.
    struct Caso
    {
        int riga;
        bool su;
        std::optional<int> nuova;
    } casi[] = {{1, true, std::nullopt}, {4, false, std::nullopt}, {3, true, 2}, {1, false, 2}};
    // Sposta works on the IDs in the order shown, so the list is read again before each move. With
    // the order of adding, the last case would move whatever stood first at the start, not after
    // the earlier moves.
    const auto elencati = [this] {
        QList<cDocumento> documenti;
        QStringList nomi;
        ListaDocumenti(db, documenti, nomi, -1);
        QList<qint32> ids;
        for (const cDocumento &d : documenti)
            ids << d.ID;
        return ids;
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(libreria.Sposta(elencati(), caso.riga, caso.su), caso.nuova);
    // Equal orders 0 became 1..4, then c went up (a b c d -> a c b d), then a went down.
    QList<qint16> ordini;
    for (qint32 id : ids)
        ordini << libreria.Leggi(id)->Ordine;
    // Given in the order a, b, c, d: the final list is c a b d, so a holds 2, b 3, c 1 and d 4.
    EXPECT_EQ(ordini, (QList<qint16>{2, 3, 1, 4}));
    // In a list of one the only row is also the last, so it cannot go down.
    EXPECT_FALSE(libreria.Sposta({ids[0]}, 1, false));
}

TEST_F(LibreriaDocumentiTest, RemovingAsksFirst)
{
    const qint32 id = aggiungi(QStringLiteral("via.txt"), "via");
    // The same document is refused first and removed afterwards, which shows that a No leaves it
    // intact and still removable.
    ui.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(libreria.Rimuovi(id));
    EXPECT_TRUE(libreria.Leggi(id));
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(libreria.Rimuovi(id));
    EXPECT_FALSE(libreria.Leggi(id));
}

// ---------------------------------------------------------------------------- the list model

TEST_F(LibreriaDocumentiTest, TheModelShowsLabelsSizesColoursAndStoresTicksAtOnce)
{
    struct Caso
    {
        quint8 codice;
        const char *etichetta;
        bool blu;
    } casi[] = {{0, "No", false}, {15, "Zlib", true}, {25, "LZMA", true}, {35, "Zip", true}};
    for (const Caso &caso : casi) {
        // The fill letter depends on the code (a, d, f, h), so the four contents differ and pass
        // the duplicate test. 1536 bytes are 1.5 KB, shown as "1,5" in the size column.
        const qint32 id = aggiungi(QStringLiteral("c%1.bin").arg(caso.codice), QByteArray(1536, char('a' + caso.codice / 5)));
        std::optional<cDocumento> d = libreria.Leggi(id);
        ASSERT_TRUE(d);
        d->Compressione = caso.codice;  // the label only, the content is not read here
        // Ordering by the code puts the rows in the order of the cases, so row r can be compared
        // with casi[r] below.
        d->Ordine = qint16(caso.codice);
        ASSERT_TRUE(AggiornaDocumento(db, Compressione(db.cartellaDati().percorso(), {}, stagione.f.opzioni), *d));
    }
    // The model does not write to the database for a tick itself: it passes the ID, the flag and
    // the new value to this function, which here is the library's own.
    ModelloDocumenti modello(db, [this](qint32 id, documenti::Flag f, bool v) { return libreria.ImpostaFlag(id, f, v); });
    modello.Carica(-1);
    ASSERT_EQ(modello.rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const QModelIndex compr = modello.index(r, ModelloDocumenti::ColCompr);
        EXPECT_EQ(compr.data().toString(), QString::fromLatin1(casi[r].etichetta));
        EXPECT_EQ(compr.data(ModelloDocumenti::RuoloBlu).toBool(), casi[r].blu);
        EXPECT_EQ(modello.index(r, ModelloDocumenti::ColDimensione).data().toString(), QStringLiteral("1,5"));
        // Rows are numbered from 1 for the shading, so index 1, the second row, is the first even
        // one.
        EXPECT_EQ(modello.index(r, 0).data(ModelloDocumenti::RuoloRigaPari).toBool(), r % 2 == 1);
        EXPECT_EQ(modello.index(r, ModelloDocumenti::ColId).data().toString(), QString::number(modello.documento(r).ID));
    }
    EXPECT_EQ(documenti::TestoDimensioneMB(1572864), QStringLiteral("1,5 MB"));
    EXPECT_EQ(modello.headerData(ModelloDocumenti::ColDimensione, Qt::Horizontal).toString(), QStringLiteral("Dim (Kb)"));

    const QModelIndex esp = modello.index(2, ModelloDocumenti::ColEsp);
    EXPECT_EQ(esp.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The new value must be in the database straight after the call, and the same index must show
    // it without loading the list again.
    ASSERT_TRUE(modello.setData(esp, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(libreria.Leggi(modello.documento(2).ID)->Esporta);
    EXPECT_EQ(esp.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // All four documents are in the other category, so filtering by this one must also clear the
    // rows loaded before.
    modello.Carica(regolamenti);
    EXPECT_EQ(modello.rowCount(), 0);
}

} // namespace
} // namespace qvr::test
