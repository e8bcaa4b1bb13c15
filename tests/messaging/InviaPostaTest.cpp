// Sending against a real SMTP peer on the loopback: what reaches the server (envelope,
// headers, body, attachments) as Python's own mail parser reads it, and the failures the user
// is told about with the server's reason.
#include "common/settings/Opzioni.h"
#include "messaging/InviaPosta.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace qvr;

namespace {

// Runs the sending code against a scripted SMTP server in a separate process and compares what
// that server stored with what was asked for. SetUp starts the server and points the settings at
// its port; a test then builds a message, sends it through a channel from canale() and reads the
// server's record back with ricevuto(). Googletest makes a new fixture for each test, so folder,
// server and message numbers start afresh and a test may change posta or opzioni freely. The last
// test goes below the channel and calls mail::send directly, to set the timeout itself.
class InviaPostaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The port is known only once the peer runs, so the start comes before the settings are
        // filled in. The refuse word makes the server turn down the recipient that the failure
        // test uses.
        ASSERT_TRUE(peer.start(QStringLiteral("smtp_peer.py"),
                               {QStringLiteral("--out"), dir.path(), QStringLiteral("--refuse"), QStringLiteral("rifiuta")}))
            << peer.error().toStdString();
        posta.serverSMTP = QStringLiteral("127.0.0.1");
        posta.portaSMTP = peer.port();
        posta.mittente = QStringLiteral("admin@lega.example");
    }

    QJsonObject ricevuto(int n) const
    {
        // A missing or unreadable record gives an empty object rather than an error; the
        // comparisons of envelope and body then fail, not this line.
        return QJsonDocument::fromJson(dir.read(QStringLiteral("%1.json").arg(n))).object();
    }
    static QStringList testi(const QJsonValue &v)
    {
        QStringList out;
        for (const QJsonValue &x : v.toArray())
            out << x.toString();
        return out;
    }

    // Members are destroyed in reverse order, so the peer goes before the folder it writes into.
    test::TempDir dir;
    test::PeerProcess peer;
    // The channel over the settings as they are when it sends.
    PostaSmtp canale(const ImpostazioniPosta &p) const
    {
        // The lambda holds its own copy of p: a later change to posta does not reach a channel
        // already made, which is why the tests set their values first and call canale()
        // afterwards.
        return PostaSmtp([p] { return p; }, opzioni);
    }

    Opzioni opzioni;
    ImpostazioniPosta posta;
    ui::ScriptedUi ui;
};

// One sending case: the recipients as the caller lists them and the four views expected of them.
// In an element's kind, 1 is a main recipient, 2 a copy and 3 a blind copy, and its text may hold
// several addresses parted by semicolons.
struct CasoInvio
{
    const char *nome;
    QList<Destinatario> destinatari;
    const char *tipi;
    QStringList busta;  // RCPT TO: main recipients, copies, blind copies
    const char *a;      // To header
    const char *cc;     // Cc header
};

} // namespace

