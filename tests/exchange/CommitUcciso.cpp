/*
 * Produces a data folder as a commit killed midway leaves it, by letting a second process of the
 * same test binary die while committing. The parent function hands over the folder, what to change
 * and at which flush to die in three environment variables, then starts the binary filtered to the
 * one test that reads them. That test opens the league, copies its files aside, changes rows
 * inside a transaction and commits. The parent takes nothing but a crash exit for success.
 */
#include "tests/exchange/CommitUcciso.h"

#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/CommitInterrotto.h"
#include "tests/support/LeagueFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

const QString kLega = TestLeague().fileLega();
const QString kArchivio = TestLeague().fileArchivio();

// The child: opens the league of the data folder the environment names as the program does,
// keeps its files as at their last commit in the folder's "prima", and is killed in the
// middle of the commit the environment names.
TEST(CommitUccisoTest, Figlio)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_COMMIT_CARTELLA");
    // In an ordinary run of the suite the variable is not set, so the test skips itself before it
    // opens a file or arms the kill.
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by the tests of a commit killed midway";
    PreparaUccisioneNelCommit();
    CartellaDati dati(cartella);
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, QStringLiteral("data\\") + kLega, true);
    ASSERT_TRUE(db.legaAperta()) << ui.texts().join(u'\n').toStdString();
    QDir().mkpath(dati.file(QStringLiteral("prima")));
    // Copied after the league is opened and before the transaction begins, so the copies hold what
    // opening wrote and none of the changes below. QFile::copy does not overwrite, so a folder
    // that already has these copies fails here.
    for (const QString &nome : {kLega, kArchivio})
        ASSERT_TRUE(QFile::copy(QDir(dati.file(QStringLiteral("DATA"))).filePath(nome),
                                QDir(dati.file(QStringLiteral("prima"))).filePath(nome)));
    const Cosa cosa = Cosa(qEnvironmentVariableIntValue("QVR_TEST_COMMIT_COSA"));
    db.IniziaTransazione();
    // Both conditions exclude the other file, so Entrambi passes the two of them and changes
    // league and archive in one transaction.
    if (cosa != Cosa::Archivio)
        db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = 'Mai salvata ' & ID;"));
    if (cosa != Cosa::Lega) {
        db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome = 'Mai salvato ' & ID;"));
        db.archiveHandle().Execute(QStringLiteral("INSERT INTO GiocatoreA (Nome, Ruolo) VALUES ('Mai salvato', 1);"));
    }
    // Armed after the changes and right before the commit. With flush 2 and both files changed,
    // the first file's flush goes through and the second one ends the process.
    UccidiNelCommit(MomentoDelCommit::FlushDiUnDatabase, qEnvironmentVariableIntValue("QVR_TEST_COMMIT_FLUSH"));
    db.ConfermaTransazione();
    // Reached only if the kill did not come; the child then exits normally, even with a failed
    // test, and the parent returns false.
    ADD_FAILURE() << "the commit was not killed";
}

} // namespace

bool UccidiNelCommitDellaLega(const QString &cartellaDati, const Interruzione &interruzione, QString *errore)
{
    QProcess figlio;
    // The child's environment is replaced as a whole, so it starts from the parent's and adds the
    // three variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QVR_TEST_COMMIT_CARTELLA"), cartellaDati);
    env.insert(QStringLiteral("QVR_TEST_COMMIT_COSA"), QString::number(int(interruzione.cosa)));
    env.insert(QStringLiteral("QVR_TEST_COMMIT_FLUSH"), QString::number(interruzione.flush));
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CommitUccisoTest.Figlio")});
    // Fails if the child did not start, ran longer than 120 seconds, or ended by itself; its
    // output then tells why.
    if (!figlio.waitForFinished(120000) || figlio.exitStatus() != QProcess::CrashExit) {
        *errore = QStringLiteral("the child was not killed in its commit: ")
                  + QString::fromLocal8Bit(figlio.readAllStandardOutput());
        return false;
    }
    return true;
}

} // namespace qvr::test
