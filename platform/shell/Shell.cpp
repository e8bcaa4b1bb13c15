#include "platform/shell/Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace qvr::shell {

namespace {

QString resolve(const QString &program)
{
    if (program.contains(u'/'))
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace

bool programExists(const QString &program)
{
    return !resolve(program).isEmpty();
}

RunResult runAndWait(const QString &program, const QStringList &arguments,
                     const QString &workingFolder, int timeoutMs, Priority priority)
{
    RunResult result;
    const QString exe = resolve(program);
    if (exe.isEmpty()) {
        result.error = QStringLiteral("Programma non trovato: ") + program;
        return result;
    }
    QProcess p;
    p.setProgram(exe);
    p.setArguments(arguments);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    if (priority == Priority::Idle)
        p.setChildProcessModifier([] { (void)nice(19); });
    p.start();
    if (!p.waitForStarted()) {
        result.error = p.errorString();
        return result;
    }
    result.started = true;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        result.error = p.errorString();
        return result;
    }
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    if (!result.finished)
        result.error = p.errorString();
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    const QString exe = resolve(program);
    if (exe.isEmpty())
        return false;
    return QProcess::startDetached(exe, arguments, workingFolder);
}

bool openWithDesktop(const QString &fileOrUrl)
{
    const QUrl url = QUrl::fromUserInput(fileOrUrl, QString(), QUrl::AssumeLocalFile);
    return startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

} // namespace qvr::shell
