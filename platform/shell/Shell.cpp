#include "platform/shell/Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace qvr::shell {

namespace {
namespace THIS_FILE {

QString resolve(const QString &program)
{
    if (program.contains(u'/'))
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

std::function<void(const QString &)> &openFailureHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

} // namespace THIS_FILE
} // namespace

bool programExists(const QString &program)
{
    return !THIS_FILE::resolve(program).isEmpty();
}

RunResult runAndWait(const QString &program, const QStringList &arguments,
                     const QString &workingFolder, int timeoutMs, Priority priority, bool keepOutput,
                     Lifetime lifetime)
{
    RunResult result;
    const QString exe = THIS_FILE::resolve(program);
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
    if (!keepOutput)
        p.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: only calls safe there.
    const bool idle = priority == Priority::Idle;
    const bool endsWithCaller = lifetime == Lifetime::EndsWithCaller;
    const pid_t caller = getpid();
    if (idle || endsWithCaller)
        p.setChildProcessModifier([idle, endsWithCaller, caller] {
            if (idle)
                (void)nice(19);
            // The kernel sends it when the thread that started the child ends; that thread
            // waits here for the child, so it ends before the child only when the process is
            // killed. A caller killed before the request was made would never send it.
            if (endsWithCaller && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != caller))
                _exit(127);
        });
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
    if (keepOutput)
        result.output = p.readAll();
    if (!result.finished)
        result.error = p.errorString();
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    const QString exe = THIS_FILE::resolve(program);
    if (exe.isEmpty())
        return false;
    return QProcess::startDetached(exe, arguments, workingFolder);
}

bool openWithDesktop(const QString &fileOrUrl)
{
    const QString exe = THIS_FILE::resolve(QStringLiteral("xdg-open"));
    if (exe.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(fileOrUrl, QString(), QUrl::AssumeLocalFile);
    // The opener is watched, not detached, so its failure is known; it has no parent and is
    // never deleted while it runs: on a desktop where it runs the browser in the foreground,
    // the browser outlives the program.
    auto *opener = new QProcess;
    opener->setProgram(exe);
    opener->setArguments({url.toString()});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, [opener, fileOrUrl](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && THIS_FILE::openFailureHandler())
            THIS_FILE::openFailureHandler()(fileOrUrl);
        opener->deleteLater();
    });
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    return true;
}

void setOpenFailureHandler(std::function<void(const QString &)> handler)
{
    THIS_FILE::openFailureHandler() = std::move(handler);
}

} // namespace qvr::shell
