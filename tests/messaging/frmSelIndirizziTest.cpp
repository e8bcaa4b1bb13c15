// The mail composer driven through its controls offscreen on the season fixture: the
// recipient grid (president, "[NOEX]", cached teams), blind copies, division ticks, packing,
// voice messages with and without the encoder, Annulla and the line-up mode; a missing
// server, a refused send and a server that never answers; the archive of a sent mail.
#include "common/Compression.h"
#include "common/WindowPlacement.h"
#include "common/ZipArchive.h"
#include "common/gui/frmSelezione.h"
#include "db/documents/DocumentLists.h"
#include "db/records/cDocumento.h"
#include "db/records/CacheRecords.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/Divisions.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/TeamLists.h"
#include "messaging/ArchivioEmail.h"
#include "messaging/CodificaMP3.h"
#include "messaging/InviaPosta.h"
#include "messaging/Registratore.h"
#include "messaging/gui/Composizione.h"
#include "messaging/gui/frmInvioPosta.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace qvr;

namespace {

// The channel: keeps every message and which of its attachments existed when it was sent,
// with the members of a zip archive among them; refuses while it has reasons to give.
class CanaleRegistrato : public InvioPosta
{
public:
    // One accepted send as it stood inside Invia. What exists on disk is noted at that moment
    // because the composer deletes its voice files and may replace the attachments once the send
    // is over.
    struct Inviato
    {
        MessaggioPosta messaggio;
        QStringList allegatiPresenti;
        // Names only, sorted, so expectations must list the members in name order and not in the
        // order they were packed.
        QStringList membriZip;
    };
    QList<Inviato> inviati;
    // A queue of refusals: each call of Invia takes the first reason and fails with it, and once
    // the queue is empty sends succeed. One entry therefore means "refuse once, then accept".
    QStringList rifiuti;
    bool server = true;

    bool configurato() const override { return server; }
    // A refused message is not added to inviati, so the size of that list counts accepted sends
    // alone.
    bool Invia(const MessaggioPosta &m, QString &errore, mail::Progress *) override
    {
        if (!rifiuti.isEmpty()) {
            errore = rifiuti.takeFirst();
            return false;
        }
        Inviato i{m, {}, {}};
        for (const QString &a : m.allegati) {
            // A path without a file is passed over quietly. A test notices a lost attachment by
            // comparing allegatiPresenti, not through a failed send.
            if (!QFileInfo(a).isFile())
                continue;
            i.allegatiPresenti << QFileInfo(a).fileName();
            if (a.endsWith(QLatin1String(".zip"))) {
                test::TempDir estratti;
                zipExtract(a, estratti.path());
                i.membriZip = QDir(estratti.path()).entryList(QDir::Files, QDir::Name);
            }
        }
        inviati << i;
        return true;
    }
};

// A short tone as the recorder would leave it.
QString scriviWav(const QString &cartella, const QString &nome)
{
    // 8000 samples of two bytes make 16000 bytes of sound. The sine peaks at 8000, well inside the
    // range of qint16, so no sample overflows.
    QByteArray campioni;
    for (int i = 0; i < 8000; ++i) {
        const qint16 v = qint16(8000 * std::sin(i * 0.05));
        campioni.append(reinterpret_cast<const char *>(&v), 2);
    }
    // The name comes in without an extension, as the composer asks for it, and the folder must
    // already exist; SetUp creates the one used here.
    const QString percorso = QDir(cartella).filePath(nome + QStringLiteral(".wav"));
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(WavPcm16(campioni, 8000, 1));
    return percorso;
}

// Each test builds a Composizione with a script that works the form's controls in place of a user,
// then calls one of the Invia methods and compares what the channel, the disk and the caller's own
// variables hold afterwards. The script runs inside that call, so the locals it captures by
// reference are still alive. An ASSERT in a script leaves the script only; the test body carries
// on after the call.
class ComposerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LeagueDb &db = stagione.db();
        QList<cFantasquadra> squadre;
        ListaFantasquadre(db, squadre);
        squadre.removeFirst(); // the list is 1-based
        ASSERT_GE(squadre.size(), 6);
        // Both records start with ID 0. The table of teams below copies nord.ID and sud.ID, so the
        // divisions have to be added before it is built.
        cDivisione nord{0, QStringLiteral("Nord")}, sud{0, QStringLiteral("Sud")};
        AggiungiDivisione(db, nord);
        AggiungiDivisione(db, sud);
        const struct
        {
            // One line for each kind of address: plain with a playing president, marker in lower
            // case with a trailing blank, marker alone, blanks alone, plain. The blanks-only team
            // gets no grid row, so these five teams fill rows 0 to 3 and Elena, the fifth, sits in
            // row 3.
            const char *email, *presidente;
            bool presGioc;
            qint32 divisione;
        } dati[] = {
            {"aquile@x.example", "Mario Rossi", true, nord.ID},
            {"[noex]b@x.example ", "", false, nord.ID},
            {"[NOEX]", "Gino", false, sud.ID},
            {"  ", "Nessuno", false, sud.ID},
            {"e@x.example", "Elena", false, sud.ID},
        };
        for (int i = 0; i < 5; ++i) {
            cFantasquadra s = squadre[i];
            s.Email = QString::fromLatin1(dati[i].email);
            s.Presidente = QString::fromLatin1(dati[i].presidente);
            s.PresGioc = dati[i].presGioc;
            s.IDDIvisione = dati[i].divisione;
            // A failed update stops SetUp and prints what the user would have been told, which is
            // usually the quickest clue to the cause.
            ASSERT_TRUE(AggiornaFantasquadra(db, s)) << stagione.f.ui.texts().join(u'|').toStdString();
            nomi << s.Nome;
        }
        // The remaining teams of the season lose their address and their president flag, so the
        // row numbers in the tests depend on the table above and not on the fixture's data.
        for (int i = 5; i < squadre.size(); ++i) {
            cFantasquadra s = squadre[i];
            s.Email.clear();
            s.PresGioc = false;
            AggiornaFantasquadra(db, s);
        }
        // The league's name is stored under 77, the same ID the guest team carries; the grid needs
        // it to show "{Altra Lega}" after the team.
        AggiungiCacheNomeLega(db, {77, QStringLiteral("Altra Lega"), QStringLiteral("Altra.qvr")});
        cCacheFantasquadra ospite;
        ospite.IDLega = 77;
        ospite.IDSquadra = 3;
        ospite.Nome = QStringLiteral("Ospiti");
        ospite.Presidente = QStringLiteral("Pino");
        ospite.Email = QStringLiteral("pino@y.example");
        AggiungiCacheFantasquadra(db, ospite);
        divisioneNord = nord.ID;

