// One HTTP GET against a real server on the loopback: the body of a list, the states a window
// shows while it runs, and each failure with its error number and text (a missing file, a
// closed port, a time-out, a body past the limit).
#include "platform/inet/Http.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QList>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::inet;

namespace {

// GoogleTest builds this fixture anew for each test, so no folder or server process is carried
// from one to the next. The folder is declared before the peer: members are destroyed in reverse
// order, so the files outlive the process that serves them.
class HttpGetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cartella.write(QStringLiteral("dispo12A.txt"), "101\t80\t0\r\n102\t0\t1\r\n");
        cartella.write(QStringLiteral("vuoto.txt"), "");
        // 1,048,577 bytes, one more than 1 MiB, so this body goes past the limit by the least
        // possible.
        cartella.write(QStringLiteral("grande.txt"), QByteArray(1024 * 1024 + 1, 'x'));
        cartella.write(QStringLiteral("lento.txt"), "tardi\r\n");
        // The delay must stay above the 1 second given to the "tempo scaduto" case. A fatal
        // failure in SetUp keeps the test's body from running, so a server that did not start is
        // told here and not as a failed download.
        ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"),
                               {QStringLiteral("--root"), cartella.path(), QStringLiteral("--delay"), QStringLiteral("4")}))
            << peer.error().toStdString();
    }
    QString indirizzo(const QString &percorso) const
    {
        // The port is asked of the peer, so an address can be built only once SetUp has started
        // it.
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(peer.port()).arg(percorso);
    }

    test::TempDir cartella;
    test::PeerProcess peer;
};

TEST_F(HttpGetTest, ListaScaricataConGliStatiDelTrasferimento)
{
    QList<int> stati;
    // The query after the file's name must not stop the file from being found. The states are
    // gathered by reference and compared right after the call, so they must all have arrived by
    // the time HttpGet returns.
    const RispostaHttp r = HttpGet(indirizzo(QStringLiteral("dispo12A.txt?casuale=0,5")), {},
                                   [&](int s) { stati << s; });
    ASSERT_TRUE(r.ok) << r.descrizione.toStdString();
    EXPECT_EQ(r.codiceHttp, 200);
    EXPECT_EQ(r.corpo, QByteArray("101\t80\t0\r\n102\t0\t1\r\n"));
    EXPECT_EQ(r.numeroErrore, 0);
    // Every state in its order, each once, from the look-up to the end.
    EXPECT_EQ(stati, (QList<int>{RicercaHost, HostTrovato, Connessione, Connesso, InvioRichiesta, RichiestaInviata,
                                 Ricezione, RispostaRicevuta, Disconnessione, Disconnesso, Completato}));
}

TEST_F(HttpGetTest, RispostaVuotaNonEUnErrore)
{
    // An empty body comes with failures too, as the next test checks, so a caller has to look at
    // ok and not at the body's size.
    const RispostaHttp r = HttpGet(indirizzo(QStringLiteral("vuoto.txt")));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.corpo.isEmpty());
}

TEST_F(HttpGetTest, FallimentiConNumeroETesto)
{
    struct Caso
    {
        const char *nome;
        QString url;
        int timeout;
        int numero;
        const char *testo;
    };
    // A port on which this test starts no server, so the connection is refused at once instead of
    // running into the time-out.
    const int chiusa = test::PeerProcess::freePort();
    const QList<Caso> casi{
        {"file mancante", indirizzo(QStringLiteral("nessuno.txt")), 30, 35794, "Errore Internet: file non trovato."},
        {"porta chiusa", QStringLiteral("http://127.0.0.1:%1/x.txt").arg(chiusa), 30, 35795,
         "Errore Internet: impossibile connettersi."},
        {"oltre 1 MB", indirizzo(QStringLiteral("grande.txt")), 30, 35758,
         "Errore Internet: impossibile recuperare i dati."},
        {"tempo scaduto", indirizzo(QStringLiteral("lento.txt")), 1, 35768, "Errore Internet: timeout sulla connessione."},
        {"schema non http", QStringLiteral("ftp://127.0.0.1/x"), 30, 35772, "Errore Internet: schema non riconosciuto."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<int> stati;
        // Made anew for each case, so the 1-second limit of one does not pass to the next.
        OpzioniHttp o;
        o.timeoutSecondi = c.timeout;
        const RispostaHttp r = HttpGet(c.url, o, [&](int s) { stati << s; });
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.corpo.isEmpty());
        EXPECT_EQ(r.numeroErrore, c.numero) << r.descrizione.toStdString();
        EXPECT_EQ(TestoErroreInternet(r.numeroErrore, r.descrizione), QString::fromUtf8(c.testo));
        // last() must not be called on an empty list, hence the assertion that stops the test. It
        // also requires a state from the refused scheme.
        ASSERT_FALSE(stati.isEmpty());
        EXPECT_EQ(stati.last(), int(Errore));
        EXPECT_FALSE(stati.contains(int(Completato)));
    }
}

TEST(TestoErroreInternetTest, NumeriNotiESconosciuti)
{
    EXPECT_EQ(TestoErroreInternet(35773, {}), QStringLiteral("Errore Internet: host non trovato."));
    EXPECT_EQ(TestoErroreInternet(7, {}), QStringLiteral("Errore Internet: memoria esaurita."));
    EXPECT_EQ(TestoErroreInternet(35937, {}), QStringLiteral("Errore Internet: permesso negato."));
    // A number without a text of its own falls back on the description and adds the number in
    // brackets: 35765 with "boh" gives "boh [35765]". The known numbers above need no description.
    EXPECT_EQ(TestoErroreInternet(35765, QStringLiteral("boh")), QStringLiteral("Errore internet: boh [35765]"));
}

TEST(TestoStatoTest, EtichetteDegliStati)
{
    // QString compares null and empty as equal, so either passes here.
    EXPECT_EQ(TestoStato(Nessuno), QString());
    EXPECT_EQ(TestoStato(RicercaHost), QStringLiteral("...Ricerca host..."));
    EXPECT_EQ(TestoStato(InvioRichiesta), TestoStato(RichiestaInviata));
    EXPECT_EQ(TestoStato(Errore), QStringLiteral("ERRORE"));
    EXPECT_EQ(TestoStato(Completato), QStringLiteral("...Completato..."));
}

} // namespace
