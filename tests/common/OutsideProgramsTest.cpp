/*
 * Starts real processes to check how outside programs are launched and waited for, along with the
 * plain calls that switch the hourglass on and off. The tests rely on a POSIX shell: small sh
 * commands and a script leave files or exit codes behind that show which arguments, folder and
 * priority they were given.
 */
#include "common/OutsidePrograms.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Runs a test body with `folder` as the process's current folder.
struct CurrentFolder
{
    explicit CurrentFolder(const QString &folder) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
    // Initialised before the constructor body runs, so it holds the folder that was current before
    // the change.
    QString saved = QDir::currentPath();
};

} // namespace

TEST(MousePointer, TheFirstNormalEndsTheHourglass)
{
    ui::ScriptedUi ui;
    MouseAttesa(ui);
    // The calls are not counted: two switch-ons need one switch-off.
    MouseAttesa(ui);
    EXPECT_TRUE(ui.busy());
    MouseNormale(ui);
    EXPECT_FALSE(ui.busy());
}

TEST(OutsidePrograms, ArgumentsStayWholeAndTheProgramRunsInTheCurrentFolder)
{
    test::TempDir dir;
    // Declared after dir, so it is destroyed first and the process has left the folder by the time
    // dir ends.
    CurrentFolder here(dir.path());
    // If the arguments were joined into a shell command line, this name would fall apart and the
    // touch inside it would create the file pwned.
    const QString name = QStringLiteral("a b\"c';$(touch pwned) & x.txt");
    // After -c and the command, sh takes the next argument as $0 and the one after it as $1, hence
    // the extra sh before the name. The relative name also proves which folder the program ran in.
    const auto r = EseguiComando(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf ok > \"$1\""),
                                                        QStringLiteral("sh"), name});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(dir.read(name), QByteArray("ok"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("pwned"))));

    const auto missing = EseguiComando(QStringLiteral("/no/such/7za"), {QStringLiteral("a")});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(OutsidePrograms, WaitingForAProcess)
{
    QProcess blocking;
    blocking.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")});
    EXPECT_EQ(AttendiProcesso(blocking, true), 4);

    // Polling lets the caller's events run while the program works.
    bool timerFired = false;
    // The timer can fire only if events are handled during the wait; 20 ms is well inside the 0.3
    // seconds the program sleeps.
    QTimer::singleShot(20, [&] { timerFired = true; });
    QProcess polled;
    polled.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; exit 5")});
    EXPECT_EQ(AttendiProcesso(polled, false), 5);
    EXPECT_TRUE(timerFired);

    QProcess never;
    never.start(QStringLiteral("/no/such/program"), {});
    never.waitForStarted();
    // A process that did not start also gives 0, so the result alone cannot tell it from a program
    // that ended with exit code 0.
    EXPECT_EQ(AttendiProcesso(never, true), 0);
}

TEST(OutsidePrograms, TheHtmlRewriterRunsAtIdlePriorityWithoutWaiting)
{
    test::TempDir programFolder;
    const QString script = programFolder.write(
        QStringLiteral("kostrelin"),
        "#!/bin/sh\n"
        "out=\"$(dirname \"$0\")/seen\"\n"
        "{ printf '%s\\n' \"$@\"; nice; } > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString page = QStringLiteral("/tmp/my export/classifica.htm");
    OttimizzaFileHtml({page}, programFolder.path());
    // The call returns without waiting for the program, so the test polls for the file for up to
    // ten seconds.
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(programFolder.file(QStringLiteral("seen"))) && clock.elapsed() < 10000)
        QThread::msleep(20);
    const QStringList seen = QString::fromUtf8(programFolder.read(QStringLiteral("seen"))).split(u'\n', Qt::SkipEmptyParts);
    // One line for the page and one for the niceness; a path split at its blank would give three.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], page);
    // 19 is the lowest priority on the nice scale.
    EXPECT_EQ(seen[1], QStringLiteral("19"));

    // Without the rewriter nothing happens.
    test::TempDir empty;
    // There is no result to check: the test passes if the call returns without throwing.
    OttimizzaFileHtml({page}, empty.path());
}