        opzioni().MP3Encode = true;
        // Both placeholders stand in quotes because the recorded names contain blanks: "Messaggio
        // Audio 1.wav" has to reach the encoder as one argument.
        opzioni().MP3CommandLine = QStringLiteral("-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\"");
        // scriviWav writes here without creating the folder, so it must exist before the first
        // recording.
        QDir().mkpath(temp());
    }

    Opzioni &opzioni() { return stagione.f.opzioni; }
    QString dati() const { return stagione.f.cartellaDati.percorso(); }
    QString temp() const { return QDir(stagione.f.folder.path()).filePath(QStringLiteral("tmp")); }

    Composizione composizione(std::function<void(frmSelIndirizzi &)> script) { return composizione(canale, script); }
    // The form is not left waiting for a user: mostra is replaced by the script, which must end
    // with a click that closes the form. The services refer to this fixture through their
    // callbacks, so the result must not outlive the test.
    Composizione composizione(InvioPosta &via, std::function<void(frmSelIndirizzi &)> script)
    {
        ServiziComposizione s{stagione.db(), opzioni(), stagione.f.ui, compressione, dati(), QString(), &posizioni,
                              [this](const QString &nome) { return registrati << nome, scriviWav(temp(), nome); },
                              [this](QDialog &d) {
                                  // Without a script the division picker is left alone. The cast
                                  // is unchecked, so this callback must only ever receive a
                                  // frmSelezione.
                                  if (sceltaDivisione)
                                      sceltaDivisione(static_cast<frmSelezione &>(d));
                              },
                              {},
                              {}};
        Composizione c(s, via, nullptr);
        c.mostra = std::move(script);
        return c;
    }

    // Files of the user's own, outside ExpTemp.
    QStringList fileUtente(const QStringList &nomi)
    {
        // Each file holds its own name 300 times, so the contents differ: "solo.pdf" gives 8 x 300
        // = 2400 bytes.
        QStringList percorsi;
        for (const QString &nome : nomi)
            percorsi << stagione.f.folder.write(QStringLiteral("miei/") + nome, nome.toUtf8().repeated(300));
        return percorsi;
    }
    int emailArchiviate()
    {
        // Counts documents by their category. Callers compare with a count taken earlier, so mails
        // already in the season do no harm.
        QList<cDocumento> documenti;
        QStringList categorie;
        ListaDocumenti(stagione.db(), documenti, categorie, -1);
        return int(categorie.count(QStringLiteral("Email")));
    }

    // Finds the first row whose name cell begins with the text, or -1. Callers that go on to read
    // the row assert it first, since item() returns null for a row that does not exist.
    static int riga(frmSelIndirizzi &f, const QString &inizio)
    {
        for (int r = 0; r < f.grdGioc->rowCount(); ++r) {
            if (f.grdGioc->item(r, 0)->text().startsWith(inizio))
                return r;
        }
        return -1;
    }
    // Column 2 carries the tick, next to the name in 0 and the address in 1. The row must exist,
    // as the item is dereferenced unchecked.
    static bool spuntata(frmSelIndirizzi &f, int r) { return f.grdGioc->item(r, 2)->checkState() == Qt::Checked; }

    // Declared before compressione and posizioni, whose initializers read its folder and options.
    // Members are built in declaration order, so moving it below them would use it before it
    // exists.
    test::Season stagione;
    // Names of the five teams set up from the table, in table order, so nomi[1] belongs to the
    // team without a president.
    QStringList nomi;
    qint32 divisioneNord = 0;
    Compressione compressione{stagione.f.cartellaDati.percorso(), QString(), stagione.f.opzioni};
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    CanaleRegistrato canale;
    QStringList registrati;
    // What the "user" does in the division picker. It must be set before btnSelDiv is clicked,
    // because the picker is opened and answered within that click.
    std::function<void(frmSelezione &)> sceltaDivisione;
};

} // namespace

