/*
 * Runs a Python script as a child process and learns its port from a line it prints on standard
 * output. start() finds the interpreter and folder through python() and peersFolder(), then reads
 * output until that line arrives; the destructor closes the child's input and kills it only if it
 * lingers.
 */
#include "tests/support/PeerProcess.h"

#include <QDir>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qvr::test {

QString PeerProcess::peersFolder()
{
    // An empty variable counts as unset.
    const QString set = qEnvironmentVariable("QVR_PEERS_DIR");
    if (!set.isEmpty())
        return set;
    // Known when the build was configured, wherever the build folder lies.
    return QStringLiteral(QVR_PEERS_DIR);
}

QString PeerProcess::python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

int PeerProcess::freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    // The zeroed address asks for port 0, so the kernel chooses a free one and getsockname reads
    // it back; if either call fails, 0 is returned.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&address), length) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

bool PeerProcess::start(const QString &script, const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A folder that surely exists: a test's current folder may be a temporary one already gone,
    // and a peer that asks for its current folder (the FTP server's CWD) would then fail.
    m_process.setWorkingDirectory(peersFolder());
    m_process.start(python(), QStringList{QDir(peersFolder()).filePath(script)} + arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    // One read may bring only part of the line, so the pieces are joined before searching; the
    // 10-second wait restarts with each piece.
    QByteArray seen;
    while (m_process.waitForReadyRead(10000)) {
        seen += m_process.readAllStandardOutput();
        const qsizetype at = seen.indexOf("PORT ");
        const qsizetype eol = seen.indexOf('\n', at);
        if (at >= 0 && eol > at) {
            // For "PORT 40123\n", at is 0 and eol is 10, so mid(5, 5) gives 40123.
            m_port = seen.mid(at + 5, eol - at - 5).trimmed().toInt();
            return m_port > 0;
        }
    }
    m_error = QStringLiteral("the peer reported no port: ") + QString::fromUtf8(seen);
    return false;
}

PeerProcess::~PeerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

} // namespace qvr::test
