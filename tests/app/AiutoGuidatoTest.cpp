// The guided help driven offscreen: the path through its pages for each reason, the forum
// lists and addresses, and the support e-mail, which says "inviato" only when the sender took
// it and carries the league without its secrets.
#include "app/AiutoGuidato.h"
#include "app/EsportazioneSupporto.h"
#include "app/gui/frmAiuto.h"
#include "db/core/SeparateFile.h"
#include "tests/app/PrincipaleDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// A mail service that takes or refuses every message and keeps what it was given.
class PostaDiProva : public InvioPosta
{
public:
    // The outcome of the next calls; a test may flip it between two sends on the same wizard.
    bool riesce = true;
    // Refused messages are kept as well, so its size counts the attempts that reached the service.
    QList<MessaggioPosta> inviati;
    // Optional look at a message while the send is still running, when its attachments are on
    // disk; the export folder is checked to be gone once the send is over.
    std::function<void(const MessaggioPosta &)> ispeziona;

    bool Invia(const MessaggioPosta &messaggio, QString &errore, mail::Progress *) override
    {
        inviati << messaggio;
        if (ispeziona)
            ispeziona(messaggio);
        if (!riesce)
            errore = QStringLiteral("Connessione rifiutata dal server");
        return riesce;
    }
};

// Secrets no byte of an exported copy may hold.
const char *const kSegreti[] = {"CODXYZ", "PwQz", "personalissima", "ftp-segreta"};

// Joins the shared main-window fixture with shortcuts that find the wizard's widgets by object
// name. A name that is missing or of another type gives null, which the callers use unchecked, so
// renaming a widget in the form breaks these tests.
class AiutoGuidatoTest : public ::testing::Test, public test::PrincipaleDiProva
{
protected:
    std::unique_ptr<frmAiuto> carica()
    {
        // Stands in for the browser: addresses are recorded in aperti and reported as opened, so a
        // test compares the exact text the wizard built.
        return std::make_unique<frmAiuto>(*contesto, [this](const QString &indirizzo) {
            aperti << indirizzo;
            return true;
        });
    }
    template <typename T>
    T *c(frmAiuto &f, const char *nome)
    {
        return f.findChild<T *>(QString::fromLatin1(nome));
    }
    // Pages are counted from 1 here, while the stacked widget counts from 0.
    int pagina(frmAiuto &f) { return c<QStackedWidget>(f, "SSActiveTabs1")->currentIndex() + 1; }
    void clic(frmAiuto &f, const char *nome) { c<QPushButton>(f, nome)->click(); }

    // A league open, its teams and site holding secrets.
    void apriLegaConSegreti()
    {
        aggiungiLega();
        apri();
        apriPrimaLega();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(contesto->lega.legaAperta());
        // One distinct marker goes in each secret column, and the same words stand in kSegreti. A
        // new secret needs both places, or the byte searches do not look for it.
        contesto->lega.EseguiSQL(
            QStringLiteral("UPDATE Fantasquadra SET Codice='CODXYZ', [Password]='PwQz', PasswordPersonale='personalissima'"),
            true);
        contesto->lega.EseguiSQL(QStringLiteral("INSERT INTO Sito (Skin, FTPServer, FTPPassword) VALUES ('base', "
                                                "'ftp.lega.it', 'ftp-segreta')"),
                                 true);
    }

    // Not connected by itself: a test has to put its address in contesto->posta, which lets the
    // case without a sender be tried first.
    PostaDiProva posta;
};

} // namespace

