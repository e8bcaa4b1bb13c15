/*
 * Runs FTP operations over one libcurl handle kept for the life of the session, so that libcurl
 * can reuse its connection. The operations come down to calls of esegui, which sets the handle up
 * afresh, sends the commands and then lists a folder, uploads a file or transfers nothing,
 * depending on whether elenco or sorgente is set in Stato. The callbacks get that same Stato and
 * leave replies, names and upload counters in it. An operation therefore sets its pointers before
 * esegui and clears them after, and two operations must not run at once on a session.
 */
#include "platform/inet/Ftp.h"

#include "platform/inet/MotivoErroreRete.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace qvr::inet {

namespace {
namespace THIS_FILE {

// The most bytes one read call takes, and so the step at which the caller hears of progress and
// can stop. A file of 1200 bytes goes as 500, 500 and 200 when the device gives all it is asked
// for.
constexpr qint64 kPezzo = 500;

void InizializzaCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Tells failures of the network or of the data connection from a plain refusal by the server, such
// as a rejected command, which falls to the default and leaves the session usable.
bool ErroreDiConnessione(CURLcode c)
{
    switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

// A name with a line break or NUL would end the command and start another.
bool PercorsoAccettabile(const QString &percorso)
{
    return !percorso.contains(QLatin1Char('\r')) && !percorso.contains(QLatin1Char('\n'))
           && !percorso.contains(QChar(0));
}

} // namespace THIS_FILE
} // namespace

// "casa:2121/www" gives host "casa" and porta 2121: the folder is cut off first, so that a colon
// in it is not taken for the port's.
HostFtp ScomponiServerFtp(const QString &serverDato)
{
    QString s = serverDato.trimmed();
    if (s.startsWith(QStringLiteral("ftp://"), Qt::CaseInsensitive))
        s = s.mid(6);
    const qsizetype barra = s.indexOf(QLatin1Char('/'));
    if (barra >= 0)
        s.truncate(barra);
    HostFtp h;
    const qsizetype duepunti = s.lastIndexOf(QLatin1Char(':'));
    if (duepunti > 0 && !s.startsWith(QLatin1Char('['))) {
        bool ok = false;
        const int porta = s.mid(duepunti + 1).toInt(&ok);
        // A port that is no number or out of range, such as 70000, becomes 0, which esegui refuses
        // before it connects.
        h.porta = ok && porta > 0 && porta <= 65535 ? porta : 0;
        s.truncate(duepunti);
    }
    h.host = s;
    return h;
}

// libcurl holds this object's address as the user pointer of the callbacks; behind the session's
// unique_ptr it stays at one place.
struct SessioneFtp::Stato
{
    ImpostazioniFtp imp;
    HostFtp host;
    CURL *curl = nullptr;
    QString cartellaIniziale; // the log-in folder, as the server's PWD named it
    // The replies of the running operation, line by line; the last complete one is kept.
    QString rispostaInCorso;
    // The code of a reply of several lines that is still open; empty between replies.
    QString codiceInCorso;
    QString ultimaRisposta;

    // A listing's names, while one runs
    QByteArray *elenco = nullptr;

    // Upload
    QIODevice *sorgente = nullptr;
    // Told the total of bytes read so far after each piece; false asks to stop. Null or an empty
    // function means nobody is asked.
    const std::function<bool(qint64)> *pezzo = nullptr;
    QCryptographicHash md5{QCryptographicHash::Md5};
    qint64 inviati = 0;
    // A stop and a failed read both abort the transfer in the same way for libcurl; these two
    // flags tell them apart.
    bool fermato = false;
    bool erroreLettura = false;
    bool ascii = false;

    // "/www/a b.txt" becomes "%2Fwww/a%20b.txt" after the host and port. A plain leading slash
    // would only separate host from path, leaving the path relative to the log-in folder. Each
    // part is encoded alone so that the slashes between them survive, and the closing slash makes
    // libcurl take the path as a folder.
    QString url(const QString &percorso, bool cartella) const
    {
        QString u = QStringLiteral("ftp://") + (host.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host.host + QLatin1Char(']') : host.host)
                    + QLatin1Char(':') + QString::number(host.porta) + QLatin1Char('/');
        QString p = percorso;
        if (p.startsWith(QLatin1Char('/'))) {
            u += QStringLiteral("%2F");
            p = p.mid(1);
        }
        QStringList parti;
        for (const QString &parte : p.split(QLatin1Char('/')))
            parti << QString::fromLatin1(QUrl::toPercentEncoding(parte));
        u += parti.join(QLatin1Char('/'));
        if (cartella && !u.endsWith(QLatin1Char('/')))
            u += QLatin1Char('/');
        return u;
    }

