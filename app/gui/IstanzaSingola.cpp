#include "app/gui/IstanzaSingola.h"

#include "common/settings/CartellaDati.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kNessunFile = -2;

QString percorsoCanonico(const QString &cartella)
{
    const QString canonico = QFileInfo(cartella).canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(QDir(cartella).absolutePath()) : canonico;
}

// The socket's place: the user's runtime folder, which the system (or Qt, when the
// environment names none) keeps private to the user. Empty when there is none.
QString cartellaSocket()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

int apriFileLock(const QString &percorso)
{
    return ::open(QFile::encodeName(percorso).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

// What the file says of its holder: only for a person looking at the data folder.
void scriviProprietario(int fd)
{
    const QByteArray testo = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t scritti = ::pwrite(fd, testo.constData(), size_t(testo.size()), 0);
}

} // namespace THIS_FILE
} // namespace

IstanzaSingola::IstanzaSingola(const QString &cartellaDati, QObject *parent)
    : QObject(parent)
    , m_fileLock(QDir(cartellaDati).filePath(nomi::FileLockIstanza))
{
    const QByteArray impronta =
        QCryptographicHash::hash(THIS_FILE::percorsoCanonico(cartellaDati).toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString cartella = THIS_FILE::cartellaSocket();
    if (!cartella.isEmpty())
        m_nomeServer = QDir(cartella).filePath(QStringLiteral("quorvane-") + QString::fromLatin1(impronta.left(16)));
}

IstanzaSingola::~IstanzaSingola()
{
    rilascia();
}

int IstanzaSingola::prendiLock()
{
    int fd = THIS_FILE::apriFileLock(m_fileLock);
    if (fd < 0) {
        // A file we may not open (another owner, no rights): its content guards nothing, so
        // it goes and a new one takes its place.
        QFile::remove(m_fileLock);
        fd = THIS_FILE::apriFileLock(m_fileLock);
    }
    if (fd < 0) {
        // Still no file (a folder in its place, a data folder we cannot write): the socket
        // is the only witness of a running copy left.
        return qualcunoInAscolto() ? -1 : THIS_FILE::kNessunFile;
    }
    int esito;
    do {
        esito = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (esito != 0 && errno == EINTR);
    if (esito == 0)
        return fd;
    const bool tenutoDaAltri = errno == EWOULDBLOCK;
    ::close(fd);
    if (tenutoDaAltri)
        return -1;
    // A file system without locks: again the socket decides.
    return qualcunoInAscolto() ? -1 : THIS_FILE::kNessunFile;
}

bool IstanzaSingola::qualcunoInAscolto() const
{
    if (m_nomeServer.isEmpty())
        return false;
    QLocalSocket prova;
    prova.connectToServer(m_nomeServer);
    return prova.waitForConnected(500);
}

bool IstanzaSingola::acquisisci()
{
    if (m_acquisita)
        return true;
    const int fd = prendiLock();
    if (fd == -1)
        return false;
    m_lock = fd;
    if (m_lock >= 0)
        THIS_FILE::scriviProprietario(m_lock);
    m_acquisita = true;
    ascolta();
    return true;
}

void IstanzaSingola::ascolta()
{
    if (m_nomeServer.isEmpty()) {
        qWarning("IstanzaSingola: no runtime folder for the start-up socket; later starts cannot hand over "
                 "their command line");
        return;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &IstanzaSingola::nuovaConnessione);
    // The lock is ours, so a socket left by a copy that crashed can go.
    QLocalServer::removeServer(m_nomeServer);
    if (!m_server->listen(m_nomeServer)) {
        qWarning("IstanzaSingola: cannot listen on %s: %s", qPrintable(m_nomeServer),
                 qPrintable(m_server->errorString()));
        m_server.reset();
    }
}

bool IstanzaSingola::inAscolto() const
{
    return m_server && m_server->isListening();
}

bool IstanzaSingola::inviaRigaDiComando(const QString &riga, int attesaMs) const
{
    if (m_nomeServer.isEmpty())
        return false;
    const QDeadlineTimer scadenza(attesaMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_nomeServer);
        if (socket.waitForConnected(int(qMax<qint64>(1, scadenza.remainingTime()))))
            break;
        socket.abort();
        if (scadenza.hasExpired())
            return false;
        // The first copy holds the lock and is about to listen.
        QThread::msleep(qMin<qint64>(50, qMax<qint64>(1, scadenza.remainingTime())));
    }
    socket.write(riga.toUtf8() + '\n');
    const int resto = int(qMax<qint64>(1, scadenza.remainingTime()));
    const bool scritto = socket.waitForBytesWritten(resto) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(resto);
    return scritto;
}

void IstanzaSingola::rilascia()
{
    if (!m_acquisita)
        return;
    if (m_server)
        m_server->close();
    m_server.reset();
    // The file stays: removing it would let a start that opened it just before take a lock
    // on a file no longer in the folder, beside a copy that made a new one.
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
    m_acquisita = false;
}

void IstanzaSingola::nuovaConnessione()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { leggiRighe(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            leggiRighe(socket);
            socket->deleteLater();
        });
        // What arrived before the connection was taken is read now.
        leggiRighe(socket);
    }
}

void IstanzaSingola::leggiRighe(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray riga = socket->readLine();
        // A line longer than any command line is not ours: ignore it.
        if (riga.size() <= 32768)
            emit rigaDiComandoRicevuta(QString::fromUtf8(riga).trimmed());
    }
}

} // namespace qvr