TEST_F(ComposerTest, TheGridListsTeamsWithAnAddressThePresidentBoldAndTickedAndCachedTeamsGrey)
{
    // Shows that the script ran at all; otherwise its expectations would be skipped and the test
    // would pass without checking the grid.
    bool visto = false;
    auto c = composizione([&](frmSelIndirizzi &f) {
        visto = true;
        // Four of the five teams, the blanks-only address being dropped, plus the cached guest.
        ASSERT_EQ(f.grdGioc->rowCount(), 5);
        const int pres = riga(f, QStringLiteral("Mario Rossi (") + nomi[0]);
        ASSERT_EQ(pres, 0);
        EXPECT_TRUE(f.grdGioc->item(pres, 0)->font().bold());
        EXPECT_TRUE(spuntata(f, pres));
        EXPECT_TRUE(f.btnOk->isEnabled());
        // No president: the team's name alone; the marker goes from the address.
        EXPECT_EQ(f.grdGioc->item(1, 0)->text(), nomi[1]);
        EXPECT_EQ(f.grdGioc->item(1, 1)->text(), QStringLiteral("b@x.example"));
        EXPECT_FALSE(f.grdGioc->item(1, 0)->font().bold());
        // An address of the marker alone keeps its row, empty.
        EXPECT_EQ(f.grdGioc->item(2, 1)->text(), QString());
        EXPECT_EQ(riga(f, QStringLiteral("Nessuno")), -1);
        const int ospite = riga(f, QStringLiteral("Pino (Ospiti) {Altra Lega}"));
        // The guest comes after the four rows of the league's own teams.
        ASSERT_EQ(ospite, 4);
        EXPECT_EQ(f.grdGioc->item(ospite, 0)->foreground().color(), QColor(128, 128, 128));
        EXPECT_EQ(f.grdGioc->item(ospite, 3)->text(), QString());
        // isVisibleTo asks whether the button would appear if the form were shown, so the answer
        // does not depend on the form being on screen.
        EXPECT_TRUE(f.btnSelDiv->isVisibleTo(&f));
        EXPECT_FALSE(f.chkComprimi->isChecked());
        f.btnAnnulla->click();
    });
    QStringList allegati;
    QString oggetto = QStringLiteral("o"), testo = QStringLiteral("t");
    EXPECT_FALSE(c.InviaEmailConAllegati(allegati, oggetto, testo));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(canale.inviati.isEmpty());
}

TEST_F(ComposerTest, BlindCopyReachesTheChannelAsOneKindForEveryRecipient)
{
    for (const bool ccn : {false, true}) {
        SCOPED_TRACE(ccn);
        // The channel belongs to the fixture and would still hold the first pass's message in the
        // second.
        canale.inviati.clear();
        auto c = composizione([&](frmSelIndirizzi &f) {
            // Row 4 is the cached guest. The president in row 0 is already ticked when the form
            // opens, so he is a recipient without a click here.
            f.grdGioc->item(4, 2)->setCheckState(Qt::Checked);
            f.txtAltri->setText(QStringLiteral("o1@x.example; o2@x.example "));
            f.chkBCC->setChecked(ccn);
            f.txtSubject->setText(QStringLiteral("Classifica [Lega]"));
            f.btnOk->click();
        });
        QStringList allegati;
        QString oggetto, testo = QStringLiteral("riga 1\r\nriga 2");
        EXPECT_TRUE(c.InviaEmailConAllegati(allegati, oggetto, testo));
        ASSERT_EQ(canale.inviati.size(), 1);
        const MessaggioPosta &m = canale.inviati[0].messaggio;
        ASSERT_EQ(m.destinatari.size(), 3);
        EXPECT_EQ(m.destinatari[0].indirizzo, QStringLiteral("aquile@x.example"));
        EXPECT_EQ(m.destinatari[1].indirizzo, QStringLiteral("pino@y.example"));
        // One kind is used throughout: 1 without the box, 3 with it. A mixture would show some
        // addresses to the other recipients.
        EXPECT_EQ(StringaTipi(m.destinatari), ccn ? QStringLiteral("3333") : QStringLiteral("1111"));
        // The text passes through a QPlainTextEdit, which hands lines back separated by a bare
        // line feed, so the CRLF must be restored on the way out.
        EXPECT_EQ(m.testo, QStringLiteral("riga 1\r\nriga 2"));
        // The subject is an in-out argument: it went in empty and comes back as typed.
        EXPECT_EQ(oggetto, QStringLiteral("Classifica [Lega]"));
    }
}

