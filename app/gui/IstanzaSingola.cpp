#include "app/gui/IstanzaSingola.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace qvr {

namespace {

QString percorsoCanonico(const QString &cartella)
{
    const QString canonico = QFileInfo(cartella).canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(QDir(cartella).absolutePath()) : canonico;
}

} // namespace

IstanzaSingola::IstanzaSingola(const QString &cartellaDati, QObject *parent)
    : QObject(parent)
    , m_lock(QDir(cartellaDati).filePath(QStringLiteral("quorvane.lock")))
{
    const QByteArray impronta =
        QCryptographicHash::hash(percorsoCanonico(cartellaDati).toUtf8(), QCryptographicHash::Sha1).toHex();
    m_nomeServer = QStringLiteral("quorvane-") + QString::fromLatin1(impronta.left(16));
    // A lock is never stale while its process lives, however old it is.
    m_lock.setStaleLockTime(0);
}

IstanzaSingola::~IstanzaSingola()
{
    rilascia();
}

bool IstanzaSingola::acquisisci()
{
    if (m_acquisita)
        return true;
    if (!m_lock.tryLock(0))
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket left by a crashed copy can go.
    QLocalServer::removeServer(m_nomeServer);
    m_server->listen(m_nomeServer);
    connect(m_server.get(), &QLocalServer::newConnection, this, &IstanzaSingola::nuovaConnessione);
    m_acquisita = true;
    return true;
}

bool IstanzaSingola::inviaRigaDiComando(const QString &riga, int attesaMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_nomeServer);
    if (!socket.waitForConnected(attesaMs))
        return false;
    socket.write(riga.toUtf8() + '\n');
    const bool scritto = socket.waitForBytesWritten(attesaMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(attesaMs);
    return scritto;
}

void IstanzaSingola::rilascia()
{
    if (!m_acquisita)
        return;
    if (m_server)
        m_server->close();
    m_server.reset();
    m_lock.unlock();
    m_acquisita = false;
}

void IstanzaSingola::nuovaConnessione()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray riga = socket->readLine();
                // A line longer than any command line is not ours: ignore it.
                if (riga.size() <= 32768)
                    emit rigaDiComandoRicevuta(QString::fromUtf8(riga).trimmed());
            }
        });
    }
}

} // namespace qvr
