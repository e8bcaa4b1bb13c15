/*
 * Forks the test process, runs a piece of test code in the child and carries its outcome back
 * through a pipe. The child writes one QDataStream report: the returned bytes, the number of
 * failures, then file, line and message for each. The parent reads to the end, reaps the child,
 * checks how it ended, and only then decodes the report and raises the failures again. Both sides
 * must keep the same field order and types.
 */
#include "tests/support/NelFiglio.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qvr::test {

namespace {

[[noreturn]] void nelFiglio(int tubo, const std::function<QByteArray()> &pezzo)
{
    // Every failure of the piece is kept for the parent, which reports it.
    ::testing::TestPartResultArray fallimenti;
    QByteArray esito;
    {
        const ::testing::ScopedFakeTestPartResultReporter raccolta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
        esito = pezzo();
    }
    QByteArray uscita;
    QDataStream out(&uscita, QIODevice::WriteOnly);
    out << esito << qint32(fallimenti.size());
    for (int i = 0; i < fallimenti.size(); ++i) {
        const ::testing::TestPartResult &f = fallimenti.GetTestPartResult(i);
        out << QString::fromUtf8(f.file_name() ? f.file_name() : "") << qint32(f.line_number())
            << QString::fromUtf8(f.message());
    }
    QFile f;
    // QFile buffers what it writes and _exit runs no destructor, so the explicit flush is what
    // sends the report. A failed write becomes exit code 3.
    const bool scritto = f.open(tubo, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                         && f.write(uscita) == uscita.size() && f.flush();
    // _exit does not flush stdio, so anything the piece printed would be lost without this.
    std::fflush(nullptr);
    // No destructor of the parent's objects runs here: they are the parent's.
    ::_exit(scritto ? 0 : 3);
}

} // namespace

bool SiPuoBiforcare()
{
    const QString piattaforma = QGuiApplication::platformName();
    // The platform name is empty when no GUI application exists. /proc/self/task holds one
    // directory per thread, so an unreadable /proc counts as 0 and answers false.
    return (piattaforma.isEmpty() || piattaforma == u"offscreen" || piattaforma == u"minimal")
           && QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1;
}

std::optional<QByteArray> NelFiglio(const std::string &nome, const std::function<QByteArray()> &pezzo)
{
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        ADD_FAILURE() << nome << ": no pipe to a child: " << std::strerror(errno);
        return std::nullopt;
    }
    // What the parent has buffered is printed once, by the parent.
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        nelFiglio(tubo[1], pezzo);
    }
    ::close(tubo[1]);
    if (figlio < 0) {
        ::close(tubo[0]);
        ADD_FAILURE() << nome << ": no child: " << std::strerror(errno);
        return std::nullopt;
    }
    QByteArray letto;
    char blocco[1 << 16];
    // The read ends only when every write end is closed, which is why the parent has closed its
    // own. Reading must come before waitpid: a report larger than the pipe's buffer would block
    // the child while the parent waited for it.
    for (;;) {
        const ssize_t n = ::read(tubo[0], blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        letto.append(blocco, n);
    }
    ::close(tubo[0]);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        ADD_FAILURE() << nome << ": the program ended"
                      << (WIFSIGNALED(stato) ? " by the signal " + std::to_string(WTERMSIG(stato))
                                             : " with the code " + std::to_string(WEXITSTATUS(stato)));
        return std::nullopt;
    }
    QDataStream in(letto);
    QByteArray esito;
    qint32 fallimenti = 0;
    in >> esito >> fallimenti;
    // The status test stops the loop at the first field missing from a short report, whatever
    // count was read.
    for (qint32 i = 0; i < fallimenti && in.status() == QDataStream::Ok; ++i) {
        QString file, messaggio;
        qint32 riga = 0;
        in >> file >> riga >> messaggio;
        ADD_FAILURE_AT(file.toUtf8().constData(), riga) << messaggio.toStdString();
    }
    if (in.status() != QDataStream::Ok) {
        ADD_FAILURE() << nome << ": the child's report is cut short";
        return std::nullopt;
    }
    return esito;
}

} // namespace qvr::test
