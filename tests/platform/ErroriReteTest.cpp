// Network failures read in Italian wherever they happen (mail, downloads, the site's upload),
// with the server's own reply when the server gave one, against real peers on the loopback:
// a refusal, a log-in refused, a server that is not there, one that answers too late.
#include "platform/inet/Ftp.h"
#include "platform/inet/Http.h"
#include "platform/inet/Richiesta.h"
#include "platform/mail/Mail.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;

namespace {

// Compared whole by the mail, download and upload cases that find nobody listening, so the three
// paths must give this sentence to the letter.
const QString kNonRisponde =
    QStringLiteral("Impossibile collegarsi al server: il server non risponde o rifiuta la connessione.");
// Mail puts this sentence before the server's reply and the upload puts it after, so the cases
// below use it once as a beginning and once as an ending.
const QString kAccessoRifiutato =
    QStringLiteral("Il server ha rifiutato l'accesso: controllare nome utente e password.");
const QString kTempoScaduto = QStringLiteral("Tempo scaduto: il server non ha risposto in tempo.");

// The library's own English, which no message may carry any more; the server's reply is the
// server's words, whatever its language.
bool inglese(QString testo)
{
    // Keeps what stands before the first marker, or the whole text when there is none: "Il server
    // ha rifiutato la richiesta. Risposta del server: 550 ..." leaves only the first sentence to
    // be judged.
    testo = testo.section(QStringLiteral(" Risposta del server: "), 0, 0);
    // Upload failures carry the reply without a marker, as lines opening with three digits and a
    // space or hyphen. The multiline option lets ^ and $ work on each line, so a "530 ..." line
    // goes and the Italian sentence on the next line stays.
    testo.remove(QRegularExpression(QStringLiteral("^\\d{3}[ -].*$"), QRegularExpression::MultilineOption));
    static const QRegularExpression parole(
        QStringLiteral("couldn't|failed|timed out|weird|connect to|resolve|operation|milliseconds|server reply"),
        QRegularExpression::CaseInsensitiveOption);
    // A match inside a longer word counts too, so the list holds words that Italian messages don't
    // contain: "operation" is not found in "operazione".
    return testo.contains(parole);
}

struct Caso
{
    const char *nome;
    // Runs inside verifica, and the lambdas hold the test's peers by reference, so the peers must
    // still be alive at that point.
    std::function<QString()> prova; // the failure's text
    QString atteso;                  // the text, or its beginning when `inizio`
    // Rows that leave this out are compared whole; true is for replies whose tail the test does
    // not fix.
    bool inizio = false;
};

void verifica(const QList<Caso> &casi)
{
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Called once and kept, so both checks judge the same failure and a log-in is not tried
        // twice.
        const QString testo = c.prova();
        if (c.inizio)
            EXPECT_TRUE(testo.startsWith(c.atteso)) << testo.toStdString();
        else
            EXPECT_EQ(testo, c.atteso);
        // Matters most for the rows compared by their beginning: after "530 " the rest of the text
        // would otherwise go unchecked.
        EXPECT_FALSE(inglese(testo)) << testo.toStdString();
    }
}

} // namespace

TEST(ErroriRete, MailFailuresGiveTheReasonInItalianAndTheServersRefusal)
{
    test::TempDir dir;
    // Two SMTP peers, because one has to accept the client and refuse a recipient, while the other
    // has to refuse the log-in itself.
    test::PeerProcess smtp, smtpConAccesso, pop3;
    ASSERT_TRUE(smtp.start(QStringLiteral("smtp_peer.py"),
                           {QStringLiteral("--out"), dir.path(), QStringLiteral("--refuse"), QStringLiteral("rifiuta")}))
        << smtp.error().toStdString();
    ASSERT_TRUE(smtpConAccesso.start(QStringLiteral("smtp_peer.py"),
                                     {QStringLiteral("--out"), dir.path(), QStringLiteral("--user"), QStringLiteral("admin"),
                                      QStringLiteral("--password"), QStringLiteral("giusta")}));
    ASSERT_TRUE(pop3.start(QStringLiteral("pop3_peer.py"), {QStringLiteral("--box"), dir.path()}));

    // The password is always "sbagliata", while the peer with a log-in expects "giusta"; `utente`
    // stays empty in the cases that are not about the log-in. EXPECT is used because ASSERT
    // returns without a value and would not compile in a lambda that returns a string.
    const auto invia = [](int porta, const QString &a, const QString &utente = {}) {
        mail::Account account;
        account.host = QStringLiteral("127.0.0.1");
        account.port = porta;
        account.user = utente;
        account.password = QStringLiteral("sbagliata");
        account.timeoutMs = 10000;
        mail::OutgoingMessage m;
        m.from = QStringLiteral("admin@lega.example");
        m.to = {a};
        m.subject = QStringLiteral("Formazioni");
        m.body = QStringLiteral("Ciao");
        const mail::Result r = mail::send(account, m);
        EXPECT_FALSE(r.ok);
        return r.error;
    };
    // The refused log-in is read from the result of list(), the one call made on the session.
    const auto ricevi = [&pop3] {
        mail::Account account;
        account.host = QStringLiteral("127.0.0.1");
        account.port = pop3.port();
        account.user = QStringLiteral("utente");
        account.password = QStringLiteral("sbagliata");
        mail::Pop3Session sessione(account);
        QList<mail::Pop3Session::Entry> voci;
        const mail::Result r = sessione.list(voci);
        EXPECT_FALSE(r.ok);
        return r.error;
    };
    // The "no server" case holds only while nothing listens on this port.
    const int spento = test::PeerProcess::freePort();
    verifica({
        // The reason the server gave stays whole, past the reply to the library's QUIT.
        {"a recipient the server refuses", [&] { return invia(smtp.port(), QStringLiteral("rifiuta@x.example")); },
         QStringLiteral("Il server ha rifiutato la richiesta. Risposta del server: 550 5.1.1 Casella inesistente: "),
         true},
        {"a log-in the server refuses",
         [&] { return invia(smtpConAccesso.port(), QStringLiteral("a@x.example"), QStringLiteral("admin")); },
         kAccessoRifiutato + QStringLiteral(" Risposta del server: 535"), true},
        {"no server", [&] { return invia(spento, QStringLiteral("a@x.example")); }, kNonRisponde},
        {"a mailbox log-in refused", ricevi,
         kAccessoRifiutato + QStringLiteral(" Risposta del server: -ERR credenziali non valide")},
    });
}