    // "230-Benvenuto" opens a reply, the lines after it are added, and "230 Fatto" closes it.
    // Until then ultimaRisposta keeps the previous complete reply. Outside an open reply, a line
    // without a code is ignored.
    void riga(const QString &testo)
    {
        static const QRegularExpression codice(QStringLiteral("^(\\d{3})([ -])"));
        const auto m = codice.match(testo);
        if (codiceInCorso.isEmpty()) {
            if (!m.hasMatch())
                return;
            rispostaInCorso = testo;
            if (m.captured(2) == QLatin1String("-"))
                codiceInCorso = m.captured(1);
            else
                ultimaRisposta = rispostaInCorso;
            return;
        }
        rispostaInCorso += QStringLiteral("\r\n") + testo;
        // Text inside a reply may itself begin with three digits, so only the opening code
        // followed by a blank ends it.
        if (m.hasMatch() && m.captured(1) == codiceInCorso && m.captured(2) == QLatin1String(" ")) {
            ultimaRisposta = rispostaInCorso;
            codiceInCorso.clear();
        }
    }
};

namespace {
namespace THIS_FILE {

// The line end is dropped because riga joins lines with its own. Latin-1 gives a character for any
// byte, whatever encoding the server uses.
size_t RicevutaRiga(char *dati, size_t size, size_t n, void *utente)
{
    auto *s = static_cast<SessioneFtp::Stato *>(utente);
    QString testo = QString::fromLatin1(dati, qsizetype(size * n));
    while (testo.endsWith(QLatin1Char('\n')) || testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    s->riga(testo);
    return size * n;
}

// Outside a listing the data is dropped, yet still counted as taken: a smaller count would make
// libcurl fail the transfer.
size_t RicevutiDati(char *dati, size_t size, size_t n, void *utente)
{
    auto *s = static_cast<SessioneFtp::Stato *>(utente);
    if (s->elenco)
        s->elenco->append(dati, qsizetype(size * n));
    return size * n;
}

size_t LeggiPezzo(char *buffer, size_t size, size_t n, void *utente)
{
    auto *s = static_cast<SessioneFtp::Stato *>(utente);
    if (s->fermato)
        return CURL_READFUNC_ABORT;
    const qint64 massimo = std::min<qint64>(kPezzo, qint64(size * n));
    const qint64 letti = s->sorgente->read(buffer, massimo);
    if (letti < 0) {
        s->erroreLettura = true;
        return CURL_READFUNC_ABORT;
    }
    // Zero tells libcurl that the upload has reached its end.
    if (letti == 0)
        return 0;
    // The sum covers the local bytes as read; in ASCII mode the stored file may differ from them
    // in its line ends.
    s->md5.addData(QByteArrayView(buffer, letti));
    s->inviati += letti;
    if (s->pezzo && *s->pezzo && !(*s->pezzo)(s->inviati))
        s->fermato = true; // this piece still goes; the next call stops the transfer
    return size_t(letti);
}

} // namespace THIS_FILE
} // namespace

// Nothing is sent yet: the handle and the connection come with the first operation.
SessioneFtp::SessioneFtp(ImpostazioniFtp impostazioni) : m_stato(std::make_unique<Stato>())
{
    THIS_FILE::InizializzaCurl();
    m_stato->imp = std::move(impostazioni);
    m_stato->host = ScomponiServerFtp(m_stato->imp.server);
}

SessioneFtp::~SessioneFtp()
{
    if (m_stato->curl)
        curl_easy_cleanup(m_stato->curl);
}

QString SessioneFtp::UltimaRisposta() const
{
    return m_stato->ultimaRisposta;
}

// Runs the commands in order, then the transfer. A refused command ends the operation there,
// unless it is marked with an asterisk.
bool SessioneFtp::esegui(const QString &percorsoUrl, const QStringList &comandi, bool cartella)
{
    Stato &s = *m_stato;
    m_connessionePersa = false;
    s.ultimaRisposta.clear();
    s.rispostaInCorso.clear();
    s.codiceInCorso.clear();
    // Counted as a lost connection, so that PresenzaVoce answers Ignota instead of trying the
    // folder above.
    if (s.host.host.isEmpty() || s.host.porta == 0) {
        s.ultimaRisposta = QStringLiteral("Server FTP non valido.");
        m_connessionePersa = true;
        return false;
    }
    if (!s.curl)
        s.curl = curl_easy_init();
    CURL *c = s.curl;
    // Drops the options of the previous operation, such as an upload or its command list, but
    // keeps the open connection. Every option needed must therefore be set again below.
    curl_easy_reset(c);
    const QByteArray url = s.url(percorsoUrl, cartella).toUtf8();
    const QByteArray utente = s.imp.utente.toUtf8();
    const QByteArray password = s.imp.password.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, utente.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, THIS_FILE::RicevutaRiga);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &s);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, THIS_FILE::RicevutiDati);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(s.imp.timeoutConnessione));
    // Gives up only when less than a byte a second arrives or leaves for the whole idle time; a
    // slow but moving transfer has no time limit.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(s.imp.timeoutInattivita));
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, long(s.imp.timeoutInattivita));
    // Paths go whole into each command, from the log-in folder the quote list returns to.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);
    // Active mode: the server connects back, and "-" lets libcurl choose this machine's own
    // address.
    if (!s.imp.passivo)
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    QByteArray proxy;
    if (s.imp.autoProxy) {
        // libcurl reads the environment's proxy settings itself.
    } else if (s.imp.usaProxy) {
        proxy = (s.imp.indirizzoProxy.trimmed() + QLatin1Char(':') + s.imp.portaProxy.trimmed()).toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        // Through a tunnel the FTP commands reach the server themselves; a plain HTTP proxy would
        // get HTTP requests instead and the command list would be lost.
        curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
    } else {
        // The asterisk also switches off a proxy named in the environment.
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    }

    curl_slist *lista = nullptr;
    QList<QByteArray> testi;
    // The reused connection may still stand in the folder EsisteCartella entered, where a relative
    // path would go astray. The leading asterisk tells libcurl to go on even if the server refuses
    // this command.
    if (!s.cartellaIniziale.isEmpty())
        testi << (QStringLiteral("*CWD ") + s.cartellaIniziale).toUtf8();
    for (const QString &cmd : comandi)
        testi << cmd.toUtf8();
    for (const QByteArray &t : testi)
        lista = curl_slist_append(lista, t.constData());
    if (lista)
        curl_easy_setopt(c, CURLOPT_QUOTE, lista);
    if (s.elenco) {
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    } else if (s.sorgente) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, THIS_FILE::LeggiPezzo);
        curl_easy_setopt(c, CURLOPT_READDATA, &s);
        // libcurl compares the bytes sent with this size and reports a shorter upload as a partial
        // file.
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(s.sorgente->size()));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, s.ascii ? 1L : 0L);
    } else {
        // Without it a command alone would also fetch the folder's listing.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }

    const CURLcode esito = curl_easy_perform(c);
    // libcurl keeps a pointer to the list rather than a copy, so it is freed only after the
    // transfer; the next reset forgets the pointer.
    curl_slist_free_all(lista);
    if (esito == CURLE_OK && s.cartellaIniziale.isEmpty()) {
        char *entrata = nullptr;
        if (curl_easy_getinfo(c, CURLINFO_FTP_ENTRY_PATH, &entrata) == CURLE_OK && entrata)
            s.cartellaIniziale = QString::fromUtf8(entrata);
    }
    if (esito != CURLE_OK) {
        m_connessionePersa = THIS_FILE::ErroreDiConnessione(esito) && !s.fermato;
        // The server's reply, in its own words, and why the step failed, in the user's.
        const QString testo = MotivoErroreRete(esito);
        s.ultimaRisposta = s.ultimaRisposta.isEmpty() ? testo : s.ultimaRisposta + QStringLiteral("\r\n") + testo;
        // A server may echo what it was sent.
        if (!s.imp.password.isEmpty())
            s.ultimaRisposta.replace(s.imp.password, QStringLiteral("*****"));
    }
    return esito == CURLE_OK;
}

