// Download runs against a local HTTP server: both lists, dating, the files current by date
// and by digest, a mismatch, a stop, replies other than 200, hostile names and the log-in.
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "exchange/download/Internet.h"
#include "exchange/download/ScaricamentoAggiornamenti.h"
#include "platform/inet/FermaTrasferimento.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Runs the updater against a local HTTP peer that serves a temporary folder and logs its requests.
// A test offers files there, puts older copies in the download folder, calls esegui() and then
// looks at four traces: the grid rows and statuses kept by VistaProva, the boxes kept by
// ScriptedUi, the files under DL/2008 and the request log. Dates decide which files are current,
// so offered files get one fixed time and local copies a much earlier one. The fixture's members
// live through a whole test, so a second esegui() sees the files left by the first.
QString md5(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

const QDateTime kDataServer(QDate(2020, 5, 1), QTime(10, 0), QTimeZone::utc());

// Takes the place of the download window: it answers which kinds are wanted and records what the
// run reports. It can also press Stop in the middle of a chosen file.
class VistaProva : public VistaDownload
{
public:
    // By default both grades and programs are wanted, but not the grade files of all series.
    bool voti = true, programmi = true, tutti = false;
    QStringList stati;
    QStringList righe;       // "name|description|date"
    QString fermaIn;         // a Stop pressed while this file downloads
    // Counts the event calls made since the status of the file named in fermaIn appeared.
    int eventiFile = 0;
    bool pulsantiAbilitati = true;
    // Each change of the buttons in order, so a test can see that they were disabled and then
    // enabled, and not just how they ended.
    QList<bool> cambiPulsanti;

    bool scaricaVoti() const override { return voti; }
    bool scaricaProgrammi() const override { return programmi; }
    bool tuttiVoti() const override { return tutti; }
    void svuotaGriglia() override { righe.clear(); }
    void AddRow(const QString &n, const QString &d, const QDateTime &t) override
    {
        // A file with no valid date leaves the third part empty, so its row ends with the bar.
        righe << n + u'|' + d + u'|' + (t.isValid() ? t.toString(Qt::ISODate) : QString());
    }
    int righeGriglia() const override { return int(righe.size()); }
    void abilitaPulsanti(bool a) override
    {
        pulsantiAbilitati = a;
        cambiPulsanti << a;
    }
    void stato(const QString &t) override
    {
        stati << t;
        // A new file starts its own count, so that calls from an earlier file cannot trigger the
        // Stop.
        if (t.startsWith(QLatin1String("Scaricamento file ")))
            eventiFile = 0;
    }
    // fermaIn is tested first, so statuses and counter are not touched in tests that do not stop.
    // When it is set, a status must already exist, as stati.last() needs a list that is not empty.
    // The counter comes last in the condition and so rises just for the chosen file.
    void eventi() override
    {
        // The second call comes from inside the transfer: the button is pressed meanwhile.
        if (!fermaIn.isEmpty() && stati.last() == QStringLiteral("Scaricamento file ") + fermaIn && ++eventiFile == 2)
            inet::FermaTrasferimento = true;
    }
};

class ScaricamentoTest : public ::testing::Test
{
protected:
    // The peer is started in SetUp() and not in a constructor, because a failed ASSERT here keeps
    // the test body from running without a server.
    void SetUp() override
    {
        ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"),
                               {QStringLiteral("--root"), server.path(), QStringLiteral("--log"), registro()}))
            << peer.error().toStdString();
        // The port is known once the peer runs, so the addresses are set after start(). The first
        // is a bare host and port, the second carries its scheme.
        d.Server = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        d.ServerDownload = QStringLiteral("http://127.0.0.1:%1").arg(peer.port());
        // The two folders keep the sources apart: the lists and grade files come from the first,
        // the program files from the second.
        d.Folder = QStringLiteral("/plivorant/qvrfiles");
        d.FolderDownload = QStringLiteral("/zembola");
        d.Listfile = QStringLiteral("qvrfiles.txt");
        // The placeholder is replaced by the main version: with 850 running, the list is looked
        // for in v8.
        d.ListfileMD5 = QStringLiteral("v<versione>/qvrfilesmd5.txt");
    }

    // The log has a folder of its own, so it appears neither among the served files nor in the
    // data folder, whose content a test lists.
    QString registro() const { return cartellaRegistro.path() + QStringLiteral("/richieste.log"); }
    QStringList richieste() const
    {
        QFile f(registro());
        // A log that cannot be opened reads as no requests.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    }
    // The slash before and the space after tie the match to a whole file name. Case counts, and a
    // request with a query after the name is not included.
    int richiesteDi(const QString &nome) const
    {
        int n = 0;
        for (const QString &r : richieste())
            n += r.contains(u'/' + nome + u' ') ? 1 : 0;
        return n;
    }

    // A file the server offers, dated kDataServer.
    void offri(const QString &cartella, const QString &nome, const QByteArray &contenuto)
    {
        // write() gives the path of the new file, which is opened again because setFileTime()
        // works on an open file. A failed ASSERT leaves this helper but does not stop the test
        // that called it.
        QFile f(server.write(cartella + u'/' + nome, contenuto));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(kDataServer, QFileDevice::FileModificationTime);
    }
    void offriVoti(const QString &nome, const QByteArray &contenuto) { offri(QStringLiteral("plivorant/qvrfiles"), nome, contenuto); }
    void offriProgramma(const QString &nome, const QByteArray &contenuto) { offri(QStringLiteral("zembola"), nome, contenuto); }

    // A copy already in the download folder, older than every date of the server.
    void locale(const QString &nome, const QByteArray &contenuto)
    {
        QFile f(dati.write(QStringLiteral("DL/2008/") + nome, contenuto));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The year 2000 comes before both the fixed server date of 2020 and the 2008 dates in the
        // MD5 lists, so a local copy counts as out of date unless its digest says otherwise.
        f.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()), QFileDevice::FileModificationTime);
    }
    QByteArray scaricato(const QString &nome) const { return dati.read(QStringLiteral("DL/2008/") + nome); }
    bool esiste(const QString &nome) const { return QFileInfo::exists(dati.path() + QStringLiteral("/DL/2008/") + nome); }

    void esegui()
    {
        // The values go in by position: folder year 2008, running version 850, then the series
        // flags with A alone wanted. The context is built anew at each call, so changes a test
        // makes to d, opzioni or vista take effect at the next run.
        ContestoDownload c{ui, opzioni, d, dati.path(), 2008, 850, true, false, false};
        ScaricaAggiornamenti(c, vista);
    }

    // The served folder is declared before the peer, so it is still there when the peer is
    // destroyed.
    TempDir server;
    TempDir dati;
    TempDir cartellaRegistro;
    PeerProcess peer;
    ui::ScriptedUi ui;
    Opzioni opzioni;
    ImpostazioniDownload d;
    VistaProva vista;
};