TEST(ErroriRete, DownloadFailuresGiveTheReasonInItalian)
{
    test::TempDir dir;
    dir.write(QStringLiteral("lento.txt"), "tardi\r\n");
    test::PeerProcess http;
    ASSERT_TRUE(http.start(QStringLiteral("http_peer.py"),
                           {QStringLiteral("--root"), dir.path(), QStringLiteral("--delay"), QStringLiteral("4")}))
        << http.error().toStdString();
    // The peer is started with a delay of 4, and the cases on this address give up after 1 second,
    // so their limit passes before the answer comes. The cases on `spento` allow 30, so a refused
    // connection is reported as such and not as time run out.
    const QString lento = QStringLiteral("http://127.0.0.1:%1/lento.txt").arg(http.port());
    const QString spento = QStringLiteral("http://127.0.0.1:%1/x.txt").arg(test::PeerProcess::freePort());
    // The progress callback stops the transfer by returning false: with `secondi` at 1 it does so
    // from 1000 ms on. That counts as a stop asked for by the caller, hence "Trasferimento
    // interrotto." and not the text for time run out. The callback refers to the local clock, so
    // it must not be called after this lambda returns.
    const auto richiesta = [](const QString &url, int secondi) {
        inet::Sessione sessione;
        sessione.connessioneSecondi = secondi;
        inet::Richiesta r;
        r.url = url;
        QElapsedTimer orologio;
        orologio.start();
        r.avanzamento = [&orologio, secondi](qint64, qint64) { return orologio.elapsed() < secondi * 1000; };
        return inet::Esegui(sessione, r);
    };
    // Here the limit is the request's own timeout, so the same slow page gives kTempoScaduto.
    const auto get = [](const QString &url, int secondi) {
        inet::OpzioniHttp o;
        o.timeoutSecondi = secondi;
        return inet::HttpGet(url, o).descrizione;
    };
    verifica({
        {"a list from no server", [&] { return get(spento, 30); }, kNonRisponde},
        {"a list that comes too late", [&] { return get(lento, 1); }, kTempoScaduto},
        {"a file from no server", [&] { return richiesta(spento, 30).descrizione; }, kNonRisponde},
        {"a file stopped", [&] { return richiesta(lento, 1).descrizione; }, QStringLiteral("Trasferimento interrotto.")},
    });
}

TEST(ErroriRete, UploadFailuresKeepTheServersReplyAndSayWhyInItalian)
{
    test::TempDir dir;
    test::PeerProcess ftp;
    ASSERT_TRUE(ftp.start(QStringLiteral("ftp_peer.py"), {QStringLiteral("--root"), dir.path()})) << ftp.error().toStdString();
    // Each call opens its own session, and the text is read after Connetti has failed, while the
    // session still exists.
    const auto connetti = [](int porta, const QString &password) {
        inet::ImpostazioniFtp imp;
        imp.server = QStringLiteral("127.0.0.1:%1").arg(porta);
        imp.utente = QStringLiteral("utente");
        imp.password = password;
        inet::SessioneFtp sessione(imp);
        EXPECT_FALSE(sessione.Connetti());
        return sessione.UltimaRisposta();
    };
    verifica({
        {"a password the server refuses", [&] { return connetti(ftp.port(), QStringLiteral("sbagliata")); },
         QStringLiteral("530 "), true},
        {"no server", [&] { return connetti(test::PeerProcess::freePort(), QStringLiteral("segreta")); }, kNonRisponde},
    });
    // The table checked only the beginning, "530 ". A second refused log-in checks the end: the
    // server's lines first, then a line break, then the Italian reason as the last line.
    const QString rifiutata = connetti(ftp.port(), QStringLiteral("sbagliata"));
    EXPECT_TRUE(rifiutata.endsWith(QStringLiteral("\r\n") + kAccessoRifiutato)) << rifiutata.toStdString();
}
