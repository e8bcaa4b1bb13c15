#pragma once
// HTTP requests of a download session: a GET or a HEAD through the session's proxy and log-in,
// the final reply's status and headers, the body kept in memory (with a cap) or written to a
// file as it arrives, and a progress callback that may stop the transfer. It runs on the
// caller's thread; the callback is where a window lets its events through.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace qvr::inet {

// How requests reach the network and who they say they are.
struct Sessione
{
    enum class Accesso { Sistema, Proxy, Diretto };
    Accesso accesso = Accesso::Diretto; // Sistema: the environment's proxies (http_proxy, ...)
    QString proxy;                      // "host:port" with Accesso::Proxy
    QString agente;                     // the User-Agent header
    // The log-in a server (401) or a proxy (407) asks for; unset: none is offered.
    QString utente;
    QString password;
    bool conLogin = false;
    int connessioneSecondi = 30; // to connect; a transfer may then take as long as it needs
};

struct Richiesta
{
    QString url;                // http:// or https:// (certificates verified)
    bool soloIntestazioni = false; // HEAD
    // A longer body is refused, in memory or in the file, as soon as its announced length or
    // the bytes received pass it (troppoLunga); <= 0: no cap.
    qint64 massimoByte = 0;
    QString file;               // not empty: the body goes to this file (created or emptied)
    // Called while the transfer runs (bytes so far, bytes announced or 0); false stops it.
    std::function<bool(qint64 ricevuti, qint64 attesi)> avanzamento;
};

struct Risposta
{
    bool completata = false; // the reply came to its end, whatever its status
    bool fermata = false;    // the callback stopped it
    bool troppoLunga = false;
    bool erroreFile = false; // the file could not be created or written
    int codiceHttp = 0;      // of the final reply; 0 when none came
    QByteArray corpo;        // the body, when no file was given
    qint64 byteRicevuti = 0;
    QString descrizione;     // what failed, in the user's words (MotivoErroreRete.h)
    // The final reply's headers in their order, names as sent.
    QList<QPair<QByteArray, QByteArray>> intestazioni;

    // The value of the last header of that name (case ignored), trimmed; empty when missing.
    QByteArray intestazione(const QByteArray &nome) const;
    bool ok() const { return completata && codiceHttp == 200; }
};

Risposta Esegui(const Sessione &sessione, const Richiesta &richiesta);

// One path segment, percent-encoded: a name can never reach another folder of the server.
QByteArray SegmentoCodificato(const QString &nome);

} // namespace qvr::inet