TEST_F(ScaricamentoTest, PlainListFetchesWhatIsMissingOrOlderAndThenNothing)
{
    // The list mixes the kinds: grades of a wanted and an unwanted series, a description, program
    // files, the list's own name in capitals, and a file of no special kind.
    offriVoti(QStringLiteral("qvrfiles.txt"),
              "VOTI05A.KRV|VOTI05B.KRV|voti05a.des|calendarioa2008.mdb|QVR851.EXE|QVRFILES.TXT|leggimi.txt|");
    offriVoti(QStringLiteral("VOTI05A.KRV"), "voti A");
    offriVoti(QStringLiteral("VOTI05B.KRV"), "voti B");
    offriVoti(QStringLiteral("voti05a.des"), "descrizione");
    offriProgramma(QStringLiteral("calendarioa2008.mdb"), "calendario");
    offriProgramma(QStringLiteral("QVR851.EXE"), "programma");
    offriProgramma(QStringLiteral("leggimi.txt"), "testo nuovo");
    // The same name exists on both sides with different text, so the content saved tells which
    // server the file came from.
    offriVoti(QStringLiteral("leggimi.txt"), "dated here, fetched from the download server");
    locale(QStringLiteral("LEGGIMI.TXT"), "testo vecchio"); // older, same name in another case

    esegui();
    const QString data = kDataServer.toString(Qt::ISODate);
    EXPECT_EQ(vista.righe, (QStringList{"VOTI05A.KRV|Voti e rose Serie A giornata 05|" + data,
                                        "voti05a.des|Voti e rose Serie A giornata 05 - Descrizione|" + data,
                                        // dated on the program server, which lacks them
                                        "calendarioa2008.mdb|Aggiornamento|",
                                        "QVR851.EXE|Aggiornamento a QVR v8.5.1|",
                                        "leggimi.txt|Aggiornamento|" + data}));
    EXPECT_TRUE(ui.boxes().isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(scaricato(QStringLiteral("VOTI05A.KRV")), "voti A");
    // The existing file is replaced under the spelling it already had, and no second file appears
    // in the list's spelling.
    EXPECT_EQ(scaricato(QStringLiteral("LEGGIMI.TXT")), "testo nuovo");
    EXPECT_FALSE(esiste(QStringLiteral("VOTI05B.KRV")));
    EXPECT_FALSE(esiste(QStringLiteral("leggimi.txt")));
    // The list names itself, but it is not fetched again as an update.
    EXPECT_EQ(richiesteDi(QStringLiteral("QVRFILES.TXT")), 0);
    EXPECT_EQ(vista.stati.last(), QString());
    // The buttons change exactly twice: off at the start and on at the end.
    EXPECT_EQ(vista.cambiPulsanti, (QList<bool>{false, true}));
    // A download is written under a .part name first; none may remain after a complete run.
    for (const QString &nome : QDir(dati.path() + QStringLiteral("/DL/2008")).entryList(QDir::Files))
        EXPECT_FALSE(nome.endsWith(QLatin1String(".part"))) << nome.toStdString();

    // Everything is current now.
    esegui();
    // The rows of the first run are gone because the grid is cleared at the start, and no file was
    // newer than the copies just saved.
    EXPECT_TRUE(vista.righe.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{"Nessun nuovo aggiornamento disponibile."});
}

TEST_F(ScaricamentoTest, UntickedKindsAreDatedButNotFetched)
{
    offriVoti(QStringLiteral("qvrfiles.txt"), "VOTI05A.KRV|calendarioa2008.mdb|altro.txt");
    offriVoti(QStringLiteral("VOTI05A.KRV"), "voti A");
    offriProgramma(QStringLiteral("calendarioa2008.mdb"), "calendario");
    offriProgramma(QStringLiteral("altro.txt"), "altro");
    // With both kinds off, altro.txt is still fetched, as it is neither a grade file nor a program
    // file.
    vista.voti = false;
    vista.programmi = false;
    esegui();
    EXPECT_EQ(vista.righe.size(), 1);
    EXPECT_TRUE(vista.righe[0].startsWith(QLatin1String("altro.txt|")));
    // The status shows that the date of an unwanted file was still checked; the choice of kinds is
    // applied after that.
    EXPECT_TRUE(vista.stati.contains(QStringLiteral("Verifica versione file: calendarioa2008.mdb")));
}

TEST_F(ScaricamentoTest, Md5ListKeepsFilesOfTheSameDigestAndRefusesAMismatch)
{
    d.MD5 = true;
    const QByteArray nuovo = "voti nuovi", vecchio = "voti vecchi";
    // Three situations in one list: 05 differs from the local copy and arrives as announced, 06
    // equals the local copy, and 07 is announced with a digest that the served content does not
    // have.
    offriVoti(QStringLiteral("v8/qvrfilesmd5.txt"),
              ("VOTI05A.KRV|12/10/2008 18:30:00|" + md5(nuovo) + "\r\n"
               "VOTI06A.KRV|12/10/2008 18:30:00|" + md5("uguale") + "\r\n"
               "VOTI07A.KRV|12/10/2008 18:30:00|" + md5("quello atteso") + "\r\n"
               "*end*")
                  .toLatin1());
    offriVoti(QStringLiteral("VOTI05A.KRV"), nuovo);
    offriVoti(QStringLiteral("VOTI06A.KRV"), "uguale");
    offriVoti(QStringLiteral("VOTI07A.KRV"), "un altro contenuto");
    locale(QStringLiteral("VOTI05A.KRV"), vecchio);
    locale(QStringLiteral("VOTI06A.KRV"), "uguale");   // older, same digest: current
    locale(QStringLiteral("VOTI07A.KRV"), "copia precedente");

    esegui();
    // The row shows the date written in the list, 2008, and not the 2020 date of the served file.
    EXPECT_EQ(vista.righe, QStringList{"VOTI05A.KRV|Voti e rose Serie A giornata 05|2008-10-12T18:30:00+00:00"});
    EXPECT_EQ(scaricato(QStringLiteral("VOTI05A.KRV")), nuovo);
    EXPECT_EQ(richiesteDi(QStringLiteral("VOTI06A.KRV")), 0);
    // The list's dates stand: no file is asked for its date.
    EXPECT_EQ(richiesteDi(QStringLiteral("VOTI05A.KRV")), 1);
    // A file with the wrong digest is fetched four times before it is given up.
    EXPECT_EQ(richiesteDi(QStringLiteral("VOTI07A.KRV")), 4);
    // The last status is the one that clears the line at the end, so the interruption is the one
    // before it.
    EXPECT_EQ(vista.stati.at(vista.stati.size() - 2), QStringLiteral("Trasferimento interrotto"));
    EXPECT_EQ(scaricato(QStringLiteral("VOTI07A.KRV")), "copia precedente");
    // The rejected download is removed together with its temporary name, and the older copy was
    // never opened for writing in its place.
    EXPECT_FALSE(esiste(QStringLiteral("VOTI07A.KRV.part")));
    EXPECT_EQ(ui.texts(), QStringList{"Il file VOTI07A.KRV scaricato non corrisponde alla sua impronta MD5 nella lista "
                                      "degli aggiornamenti: non è stato salvato e l'eventuale copia precedente resta "
                                      "invariata."});
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Critical);
}

