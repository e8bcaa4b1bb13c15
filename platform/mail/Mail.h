#pragma once
// Mail over the network, the stand-in for the system's mail programs: SMTP to send one
// message, POP3 to read the messages of a mailbox (never deleting any). Both run over
// libcurl; servers' certificates are always verified.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

namespace qvr::mail {

enum class Security { None, StartTls, Ssl };

struct Account
{
    QString host;
    int port = 0; // 0: the protocol's usual port for the security chosen
    Security security = Security::None;
    QString user; // empty: no log-in
    QString password;
    // The longest wait of each step: the connection, every reply of the server (the greeting
    // and the confirmation of the message included), and any stall of the data.
    int timeoutMs = 60000;
    // Extra certificate authorities to trust (a PEM file), beside the system's; for tests.
    QString caFile;
};

struct OutgoingMessage
{
    QString from;
    QStringList to, cc, bcc; // bare addresses
    QString subject;
    QString body;            // line breaks CR LF or LF
    bool html = false;       // the body is HTML
    QStringList attachments; // full paths, sent under their file names
    QDateTime date;          // invalid: now
};

struct Result
{
    bool ok = false;
    bool stopped = false; // the caller asked to stop
    QString error;        // the server's reason, or what failed on this side
};

// The message as it travels (RFC 5322, MIME): UTF-8 text in quoted-printable, attachments in
// base64; no Bcc header. nullopt with `error` set when an attachment cannot be read.
std::optional<QByteArray> composeMessage(const OutgoingMessage &message, QString &error);

// What a send shares with the thread that waits for it: a stop request, honoured within about
// a second whatever step the send is at, and the bytes of the message sent so far.
struct Progress
{
    std::atomic_bool stop{false};
    std::atomic<qint64> sent{0};
    std::atomic<qint64> total{0};
};

// Sends one message; ok only when the server accepted it for every recipient. A send stopped
// through `progress` is a failure with `stopped` set. Runs on any thread.
Result send(const Account &account, const OutgoingMessage &message, Progress *progress = nullptr);

// One POP3 session: log-in on first use, one connection reused for every command.
class Pop3Session
{
public:
    explicit Pop3Session(Account account);
    ~Pop3Session();
    Pop3Session(const Pop3Session &) = delete;
    Pop3Session &operator=(const Pop3Session &) = delete;

    struct Entry
    {
        int number = 0;
        QString uidl;
        qint64 size = -1; // octets, as the server counts them; -1 unknown
    };
    // The mailbox's messages by number, with their unique ids (UIDL) and sizes (LIST).
    Result list(QList<Entry> &entries);
    // The whole message `number` as the server holds it. A message that arrives shorter than
    // `expectedSize` (a connection closed half-way) is a failure.
    Result retrieve(int number, QByteArray &raw, qint64 expectedSize = -1);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// What a received message says, decoded: the sender and subject headers, and the plain-text
// body (the first text/plain part; an HTML-only message with its tags removed).
struct ReceivedText
{
    QString from;
    QString subject;
    QString body; // LF line breaks
};
ReceivedText readMessage(const QByteArray &raw);

} // namespace qvr::mail