TEST_F(ComposerTest, TickingByDivisionUnticksEveryRowFirstAndNeverTicksOtherLeaguesTeams)
{
    auto c = composizione([&](frmSelIndirizzi &f) {
        f.btnT->click();
        sceltaDivisione = [&](frmSelezione &s) {
            EXPECT_EQ(s.findChild<QListWidget *>(QStringLiteral("lst"))->count(), 2);
            s.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(0, QItemSelectionModel::Select); // "Nord", as a click
            s.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        };
        // The click returns after the picker has been answered, so the ticks can be read straight
        // away. Rows 0 and 1 are in "Nord", rows 2 and 3 in "Sud", and row 4 is the guest of
        // another league.
        f.btnSelDiv->click();
        EXPECT_TRUE(spuntata(f, 0));
        EXPECT_TRUE(spuntata(f, 1));
        EXPECT_FALSE(spuntata(f, 2));
        EXPECT_FALSE(spuntata(f, 3));
        EXPECT_FALSE(spuntata(f, 4));
        // A cancelled choice changes nothing.
        sceltaDivisione = [](frmSelezione &s) { s.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click(); };
        f.btnSelDiv->click();
        EXPECT_TRUE(spuntata(f, 1));
        f.btnN->click();
        // OK needs at least one recipient. With no row ticked it goes grey, and a typed address
        // alone is enough to bring it back.
        EXPECT_FALSE(f.btnOk->isEnabled());
        f.txtAltri->setText(QStringLiteral("x@x.example"));
        EXPECT_TRUE(f.btnOk->isEnabled());
        f.btnAnnulla->click();
    });
    QStringList allegati;
    QString o, t;
    c.InviaEmailConAllegati(allegati, o, t);
}

TEST_F(ComposerTest, PackedAttachmentsTravelAsOneArchiveByTheOption)
{
    for (const auto &[codice, archivio] : {std::pair{25, "Allegati.7z"}, std::pair{33, "Allegati.zip"}}) {
        SCOPED_TRACE(codice);
        canale.inviati.clear();
        // The option has to be set before the form is built, which takes the state of chkComprimi
        // from it.
        opzioni().CompAllegati = qint16(codice);
        const QString exp = QDir(dati()).filePath(QStringLiteral("ExpTemp"));
        // Created anew on each pass, because the end of the loop removes the folder with
        // everything in it.
        QDir().mkpath(exp);
        QStringList allegati;
        for (const char *nome : {"Classifica.htm", "Calendario.htm", "Rose.htm"}) {
            QFile f(QDir(exp).filePath(QString::fromLatin1(nome)));
            f.open(QIODevice::WriteOnly);
            // The name at the end makes each file different: "Classifica.htm" comes to 5000 + 14
            // bytes. The file closes at the end of the pass, before the composer reads it.
            f.write(QByteArray(5000, 'x') + nome);
            allegati << f.fileName();
        }
        auto c = composizione([&](frmSelIndirizzi &f) {
            EXPECT_TRUE(f.chkComprimi->isChecked());
            // The form still lists the three originals; the archive takes their place only when OK
            // is clicked.
            EXPECT_EQ(f.cmbAlle->count(), 3);
            EXPECT_EQ(f.cmbAlle->currentText(), QStringLiteral("Classifica.htm"));
            f.btnOk->click();
        });
        QString o = QStringLiteral("x"), t;
        EXPECT_TRUE(c.InviaEmailConAllegati(allegati, o, t));
        ASSERT_EQ(canale.inviati.size(), 1);
        EXPECT_EQ(canale.inviati[0].allegatiPresenti, QStringList{QString::fromLatin1(archivio)});
        // The caller's list is changed as well: it now names the single archive instead of the
        // three files.
        EXPECT_EQ(allegati, QStringList{QDir(dati()).filePath(QStringLiteral("ExpTemp/")) + QString::fromLatin1(archivio)});
        QDir(exp).removeRecursively();
    }
}