TEST_F(ScaricamentoTest, AnIncompleteMd5ListIsAskedForThreeTimes)
{
    d.MD5 = true;
    // The line end after the marker makes this list incomplete, although the marker is there.
    offriVoti(QStringLiteral("v8/qvrfilesmd5.txt"), "VOTI05A.KRV|12/10/2008|x\n*end*\n");
    esegui();
    int liste = 0;
    // The list is requested with a query after its name, which richiesteDi() would not count, so
    // the log is searched for that form.
    for (const QString &r : richieste())
        liste += r.contains(QLatin1String("/v8/qvrfilesmd5.txt?Param=")) ? 1 : 0;
    // Three attempts, then a single message and no rows.
    EXPECT_EQ(liste, 3);
    EXPECT_EQ(ui.texts(), QStringList{"Impossibile scaricare completamente il file di lista (Errore richiesta HTTP: firewall?)."});
    EXPECT_TRUE(vista.righe.isEmpty());
}

TEST_F(ScaricamentoTest, RepliesOtherThan200FailTheListOrTheFile)
{
    // Nothing has been offered yet, so the list itself gets the 404 and the run ends there.
    esegui();
    EXPECT_EQ(ui.texts(),
              QStringList{"Impossibile trovare il file di lista (Errore richiesta HTTP: firewall?). (HTTP 404)"});
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Critical);

    // The boxes of the first run are dropped, so the texts compared below belong to the second run
    // alone.
    ui.clear();
    d.MD5 = true;
    offriVoti(QStringLiteral("v8/qvrfilesmd5.txt"),
              ("VOTI04A.KRV|12/10/2008|" + md5("voti") + "\nVOTI05A.KRV|12/10/2008|" + md5("voti") + "\n*end*").toLatin1());
    // VOTI04A.KRV is in the list but is not offered, so its request gets a 404, while this one can
    // be fetched.
    offriVoti(QStringLiteral("VOTI05A.KRV"), "voti");
    locale(QStringLiteral("VOTI04A.KRV"), "copia precedente");
    esegui();
    EXPECT_EQ(ui.texts(), QStringList{"Impossibile scaricare il file VOTI04A.KRV.\n\nIl server ha risposto HTTP 404."});
    EXPECT_EQ(scaricato(QStringLiteral("VOTI04A.KRV")), "copia precedente");
    // The failure of one file does not end the run: the following file still gets its row.
    EXPECT_EQ(vista.righe.size(), 1);
}

