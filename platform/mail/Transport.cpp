// SMTP and POP3 over libcurl. A failure's text is the Italian reason of the network's
// failures, with the server's refusal (its code and reason, as the user may need them) when
// the server refused something.
#include "platform/mail/Mail.h"

#include "platform/inet/MotivoErroreRete.h"

#include <curl/curl.h>

#include <QHash>
#include <QUrl>

#include <cstring>
#include <mutex>

#include <sys/socket.h>

namespace qvr::mail {

namespace {
namespace THIS_FILE {

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray url(const Account &a, const char *plain, const char *secure, int plainPort, int securePort,
               const QByteArray &path = {})
{
    const bool ssl = a.security == Security::Ssl;
    const int port = a.port > 0 ? a.port : (ssl ? securePort : plainPort);
    QByteArray host = QUrl::toAce(a.host.trimmed());
    if (host.isEmpty())
        host = a.host.trimmed().toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    return QByteArray(ssl ? secure : plain) + "://" + host + ':' + QByteArray::number(port) + '/' + path;
}

// What one easy handle needs beside itself: the server's refusal and the data both ways.
struct Exchange
{
    // The server's last refusal (4xx/5xx of SMTP, -ERR of POP3), every line of it: the reply
    // the library's QUIT draws after it does not take its place.
    QByteArray refusal;
    bool refusalGoesOn = false; // its last line was "550-...", another follows
    QByteArray received;
    QByteArray toSend;
    qsizetype sent = 0;
};

int debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    if (type == CURLINFO_HEADER_IN) {
        auto *x = static_cast<Exchange *>(user);
        QByteArray line(data, qsizetype(size));
        line = line.trimmed();
        const bool refused = (line.size() >= 3 && (line[0] == '4' || line[0] == '5')) || line.startsWith("-ERR");
        if (refused) {
            x->refusal = x->refusalGoesOn ? x->refusal + '\n' + line : line;
            x->refusalGoesOn = line.size() > 3 && line[3] == '-';
        }
    }
    return 0;
}

size_t writeCallback(char *data, size_t size, size_t count, void *user)
{
    static_cast<Exchange *>(user)->received.append(data, qsizetype(size * count));
    return size * count;
}

// Called after every block and at least once a second while a step waits.
int progressCallback(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto *p = static_cast<Progress *>(user);
    p->sent = qint64(sent);
    return p->stop ? 1 : 0;
}

size_t readCallback(char *buffer, size_t size, size_t count, void *user)
{
    auto *x = static_cast<Exchange *>(user);
    const qsizetype n = qMin(qsizetype(size * count), x->toSend.size() - x->sent);
    std::memcpy(buffer, x->toSend.constData() + x->sent, size_t(n));
    x->sent += n;
    return size_t(n);
}

void setCommon(CURL *curl, const Account &a, Exchange &x)
{
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &x);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Each step is bounded, not the whole: a large attachment may take as long as it needs
    // while bytes move. The reply timeout also bounds the wait for the message's confirmation
    // and for the goodbye, which the whole-transfer timeout leaves out.
    const long seconds = long((qMax(a.timeoutMs, 1000) + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(a.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(a.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!a.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, a.caFile.toLocal8Bit().constData());
    if (!a.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, a.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, a.password.toUtf8().constData());
    }
}

QString failure(CURLcode code, const Exchange &x)
{
    return inet::MotivoErroreRete(code, QString::fromUtf8(x.refusal));
}

QByteArray angle(const QString &address)
{
    return '<' + address.trimmed().toUtf8() + '>';
}

} // namespace THIS_FILE
} // namespace

Result send(const Account &account, const OutgoingMessage &message, Progress *progress)
{
    Result r;
    if (account.host.trimmed().isEmpty()) {
        r.error = QStringLiteral("Nessun server SMTP impostato.");
        return r;
    }
    const QStringList all = message.to + message.cc + message.bcc;
    if (all.isEmpty()) {
        r.error = QStringLiteral("Nessun destinatario.");
        return r;
    }
    THIS_FILE::Exchange x;
    const std::optional<QByteArray> body = composeMessage(message, r.error);
    if (!body)
        return r;
    x.toSend = *body;

    THIS_FILE::initialiseOnce();
    CURL *curl = curl_easy_init();
    if (!curl) {
        r.error = QStringLiteral("Impossibile avviare la connessione.");
        return r;
    }
    curl_slist *recipients = nullptr;
    for (const QString &a : all)
        recipients = curl_slist_append(recipients, THIS_FILE::angle(a).constData());
    const QByteArray address = THIS_FILE::url(account, "smtp", "smtps", 25, 465);
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    THIS_FILE::setCommon(curl, account, x);
    const QByteArray from = THIS_FILE::angle(message.from);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, THIS_FILE::readCallback);
    curl_easy_setopt(curl, CURLOPT_READDATA, &x);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(x.toSend.size()));
    // Attachments of megabytes go out in large blocks rather than 64 KB at a time.
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
    if (progress) {
        progress->total = x.toSend.size();
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, THIS_FILE::progressCallback);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, progress);
    }
    const CURLcode code = curl_easy_perform(curl);
    r.ok = code == CURLE_OK;
    r.stopped = code == CURLE_ABORTED_BY_CALLBACK;
    if (!r.ok)
        r.error = THIS_FILE::failure(code, x);
    curl_slist_free_all(recipients);
    // After a failure the goodbye that the cleanup sends is not waited for: a server that
    // stopped answering would hold it for the whole reply timeout, and no stop reaches it.
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (!r.ok && curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
        ::shutdown(socket, SHUT_RDWR);
    curl_easy_cleanup(curl);
    return r;
}