// Walks forward until the Next button goes off, then back until the Back button does, and expects
// the same pages both ways. The way back must therefore skip the same pages the chosen reason
// skipped.
TEST_F(AiutoGuidatoTest, EachReasonLeadsThroughItsOwnPagesForwardAndBack)
{
    const struct
    {
        const char *opzione;
        QList<int> avanti;
    } casi[] = {
        {"optNonSo", {1, 2, 3, 4, 5, 6}},
        {"optErrore", {1, 3, 4, 5, 6}},
        {"optErrore2", {1, 4, 6}},
        {"optRegolamento", {1, 4, 5, 6}},
    };
    for (const auto &caso : casi) {
        auto f = carica();
        // With no reason chosen yet there is nowhere to go; the click on the option is what
        // enables Next.
        EXPECT_FALSE(c<QPushButton>(*f, "btnAvanti")->isEnabled());
        EXPECT_FALSE(c<QPushButton>(*f, "btnIndietro")->isEnabled());
        c<QRadioButton>(*f, caso.opzione)->click();
        QList<int> visitate{pagina(*f)};
        // The limit of 10 ends the loop if the button never goes off, so a wizard that runs in
        // circles fails the comparison instead of hanging.
        while (c<QPushButton>(*f, "btnAvanti")->isEnabled() && visitate.size() < 10) {
            clic(*f, "btnAvanti");
            visitate << pagina(*f);
        }
        EXPECT_EQ(visitate, caso.avanti) << caso.opzione;
        QList<int> indietro{pagina(*f)};
        while (c<QPushButton>(*f, "btnIndietro")->isEnabled() && indietro.size() < 10) {
            clic(*f, "btnIndietro");
            // Prepending turns the way back into forward order: for optErrore the pages 6, 5, 4,
            // 3, 1 become 1, 3, 4, 5, 6 and compare with the same list.
            indietro.prepend(pagina(*f));
        }
        EXPECT_EQ(indietro, caso.avanti) << caso.opzione;
    }
}

// Opens the wizard through both entrances of the main window. Only the crash recovery preselects
// optErrore2, and with it Next is enabled from the start.
TEST_F(AiutoGuidatoTest, AiutoAndTheCrashRecoveryOpenAFreshWizardWithOrWithoutTheRuntimeReason)
{
    apri();
    for (bool errore : {true, false}) {
        bool visto = false;
        // The timer is set before the wizard opens because the opening call blocks until the
        // window closes; the lambda runs inside the window's own event loop.
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<frmAiuto *>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda, and visto stays false, so the check after the
            // call fails too.
            ASSERT_NE(f, nullptr);
            visto = true;
            EXPECT_EQ(c<QRadioButton>(*f, "optErrore2")->isChecked(), errore);
            EXPECT_EQ(c<QPushButton>(*f, "btnAvanti")->isEnabled(), errore);
            // No league open: nothing to attach.
            EXPECT_FALSE(c<QCheckBox>(*f, "chkExport")->isChecked());
            EXPECT_FALSE(c<QCheckBox>(*f, "chkExport")->isEnabled());
            // Closes the wizard; without it the blocking call below would not return.
            clic(*f, "btnAnnulla");
        });
        if (errore)
            finestra->GuidaRisoluzioneProblemi(true);
        else
            finestra->EseguiComando(QStringLiteral("ID_Aiuto"));
        EXPECT_TRUE(visto);
        // The hourglass must be off again once the command has ended, whichever way the wizard was
        // opened.
        EXPECT_FALSE(ui.busy());
    }
}