// A portal that does not answer is said so, with the reason in Italian.
TEST_F(ScaricamentoTest, APortalThatDoesNotAnswerIsToldWithTheReason)
{
    // A port that nothing listens on, so the connection is refused and no reply with a status
    // comes back.
    d.Server = QStringLiteral("127.0.0.1:%1").arg(PeerProcess::freePort());
    esegui();
    EXPECT_EQ(ui.texts(), QStringList{"Impossibile connettersi al server. Riprovare in un secondo momento.\n\n"
                                      "Impossibile collegarsi al server: il server non risponde o rifiuta la "
                                      "connessione."});
}

TEST_F(ScaricamentoTest, StopInTheSecondOfFiveFilesKeepsItsOlderCopyAndEndsTheRun)
{
    offriVoti(QStringLiteral("qvrfiles.txt"), "VOTI01A.KRV|VOTI02A.KRV|VOTI03A.KRV|VOTI04A.KRV|VOTI05A.KRV");
    // Each file is large, so that its transfer lets events through more than once and the Stop
    // falls inside it. Each is filled with its own digit, which tells the files apart.
    for (int i = 1; i <= 5; ++i)
        offriVoti(QStringLiteral("VOTI0%1A.KRV").arg(i), QByteArray(300000, char('0' + i)));
    locale(QStringLiteral("VOTI02A.KRV"), "copia precedente");
    vista.fermaIn = QStringLiteral("VOTI02A.KRV");
    esegui();
    // The row of the first file stays, and the stopped file gets none.
    EXPECT_EQ(vista.righe.size(), 1);
    // What was complete before the Stop is kept.
    EXPECT_EQ(scaricato(QStringLiteral("VOTI01A.KRV")), QByteArray(300000, '1'));
    EXPECT_EQ(scaricato(QStringLiteral("VOTI02A.KRV")), "copia precedente");
    EXPECT_FALSE(esiste(QStringLiteral("VOTI02A.KRV.part")));
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(richiesteDi(QStringLiteral("VOTI0%1A.KRV").arg(i)), 0) << i; // dated (HEAD) only
    // A Stop is the user's own choice, so it is told in the status line and not in a box.
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_TRUE(vista.stati.contains(QStringLiteral("Trasferimento interrotto")));
    // The buttons must come back after a stopped run too, or the window could not start another.
    EXPECT_TRUE(vista.pulsantiAbilitati);
}

