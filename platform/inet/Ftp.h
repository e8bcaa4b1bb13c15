#pragma once
// One FTP session over libcurl, windowless: log-in, commands, folders, deletions and the
// sending of a file in 500-byte pieces, each with the server's last reply for the log.
//
// The password goes to libcurl only as the log-in's password: never into a URL, a reply, an
// error text or libcurl's own output (which stays off).
//
// Every operation starts from the log-in folder, so a relative remote path ("www/a.htm")
// means the same whatever ran before; a path beginning with "/" is taken from the server's
// root. A connection the server dropped is opened again by the next operation.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace qvr::inet {

struct ImpostazioniFtp
{
    // "host", "host:port", with or without "ftp://" in any case and a "/" after the host.
    QString server;
    QString utente;
    QString password;
    bool passivo = true;      // passive mode (PASV); active mode otherwise
    // Proxy: the system's (environment) settings, or one given, or none.
    bool autoProxy = false;
    bool usaProxy = false;
    QString indirizzoProxy;
    QString portaProxy;
    int timeoutConnessione = 15; // seconds
    int timeoutInattivita = 30;  // seconds without a byte moving end a transfer
};

// Host and port of a server as typed: the "ftp://" prefix and what follows the host's "/"
// dropped, 21 when no port is given; port 0 when the port is not a number from 1 to 65535.
struct HostFtp
{
    QString host;
    int porta = 21;
};
HostFtp ScomponiServerFtp(const QString &server);

struct EsitoInvio
{
    bool ok = false;
    bool fermato = false;  // the piece callback asked to stop
    qint64 byteInviati = 0;
    QString md5;           // of the bytes sent, lower case
};

class SessioneFtp
{
public:
    explicit SessioneFtp(ImpostazioniFtp impostazioni);
    ~SessioneFtp();
    SessioneFtp(const SessioneFtp &) = delete;
    SessioneFtp &operator=(const SessioneFtp &) = delete;

    // Connects and logs in; false when the server cannot be reached or refuses the log-in.
    bool Connetti();
    // A raw command (such as "TYPE I"); true when the server accepted it.
    bool Comando(const QString &comando);
    // True when the server lets the session enter the folder.
    bool EsisteCartella(const QString &percorso);
    bool CreaCartella(const QString &percorso);
    bool EliminaFile(const QString &percorso);
    bool RimuoviCartella(const QString &percorso);
    // Whether the server holds a file or folder at that path, by the listing of the folder
    // above it (and, when that folder cannot be listed, of the ones above it in turn): a
    // deletion refused for an entry the server no longer holds has nothing left to do.
    // Ignota when the server does not tell (a refused listing of the log-in folder, a lost
    // connection). A name listed in another letter case counts as present.
    enum class Presenza { Presente, Assente, Ignota };
    Presenza PresenzaVoce(const QString &percorso);
    // Sends what `sorgente` (open for reading) holds as the remote file, in ASCII mode or
    // binary. `pezzo` is called after every piece of at most 500 bytes with the bytes sent so
    // far; returning false stops the transfer (the step failed, fermato set).
    EsitoInvio InviaFile(QIODevice &sorgente, const QString &percorso, bool ascii,
                         const std::function<bool(qint64 inviati)> &pezzo = {});

    // The server's last reply as it sent it (several lines for a multi-line reply), followed
    // by the Italian reason of a failure of the connection (MotivoErroreRete.h), which is also
    // all it holds when no reply came.
    QString UltimaRisposta() const;
    // The last failure was the connection's (unreachable, dropped, timed out), not a refusal.
    bool ConnessionePersa() const { return m_connessionePersa; }

    struct Stato;

private:
    bool esegui(const QString &percorsoUrl, const QStringList &comandi, bool cartella);
    // The names a folder holds (NLST); false when the server refused the listing.
    bool elenca(const QString &cartella, QStringList &nomi);
    std::unique_ptr<Stato> m_stato;
    bool m_connessionePersa = false;
};

} // namespace qvr::inet
