// The upload against a real FTP server on the loopback (tests/peers/ftp_peer.py).
#include "output/site/ListaCRC.h"
#include "output/site/MotoreUpload.h"
#include "platform/inet/Ftp.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

namespace {

// Given both to the server at its start and to the client, and searched for later in the commands
// the server logged.
const QString kPassword = QStringLiteral("Segreta!77");

// Makes the parent folders first, so nested paths can be written directly. Empty content still
// creates the file, which the zero-length upload needs.
void Scrivi(const QString &percorso, const QByteArray &byte)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

// The bytes run 3, 10, 17 and so on; as 7 is odd, 256 bytes in a row take every value. Line feeds,
// carriage returns and zeros are therefore among them, and a transfer that converted line ends
// would change the content.
QByteArray Binario(int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + 3) % 256);
    return b;
}

// A view that keeps whatever the upload reports, for the checks afterwards, and can ask it to stop
// after a given number of counter updates.
struct VistaRegistrata : VistaUpload
{
    QString registro;
    // Each call of stato opens an entry and aggiungiStato lengthens the last one, so an
    // announcement and its outcome can end up in a single text.
    QStringList stati;
    QStringList contatori;
    // A negative value means the upload is never asked to stop.
    int fermaDopoPassi = -1;
    int passi = 0;

    void stato(const QString &s) override { stati << s; }
    void aggiungiStato(const QString &s) override
    {
        // last() needs an element, so text added before any state opens an empty one first.
        if (stati.isEmpty())
            stati << QString();
        stati.last() += s;
    }
    void log(const QString &s) override { registro += s; }
    void contatore(const QString &s) override
    {
        // Every counter text is a step, the opening "0/N" included, and fermare compares the
        // number of these steps with the limit.
        contatori << s;
        ++passi;
    }
    bool fermare() override { return fermaDopoPassi >= 0 && passi >= fermaDopoPassi; }
};

// Holds a small site and the folder a server publishes. The server is not started in SetUp,
// because each test picks its own options or runs with no server at all. Uploads go through
// carica, and a test may call avvia again to go on with a different server over the same files.
class UploadFtp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files cover an upper-case extension, a picture two folders down, a name without
        // extension, a script and an empty file.
        Scrivi(sito.file(QStringLiteral("index.HTM")), "<html>\r\n<body>Lega</body>\r\n</html>\r\n");
        Scrivi(sito.file(QStringLiteral("img/sq/sq.gif")), Binario(2048));
        Scrivi(sito.file(QStringLiteral("img/logo")), Binario(1023));
        Scrivi(sito.file(QStringLiteral("js/qvrLegaDati.js")), "var nomelega=\"Lega\"\r\n");
        Scrivi(sito.file(QStringLiteral("vuoto.txt")), "");
        // The upload target has to be there beforehand; the folders below it are made by the
        // upload itself.
        QDir().mkpath(server.file(QStringLiteral("www")));
    }

    // Assigning the new process destroys the previous one, so a second call restarts the server
    // with other options. The server folder stays as it was, with whatever earlier uploads put
    // there.
    bool avvia(QStringList extra = {})
    {
        peer = std::make_unique<PeerProcess>();
        const bool ok = peer->start(QStringLiteral("ftp_peer.py"),
                                    QStringList{QStringLiteral("--root"), server.path(), QStringLiteral("--password"),
                                                kPassword, QStringLiteral("--log"), registroServer()}
                                        + extra);
        EXPECT_TRUE(ok) << peer->error().toStdString();
        return ok;
    }
    // The log lies beside www and not in it, so www can still be checked for being empty.
    QString registroServer() const { return server.file(QStringLiteral("comandi.log")); }
    // Reading also deletes the log, so each call returns the commands since the previous call. A
    // test that needs the list twice must keep the result.
    QStringList comandiServer() const
    {
        const QStringList righe = QString::fromUtf8(LeggiByte(registroServer())).split('\n', Qt::SkipEmptyParts);
        QFile::remove(registroServer());
        return righe;
    }

    inet::ImpostazioniFtp impostazioni(const QString &password = kPassword) const
    {
        inet::ImpostazioniFtp imp;
        // Host and port have to be taken out of an address with an upper-case scheme and a closing
        // slash. Port 1 merely fills the address when no server was started.
        imp.server = QStringLiteral("FTP://127.0.0.1:%1/").arg(peer ? peer->port() : 1);
        imp.utente = QStringLiteral("utente");
        imp.password = password;
        imp.timeoutConnessione = 5;
        imp.timeoutInattivita = 5;
        return imp;
    }

    // Compares the site folder with the list of what was already sent and uploads the difference.
    // A successful run updates that list, so calling this again sends just what changed in
    // between.
    EsitoUpload carica(VistaRegistrata &vista, const QString &password = kPassword)
    {
        return EseguiUpload(RigheUpload(ConfrontaSitoCRC(sito.path())), impostazioni(password), sito.path(),
                            QStringLiteral("www"), vista);
    }

    TempDir sito;
    TempDir server;
    // Declared after the two folders, so the server process is destroyed before the folders it
    // works in.
    std::unique_ptr<PeerProcess> peer;
};

} // namespace