// Servers that send without end, with no length or announcing 2 GiB: each kind of file has
// its cap, a body past it is refused naming the file, the older copy stays, nothing
// half-written is left, and the run goes on with the next file.
TEST_F(ScaricamentoTest, BodiesPastTheCapOfTheirKindAreRefusedKeepingTheOlderCopy)
{
    // Grades come from the folder without end and programs from the one announcing 2 GiB, so both
    // ways of passing a cap are met in one run.
    d.Folder = QStringLiteral("/infinito/qvrfiles");
    d.FolderDownload = QStringLiteral("/enorme");
    // The two files past the cap are not written to the served folder; just the list and
    // VOTI06A.KRV are real files there.
    offri(QStringLiteral("infinito/qvrfiles"), QStringLiteral("qvrfiles.txt"), "VOTI05A.KRV|QVR851.EXE|VOTI06A.KRV");
    offri(QStringLiteral("infinito/qvrfiles"), QStringLiteral("VOTI06A.KRV"), "sei");
    locale(QStringLiteral("VOTI05A.KRV"), "copia precedente");
    locale(QStringLiteral("QVR851.EXE"), "programma precedente");
    esegui();
    const QStringList attesi{"Il file QVR851.EXE supera 512 MB, la dimensione massima per un file di questo tipo: "
                             "non è stato scaricato e l'eventuale copia precedente resta invariata.",
                             "Il file VOTI05A.KRV supera 16 MB, la dimensione massima per un file di questo tipo: "
                             "non è stato scaricato e l'eventuale copia precedente resta invariata."};
    QStringList mostrati = ui.texts();
    // Sorted before the comparison, so this test does not depend on the order in which the
    // refusals come.
    mostrati.sort();
    EXPECT_EQ(mostrati, attesi);
    EXPECT_EQ(scaricato(QStringLiteral("VOTI05A.KRV")), "copia precedente");
    EXPECT_EQ(scaricato(QStringLiteral("QVR851.EXE")), "programma precedente");
    EXPECT_EQ(scaricato(QStringLiteral("VOTI06A.KRV")), "sei");
    // The complete listing of the folder shows that no .part file remains beside the three
    // expected ones.
    EXPECT_EQ(QDir(dati.path() + QStringLiteral("/DL/2008")).entryList(QDir::Files, QDir::Name),
              (QStringList{"QVR851.EXE", "VOTI05A.KRV", "VOTI06A.KRV"}));
    ASSERT_EQ(vista.righe.size(), 1);
    EXPECT_TRUE(vista.righe[0].startsWith(QLatin1String("VOTI06A.KRV|")));
}

