// Receiving line-up messages from a real POP3 peer on the loopback: the FRM files and their
// numbering, "unread only" as "not fetched here before", a connection cut half-way, and the
// server never asked to delete anything.
#include "messaging/ImpostazioniPosta.h"
#include "messaging/RiceviPosta.h"
#include "platform/codec/Cp1252.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Four messages as mail programs send them.
const char *const kCasella[] = {
    // 1: plain ASCII
    "From: Mario <mario@x.example>\r\nSubject: Formazione 12\r\n\r\nP Rossi\r\nD Bianchi\r\n",
    // 2: multipart, quoted-printable Latin-1 text and an attachment
    "From: =?ISO-8859-1?Q?Nicol=F2?= <n@x.example>\r\nSubject: =?UTF-8?B?Rm9ybWF6aW9uZSDDqCBwcm9udGE=?=\r\n"
    "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"XX\"\r\n\r\npreamble\r\n--XX\r\n"
    "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
    "Citt=E0 lunga riga =\r\ncontinuata\r\n.punto\r\n--XX\r\nContent-Type: application/octet-stream\r\n"
    "Content-Disposition: attachment; filename=\"a.bin\"\r\nContent-Transfer-Encoding: base64\r\n\r\nAAEC\r\n--XX--\r\n",
    // 3: HTML only
    "From: h@x.example\r\nSubject: Html\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
    "<html><body><p>Riga 1</p>Riga&nbsp;2<br>fine</body></html>\r\n",
    // 4: alternative, base64 UTF-8 plain text first
    "From: z@x.example\r\nSubject: Quattro\r\nContent-Type: multipart/alternative; boundary=b1\r\n\r\n--b1\r\n"
    "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\nUXVhdHRybyDigqwgZmluZQ==\r\n"
    "--b1\r\nContent-Type: text/html\r\n\r\n<b>no</b>\r\n--b1--\r\n",
};

// Fetches four fixed messages from a scripted POP3 server and checks the text files made from
// them. SetUp only lays out the mailbox; a test calls avvia() itself, because the server's options
// differ, and that call also fills in the account. The mailbox folder holds the messages and the
// server's command log, while the separate data folder holds the FRM files and the list of what
// was fetched. That list, not the FRM files, is what carries over from one run to the next.
class RiceviPostaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            casella.write(QStringLiteral("m%1.eml").arg(i + 1), kCasella[i]);
    }

    bool avvia(const QStringList &altri = {})
    {
        // On failure the account stays empty, so callers assert the result before they fetch
        // anything.
        if (!peer.start(QStringLiteral("pop3_peer.py"), QStringList{QStringLiteral("--box"), casella.path(),
                                                                    QStringLiteral("--log"), registro()}
                                                            + altri))
            return false;
        account.host = QStringLiteral("127.0.0.1");
        account.port = peer.port();
        account.user = QStringLiteral("utente");
        account.password = QStringLiteral("segreta");
        return true;
    }
    QString registro() const { return casella.file(QStringLiteral("comandi.log")); }
    // The fixture never creates this folder; receiving has to do so, also after a test has removed
    // it.
    QString cartella() const { return dati.file(QStringLiteral("ExpTemp")); }
    QString ricevuti() const { return dati.file(kFileMessaggiRicevuti); }
    QStringList fileFRM() const
    {
        // Sorted as text, which equals number order while the numbers have one digit. A folder
        // that does not exist gives an empty list.
        QStringList f = QDir(cartella()).entryList({QStringLiteral("FRM*.TXT")}, QDir::Files, QDir::Name);
        return f;
    }
    QString frm(int n) const
    {
        // Read as code page 1252, which has the euro sign of message 4; Latin-1 has none. A
        // missing file gives an empty string, which no expected text equals.
        QFile f(QDir(cartella()).filePath(QStringLiteral("FRM%1.TXT").arg(n)));
        return f.open(QIODevice::ReadOnly) ? codec::fromCp1252(f.readAll()) : QString();
    }

    test::TempDir casella, dati;
    test::PeerProcess peer;
    mail::Account account;
};

} // namespace

TEST_F(RiceviPostaTest, EveryMessageBecomesAnFrmFileNumberedAsOnTheServer)
{
    ASSERT_TRUE(avvia());
    const EsitoRicezione esito = RiceviMessaggi(account, cartella(), false, ricevuti());
    ASSERT_TRUE(esito.riuscita) << esito.errore.toStdString();
    EXPECT_EQ(esito.scritti, (QList<int>{1, 2, 3, 4}));
    // Message 1 keeps its last line break. In message 2 the quoted-printable "=" at a line end
    // joins two lines, the break before the boundary is not part of the text, and the attachment
    // leaves no trace. In message 3 the end of a paragraph and <br> become line breaks. In message
    // 4 the plain part wins over the HTML one.
    const struct
    {
        int n;
        QString testo;
    } attesi[] = {
        {1, QStringLiteral("Da: Mario <mario@x.example>\r\nOggetto: Formazione 12\r\n\r\nP Rossi\r\nD Bianchi\r\n")},
        {2, QStringLiteral("Da: Nicolò <n@x.example>\r\nOggetto: Formazione è pronta\r\n\r\nCittà lunga riga continuata\r\n.punto")},
        {3, QStringLiteral("Da: h@x.example\r\nOggetto: Html\r\n\r\nRiga 1\r\nRiga 2\r\nfine")},
        {4, QStringLiteral("Da: z@x.example\r\nOggetto: Quattro\r\n\r\nQuattro € fine")},
    };
    for (const auto &a : attesi)
        EXPECT_EQ(frm(a.n), a.testo) << a.n << ": " << frm(a.n).toStdString();
}