TEST(ServerFtp, HostAndPortAsTyped)
{
    struct Caso
    {
        const char *server, *host;
        int porta;
    };
    // Without a port the FTP default of 21 applies. Port text that is no number, or is above 65535
    // like 70000, gives 0 while the host is still returned. Scheme, path and outer spaces are
    // dropped.
    for (const Caso &c : {Caso{"ftp.example.org", "ftp.example.org", 21}, Caso{"ftp://ftp.example.org/", "ftp.example.org", 21},
                          Caso{"FTP://host:2121/www", "host", 2121}, Caso{"host:abc", "host", 0}, Caso{" host:70000 ", "host", 0}}) {
        const inet::HostFtp h = inet::ScomponiServerFtp(QString::fromUtf8(c.server));
        EXPECT_EQ(h.host, QString::fromUtf8(c.host)) << c.server;
        EXPECT_EQ(h.porta, c.porta) << c.server;
    }
    // Text or binary goes by the extension, whatever its case; a name without one counts as
    // binary.
    EXPECT_TRUE(TipoTesto(QStringLiteral("index.HTM")));
    EXPECT_TRUE(TipoTesto(QStringLiteral("js/a.js")));
    EXPECT_FALSE(TipoTesto(QStringLiteral("img/logo.gif")));
    EXPECT_FALSE(TipoTesto(QStringLiteral("img/logo")));
}

TEST_F(UploadFtp, TheWholeSiteThenOneChangeAndOneDeletion)
{
    ASSERT_TRUE(avvia());
    VistaRegistrata vista;
    const EsitoUpload esito = carica(vista);
    ASSERT_TRUE(esito.completato) << vista.registro.toStdString();
    EXPECT_EQ(esito.fallite, 0) << vista.registro.toStdString();
    EXPECT_EQ(LeggiByte(server.file(QStringLiteral("www/img/sq/sq.gif"))), Binario(2048));
    EXPECT_EQ(LeggiByte(server.file(QStringLiteral("www/img/logo"))), Binario(1023));
    EXPECT_TRUE(QFile::exists(server.file(QStringLiteral("www/vuoto.txt"))));
    EXPECT_EQ(QFileInfo(server.file(QStringLiteral("www/vuoto.txt"))).size(), 0);
    // The counter starts at zero before the first row and ends on the total. arg replaces both %1
    // marks with the same number.
    EXPECT_EQ(vista.contatori.first(), QStringLiteral("0/%1").arg(esito.righe.size()));
    EXPECT_EQ(vista.contatori.last(), QStringLiteral("%1/%1").arg(esito.righe.size()));
    EXPECT_TRUE(vista.stati.contains(QStringLiteral("UPLOAD COMPLETATO")));
    EXPECT_TRUE(vista.registro.contains(QStringLiteral("MKDIR \"www/img\" [OK]")));
    EXPECT_TRUE(vista.registro.contains(QStringLiteral("PUT \"") + sito.file(QStringLiteral("index.HTM")) + QStringLiteral("\" \"www/index.HTM\" [OK]")));

    // The page went in ASCII mode, the picture in binary.
    const QStringList comandi = comandiServer();
    // A TYPE command holds until the next one, so the mode of a transfer is the nearest TYPE
    // before its STOR. If the STOR is missing, indexOf gives -1, the loop does not run and the
    // empty result fails the check.
    const auto tipoPrima = [&](const QString &stor) {
        const qsizetype i = comandi.indexOf(stor);
        for (qsizetype j = i; j >= 0; --j) {
            if (comandi[j].startsWith(QLatin1String("TYPE ")))
                return comandi[j];
        }
        return QString();
    };
    EXPECT_EQ(tipoPrima(QStringLiteral("STOR www/index.HTM")), QStringLiteral("TYPE A"));
    EXPECT_EQ(tipoPrima(QStringLiteral("STOR www/img/sq/sq.gif")), QStringLiteral("TYPE I"));
    EXPECT_FALSE(comandi.join('\n').contains(kPassword));

    // The list now says everything is there.
    EXPECT_TRUE(RigheUpload(ConfrontaSitoCRC(sito.path())).isEmpty());

    // One file gets new content and another disappears; the second run has to find both by
    // comparing with the list the first run saved.
    Scrivi(sito.file(QStringLiteral("js/qvrLegaDati.js")), "var nomelega=\"Lega nuova\"\r\n");
    QFile::remove(sito.file(QStringLiteral("img/logo")));
    VistaRegistrata seconda;
    ASSERT_TRUE(carica(seconda).completato);
    const QStringList secondi = comandiServer();
    // Comparing with a list of one element also proves that no unchanged file was sent again.
    EXPECT_EQ(secondi.filter(QRegularExpression(QStringLiteral("^STOR "))), QStringList{QStringLiteral("STOR www/js/qvrLegaDati.js")});
    EXPECT_EQ(secondi.filter(QRegularExpression(QStringLiteral("^DELE "))), QStringList{QStringLiteral("DELE www/img/logo")});
    EXPECT_FALSE(QFile::exists(server.file(QStringLiteral("www/img/logo"))));
}