// With no path and no commands this only connects and logs in; the first success also records the
// log-in folder.
bool SessioneFtp::Connetti()
{
    return esegui(QString(), {}, true);
}

bool SessioneFtp::Comando(const QString &comando)
{
    if (!THIS_FILE::PercorsoAccettabile(comando))
        return false;
    return esegui(QString(), {comando}, true);
}

// False means only that the server refused to enter the folder, which missing rights can cause
// too.
bool SessioneFtp::EsisteCartella(const QString &percorso)
{
    return THIS_FILE::PercorsoAccettabile(percorso) && esegui(QString(), {QStringLiteral("CWD ") + percorso}, true);
}

bool SessioneFtp::CreaCartella(const QString &percorso)
{
    return THIS_FILE::PercorsoAccettabile(percorso) && esegui(QString(), {QStringLiteral("MKD ") + percorso}, true);
}

bool SessioneFtp::EliminaFile(const QString &percorso)
{
    return THIS_FILE::PercorsoAccettabile(percorso) && esegui(QString(), {QStringLiteral("DELE ") + percorso}, true);
}

bool SessioneFtp::RimuoviCartella(const QString &percorso)
{
    return THIS_FILE::PercorsoAccettabile(percorso) && esegui(QString(), {QStringLiteral("RMD ") + percorso}, true);
}