TEST_F(AiutoGuidatoTest, TheForumListsFollowTheReasonAndTheTypedWordsStayOneQueryValue)
{
    // The middle entry has no bracketed name, so it has no ForumID key to lead to and must appear
    // in neither list.
    dir.write(QStringLiteral("doc/Quorvane/Inet.INI"),
              "[Forum]\r\nForumList=Regole [Zembola]|voce senza parentesi|Prodotto [Plivorant]\r\n"
              "ForumIDZembola=7\r\nForumIDPlivorant=12\r\n");
    contesto->forum.Address = QStringLiteral("forum.example.org");
    contesto->forum.SearchString = QStringLiteral("/search.php?fid=<FID>&q=<Keywords>");
    contesto->forum.PostString = QStringLiteral("/post.php?f=<fid>");
    auto f = carica();
    QComboBox *ricerca = c<QComboBox>(*f, "cmbForum_0");
    QComboBox *post = c<QComboBox>(*f, "cmbForum_1");
    // Three entries are "Tutti i forum" and the two valid forums; the posting list has only the
    // two, since a message needs one forum.
    ASSERT_EQ(ricerca->count(), 3);
    EXPECT_EQ(ricerca->itemText(0), QStringLiteral("Tutti i forum"));
    EXPECT_EQ(ricerca->itemText(1), QStringLiteral("Regole "));
    // The label is what stands before the bracket, with its trailing space kept.
    EXPECT_EQ(post->count(), 2);

    // "Tutti i forum" searches with -1.
    c<QLineEdit>(*f, "txtCercaForum")->setText(QStringLiteral("  errore 13 "));
    // The outer spaces are trimmed and the inner one becomes a plus: "errore+13".
    clic(*f, "btnCercaForum");
    // A reason about the program chooses the product's forum in both lists, the rules the other.
    c<QRadioButton>(*f, "optNonSo")->click();
    // The lists are checked after the page change, so the choice made from the reason must have
    // happened by then.
    clic(*f, "btnAvanti");
    EXPECT_EQ(ricerca->currentData().toInt(), 12);
    EXPECT_EQ(post->currentData().toInt(), 12);
    // The typed "&" and "=" must not start a parameter of their own: they come out as %26 and %3D,
    // and fid stays 12. The "ì" becomes the single byte %EC, as in Latin-1, not the two bytes of
    // UTF-8.
    c<QLineEdit>(*f, "txtCercaForum")->setText(QStringLiteral(" rigore & fid=3 sì "));
    clic(*f, "btnCercaForum");
    clic(*f, "btnPostForum");
    EXPECT_EQ(aperti, (QStringList{
                          QStringLiteral("http://forum.example.org/search.php?fid=-1&q=errore+13"),
                          QStringLiteral("http://forum.example.org/search.php?fid=12&q=rigore+%26+fid%3D3+s%EC"),
                          QStringLiteral("http://forum.example.org/post.php?f=12"),
                      }));
    // The reason can be changed only on page 1, and the new one must replace the forum chosen
    // earlier in both lists.
    while (pagina(*f) != 1)
        clic(*f, "btnIndietro");
    c<QRadioButton>(*f, "optRegolamento")->click();
    clic(*f, "btnAvanti");
    EXPECT_EQ(ricerca->currentData().toInt(), 7);
    EXPECT_EQ(post->currentData().toInt(), 7);

    // Without forums the post button only explains.
    dir.write(QStringLiteral("doc/Quorvane/Inet.INI"), "[Forum]\r\n");
    // A second wizard, built after the file was rewritten, since the first has its lists filled
    // already.
    auto vuota = carica();
    EXPECT_EQ(c<QComboBox>(*vuota, "cmbForum_0")->count(), 1);
    aperti.clear();
    clic(*vuota, "btnPostForum");
    // Cleared above, so an address here could only come from the post button.
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Non esiste nessun forum specificato. E' necessario prima specificare un forum."));
}

// The help buttons reach the help pages by one convention: the frequent questions by their
// context number, the contents, the index searched; a page that is missing is named.
TEST_F(AiutoGuidatoTest, TheHelpButtonsOpenTheirPagesOrNameTheOneThatIsMissing)
{
    apri();
    // Only the contents page exists on disk, so the two buttons that lead to it succeed and the
    // one for the frequent questions must fail.
    dir.write(QStringLiteral("prog/help/index.htm"), "<html></html>");
    auto f = carica();
    clic(*f, "btnHelp2");
    c<QLineEdit>(*f, "txtCercaHelp")->setText(QStringLiteral("coppa"));
    clic(*f, "btnCerca");
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti[0], programma() + QStringLiteral("/help/index.htm"));
    EXPECT_TRUE(aperti[1].endsWith(QStringLiteral("/help/index.htm?cerca=coppa"))) << qPrintable(aperti[1]);
    EXPECT_TRUE(ui.boxes().isEmpty());

    clic(*f, "btnHelp");
    // Still two: a missing page gives a box and no attempt to open it.
    EXPECT_EQ(aperti.size(), 2);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("La pagina della guida \"1040.htm\" non è presente")))
        << qPrintable(ui.boxes()[0].text);
}

