#include "platform/shell/Shell.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/ApritoreDiProva.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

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

// The desktop's opener is watched: one that is missing is a failure at once, one that fails
// afterwards (no browser for a page) reaches the program's handler with what was to be opened.
TEST(Shell, AFileTheDesktopCannotOpenIsNeverPassedOverInSilence)
{
    test::TempDir dir;
    const QString pagina = dir.write(QStringLiteral("help/13400.htm"), "<html></html>");
    QStringList falliti;
    shell::setOpenFailureHandler([&falliti](const QString &cosa) { falliti << cosa; });
    struct Caso
    {
        const char *nome;
        std::optional<int> uscita; // none: no opener
        bool avviato;
        QStringList falliti;
    } casi[] = {
        {"no opener on the system", std::nullopt, false, {}},
        {"no browser for the page", 3, true, {pagina}},
        {"a browser took it", 0, true, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        falliti.clear();
        test::ApritoreDiProva apritore(caso.uscita);
        EXPECT_EQ(shell::openWithDesktop(pagina), caso.avviato);
        if (caso.avviato) {
            // The opener's end reaches the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !apritore.aperti().isEmpty(); }, 10000));
            EXPECT_EQ(apritore.aperti(), QStringList{QUrl::fromLocalFile(pagina).toString()});
            // A failure comes, or none comes in two seconds.
            EXPECT_EQ(QTest::qWaitFor([&] { return !falliti.isEmpty(); }, 2000), !caso.falliti.isEmpty());
        }
        EXPECT_EQ(falliti, caso.falliti);
    }
    shell::setOpenFailureHandler({});
}
