// A season-sized league of version 3 whose opening is killed (SIGKILL) at a spread of moments
// of its upgrade: each time both files open again without a message, and the next opening
// leaves them at version 8 with a new pair's schema. The opening that is killed runs in a child
// process: this program itself, on the test ChildOpening.
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/Season.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace qvr::test {

namespace {

const char *const kCartella = "QVR_UPGRADE_KILL_FOLDER";
const char *const kFile = "QVR_UPGRADE_KILL_FILE";

// The program's context for one data folder, as the application wires it.
struct Apertura
{
    CartellaDati cartellaDati;
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db;
    CompetizionePredefinita competizioni{db};

    explicit Apertura(const QString &cartella) : cartellaDati(cartella), db(engine, cartellaDati, opzioni, ui)
    {
        db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
        CollegaAggiornamentiSchema(db);
    }

    bool apri(const QString &file)
    {
        db.CaricaElencoLeghe();
        ApriLegaPerNome(db, QStringLiteral("data\\") + file);
        return db.legaAperta();
    }
};

// A data folder holding a copy of the two files.
struct Copia
{
    QTemporaryDir dir;

    Copia(const QString &lega, const QString &archivio)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("DATA")));
        for (const QString &file : {lega, archivio})
            EXPECT_TRUE(QFile::copy(file, dir.filePath(QStringLiteral("DATA/") + QFileInfo(file).fileName())));
    }
    QString data(const QString &file) const { return dir.filePath(QStringLiteral("DATA/") + QFileInfo(file).fileName()); }
};

// Starts the child opening on a data folder and waits until it is about to open.
void avviaFiglio(QProcess &figlio, const QString &cartella, const QString &file)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kCartella), cartella);
    ambiente.insert(QString::fromLatin1(kFile), file);
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The tests before may have left this program in a folder that is gone.
    figlio.setWorkingDirectory(cartella);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=UpgradeKill.ChildOpening")});
    ASSERT_TRUE(figlio.waitForStarted());
    // The test framework's own lines come first.
    for (;;) {
        while (!figlio.canReadLine())
            ASSERT_TRUE(figlio.waitForReadyRead(60000)) << figlio.errorString().toStdString();
        if (figlio.readLine().trimmed() == "apro")
            return;
    }
}

} // namespace

TEST(UpgradeKill, ChildOpening)
{
    const QString cartella = qEnvironmentVariable(kCartella);
    if (cartella.isEmpty())
        GTEST_SKIP() << "the opening that UpgradeKill.EachKilledOpeningLeavesFilesThatFinishTheUpgrade kills";
    Apertura apertura(cartella);
    std::puts("apro");
    std::fflush(stdout);
    ASSERT_TRUE(apertura.apri(qEnvironmentVariable(kFile)));
    std::puts("fatto");
    std::fflush(stdout);
}

TEST(UpgradeKill, EachKilledOpeningLeavesFilesThatFinishTheUpgrade)
{
    QString lega;
    QString archivio;
    QStringList nuova;
    QTemporaryDir originali;
    {
        Season stagione;
        stagione.f.db.ChiudiLegaCorrente();
        const QString fileLega = stagione.f.dataFile(Season::lega().fileLega());
        const QString fileArchivio = stagione.f.dataFile(Season::lega().fileArchivio());
        nuova = schemaDellaCoppia(fileLega, fileArchivio);
        // Everything the later steps add taken away, and the versions of the oldest files the
        // opening takes: every step of both files runs.
        {
            FileForEdits file(fileLega);
            versione6(file.db);
            file.db.Execute(QStringLiteral("UPDATE Lega SET Versione=3;"));
        }
        {
            FileForEdits file(fileArchivio);
            archivioSenzaStatistiche(file.db, "3");
        }
        lega = originali.filePath(QFileInfo(fileLega).fileName());
        archivio = originali.filePath(QFileInfo(fileArchivio).fileName());
        ASSERT_TRUE(QFile::copy(fileLega, lega));
        ASSERT_TRUE(QFile::copy(fileArchivio, archivio));
    }
    const QString nome = QFileInfo(lega).fileName();

    // The whole opening uninterrupted: how long it takes, and the schema it leaves. That is a
    // new pair's, but for the stored queries, which the step to version 4 writes in its own
    // spelling.
    qint64 durata = 0;
    QStringList atteso;
    {
        Copia copia(lega, archivio);
        QProcess figlio;
        avviaFiglio(figlio, copia.dir.path(), nome);
        QElapsedTimer tempo;
        tempo.start();
        ASSERT_TRUE(figlio.waitForFinished(120000));
        durata = tempo.elapsed();
        ASSERT_EQ(figlio.exitCode(), 0) << figlio.readAll().toStdString();
        atteso = schemaDellaCoppia(copia.data(lega), copia.data(archivio));
        const auto senzaQuery = [](QStringList linee) {
            linee.removeIf([](const QString &l) { return l.startsWith(QStringLiteral("query ")); });
            return linee;
        };
        ASSERT_EQ(pictureDifference(senzaQuery(nuova), senzaQuery(atteso)), "");
    }

    constexpr int kUccisioni = 6;
    // The league versions the kills left: some must fall inside the upgrade.
    QList<double> lasciate;
    for (int i = 1; i <= kUccisioni; ++i) {
        const qint64 attesa = durata * i / (kUccisioni + 1);
        SCOPED_TRACE("killed after " + std::to_string(attesa) + " ms of " + std::to_string(durata));
        Copia copia(lega, archivio);
        {
            QProcess figlio;
            avviaFiglio(figlio, copia.dir.path(), nome);
            QThread::msleep(static_cast<unsigned long>(attesa));
            figlio.kill();
            figlio.waitForFinished();
        }
        {
            FileForEdits file(copia.data(lega));
            lasciate << scalar(file.db, QStringLiteral("SELECT Versione FROM Lega;")).toDouble();
        }
        {
            Apertura apertura(copia.dir.path());
            ASSERT_TRUE(apertura.apri(nome)) << apertura.ui.texts().join(u'\n').toStdString();
            EXPECT_TRUE(apertura.ui.boxes().isEmpty()) << apertura.ui.texts().join(u'\n').toStdString();
            apertura.db.ChiudiLegaCorrente();
        }
        {
            Apertura apertura(copia.dir.path());
            ASSERT_TRUE(apertura.apri(nome));
            EXPECT_EQ(scalar(apertura.db.leagueHandle(), QStringLiteral("SELECT Versione FROM Lega;")).toDouble(), 8);
            EXPECT_EQ(scalar(apertura.db.archiveHandle(), QStringLiteral("SELECT Versione FROM Archivio;")).toDouble(), 8);
            apertura.db.ChiudiLegaCorrente();
        }
        EXPECT_EQ(pictureDifference(atteso, schemaDellaCoppia(copia.data(lega), copia.data(archivio))), "");
    }
    EXPECT_LT(*std::min_element(lasciate.cbegin(), lasciate.cend()), 8);
}

} // namespace qvr::test
