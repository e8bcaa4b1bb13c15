#include "platform/shell/Shell.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

TEST(ScriptedUi, RecordsBoxesAndAnswersFromTheScriptThenByDefault)
{
    ui::ScriptedUi u;
    u.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(u.askYesNo(QStringLiteral("Confermi?")));
    EXPECT_TRUE(u.askYesNo(QStringLiteral("Ancora?")));          // default button 1: Yes
    EXPECT_FALSE(u.askYesNo(QStringLiteral("E ora?"), ui::appTitle(), 2)); // default button 2: No
    ASSERT_EQ(u.boxes().size(), 3);
    EXPECT_EQ(u.boxes()[0].title, QStringLiteral("Quorvane 2006 - Vantor Edition"));
    EXPECT_EQ(u.texts()[1], QStringLiteral("Ancora?"));
    EXPECT_FALSE(u.input(QStringLiteral("Nome"), {}, {}).has_value());
}

TEST(Shell, ArgumentsReachTheProgramUnchanged)
{
    test::TempDir dir;
    const QString out = dir.file(QStringLiteral("out.txt"));
    // A value with shell syntax must arrive as one literal argument.
    const QString tricky = QStringLiteral("a b; touch pwned $(id)");
    const auto r = shell::runAndWait(QStringLiteral("sh"),
                                     {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$2\""),
                                      QStringLiteral("sh"), tricky, out});
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(dir.read(QStringLiteral("out.txt"))), tricky);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("pwned"))));
}

TEST(Shell, MissingProgramIsAnErrorNotACrash)
{
    const auto r = shell::runAndWait(QStringLiteral("no-such-program-qvr"), {});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(shell::programExists(QStringLiteral("no-such-program-qvr")));
}

TEST(Shell, ExitCodeAndTimeout)
{
    EXPECT_EQ(shell::runAndWait(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}).exitCode, 3);
    const auto slow = shell::runAndWait(QStringLiteral("sleep"), {QStringLiteral("5")}, {}, 100);
    EXPECT_TRUE(slow.started);
    EXPECT_FALSE(slow.finished);
}