TEST_F(ComposerTest, AVoiceMessageIsSentAsMp3AndBothFilesAreGoneAfterwards)
{
    // The conversion runs the real encoder, so the test is skipped on a machine that lacks it.
    if (ProgrammaLame({}).isEmpty())
        GTEST_SKIP() << "lame is not installed";
    QString mp3;
    auto c = composizione([&](frmSelIndirizzi &f) {
        f.btnAudioMsg->click();
        ASSERT_EQ(f.cmbAlle->count(), 1);
        EXPECT_EQ(f.cmbAlle->itemText(0), QStringLiteral("Messaggio Audio 1.mp3"));
        // The list holds the full path while the combo shows the bare name. The path is kept for
        // the check after the send.
        mp3 = f.lstAlle->item(0)->text();
        EXPECT_TRUE(QFileInfo(mp3).size() > 0);
        // The recording is removed as soon as it has been converted, not when the form closes.
        EXPECT_FALSE(QFile::exists(QDir(temp()).filePath(QStringLiteral("Messaggio Audio 1.wav"))));
        f.btnOk->click();
    });
    QStringList allegati;
    QString o, t;
    EXPECT_TRUE(c.InviaEmailConAllegati(allegati, o, t));
    ASSERT_EQ(canale.inviati.size(), 1);
    // The MP3 was still on disk when the channel received the message, and the next check finds it
    // gone. Deleting it before the send would leave this list empty.
    EXPECT_EQ(canale.inviati[0].allegatiPresenti, QStringList{QStringLiteral("Messaggio Audio 1.mp3")});
    EXPECT_FALSE(QFile::exists(mp3));
}

TEST_F(ComposerTest, WithoutTheEncoderTheWavIsAttachedAndTheUserTold)
{
    const QByteArray path = qgetenv("PATH");
    // PATH now names a folder that holds no encoder, while MP3Encode stays on from SetUp, so the
    // conversion is tried and cannot find its program.
    qputenv("PATH", stagione.f.folder.path().toLocal8Bit());
    auto c = composizione([&](frmSelIndirizzi &f) {
        f.btnAudioMsg->click();
        ASSERT_EQ(f.cmbAlle->count(), 1);
        EXPECT_EQ(f.cmbAlle->itemText(0), QStringLiteral("Messaggio Audio 1.wav"));
        f.btnOk->click();
    });
    QStringList allegati;
    QString o, t;
    c.InviaEmailConAllegati(allegati, o, t);
    // The environment belongs to the whole process, so PATH is put back before the first ASSERT
    // here that could end the test early.
    qputenv("PATH", path);
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    EXPECT_TRUE(stagione.f.ui.boxes()[0].text.contains(QStringLiteral("WAV")));
    ASSERT_EQ(canale.inviati.size(), 1);
    EXPECT_EQ(canale.inviati[0].allegatiPresenti, QStringList{QStringLiteral("Messaggio Audio 1.wav")});
    // The WAV attached in place of an MP3 is a temporary file too and goes after the send.
    EXPECT_FALSE(QFile::exists(QDir(temp()).filePath(QStringLiteral("Messaggio Audio 1.wav"))));
}

TEST_F(ComposerTest, AnnullaDeletesTheVoiceMessagesItMadeAndSendsNothing)
{
    // With encoding off the WAV is attached as recorded, so this test needs no encoder and shows
    // no warning.
    opzioni().MP3Encode = false;
    const QString mio = stagione.f.folder.write(QStringLiteral("mio.txt"), "del chiamante");
    QStringList fatti;
    auto c = composizione([&](frmSelIndirizzi &f) {
        f.btnAudioMsg->click();
        f.btnAudioMsg->click();
        // The caller's mio.txt comes first, then the two recordings, which puts the second one at
        // index 2.
        ASSERT_EQ(f.cmbAlle->count(), 3);
        EXPECT_EQ(f.cmbAlle->itemText(2), QStringLiteral("Messaggio Audio 2.wav"));
        // Lists only what the composer made itself; mio.txt is not in it, which is why two entries
        // are expected below.
        fatti = f.allegatiTemporanei();
        for (const QString &file : fatti)
            EXPECT_TRUE(QFile::exists(file));
        f.btnAnnulla->click();
    });
    QStringList allegati{mio};
    QString o = QStringLiteral("prima"), t;
    EXPECT_FALSE(c.InviaEmailConAllegati(allegati, o, t));
    // The composer numbers its recordings from 1 and passes the name without an extension.
    EXPECT_EQ(registrati, (QStringList{QStringLiteral("Messaggio Audio 1"), QStringLiteral("Messaggio Audio 2")}));
    ASSERT_EQ(fatti.size(), 2);
    for (const QString &file : fatti)
        EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(mio));
    // After Annulla the in-out arguments are as the caller left them: no recording is added to the
    // list and the subject is still "prima".
    EXPECT_EQ(allegati, QStringList{mio});
    EXPECT_EQ(o, QStringLiteral("prima"));
    EXPECT_TRUE(canale.inviati.isEmpty());
}

