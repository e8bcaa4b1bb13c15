#include "common/OutsidePrograms.h"

#include "platform/fs/ProgramFolderReaders.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kRiscrittore{"kostrelin", "the HTML rewriter, an outside program the user may put beside "
                                                    "the program (RiscrittoreHtml, common/OutsidePrograms.cpp)"};

} // namespace THIS_FILE
} // namespace

void MouseAttesa(ui::Ui &ui)
{
    ui.setBusy(true);
}

void MouseNormale(ui::Ui &ui)
{
    ui.setBusy(false);
}

shell::RunResult EseguiEAttendiNT(const QString &programma, const QStringList &argomenti, int stileFinestra)
{
    Q_UNUSED(stileFinestra);
    // No time limit: an archiver on a large league file may take long, and the user cannot
    // tell a slow run from a stuck one any better than the program can.
    return shell::runAndWait(programma, argomenti);
}

shell::RunResult EseguiComando(const QString &programma, const QStringList &argomenti, int stileFinestra)
{
    return EseguiEAttendiNT(programma, argomenti, stileFinestra);
}

int AttendiProcesso(QProcess &processo, bool bloccante)
{
    if (processo.error() == QProcess::FailedToStart)
        return 0;
    if (bloccante) {
        if (processo.state() != QProcess::NotRunning && !processo.waitForFinished(-1))
            return 0;
    } else {
        while (processo.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            processo.waitForFinished(10);
        }
    }
    return processo.exitCode();
}

QString RiscrittoreHtml(const QString &cartellaProgramma)
{
    return THIS_FILE::kRiscrittore.in(cartellaProgramma);
}

bool OttimizzatoreHtmlPresente(const QString &cartellaProgramma)
{
    return shell::programExists(RiscrittoreHtml(cartellaProgramma));
}

void OttimizzaFileHtml(const QStringList &argomenti, const QString &cartellaProgramma)
{
    if (!OttimizzatoreHtmlPresente(cartellaProgramma))
        return;
    const QString rewriter = RiscrittoreHtml(cartellaProgramma);
    // "nice" gives the rewriter the idle priority without a command interpreter in between.
    shell::startDetached(QStringLiteral("nice"), QStringList{QStringLiteral("-n"), QStringLiteral("19"), rewriter} + argomenti);
}

} // namespace qvr