TEST_F(RiceviPostaTest, UnreadOnlyTakesWhatThisDataFolderHasNotFetchedBefore)
{
    ASSERT_TRUE(avvia());
    // Messages 2 and 3 were fetched here before.
    QFile f(ricevuti());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One line per message: user@host:port, a tab, the server's identifier. arg() fills both %1
    // with the port. The last line names m1 under another account and must not hide message 1 of
    // this one.
    f.write(QStringLiteral("utente@127.0.0.1:%1\tm2\nutente@127.0.0.1:%1\tm3\naltro@host:1\tm1\n").arg(peer.port()).toUtf8());
    // Closed first, so that the lines are on disk when the receiver opens the file.
    f.close();

    EsitoRicezione esito = RiceviMessaggi(account, cartella(), true, ricevuti());
    ASSERT_TRUE(esito.riuscita) << esito.errore.toStdString();
    // The numbers stay those of the server: skipping 2 and 3 leaves a gap, and message 4 does not
    // become FRM2.
    EXPECT_EQ(fileFRM(), (QStringList{QStringLiteral("FRM1.TXT"), QStringLiteral("FRM4.TXT")}));

    // The list of fetched messages lies outside this folder and survives, so the next run must
    // find nothing new although the files are gone.
    QDir(cartella()).removeRecursively();
    esito = RiceviMessaggi(account, cartella(), true, ricevuti());
    ASSERT_TRUE(esito.riuscita);
    EXPECT_TRUE(esito.scritti.isEmpty());
    EXPECT_TRUE(fileFRM().isEmpty());

    // Every message, whatever was fetched.
    esito = RiceviMessaggi(account, cartella(), false, ricevuti());
    // With the flag off the list is ignored for the choice, and the folder removed above is filled
    // again.
    EXPECT_EQ(fileFRM().size(), 4);

    QFile log(registro());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray comandi = log.readAll();
    // Finding a command that must have been sent proves that the log works; without that, the
    // missing DELE, POP3's delete command, would show nothing.
    EXPECT_TRUE(comandi.contains("RETR 4"));
    EXPECT_FALSE(comandi.contains("DELE"));
}

TEST_F(RiceviPostaTest, AConnectionCutHalfWayKeepsTheFilesWrittenBeforeIt)
{
    // The server drops the connection at message 3, after two complete ones.
    ASSERT_TRUE(avvia({QStringLiteral("--cut-at"), QStringLiteral("3")}));
    const EsitoRicezione esito = RiceviMessaggi(account, cartella(), true, ricevuti());
    EXPECT_FALSE(esito.riuscita);
    EXPECT_FALSE(esito.errore.isEmpty());
    // A failed run still reports what it wrote, so a caller must not take riuscita being false to
    // mean that there are no files.
    EXPECT_EQ(esito.scritti, (QList<int>{1, 2}));
    EXPECT_EQ(fileFRM(), (QStringList{QStringLiteral("FRM1.TXT"), QStringLiteral("FRM2.TXT")}));
    // What was fetched counts as fetched: the next unread-only run starts at message 3.
    const QByteArray letti = dati.read(kFileMessaggiRicevuti);
    EXPECT_TRUE(letti.contains("\tm1\n") && letti.contains("\tm2\n"));
    // Searched without the line end, so that even a half-written entry for message 3 would be
    // noticed.
    EXPECT_FALSE(letti.contains("\tm3"));
}

TEST_F(RiceviPostaTest, TheUserIsToldOfARefusedLogInAndOfAMissingServer)
{
    ASSERT_TRUE(avvia());
    // Default settings have no incoming server, and that alone must stop the run: a server is
    // listening, but nothing tells the function where.
    ImpostazioniPosta o;
    ui::ScriptedUi ui;
    EXPECT_FALSE(RiceviFormazioniEmail(o, dati.path(), cartella(), false, ui));
    EXPECT_EQ(ui.texts(), QStringList{kMessaggioPop3NonConfigurato});

    ui.clear();
    o.serverPOP3 = QStringLiteral("127.0.0.1");
    o.portaPOP3 = peer.port();
    o.utentePOP3 = QStringLiteral("utente");
    o.passwordPOP3 = QStringLiteral("sbagliata");
    EXPECT_FALSE(RiceviFormazioniEmail(o, dati.path(), cartella(), false, ui));
    ASSERT_EQ(ui.boxes().size(), 1);
    // The same form as for sending: fixed sentence, blank line, reason. The password typed must
    // not be part of it.
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(kMessaggioErroreRicezione + QStringLiteral("\n\n")));
    EXPECT_FALSE(ui.boxes()[0].text.contains(QStringLiteral("sbagliata")));

    ui.clear();
    o.passwordPOP3 = QStringLiteral("segreta");
    // The same server accepts the right password after the refusal, and success is silent: files
    // but no box.
    EXPECT_TRUE(RiceviFormazioniEmail(o, dati.path(), cartella(), false, ui));
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_EQ(fileFRM().size(), 4);
}