TEST_F(ComposerTest, TheLineUpModeLocksTheSubjectAndSendsTheTypedTextAfterTheLineUpWithoutAttachments)
{
    const QString file = stagione.f.folder.write(QStringLiteral("foto.jpg"), "jpg");
    // Queued before the script runs, as the click on btnAllegato takes its answer from this queue.
    stagione.f.ui.queueFile(file);
    auto c = composizione([&](frmSelIndirizzi &f) {
        EXPECT_TRUE(f.txtSubject->isReadOnly());
        EXPECT_EQ(f.Label1[2]->text(), QStringLiteral("Oggetto del &messaggio (non modificabile):"));
        EXPECT_EQ(f.Label1[3]->text(), QStringLiteral("&Eventuali comunicazioni:"));
        // The line-up is not shown in the editor. It is held back and placed before whatever the
        // user types.
        EXPECT_TRUE(f.txtTesto->toPlainText().isEmpty());
        f.btnAllegato->click();
        EXPECT_EQ(f.cmbAlle->count(), 1);
        f.txtTesto->setPlainText(QStringLiteral("arrivo tardi"));
        f.btnOk->click();
    });
    QString oggetto = QStringLiteral("Formazione Aquile giornata 12");
    QString testo = QStringLiteral("P 101\r\nD 202\r\nComunicazioni: ");
    // The third argument selects the line-up mode.
    EXPECT_TRUE(c.InviaMessaggio(oggetto, testo, true));
    ASSERT_EQ(canale.inviati.size(), 1);
    const MessaggioPosta &m = canale.inviati[0].messaggio;
    EXPECT_EQ(m.oggetto, QStringLiteral("Formazione Aquile giornata 12"));
    // The typed words follow the given text directly, with no separator added: "Comunicazioni: "
    // already ends in a blank.
    EXPECT_EQ(m.testo, QStringLiteral("P 101\r\nD 202\r\nComunicazioni: arrivo tardi"));
    // The file was accepted into the form's list, yet in this mode the message leaves without it.
    EXPECT_TRUE(m.allegati.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(ComposerTest, AFreeMessageWithNothingTypedStillGoesWithBlanks)
{
    auto c = composizione([&](frmSelIndirizzi &f) {
        EXPECT_FALSE(f.txtSubject->isReadOnly());
        f.btnOk->click();
    });
    QString oggetto, testo;
    EXPECT_TRUE(c.InviaMessaggio(oggetto, testo));
    ASSERT_EQ(canale.inviati.size(), 1);
    // Empty fields are not sent empty: the subject becomes one blank and the text seven.
    EXPECT_EQ(canale.inviati[0].messaggio.oggetto, QStringLiteral(" "));
    EXPECT_EQ(canale.inviati[0].messaggio.testo, QString(7, u' '));
}

TEST_F(ComposerTest, WithoutAnOutgoingServerTheUserIsToldBeforeWritingAnything)
{
    canale.server = false;
    bool aperto = false;
    auto c = composizione([&](frmSelIndirizzi &) { aperto = true; });
    QStringList allegati;
    QString oggetto = QStringLiteral("Classifica"), testo = QStringLiteral("in allegato");
    EXPECT_FALSE(c.InviaEmailConAllegati(allegati, oggetto, testo));
    EXPECT_FALSE(c.InviaMessaggio(oggetto, testo));
    EXPECT_FALSE(c.InviaMessaggio(oggetto, testo, true));
    EXPECT_FALSE(aperto);
    // Three calls, three identical notices: each entry point checks for the server itself, before
    // the form is opened.
    EXPECT_EQ(stagione.f.ui.texts(), QStringList(3, kMessaggioSmtpNonConfigurato));
    EXPECT_EQ(oggetto, QStringLiteral("Classifica"));
}

TEST_F(ComposerTest, ARefusedSendKeepsTheComposerOpenWithWhatWasTypedForAnotherTry)
{
    // Packed attachments too: the caller's export lies in ExpTemp, which packing empties.
    opzioni().CompAllegati = 33;
    QDir().mkpath(QDir(dati()).filePath(QStringLiteral("ExpTemp")));
    QFile esportato(QDir(dati()).filePath(QStringLiteral("ExpTemp/Classifica.htm")));
    ASSERT_TRUE(esportato.open(QIODevice::WriteOnly));
    esportato.write(QByteArray(3000, 'c'));
    // Closed by hand because the object lives until the end of the test; the 3000 bytes must be on
    // disk before the composer packs them.
    esportato.close();
    QStringList allegati = fileUtente({QStringLiteral("regolamento.pdf")});
    allegati << esportato.fileName();
    // A single refusal, so the first OK fails and the second goes through.
    canale.rifiuti = {QStringLiteral("550 5.1.1 Casella inesistente: x@x.example")};
    auto c = composizione([&](frmSelIndirizzi &f) {
        f.txtAltri->setText(QStringLiteral("x@x.example"));
        f.txtSubject->setText(QStringLiteral("Classifica aggiornata"));
        f.txtTesto->setPlainText(QStringLiteral("Tre ore di lavoro\nda non perdere"));
        f.btnOk->click();
        EXPECT_FALSE(f.confermato());
        EXPECT_EQ(f.txtRetval->text(), QString());
        EXPECT_EQ(f.txtSubject->text(), QStringLiteral("Classifica aggiornata"));
        EXPECT_EQ(f.txtTesto->toPlainText(), QStringLiteral("Tre ore di lavoro\nda non perdere"));
        // The list still shows the two originals, not the archive built for the failed attempt.
        EXPECT_EQ(f.cmbAlle->count(), 2);
        ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
        EXPECT_EQ(stagione.f.ui.boxes()[0].text,
                  kMessaggioErroreInvio + QStringLiteral("\n\n550 5.1.1 Casella inesistente: x@x.example"));
        // The address put right, the same message goes.
        f.txtAltri->setText(QStringLiteral("y@x.example"));
        // Packs a second time. The first attempt emptied ExpTemp, where Classifica.htm came from,
        // so the composer must have kept its contents; the archive's members are checked below.
        f.btnOk->click();
        EXPECT_TRUE(f.confermato());
    });
    QString oggetto, testo;
    EXPECT_TRUE(c.InviaEmailConAllegati(allegati, oggetto, testo));
    ASSERT_EQ(canale.inviati.size(), 1);
    const CanaleRegistrato::Inviato &inviato = canale.inviati[0];
    // Typed addresses come after the ticked rows, so the corrected one is last, behind the
    // president.
    EXPECT_EQ(inviato.messaggio.destinatari.last().indirizzo, QStringLiteral("y@x.example"));
    EXPECT_EQ(inviato.allegatiPresenti, QStringList{QStringLiteral("Allegati.zip")});
    EXPECT_EQ(inviato.membriZip, (QStringList{QStringLiteral("Classifica.htm"), QStringLiteral("regolamento.pdf")}));
    EXPECT_EQ(oggetto, QStringLiteral("Classifica aggiornata"));
    // The text was typed with a bare line feed and returns to the caller with CRLF.
    EXPECT_EQ(testo, QStringLiteral("Tre ore di lavoro\r\nda non perdere"));
    EXPECT_EQ(stagione.f.ui.boxes().size(), 1);
}

TEST_F(ComposerTest, PackingTakesEveryAttachmentAlsoASingleOne)
{
    opzioni().CompAllegati = 33;
    // This nomi hides the fixture's member of the same name. Each list is already in name order,
    // since it is compared with membriZip, which is sorted.
    for (const QStringList &nomi : {QStringList{QStringLiteral("solo.pdf")},
                                    QStringList{QStringLiteral("primo.pdf"), QStringLiteral("secondo.txt")}}) {
        SCOPED_TRACE(nomi.join(u',').toStdString());
        canale.inviati.clear();
        QStringList allegati = fileUtente(nomi);
        auto c = composizione([&](frmSelIndirizzi &f) {
            EXPECT_TRUE(f.chkComprimi->isChecked());
            f.btnOk->click();
        });
        QString oggetto = QStringLiteral("Documenti"), testo;
        EXPECT_TRUE(c.InviaEmailConAllegati(allegati, oggetto, testo));
        ASSERT_EQ(canale.inviati.size(), 1);
        EXPECT_EQ(canale.inviati[0].allegatiPresenti, QStringList{QStringLiteral("Allegati.zip")});
        EXPECT_EQ(canale.inviati[0].membriZip, nomi);
        EXPECT_TRUE(stagione.f.ui.boxes().isEmpty()) << stagione.f.ui.texts().join(u'|').toStdString();
        // Removes the first pass's Allegati.zip, so the second pass cannot succeed on a leftover
        // archive.
        QDir(QDir(dati()).filePath(QStringLiteral("ExpTemp"))).removeRecursively();
    }
}

TEST_F(ComposerTest, AnArchivedMailOutlastsTheAnnullaOfTheWindowItWasSentFrom)
{
    QFile modello(QDir(dati()).filePath(kModelloEmail));
    ASSERT_TRUE(modello.open(QIODevice::WriteOnly));
    // The template carries the placeholders that an archived mail is filled in from.
    modello.write("{\\rtf1 <oggetto> <data>\\par <testo>}");
    modello.close();
    const int prima = emailArchiviate();
    LeagueDb &db = stagione.db();
    // Sends with the archive box ticked. When riesce is false one refusal is queued; the form then
    // stays open and the script has to close it with Annulla.
    const auto inviaArchiviando = [&](bool riesce) {
        if (!riesce)
            canale.rifiuti = {QStringLiteral("451 Riprova più tardi")};
        auto c = composizione([&](frmSelIndirizzi &f) {
            f.chkArchivia->setChecked(true);
            f.btnOk->click();
            if (!f.confermato())
                f.btnAnnulla->click();
        });
        QStringList allegati;
        QString oggetto = QStringLiteral("Risultati giornata 5"), testo = QStringLiteral("In allegato i risultati");
        return c.InviaEmailConAllegati(allegati, oggetto, testo);
    };

    // The results window's level, left with Annulla after the mail went.
    db.IniziaTransazione();
    EXPECT_TRUE(inviaArchiviando(true));
    // Rolling back undoes the window's own changes, but a mail that has left cannot be recalled,
    // so its record must survive.
    db.AnnullaTransazione();
    EXPECT_EQ(emailArchiviate(), prima + 1);

    // A mail that never went is not recorded as sent.
    db.IniziaTransazione();
    EXPECT_FALSE(inviaArchiviando(false));
    // Confirmed rather than cancelled on purpose: a record wrongly written for the refused mail
    // would be kept and would raise the count.
    db.ConfermaTransazione();
    EXPECT_EQ(emailArchiviate(), prima + 1);
}

TEST_F(ComposerTest, AServerThatNeverGreetsIsStoppedFromItsWaitingWindowWhileTheProgramAnswers)
{
    test::PeerProcess muto;
    // The peer accepts the connection but holds back its greeting, so the client is left waiting
    // at the very first reply.
    ASSERT_TRUE(muto.start(QStringLiteral("smtp_peer.py"), {QStringLiteral("--silent"), QStringLiteral("greeting")}))
        << muto.error().toStdString();
    ImpostazioniPosta posta;
    posta.serverSMTP = QStringLiteral("127.0.0.1");
    posta.portaSMTP = muto.port();
    posta.mittente = QStringLiteral("admin@lega.example");
    // The real SMTP channel takes the place of canale here, as the waiting window and its Stop
    // button are what is being tested.
    PostaSmtp smtp([posta] { return posta; }, opzioni());

    // The user's side while the send waits: the timer runs only if the program answers.
    int battiti = 0;
    // Makes sure Stop is pressed once, however often the timer fires afterwards.
    bool fermato = false;
    QTimer utente;
    utente.setInterval(50);
    QObject::connect(&utente, &QTimer::timeout, [&] {
        ++battiti;
        // The composer opens the waiting window itself and offers no pointer to it, so it is
        // looked up among the application's top-level windows.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *attesa = qobject_cast<frmInvioPosta *>(w);
            // Ten beats of 50 ms leave the send waiting for about half a second, which shows that
            // events are still handled during the wait.
            if (attesa && attesa->isVisible() && battiti >= 10 && !fermato) {
                EXPECT_EQ(attesa->lblStato->text(), QStringLiteral("Invio del messaggio in corso..."));
                attesa->btnStop->click();
                fermato = true;
            }
        }
    });
    auto c = composizione(smtp, [&](frmSelIndirizzi &f) {
        f.txtTesto->setPlainText(QStringLiteral("Da non perdere"));
        // Started just before OK, because click() does not return until the send has ended; after
        // that there is nobody left to press Stop.
        utente.start();
        f.btnOk->click();
        utente.stop();
        EXPECT_TRUE(fermato);
        EXPECT_FALSE(f.confermato());
        EXPECT_EQ(f.txtTesto->toPlainText(), QStringLiteral("Da non perdere"));
        // An interrupted send leaves the form open with its text, so the script has to close it.
        f.btnAnnulla->click();
    });
    QStringList allegati;
    QString oggetto = QStringLiteral("Classifica"), testo;
    EXPECT_FALSE(c.InviaEmailConAllegati(allegati, oggetto, testo));
    // The interruption is reported once, with its own message and not as a sending error.
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{kMessaggioInvioInterrotto});
}