// Takes one wizard through four presses of the send button: no text, no sender, a sender that
// refuses, a sender that accepts. The order matters, as success turns the button off.
TEST_F(AiutoGuidatoTest, TheSupportMailSaysSentOnlyWhenTheSenderTookItAndCarriesNoSecret)
{
    apriLegaConSegreti();
    // The file's content is arbitrary but must be the same text that is hashed below, because the
    // mail quotes the checksum of this file.
    dir.write(QStringLiteral("prog/qvr"), "programma");
    const QString attesoMd5 =
        QString::fromLatin1(QCryptographicHash::hash("programma", QCryptographicHash::Md5).toHex());
    const QString inviato = QStringLiteral("Il messaggio è stato inviato. Attendi ora una risposta.");
    QStringList allegatiVisti;
    // Runs inside Invia(), so it reads the attachments as the sender would get them, on the
    // refused attempt as well as on the accepted one.
    posta.ispeziona = [&](const MessaggioPosta &m) {
        for (const QString &allegato : m.allegati) {
            QFile file(allegato);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << allegato.toStdString();
            const QByteArray contenuto = file.readAll();
            for (const char *segreto : kSegreti)
                EXPECT_FALSE(contenuto.contains(segreto)) << segreto;
            allegatiVisti << QFileInfo(allegato).fileName();
        }
    };

    // No sender configured, then one that refuses: never "inviato", and the send can be tried again.
    auto f = carica();
    // With a league open the export is ticked by default, unlike the wizard without one.
    EXPECT_TRUE(c<QCheckBox>(*f, "chkExport")->isChecked());
    c<QRadioButton>(*f, "optErrore2")->click();
    clic(*f, "btnAvanti");
    clic(*f, "btnAvanti");
    // optErrore2 goes 1, 4, 6, so two steps reach the mail page.
    ASSERT_EQ(pagina(*f), 6);
    clic(*f, "btnInvia");
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Non hai scritto nulla nel testo del messaggio.")));
    // One key is enough to count as written text. It lands before the text already in the box,
    // which is why the first line of the mail later starts with "a[".
    QTest::keyClick(c<QPlainTextEdit>(*f, "txtEmail"), Qt::Key_A);
    clic(*f, "btnInvia");
    // contesto->posta is not set yet, so the reason given after the colon comes from the program
    // and only the start is compared.
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Il messaggio non è stato inviato: ")));
    contesto->posta = &posta;
    posta.riesce = false;
    clic(*f, "btnInvia");
    // The sender's own error text is shown as it is after the colon.
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Il messaggio non è stato inviato: Connessione rifiutata dal server"));
    EXPECT_FALSE(ui.texts().contains(inviato));
    EXPECT_TRUE(c<QPushButton>(*f, "btnInvia")->isEnabled());
    // The temporary export must be removed after a refusal too, not only after a success.
    EXPECT_FALSE(QDir(dati() + QStringLiteral("/ExpTemp")).exists());

    // A sender that takes it: "inviato", the button off, the league and its archive attached.
    posta.riesce = true;
    // Drops the names seen in the refused attempt; otherwise the list below would hold four.
    allegatiVisti.clear();
    // A subject made only of spaces counts as empty and becomes "?" after the prefix.
    c<QLineEdit>(*f, "txtOggetto")->setText(QStringLiteral("   "));
    clic(*f, "btnInvia");
    EXPECT_EQ(ui.texts().last(), inviato);
    EXPECT_FALSE(c<QPushButton>(*f, "btnInvia")->isEnabled());
    EXPECT_FALSE(QDir(dati() + QStringLiteral("/ExpTemp")).exists());
    // Sorted so that the comparison does not depend on the order of the attachments.
    allegatiVisti.sort();
    EXPECT_EQ(allegatiVisti, (QStringList{test::TestLeague().fileArchivio(), test::TestLeague().fileLega()}));
    // The refused and the accepted message; the two earlier presses never reached the sender.
    ASSERT_EQ(posta.inviati.size(), 2);
    const MessaggioPosta &m = posta.inviati.last();
    EXPECT_EQ(m.oggetto, QStringLiteral("[QVR] ?"));
    ASSERT_EQ(m.destinatari.size(), 2);
    EXPECT_EQ(m.destinatari[0].indirizzo, QStringLiteral("supporto@quorvane.example"));
    EXPECT_EQ(m.destinatari[1].tipo, 2);
    const QStringList righe = m.testo.split(QStringLiteral("\r\n"));
    // Four line breaks come before the ruler at index 5 and the rest after it; the empty tenth
    // piece means the text ends with a line break.
    ASSERT_EQ(righe.size(), 10);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("a[Che errore hai avuto?")));
    EXPECT_EQ(righe[5], QStringLiteral("------------------"));
    EXPECT_EQ(righe[6], QStringLiteral("Versione QVR: 8.5.0"));
    EXPECT_EQ(righe[7], QStringLiteral("Installato in: ") + QDir::toNativeSeparators(programma()));
    EXPECT_EQ(righe[8], QStringLiteral("MD5 QVR.EXE: ") + attesoMd5);
    EXPECT_TRUE(righe[9].isEmpty());
}

