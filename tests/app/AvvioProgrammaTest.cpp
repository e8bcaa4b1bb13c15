// The real program started under a virtual X display: it reaches its main frame with the
// league named on its command line open, a league of a whole season, with the toolbars
// enabled for it, and ends cleanly.
#include "app/CatalogoComandi.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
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
    // A league of a whole season: its teams, rosters, three competitions and 38 matchdays.
    const test::TestLeague lega = test::Season::lega();
    const QString fileLega = lega.fileLega();
    {
        test::Season stagione;
        stagione.db().ChiudiLegaCorrente();
        for (const QString &file : {fileLega, lega.fileArchivio()})
            ASSERT_TRUE(QFile::copy(stagione.f.dataFile(file), dati + QStringLiteral("/DATA/") + file));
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
    // The window is shown with the toolbars of the built-in layout, the season's three
    // competitions in the combo, and every league and competition command asked for; those
    // whose work is there can be clicked.
    const qsizetype inizio = uscita.indexOf(QStringLiteral("QVR-COMANDI-LEGA|"));
    ASSERT_GE(inizio, 0) << qPrintable(uscita);
    const QStringList campi = uscita.mid(inizio).section(u'\n', 0, 0).trimmed().split(u'|');
    ASSERT_EQ(campi.size(), 6) << qPrintable(uscita);
    EXPECT_EQ(campi[1], QStringLiteral("1"));
    EXPECT_EQ(campi[2], QStringLiteral("3"));
    EXPECT_EQ(campi[3], QStringLiteral("Campionato"));
    EXPECT_EQ(campi[4], QStringLiteral("Accesso Rapido,Calcolo,Competizioni,Finestra,Online,Sito,Squadre,Standard"));
    QHash<QString, QString> stati;
    for (const QString &voce : campi[5].split(u';'))
        stati.insert(voce.section(u'=', 0, 0), voce.section(u'=', 1));
    EXPECT_EQ(stati.size(), ComandiSoloLega().size() + ComandiCompetizione().size());
    for (auto it = stati.cbegin(); it != stati.cend(); ++it)
        EXPECT_TRUE(it.value().startsWith(u'1')) << qPrintable(it.key());
    for (const char *id : {"id_FileEliminaLega", "id_FileArchivioGiocatoriDuplica", "id_Competizione1"})
        EXPECT_EQ(stati.value(QString::fromLatin1(id)), QStringLiteral("11")) << id;

    // A clean exit leaves no running marker.
    EXPECT_FALSE(QFile::exists(dati + QStringLiteral("/avviato.dat")));
}