// Every other kind the lists offer, a grade file announcing 2 GiB among them: each has its
// cap and is refused past it, the older copy staying and no part of a copy left.
TEST_F(ScaricamentoTest, EveryKindOfFileIsRefusedPastItsCap)
{
    // The folders are exchanged with respect to the test before: grades now announce 2 GiB and
    // program files never end.
    d.Folder = QStringLiteral("/enorme/qvrfiles");
    d.FolderDownload = QStringLiteral("/infinito");
    offri(QStringLiteral("enorme/qvrfiles"), QStringLiteral("qvrfiles.txt"),
          "VOTI05A.KRV|VOTI05A.DES|calendarioa2008.mdb|UPDATE001.EXE|altro.zip");
    locale(QStringLiteral("VOTI05A.KRV"), "copia precedente");
    locale(QStringLiteral("calendarioa2008.mdb"), "calendario precedente");
    esegui();
    // Builds the expected refusal from the file name and its cap in megabytes, so the table below
    // shows just what differs.
    const auto rifiuto = [](const char *nome, int mb) {
        return QStringLiteral("Il file %1 supera %2 MB, la dimensione massima per un file di questo tipo: non è stato "
                              "scaricato e l'eventuale copia precedente resta invariata.")
            .arg(QString::fromLatin1(nome))
            .arg(mb);
    };
    // Grade files and their descriptions stop at 16 MB, an .EXE at 512, and the .mdb and .zip
    // files at 64. The texts follow the order of the list. No file was saved, so the run also ends
    // with the message that there are no updates.
    EXPECT_EQ(ui.texts(), (QStringList{rifiuto("VOTI05A.KRV", 16), rifiuto("VOTI05A.DES", 16),
                                       rifiuto("calendarioa2008.mdb", 64), rifiuto("UPDATE001.EXE", 512),
                                       rifiuto("altro.zip", 64), QStringLiteral("Nessun nuovo aggiornamento disponibile.")}));
    EXPECT_EQ(scaricato(QStringLiteral("VOTI05A.KRV")), "copia precedente");
    EXPECT_EQ(scaricato(QStringLiteral("calendarioa2008.mdb")), "calendario precedente");
    EXPECT_EQ(QDir(dati.path() + QStringLiteral("/DL/2008")).entryList(QDir::Files, QDir::Name),
              (QStringList{"VOTI05A.KRV", "calendarioa2008.mdb"}));
    EXPECT_TRUE(vista.righe.isEmpty());
}