struct Pop3Session::Impl
{
    Account account;
    CURL *curl = nullptr;
    THIS_FILE::Exchange x;

    Result perform(const QByteArray &path, const char *command, QByteArray &out)
    {
        Result r;
        if (!curl) {
            THIS_FILE::initialiseOnce();
            curl = curl_easy_init();
            if (!curl) {
                r.error = QStringLiteral("Impossibile avviare la connessione.");
                return r;
            }
        }
        x = THIS_FILE::Exchange{};
        const QByteArray address = THIS_FILE::url(account, "pop3", "pop3s", 110, 995, path);
        curl_easy_setopt(curl, CURLOPT_URL, address.constData());
        THIS_FILE::setCommon(curl, account, x);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, THIS_FILE::writeCallback);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &x);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command);
        const CURLcode code = curl_easy_perform(curl);
        r.ok = code == CURLE_OK;
        if (r.ok)
            out = std::move(x.received);
        else
            r.error = THIS_FILE::failure(code, x);
        return r;
    }
};

Pop3Session::Pop3Session(Account account)
    : d(std::make_unique<Impl>())
{
    d->account = std::move(account);
}

Pop3Session::~Pop3Session()
{
    if (d->curl)
        curl_easy_cleanup(d->curl);
}

Result Pop3Session::list(QList<Entry> &entries)
{
    entries.clear();
    QByteArray answer;
    Result r = d->perform({}, "UIDL", answer);
    if (!r.ok)
        return r;
    QHash<int, qint64> sizes;
    QByteArray listed;
    r = d->perform({}, "LIST", listed);
    if (!r.ok)
        return r;
    for (const QByteArray &line : listed.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() >= 2)
            sizes.insert(fields[0].toInt(), fields[1].toLongLong());
    }
    for (const QByteArray &line : answer.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const int number = fields[0].toInt(&ok);
        if (ok && number > 0)
            entries << Entry{number, QString::fromLatin1(fields[1]), sizes.value(number, -1)};
    }
    return r;
}

Result Pop3Session::retrieve(int number, QByteArray &raw, qint64 expectedSize)
{
    raw.clear();
    Result r = d->perform(QByteArray::number(number), nullptr, raw);
    // libcurl takes a connection closed before the end marker as the end of the message.
    if (r.ok && expectedSize > 0 && raw.size() < expectedSize) {
        r.ok = false;
        r.error = QStringLiteral("La connessione si è interrotta durante la ricezione del messaggio %1 (%2 byte su %3).")
                      .arg(number)
                      .arg(raw.size())
                      .arg(expectedSize);
    }
    return r;
}

} // namespace qvr::mail
