#include "app/gui/IstanzaSingola.h"
#include "app/gui/frmStartup.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>
#include <vector>

using namespace qvr;

TEST(IstanzaSingola, ASecondCopyOnTheSameDataFolderHandsItsCommandLineToTheFirst)
{
    test::TempDir dati;
    IstanzaSingola prima(dati.path());
    ASSERT_TRUE(prima.acquisisci());
    QSignalSpy ricevute(&prima, &IstanzaSingola::rigaDiComandoRicevuta);

    IstanzaSingola seconda(dati.path());
    EXPECT_FALSE(seconda.acquisisci());
    // The server answers from the event loop; the client waits in its own thread-less way,
    // so the line is sent first and read when the loop runs.
    EXPECT_TRUE(seconda.inviaRigaDiComando(QStringLiteral("\"/x/DATA/Lega.qvr\" -ie7beta"), 2000));
    QElapsedTimer attesa;
    attesa.start();
    while (ricevute.isEmpty() && attesa.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(ricevute.size(), 1);
    EXPECT_EQ(ricevute.first().first().toString(), QStringLiteral("\"/x/DATA/Lega.qvr\" -ie7beta"));

    // Another data folder is another program's business.
    test::TempDir altri;
    IstanzaSingola altra(altri.path());
    EXPECT_TRUE(altra.acquisisci());

    // Once the first copy ends, the next start is the first again.
    prima.rilascia();
    EXPECT_TRUE(seconda.acquisisci());
}

// What a lock file may hold when no copy runs: nothing (a power cut between its creation and
// its content reaching the disk), bytes of nothing in particular, a process of another
// machine (a data folder on a synced drive), a process id of this machine that now belongs
// to a live process, this test itself, which no lock of the program's holds.
TEST(IstanzaSingola, ALockFileThatNoLiveCopyHoldsIsTakenOverWhateverItSays)
{
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // Its NUL bytes are content: the length is the literal's own, not up to the first NUL.
    static constexpr char spazzatura[] = "\x00\xff\xfe not a lock \x01\n\n\n";
    const QByteArray questaMacchina = QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
    const struct
    {
        const char *caso;
        QByteArray contenuto;
    } casi[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(spazzatura, sizeof spazzatura - 1)},
        {"another machine, a process gone", QByteArray("4194300\nqvr\naltra-macchina\n0123456789abcdef\nboot\n")},
        {"a reused process id", pid + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' + questaMacchina},
        {"process 1 named as the program", QByteArray("1\nqvr\n") + questaMacchina},
    };
    for (const auto &caso : casi) {
        test::TempDir dati;
        dati.write(QStringLiteral("quorvane.lock"), caso.contenuto);
        IstanzaSingola copia(dati.path());
        ASSERT_TRUE(copia.acquisisci()) << caso.caso;
        EXPECT_TRUE(copia.inAscolto()) << caso.caso;

        // Taken over, the lock keeps out a second copy as any lock of a live copy does.
        IstanzaSingola seconda(dati.path());
        EXPECT_FALSE(seconda.acquisisci()) << caso.caso;
        copia.rilascia();
        EXPECT_TRUE(seconda.acquisisci()) << caso.caso;
    }
}

TEST(IstanzaSingola, TheSocketLiesInTheUsersOwnRuntimeFolderAndReplacesOneLeftBehind)
{
    test::TempDir dati;
    IstanzaSingola prima(dati.path());
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(cartella.isEmpty());
    EXPECT_EQ(QFileInfo(prima.nomeServer()).absolutePath(), QFileInfo(cartella).absoluteFilePath());
    const QFileInfo infoCartella(cartella);
    EXPECT_EQ(infoCartella.ownerId(), uint(::getuid()));
    EXPECT_EQ(infoCartella.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // A file under the socket's name, as a copy that crashed leaves it.
    {
        QFile rimasto(prima.nomeServer());
        ASSERT_TRUE(rimasto.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(prima.acquisisci());
    EXPECT_TRUE(prima.inAscolto());
    QSignalSpy ricevute(&prima, &IstanzaSingola::rigaDiComandoRicevuta);
    IstanzaSingola seconda(dati.path());
    EXPECT_TRUE(seconda.inviaRigaDiComando(QStringLiteral("Lega.qvr"), 2000));
    QElapsedTimer attesa;
    attesa.start();
    while (ricevute.isEmpty() && attesa.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ricevute.size(), 1);
    prima.rilascia();
}

// A start that finds the lock held by a copy not yet listening (it took the lock a moment
// ago) keeps trying, and its command line arrives once the copy listens.
TEST(IstanzaSingola, AStartThatRacesTheFirstCopysListenDeliversItsCommandLineWhenItListens)
{
    test::TempDir dati;
    const int lock = ::open(QFile::encodeName(dati.file(QStringLiteral("quorvane.lock"))).constData(),
                            O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    IstanzaSingola seconda(dati.path());
    ASSERT_FALSE(seconda.acquisisci());
    std::atomic<bool> consegnata{false};
    QThread *invio = QThread::create([&] { consegnata = seconda.inviaRigaDiComando(QStringLiteral("Lega.qvr"), 5000); });
    invio->start();

    // The first copy listens only now.
    QThread::msleep(300);
    QLocalServer::removeServer(seconda.nomeServer());
    QLocalServer prima;
    ASSERT_TRUE(prima.listen(seconda.nomeServer()));
    QByteArray ricevuto;
    QElapsedTimer attesa;
    attesa.start();
    while (!ricevuto.endsWith('\n') && attesa.elapsed() < 6000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (QLocalSocket *arrivato = prima.nextPendingConnection()) {
            arrivato->waitForReadyRead(2000);
            ricevuto += arrivato->readAll();
        }
    }
    ASSERT_TRUE(invio->wait(10000));
    delete invio;
    EXPECT_TRUE(consegnata.load());
    EXPECT_EQ(ricevuto, QByteArray("Lega.qvr\n"));
    ::close(lock);
}

// Twelve starts at the same moment: one becomes the running copy, and each of the eleven
// others, which may find the first one's socket not listening yet, delivers its command line.
TEST(IstanzaSingola, TwelveSimultaneousStartsDeliverEveryCommandLineToTheOneThatRuns)
{
    constexpr int kAvvii = 12;
    test::TempDir dati;
    const QString cartella = dati.path();
    std::atomic<int> pronti{0};
    std::atomic<bool> via{false};
    std::atomic<int> prime{0};
    std::atomic<int> consegnate{0};
    std::atomic<int> finite{0};
    QMutex guardia;
    QStringList ricevute;

    std::vector<std::unique_ptr<QThread>> avvii;
    for (int i = 0; i < kAvvii; ++i) {
        avvii.emplace_back(QThread::create([&, i] {
            ++pronti;
            while (!via.load())
                QThread::yieldCurrentThread();
            IstanzaSingola copia(cartella);
            if (copia.acquisisci()) {
                ++prime;
                QObject::connect(&copia, &IstanzaSingola::rigaDiComandoRicevuta, &copia, [&](const QString &riga) {
                    QMutexLocker blocco(&guardia);
                    ricevute << riga;
                });
                // Runs until every other start is done, and a little longer for their lines.
                QElapsedTimer attesa;
                attesa.start();
                while (attesa.elapsed() < 20000) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    QMutexLocker blocco(&guardia);
                    if (finite.load() == kAvvii - 1 && ricevute.size() >= consegnate.load())
                        break;
                }
                copia.rilascia();
            } else {
                if (copia.inviaRigaDiComando(QStringLiteral("avvio %1").arg(i)))
                    ++consegnate;
                ++finite;
            }
        }));
        avvii.back()->start();
    }
    while (pronti.load() < kAvvii)
        QThread::yieldCurrentThread();
    via = true;
    for (auto &avvio : avvii)
        ASSERT_TRUE(avvio->wait(30000));

    EXPECT_EQ(prime.load(), 1);
    EXPECT_EQ(consegnate.load(), kAvvii - 1);
    ricevute.sort();
    ricevute.removeDuplicates();
    EXPECT_EQ(ricevute.size(), kAvvii - 1) << qPrintable(ricevute.join(u','));
}

TEST(frmStartup, ShowsThePhaseAndTheProgressItIsGiven)
{
    frmStartup splash;
    splash.show();
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("lblLoad"))->text(), QStringLiteral("...moduli..."));
    splash.impostaFase(QStringLiteral("Opzioni..."));
    splash.impostaProgresso(30);
    EXPECT_EQ(splash.fase(), QStringLiteral("Opzioni..."));
    auto *barra = splash.findChild<QProgressBar *>(QStringLiteral("prcLoad"));
    EXPECT_EQ(barra->value(), 30);
    EXPECT_EQ(barra->text(), QStringLiteral("Caricamento...30%"));
}
