#pragma once
// A network peer of the tests (a script of tests/peers/), started on a free loopback port and
// stopped when this object goes. The peer ends by itself when the test process dies, as it
// runs only while its standard input is open.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qvr::test {

class PeerProcess
{
public:
    // `script`: a file name of tests/peers/. False (with `error()`) when it did not start or
    // report its port within a few seconds.
    bool start(const QString &script, const QStringList &arguments);
    ~PeerProcess();

    int port() const { return m_port; }
    QString error() const { return m_error; }

    // The folder of the peer scripts; QVR_PEERS_DIR overrides it.
    static QString peersFolder();
    // The interpreter of the peers: the system's python3, which has their Debian modules.
    static QString python();
    // A loopback port on which nothing listens.
    static int freePort();

private:
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

} // namespace qvr::test