TEST_F(ScaricamentoTest, HostileNamesWriteNothingOutsideTheYearFolder)
{
    // Folder parts are dropped and the bare name is requested, so x.KRV and b.KRV are offered at
    // the top of the grades folder. The name with spaces checks that it survives being put in an
    // address. The name ".." has nothing left to request.
    offriVoti(QStringLiteral("qvrfiles.txt"), "../x.KRV|a/b.KRV|..|nome con spazi.txt|");
    offriVoti(QStringLiteral("x.KRV"), "x");
    offriVoti(QStringLiteral("b.KRV"), "b");
    offriProgramma(QStringLiteral("nome con spazi.txt"), "spazi");
    esegui();
    EXPECT_EQ(scaricato(QStringLiteral("x.KRV")), "x");
    EXPECT_EQ(scaricato(QStringLiteral("b.KRV")), "b");
    EXPECT_EQ(scaricato(QStringLiteral("nome con spazi.txt")), "spazi");
    // The data folder holds DL and nothing else, so "../x.KRV" did not climb out of the year
    // folder; the next check says the same of DL.
    EXPECT_EQ(QDir(dati.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DL"});
    EXPECT_EQ(QDir(dati.path() + QStringLiteral("/DL")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"2008"});
    // One box in all, which quotes the refused name; the other names are fetched without remark.
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QLatin1String("\"..\""))) << ui.boxes()[0].text.toStdString();
}

TEST_F(ScaricamentoTest, WithoutTheServersNothingRuns)
{
    // One of the two servers is enough to stop the run before it starts: no request is logged and
    // the DL folder is not even created.
    d.ServerDownload.clear();
    esegui();
    EXPECT_EQ(ui.texts(), QStringList{"Il server degli aggiornamenti non è impostato in Inet.INI."});
    EXPECT_TRUE(richieste().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dati.path() + QStringLiteral("/DL")));
}

TEST_F(ScaricamentoTest, AListOverOneMegabyteIsRefused)
{
    // One byte more than the limit, the smallest size that must be refused.
    offriVoti(QStringLiteral("qvrfiles.txt"), QByteArray(Internet::kMassimoLista + 1, 'a'));
    esegui();
    EXPECT_EQ(ui.texts(), QStringList{"Il file di lista supera 1 MB e non è stato letto."});
}

TEST_F(ScaricamentoTest, AServerAskingForALogInGetsItAskedOnce)
{
    // The list and both files lie in a folder for which the peer asks a log-in.
    offri(QStringLiteral("protetto/qvrfiles"), QStringLiteral("qvrfiles.txt"), "VOTI05A.KRV|VOTI06A.KRV");
    offri(QStringLiteral("protetto/qvrfiles"), QStringLiteral("VOTI05A.KRV"), "cinque");
    offri(QStringLiteral("protetto/qvrfiles"), QStringLiteral("VOTI06A.KRV"), "sei");
    d.Folder = QStringLiteral("/protetto/qvrfiles");
    // The answers are taken in the order of the questions: user name first, then password.
    ui.queueInput(QStringLiteral("utente"));
    ui.queueInput(QStringLiteral("segreta"));
    esegui();
    // One pair of questions serves the list and both files, so the log-in is remembered during the
    // run.
    EXPECT_EQ(ui.inputPrompts(), (QStringList{"Username di Login:", "Password di Login:"}));
    EXPECT_EQ(scaricato(QStringLiteral("VOTI06A.KRV")), "sei");
    EXPECT_TRUE(ui.boxes().isEmpty()) << ui.texts().join(u'\n').toStdString();

    // A stored log-in the server refuses is asked for once; refused again, the list fails.
    ui.clear();
    // The stored log-in is tried before any question is asked; its password differs from the one
    // accepted in the first run.
    opzioni.Authentication = true;
    opzioni.AuthUsernameReq = opzioni.AuthPasswordReq = true;
    opzioni.AuthUsernameVal = QStringLiteral("utente");
    opzioni.AuthPasswordVal = QStringLiteral("sbagliata");
    esegui();
    EXPECT_EQ(ui.inputPrompts(), (QStringList{"Username di Login:", "Password di Login:"}));
    // The 401 ends in the message for a list that cannot be found, with the HTTP code at its end.
    EXPECT_EQ(ui.texts(),
              QStringList{"Impossibile trovare il file di lista (Errore richiesta HTTP: firewall?). (HTTP 401)"});
}

} // namespace

