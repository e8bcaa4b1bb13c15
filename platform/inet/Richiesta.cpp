// Requests over libcurl. The progress callback is libcurl's transfer-info callback, which runs
// after every chunk and at least once a second while the transfer waits, so a Stop is seen
// within a chunk.
#include "platform/inet/Richiesta.h"

#include "platform/inet/CurlHttp.h"
#include "platform/inet/MotivoErroreRete.h"

#include <QFile>
#include <QUrl>


namespace qvr::inet {

namespace {
namespace THIS_FILE {

struct Trasferimento
{
    const Richiesta *richiesta = nullptr;
    Risposta *risposta = nullptr;
    QFile *file = nullptr;
};

QString testoErroreFile(const QString &percorso)
{
    return QStringLiteral("Impossibile scrivere il file ") + percorso + u'.';
}

size_t scriviRisposta(char *dati, size_t dimensione, size_t quanti, void *utente)
{
    auto *t = static_cast<Trasferimento *>(utente);
    const qsizetype n = qsizetype(dimensione * quanti);
    const qint64 massimo = t->richiesta->massimoByte;
    // A body without an announced length (or lying about it) is cut where it passes the cap.
    if (massimo > 0 && t->risposta->byteRicevuti + n > massimo) {
        t->risposta->troppoLunga = true;
        return 0;
    }
    t->risposta->byteRicevuti += n;
    if (t->file) {
        if (t->file->write(dati, n) != n) {
            t->risposta->erroreFile = true;
            return 0;
        }
        return size_t(n);
    }
    t->risposta->corpo.append(dati, n);
    return size_t(n);
}

// Keeps the headers of the last reply only: a redirect or a 100 Continue starts them anew.
size_t intestazione(char *dati, size_t dimensione, size_t quanti, void *utente)
{
    auto *t = static_cast<Trasferimento *>(utente);
    const size_t n = dimensione * quanti;
    const QByteArray riga = QByteArray(dati, qsizetype(n)).trimmed();
    if (riga.startsWith("HTTP/")) {
        t->risposta->intestazioni.clear();
    } else if (const qsizetype dp = riga.indexOf(':'); dp > 0) {
        t->risposta->intestazioni.append({riga.left(dp).trimmed(), riga.mid(dp + 1).trimmed()});
    }
    return n;
}

int avanzamento(void *utente, curl_off_t attesi, curl_off_t ricevuti, curl_off_t, curl_off_t)
{
    auto *t = static_cast<Trasferimento *>(utente);
    if (t->richiesta->avanzamento && !t->richiesta->avanzamento(qint64(ricevuti), qint64(attesi))) {
        t->risposta->fermata = true;
        return 1;
    }
    return 0;
}

} // namespace THIS_FILE
} // namespace

QByteArray Risposta::intestazione(const QByteArray &nome) const
{
    for (qsizetype i = intestazioni.size() - 1; i >= 0; --i)
        if (intestazioni[i].first.compare(nome, Qt::CaseInsensitive) == 0)
            return intestazioni[i].second;
    return {};
}

QByteArray SegmentoCodificato(const QString &nome)
{
    return QUrl::toPercentEncoding(nome);
}

Risposta Esegui(const Sessione &sessione, const Richiesta &richiesta)
{
    Risposta r;
    THIS_FILE::Trasferimento t;
    t.richiesta = &richiesta;
    t.risposta = &r;

    QFile file(richiesta.file);
    if (!richiesta.file.isEmpty()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            r.erroreFile = true;
            r.descrizione = THIS_FILE::testoErroreFile(richiesta.file);
            return r;
        }
        t.file = &file;
    }

    const QByteArray indirizzo = richiesta.url.trimmed().toUtf8();
    CURL *curl = ApriHttp(indirizzo);
    if (!curl) {
        r.descrizione = MotivoErroreRete(CURLE_FAILED_INIT);
        return r;
    }
    const QByteArray agente = sessione.agente.toUtf8();
    const QByteArray proxy = sessione.proxy.trimmed().toUtf8();
    const QByteArray utente = sessione.utente.toUtf8();
    const QByteArray password = sessione.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(sessione.connessioneSecondi));
    // A peer that stops sending for a minute is gone.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    if (!agente.isEmpty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, agente.constData());
    switch (sessione.accesso) {
    case Sessione::Accesso::Sistema: break; // libcurl reads the environment's proxies
    case Sessione::Accesso::Proxy: curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData()); break;
    case Sessione::Accesso::Diretto: curl_easy_setopt(curl, CURLOPT_NOPROXY, "*"); break;
    }
    if (sessione.conLogin) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, utente.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_ANY));
        if (sessione.accesso == Sessione::Accesso::Proxy) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, utente.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, password.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
        }
    }
    if (richiesta.soloIntestazioni)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // An announced length past the cap is refused before a byte is read.
    if (richiesta.massimoByte > 0 && !richiesta.soloIntestazioni)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(richiesta.massimoByte));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, THIS_FILE::scriviRisposta);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, THIS_FILE::intestazione);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, THIS_FILE::avanzamento);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    const CURLcode esito = curl_easy_perform(curl);
    long codice = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &codice);
    curl_easy_cleanup(curl);
    r.codiceHttp = int(codice);
    if (esito == CURLE_FILESIZE_EXCEEDED)
        r.troppoLunga = true;
    if (t.file && !file.flush())
        r.erroreFile = true;
    file.close();

    r.completata = esito == CURLE_OK && !r.erroreFile;
    if (!r.completata) {
        r.corpo.clear();
        if (r.descrizione.isEmpty())
            r.descrizione = r.erroreFile ? THIS_FILE::testoErroreFile(richiesta.file) : MotivoErroreRete(esito);
    }
    return r;
}

} // namespace qvr::inet