TEST_F(UploadFtp, AWrongPasswordSendsNothingAndIsNeverShown)
{
    ASSERT_TRUE(avvia());
    VistaRegistrata vista;
    const QString sbagliata = QStringLiteral("NonLaMia#1");
    const EsitoUpload esito = carica(vista, sbagliata);
    EXPECT_FALSE(esito.connesso);
    // 530 is the FTP reply for a refused login, and it has to reach the log the user sees.
    EXPECT_TRUE(vista.registro.contains(QStringLiteral("530"))) << vista.registro.toStdString();
    EXPECT_TRUE(vista.registro.contains(QStringLiteral("Connessione al server NON RIUSCITA")));
    EXPECT_TRUE(vista.stati.last().endsWith(QStringLiteral("NON RIUSCITA")));
    EXPECT_FALSE(QString(vista.registro + vista.stati.join(' ')).contains(sbagliata));
    EXPECT_TRUE(QDir(server.file(QStringLiteral("www"))).isEmpty());
    // No list is written when the login fails, so at the next attempt the whole site still counts
    // as new.
    EXPECT_FALSE(QFile::exists(sito.file(kFileCRC)));
}

TEST_F(UploadFtp, AServerDownEndsTheRunAtOnce)
{
    VistaRegistrata vista;
    inet::ImpostazioniFtp imp = impostazioni();
    // No server was started and the port is a free one, so the connection itself fails, before any
    // login.
    imp.server = QStringLiteral("127.0.0.1:%1").arg(PeerProcess::freePort());
    const EsitoUpload esito = EseguiUpload(RigheUpload(ConfrontaSitoCRC(sito.path())), imp, sito.path(), QString(), vista);
    EXPECT_FALSE(esito.connesso);
    // The state names the host without its port.
    EXPECT_EQ(vista.stati.first(), QStringLiteral("Connessione con 127.0.0.1...NON RIUSCITA"));
    EXPECT_TRUE(vista.registro.endsWith(QStringLiteral("Connessione al server NON RIUSCITA\r\n")));
}

TEST_F(UploadFtp, ACutTransferStaysPendingAndGoesNextTime)
{
    // The picture is 2048 bytes long, so a connection cut after 600 cannot deliver it whole.
    ASSERT_TRUE(avvia({QStringLiteral("--cut-after"), QStringLiteral("600")}));
    VistaRegistrata vista;
    const EsitoUpload esito = carica(vista);
    EXPECT_FALSE(esito.completato) << vista.registro.toStdString();
    EXPECT_TRUE(vista.registro.contains(QStringLiteral("[NON RIUSCITA]")));
    const QStringList pendenti = RigheUpload(ConfrontaSitoCRC(sito.path()));
    // The row still says new and not changed, because a failed transfer is not entered in the list
    // of sent files.
    EXPECT_TRUE(pendenti.contains(QStringLiteral("  Nuovo  :img/sq/sq.gif"))) << pendenti.join('|').toStdString();

    // A server without the cut takes over the same folder. The complete picture must replace
    // whatever the broken transfer left there.
    ASSERT_TRUE(avvia());
    VistaRegistrata seconda;
    ASSERT_TRUE(carica(seconda).completato) << seconda.registro.toStdString() << vista.registro.toStdString();
    EXPECT_EQ(LeggiByte(server.file(QStringLiteral("www/img/sq/sq.gif"))), Binario(2048));
    EXPECT_TRUE(RigheUpload(ConfrontaSitoCRC(sito.path())).isEmpty());
}

