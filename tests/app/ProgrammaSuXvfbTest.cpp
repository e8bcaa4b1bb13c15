// The driver of the whole program, on a stand-in that answers the protocol slowly, as the
// program does on a loaded machine.
#include "tests/support/ProgrammaSuXvfb.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace qvr::test;

namespace {

// Says it is ready, then answers each line with the line itself after `ritardo` seconds.
bool avviaSostituto(ProgrammaSuXvfb &p, const char *ritardo)
{
    const QString script = QStringLiteral("echo 'QVR-AUTO|ok|pronto'\n"
                                          "while IFS= read -r riga; do sleep %1; echo \"QVR-AUTO|ok|$riga\"; done\n")
                               .arg(QLatin1String(ritardo));
    QString errore;
    const bool avviato = p.avvia(QStringLiteral("/bin/sh"), QProcessEnvironment::systemEnvironment(),
                                 {QStringLiteral("-c"), script}, errore);
    EXPECT_TRUE(avviato) << qPrintable(errore);
    return avviato;
}

} // namespace

// While the program is slow to answer, the wait for a condition goes on: only the time it
// answers counts. The condition holds at the fourth answer, four seconds in, for a wait of one.
TEST(ProgrammaSuXvfb, TheTimeTheProgramTakesToAnswerIsNotCountedInTheWait)
{
    ProgrammaSuXvfb p;
    if (!avviaSostituto(p, "1"))
        return;
    QStringList risposte;
    EXPECT_TRUE(p.attendi(
        [&] {
            risposte << p.comando({QStringLiteral("leggi"), QString::number(risposte.size())}).campo(0);
            return risposte.size() == 4;
        },
        1000));
    // Each command had its own reply.
    EXPECT_EQ(risposte, (QStringList{QStringLiteral("leggi\t0"), QStringLiteral("leggi\t1"), QStringLiteral("leggi\t2"),
                                     QStringLiteral("leggi\t3")}));
}

// A program that answers at once and never meets the condition ends the wait on time.
TEST(ProgrammaSuXvfb, AConditionNeverMetEndsTheWaitWhenItsTimeIsUp)
{
    ProgrammaSuXvfb p;
    if (!avviaSostituto(p, "0"))
        return;
    const auto maiVera = [&] {
        return p.comando({QStringLiteral("info"), QStringLiteral("frmQVR2000")}).campo(0) == u'x';
    };
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(p.attendi(maiVera, 1000));
    EXPECT_LT(tempo.elapsed(), 20000);
}