// Checks the copy in two ways: through queries, which show that the tables still work and keep
// their ordinary values, and through the raw bytes of each file, which would also reveal text left
// behind in space the queries no longer read.
TEST_F(AiutoGuidatoTest, TheLeagueCopyForSupportKeepsTheDataAndLeavesTheSecretsOut)
{
    apriLegaConSegreti();
    const QString cartella = dir.file(QStringLiteral("copia"));
    QDir().mkpath(cartella);
    const QStringList copie = EsportaLegaPerSupporto(contesto->lega, cartella);
    ASSERT_EQ(copie.size(), 2);
    {
        // The copy is held open only within this block, so the object is gone before the files are
        // read as bytes.
        FileSeparato copia(copie[0]);
        dao::Recordset squadre = copia.db().OpenRecordset(
            QStringLiteral("SELECT Nome, Codice, [Password], PasswordPersonale FROM Fantasquadra ORDER BY Nome"));
        QStringList nomi;
        for (; !squadre.Eof(); squadre.MoveNext()) {
            nomi << squadre["Nome"].Value().toString();
            EXPECT_TRUE(squadre["Codice"].Value().toString().isEmpty());
            EXPECT_TRUE(squadre["Password"].Value().toString().isEmpty());
            // This column must be null, while for the two above an empty text passes as well.
            EXPECT_TRUE(squadre["PasswordPersonale"].Value().isNull());
        }
        squadre.Close();
        // The query sorts by name, so the fixture's list has to be in that order too.
        EXPECT_EQ(nomi, test::TestLeague().squadre);
        dao::Recordset sito = copia.db().OpenRecordset(QStringLiteral("SELECT FTPServer, FTPPassword FROM Sito"));
        ASSERT_FALSE(sito.Eof());
        // The server's name is no secret and has to survive: emptying the whole row would pass the
        // password check but fail here.
        EXPECT_EQ(sito["FTPServer"].Value().toString(), QStringLiteral("ftp.lega.it"));
        EXPECT_TRUE(sito["FTPPassword"].Value().toString().isEmpty());
        sito.Close();
    }
    for (const QString &file : copie) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray contenuto = f.readAll();
        for (const char *segreto : kSegreti)
            EXPECT_FALSE(contenuto.contains(segreto)) << segreto << " in " << file.toStdString();
    }
    // Only the two returned files may stay in the folder, so a working file left by the export
    // would fail the test.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 2);

    // The open league keeps its own values.
    dao::Recordset originale = contesto->lega.leagueHandle().OpenRecordset(QStringLiteral("SELECT Codice FROM Fantasquadra"));
    // Shows that the blanking was done on the copy and did not write through to the open league.
    EXPECT_EQ(originale["Codice"].Value().toString(), QStringLiteral("CODXYZ"));
    originale.Close();
}