bool SessioneFtp::elenca(const QString &cartella, QStringList &nomi)
{
    QByteArray elenco;
    m_stato->elenco = &elenco;
    const bool ok = THIS_FILE::PercorsoAccettabile(cartella) && esegui(cartella, {}, true);
    // Left set, the pointer would outlive the local array, and the next operation would run as a
    // listing.
    m_stato->elenco = nullptr;
    nomi.clear();
    // Some servers name each entry with the folder before it.
    for (const QByteArray &riga : elenco.split('\n')) {
        const QString nome = QString::fromUtf8(riga).trimmed();
        // "foto/a.jpg" gives "a.jpg"; without a slash lastIndexOf is -1 and the name stays whole.
        if (!nome.isEmpty())
            nomi << nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return ok;
}

// "/www/foto/" is looked up as "foto" in the listing of "/www/"; a bare name is sought in the
// log-in folder.
SessioneFtp::Presenza SessioneFtp::PresenzaVoce(const QString &percorsoDato)
{
    QString percorso = percorsoDato;
    while (percorso.endsWith(QLatin1Char('/')))
        percorso.chop(1);
    const qsizetype barra = percorso.lastIndexOf(QLatin1Char('/'));
    const QString nome = percorso.mid(barra + 1);
    const QString cartella = barra < 0 ? QString() : percorso.left(barra + 1);
    if (nome.isEmpty())
        return Presenza::Ignota;
    QStringList nomi;
    // Case is ignored: "Foto" counts as present where the server lists "foto".
    if (elenca(cartella, nomi))
        return nomi.contains(nome, Qt::CaseInsensitive) ? Presenza::Presente : Presenza::Assente;
    // A lost connection or the topmost folder leaves nothing more to ask. Otherwise the call
    // repeats one folder higher, with a shorter path each time, so it ends.
    if (m_connessionePersa || cartella.isEmpty() || cartella == QLatin1String("/"))
        return Presenza::Ignota;
    // The folder above could not be listed: gone too, when the server no longer holds it.
    return PresenzaVoce(cartella) == Presenza::Assente ? Presenza::Assente : Presenza::Ignota;
}

// The device must be open and at its start, since its whole size is announced while reading begins
// where it stands.
EsitoInvio SessioneFtp::InviaFile(QIODevice &sorgente, const QString &percorso, bool ascii,
                                  const std::function<bool(qint64)> &pezzo)
{
    EsitoInvio esito;
    if (!THIS_FILE::PercorsoAccettabile(percorso)) {
        m_stato->ultimaRisposta = QStringLiteral("Nome di file non valido.");
        return esito;
    }
    Stato &s = *m_stato;
    s.sorgente = &sorgente;
    s.pezzo = &pezzo;
    s.md5.reset();
    s.inviati = 0;
    s.fermato = false;
    s.erroreLettura = false;
    s.ascii = ascii;
    esito.ok = esegui(percorso, {}, false);
    esito.fermato = s.fermato;
    // Bytes handed to libcurl, not confirmed by the server; after a stop the MD5 covers just
    // these.
    esito.byteInviati = s.inviati;
    esito.md5 = QString::fromLatin1(s.md5.result().toHex());
    // libcurl knows only that the callback aborted, so the device's own reason replaces its text.
    if (s.erroreLettura) {
        esito.ok = false;
        s.ultimaRisposta = QStringLiteral("Errore di lettura del file locale: ") + sorgente.errorString();
    }
    // A source left here would turn the next command into an upload.
    s.sorgente = nullptr;
    s.pezzo = nullptr;
    return esito;
}

} // namespace qvr::inet
