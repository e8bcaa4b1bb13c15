// The real program started under a virtual X display: it reaches its main frame with the
// league named on its command line open, and ends cleanly.
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QString programma()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvr"));
}

} // namespace

TEST(AvvioProgramma, UnderXvfbItOpensTheCommandLineLeagueInTheMainFrameAndEndsCleanly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    ASSERT_TRUE(QFile::exists(programma()));

    // A user's home with an existing data folder holding one league.
    test::TempDir casa;
    const QString dati = casa.file(QStringLiteral("Documents/Quorvane"));
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("/DATA")));
    casa.write(QStringLiteral("Documents/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
    test::TestLeague lega;
    QString fileLega, fileArchivio;
    {
        test::LeagueFactory fabbrica;
        fabbrica.createLeague(lega);
        fileLega = lega.fileLega();
        fileArchivio = lega.fileArchivio();
        ASSERT_TRUE(QFile::copy(fabbrica.dataFile(fileLega), dati + QStringLiteral("/DATA/") + fileLega));
        ASSERT_TRUE(QFile::copy(fabbrica.dataFile(fileArchivio), dati + QStringLiteral("/DATA/") + fileArchivio));
    }

    QProcess qvr;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), casa.path());
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.file(QStringLiteral(".config")));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
    ambiente.insert(QStringLiteral("QVR_TEST_ESCI_DOPO_AVVIO"), QStringLiteral("1"));
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    ambiente.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    qvr.setProcessEnvironment(ambiente);
    // As the quick loader passes it: the full path in double quotes.
    qvr.start(QStringLiteral("xvfb-run"),
              {QStringLiteral("-a"), programma(),
               u'"' + dati + QStringLiteral("/DATA/") + fileLega + u'"'});
    ASSERT_TRUE(qvr.waitForFinished(120000)) << qPrintable(QString::fromLocal8Bit(qvr.readAllStandardError()));
    const QString uscita = QString::fromLocal8Bit(qvr.readAllStandardOutput());
    EXPECT_EQ(qvr.exitCode(), 0) << qPrintable(QString::fromLocal8Bit(qvr.readAllStandardError()));
    EXPECT_TRUE(uscita.contains(QStringLiteral("QVR-AVVIO-COMPLETATO|Quorvane 2006 - Vantor Edition|data\\")
                                + fileLega + u'|' + lega.nome))
        << qPrintable(uscita);
    // A clean exit leaves no running marker.
    EXPECT_FALSE(QFile::exists(dati + QStringLiteral("/avviato.dat")));
}