TEST_F(UploadFtp, StopEndsTheWalkAndKeepsTheRestPending)
{
    ASSERT_TRUE(avvia());
    VistaRegistrata vista;
    vista.fermaDopoPassi = 2;
    const EsitoUpload esito = carica(vista);
    EXPECT_FALSE(esito.completato);
    EXPECT_EQ(esito.riuscite, 2);
    // The first column marks the progress of a row. The first two have lost their blank, while the
    // third still has it and was not touched.
    EXPECT_EQ(esito.righe[0][0], QLatin1Char('>'));
    EXPECT_EQ(esito.righe[1][0], QLatin1Char('*'));
    EXPECT_EQ(esito.righe[2][0], QLatin1Char(' '));
    const QStringList pendenti = RigheUpload(ConfrontaSitoCRC(sito.path()));
    // The two files sent before the stop are already in the saved list, so a stopped run does not
    // send them again.
    EXPECT_EQ(pendenti.size(), esito.righe.size() - 2);
}

// Deleted entries the server no longer holds (removed there by hand, a folder with its
// files) are done at once instead of failing at every upload; a deletion the server refuses
// while it still holds the entry stays pending.
TEST_F(UploadFtp, ADeletionOfAnEntryAlreadyGoneFromTheServerIsDone)
{
    ASSERT_TRUE(avvia());
    VistaRegistrata prima;
    ASSERT_TRUE(carica(prima).completato) << prima.registro.toStdString();
    // Each entry goes from both sides: missing in the site it becomes a deletion to carry out, and
    // missing on the server that deletion has nothing left to act on.
    QFile::remove(sito.file(QStringLiteral("img/logo")));
    QFile::remove(server.file(QStringLiteral("www/img/logo")));
    QDir(sito.file(QStringLiteral("img/sq"))).removeRecursively();
    QDir(server.file(QStringLiteral("www/img/sq"))).removeRecursively();

    VistaRegistrata vista;
    EsitoUpload esito = carica(vista);
    ASSERT_TRUE(esito.completato) << vista.registro.toStdString();
    // Three rows: the logo, the picture, and the folder that held the picture.
    EXPECT_EQ(esito.riuscite, 3) << vista.registro.toStdString();
    EXPECT_EQ(esito.fallite, 0);
    for (const char *comando : {"DELETE \"www/img/logo\"", "DELETE \"www/img/sq/sq.gif\"", "RMDIR \"www/img/sq\""})
        EXPECT_TRUE(vista.registro.contains(QString::fromLatin1(comando))) << comando;
    EXPECT_EQ(vista.registro.count(QStringLiteral(" [OK, già assente sul server]")), 3) << vista.registro.toStdString();
    EXPECT_TRUE(RigheUpload(ConfrontaSitoCRC(sito.path())).isEmpty());

    // The file put there by the first upload is still on the server, so this time the refusal is a
    // real failure and not an entry already gone.
    ASSERT_TRUE(avvia({QStringLiteral("--refuse-delete")}));
    QFile::remove(sito.file(QStringLiteral("vuoto.txt")));
    VistaRegistrata rifiutata;
    esito = carica(rifiutata);
    EXPECT_EQ(esito.fallite, 1);
    EXPECT_TRUE(rifiutata.registro.contains(
        QStringLiteral("550 Permission denied.\r\nIl server ha rifiutato il comando.\r\n [NON RIUSCITA]")))
        << rifiutata.registro.toStdString();
    EXPECT_TRUE(QFile::exists(server.file(QStringLiteral("www/vuoto.txt"))));
    // The deletion is offered again next time, as the saved list keeps the entry until the server
    // has removed it.
    EXPECT_EQ(RigheUpload(ConfrontaSitoCRC(sito.path())), QStringList{QStringLiteral("  Elimin.:vuoto.txt")});
}