TEST_F(InviaPostaTest, RecipientsReachTheEnvelopeAndTheHeadersByKind)
{
    const QList<CasoInvio> casi = {
        {"two blind copies in one element, then one main recipient",
         {{QStringLiteral("b1@x.example;b2@x.example"), 3}, {QStringLiteral("a@x.example"), 1}},
         "331",
         {QStringLiteral("a@x.example"), QStringLiteral("b1@x.example"), QStringLiteral("b2@x.example")},
         "a@x.example",
         ""},
        {"composer in blind copy: two teams and two typed addresses",
         {{QStringLiteral("t1@x.example"), 3}, {QStringLiteral("t2@x.example"), 3},
          {QStringLiteral("  o1@x.example; o2@x.example "), 3}},
         "3333",
         {QStringLiteral("t1@x.example"), QStringLiteral("t2@x.example"), QStringLiteral("o1@x.example"),
          QStringLiteral("o2@x.example")},
         "undisclosed-recipients:;",
         ""},
        {"a copy and empty pieces",
         {{QStringLiteral("a@x.example;;"), 1}, {QStringLiteral("c@x.example"), 2}},
         "1112",
         {QStringLiteral("a@x.example"), QStringLiteral("c@x.example")},
         "a@x.example",
         "c@x.example"},
    };
    // Counts the messages the server has taken in this test. It must rise once per successful
    // send, since both the .json and the .eml record are found by it.
    int n = 0;
    for (const CasoInvio &caso : casi) {
        SCOPED_TRACE(caso.nome);
        MessaggioPosta m;
        m.destinatari = caso.destinatari;
        m.oggetto = QStringLiteral("Classifica [Lega]");
        m.testo = QStringLiteral("Ciao");
        EXPECT_EQ(StringaTipi(m.destinatari), QString::fromLatin1(caso.tipi));
        PostaSmtp smtp = canale(posta);
        ASSERT_TRUE(InviaPosta(m, opzioni, smtp, ui)) << ui.texts().join(u'|').toStdString();
        const QJsonObject r = ricevuto(++n);
        EXPECT_EQ(testi(r[QStringLiteral("rcpt_tos")]), caso.busta);
        EXPECT_EQ(r[QStringLiteral("mail_from")].toString(), QStringLiteral("admin@lega.example"));
        EXPECT_EQ(r[QStringLiteral("to")].toString(), QString::fromLatin1(caso.a));
        EXPECT_EQ(r[QStringLiteral("cc")].toString(), QString::fromLatin1(caso.cc));
        // A key that is absent also reads as an empty string, so this holds whether the server
        // recorded no Bcc header or an empty one.
        EXPECT_EQ(r[QStringLiteral("bcc")].toString(), QString());
        // A blind copy's address appears nowhere in what the other recipients get.
        const QByteArray grezzo = dir.read(QStringLiteral("%1.eml").arg(n));
        for (const Destinatario &d : caso.destinatari) {
            if (d.tipo == 3) {
                // Split and trimmed as the sender has to do it; searching for the whole element,
                // blanks and semicolon included, would find nothing even if an address had leaked.
                for (const QString &indirizzo : d.indirizzo.split(u';', Qt::SkipEmptyParts))
                    EXPECT_FALSE(grezzo.contains(indirizzo.trimmed().toUtf8())) << indirizzo.toStdString();
            }
        }
    }
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST_F(InviaPostaTest, SubjectTextAndAttachmentsArriveAsSent)
{
    // Every byte value, 40 times over (10240 bytes), so that NUL, CR, LF and bytes above 127 must
    // all survive the transport encoding.
    QByteArray binario;
    for (int i = 0; i < 256; ++i)
        binario += char(i);
    binario = binario.repeated(40);
    const QString a1 = dir.write(QStringLiteral("allegati/Classifica è.htm"), "<html>\r\n.riga con punto\r\n</html>");
    const QString a2 = dir.write(QStringLiteral("allegati/dati.bin"), binario);

    // The sent values stand beside those expected at the other end. A plain body gains a final
    // line break, "riga" arriving as "riga\n". The dot case matters because SMTP ends a message
    // with a lone dot, so a leading dot has to be doubled on the way and restored by the receiver.
    struct Caso
    {
        const char *nome;
        bool html;
        QString oggetto, testo;
        QStringList allegati;
        QString oggettoRicevuto, testoRicevuto, tipo;
    } casi[] = {
        {"blank subject becomes one blank", false, QStringLiteral("   "), QStringLiteral("riga"), {},
         QStringLiteral(" "), QStringLiteral("riga\n"), QStringLiteral("text/plain")},
        {"HTML option turns line breaks into <br />", true, QStringLiteral("Comunicazione"),
         QStringLiteral("riga 1\r\nriga 2"), {}, QStringLiteral("Comunicazione"), QStringLiteral("riga 1<br />riga 2\n"),
         QStringLiteral("text/html")},
        {"accents, a dot at a line start and a long line", false, QStringLiteral("Perché sì – ok"),
         QStringLiteral("Città\r\n.punto\r\n") + QString(200, u'x'), {a1, a2}, QStringLiteral("Perché sì – ok"),
         // In a multipart message the last line break belongs to the boundary.
         QStringLiteral("Città\n.punto\n") + QString(200, u'x'), QStringLiteral("text/plain")},
    };
    int n = 0;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Set in every round, since opzioni belongs to the fixture and the HTML case would
        // otherwise carry over into the next one.
        opzioni.EmailHTML = caso.html;
        MessaggioPosta m;
        m.destinatari = {{QStringLiteral("a@x.example"), 1}};
        m.oggetto = caso.oggetto;
        m.testo = caso.testo;
        m.allegati = caso.allegati;
        PostaSmtp smtp = canale(posta);
        ASSERT_TRUE(InviaPosta(m, opzioni, smtp, ui));
        const QJsonObject r = ricevuto(++n);
        EXPECT_EQ(r[QStringLiteral("subject")].toString(), caso.oggettoRicevuto)
            << r[QStringLiteral("subject")].toString().toStdString();
        EXPECT_EQ(r[QStringLiteral("body")].toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  caso.testoRicevuto)
            << r[QStringLiteral("body")].toString().toStdString();
        EXPECT_EQ(r[QStringLiteral("content_type")].toString(), caso.tipo);
        // The caller keeps what was sent.
        EXPECT_EQ(m.oggetto.trimmed().isEmpty(), caso.oggetto.trimmed().isEmpty());
        const QJsonArray allegati = r[QStringLiteral("attachments")].toArray();
        // An assertion, because the loop below indexes caso.allegati with the received count.
        ASSERT_EQ(allegati.size(), caso.allegati.size());
        for (int i = 0; i < allegati.size(); ++i) {
            const QJsonObject a = allegati[i].toObject();
            // Only the bare name may travel, accent and blank intact, without the sender's folder.
            EXPECT_EQ(a[QStringLiteral("filename")].toString(), QFileInfo(caso.allegati[i]).fileName());
            QFile f(caso.allegati[i]);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QByteArray::fromBase64(a[QStringLiteral("data")].toString().toLatin1()), f.readAll());
        }
    }
}

TEST_F(InviaPostaTest, FailuresAreShownWithTheServersReasonAndReportedToTheCaller)
{
    // Two kinds of failure: a server that answers with a refusal, whose reply must be quoted, and
    // no server at all, where the text has to come from the client side.
    struct Caso
    {
        const char *nome;
        QString indirizzo;
        bool serverSpento;
        const char *ragione;
    } casi[] = {
        {"recipient refused", QStringLiteral("rifiuta@x.example"), false,
         "Il server ha rifiutato la richiesta. Risposta del server: 550 5.1.1 Casella inesistente: "},
        {"server down", QStringLiteral("a@x.example"), true,
         "Impossibile collegarsi al server: il server non risponde o rifiuta la connessione."},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ui.clear();
        ImpostazioniPosta p = posta;
        // Changed in the local copy p, so posta keeps the running server's port for other rounds.
        if (caso.serverSpento)
            p.portaSMTP = test::PeerProcess::freePort();
        MessaggioPosta m;
        m.destinatari = {{caso.indirizzo, 1}};
        m.oggetto = QStringLiteral("x");
        PostaSmtp smtp = canale(p);
        EXPECT_FALSE(InviaPosta(m, opzioni, smtp, ui));
        ASSERT_EQ(ui.boxes().size(), 1);
        const QString testo = ui.boxes()[0].text;
        // The box holds the fixed sentence, a blank line and then the reason. The reason is
        // searched for rather than compared whole, which leaves open what follows "inesistente: ".
        EXPECT_TRUE(testo.startsWith(kMessaggioErroreInvio + QStringLiteral("\n\n"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf8(caso.ragione))) << testo.toStdString();
    }
    // The server numbers its records from 1, so the absence of the first one shows that neither
    // round delivered a message, not even one without its refused recipient.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("1.json"))));
}

TEST_F(InviaPostaTest, WithoutAnOutgoingServerNothingIsSent)
{
    // Blanks count as no server. The peer is running all the same, so a send that went ahead would
    // have somewhere to go.
    posta.serverSMTP = QStringLiteral("  ");
    MessaggioPosta m;
    m.destinatari = {{QStringLiteral("a@x.example"), 1}};
    PostaSmtp smtp = canale(posta);
    EXPECT_FALSE(InviaPosta(m, opzioni, smtp, ui));
    EXPECT_EQ(ui.texts(), QStringList{kMessaggioSmtpNonConfigurato});
    QString errore;
    // The channel is asked directly too: it makes the same check itself and hands the text back in
    // errore, having no window to show it in.
    EXPECT_FALSE(smtp.Invia(m, errore));
    EXPECT_EQ(errore, kMessaggioSmtpNonConfigurato);
}

TEST_F(InviaPostaTest, ALogInTheServerRefusesIsAFailure)
{
    // A second server that demands a log-in; the fixture's own one keeps running but gets nothing
    // here.
    test::PeerProcess conAccesso;
    ASSERT_TRUE(conAccesso.start(QStringLiteral("smtp_peer.py"),
                                 {QStringLiteral("--out"), dir.path(), QStringLiteral("--user"), QStringLiteral("admin"),
                                  QStringLiteral("--password"), QStringLiteral("giusta")}));
    posta.portaSMTP = conAccesso.port();
    posta.utenteSMTP = QStringLiteral("admin");
    MessaggioPosta m;
    m.destinatari = {{QStringLiteral("a@x.example"), 1}};
    // The wrong password goes first, so the success that follows also shows that a refused log-in
    // leaves the server usable. 535 is SMTP's reply code for rejected credentials and must appear
    // in exactly the failing round.
    for (const auto &[password, riesce] : {std::pair{"sbagliata", false}, std::pair{"giusta", true}}) {
        posta.passwordSMTP = QString::fromLatin1(password);
        PostaSmtp smtp = canale(posta);
        QString errore;
        EXPECT_EQ(smtp.Invia(m, errore), riesce) << errore.toStdString();
        // A refusal is told with the server's own reason, not a wait that ran out.
        EXPECT_EQ(errore.contains(QStringLiteral("535")), !riesce) << errore.toStdString();
        // The password is never part of what the user is shown.
        EXPECT_FALSE(errore.contains(QString::fromLatin1(password)));
    }
}

// Servers that stop answering, at the greeting or after taking the whole message: the send
// gives up after the account's timeout at whatever step it waits (the confirmation of the
// message and the goodbye after it included), or as soon as it is asked to stop.
TEST_F(InviaPostaTest, AServerThatStopsAnsweringIsLeftAfterTheTimeoutOrAStop)
{
    for (const char *dove : {"greeting", "data"}) {
        SCOPED_TRACE(dove);
        test::PeerProcess muto;
        ASSERT_TRUE(muto.start(QStringLiteral("smtp_peer.py"), {QStringLiteral("--silent"), QString::fromLatin1(dove)}))
            << muto.error().toStdString();
        mail::Account account;
        account.host = QStringLiteral("127.0.0.1");
        account.port = muto.port();
        account.timeoutMs = 1500;
        mail::OutgoingMessage m;
        m.from = QStringLiteral("admin@lega.example");
        m.to = QStringList{QStringLiteral("a@x.example")};
        m.subject = QStringLiteral("Classifica");
        m.body = QStringLiteral("Ciao");

        QElapsedTimer orologio;
        orologio.start();
        mail::Result r = mail::send(account, m);
        EXPECT_FALSE(r.ok);
        // Running out of time is an error with a text, not a stop; callers can tell the two apart
        // by this flag.
        EXPECT_FALSE(r.stopped);
        EXPECT_FALSE(r.error.isEmpty());
        // A few timeouts at most; a step left without one waited two minutes.
        EXPECT_LT(orologio.elapsed(), 30000);

        // Ten minutes, far above the 30 seconds allowed below, so that only the stop request can
        // end the second send in time.
        account.timeoutMs = 10 * 60 * 1000;
        mail::Progress avanzamento;
        // mail::send blocks this thread, so the request has to come from another one; half a
        // second lets the send reach the step where the server falls silent.
        std::thread ferma([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            avanzamento.stop = true;
        });
        orologio.restart();
        r = mail::send(account, m, &avanzamento);
        // Joined before the checks and before the loop body ends: destroying a thread that is
        // still joinable terminates the program, and the lambda uses avanzamento by reference.
        ferma.join();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.stopped);
        EXPECT_LT(orologio.elapsed(), 30000);
    }
}
