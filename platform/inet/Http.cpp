// HTTP GET over libcurl. libcurl tells no "host found" or "connected" of its own: the socket
// callback marks the end of the name look-up and the pre-request callback the connection made.
#include "platform/inet/Http.h"

#include "platform/inet/CurlHttp.h"
#include "platform/inet/MotivoErroreRete.h"

#include <curl/curl.h>

#include <sys/socket.h>

namespace qvr::inet {

namespace {
namespace THIS_FILE {

// One row of kTesti. The text is a string literal, so nothing owns or frees it.
struct TestoNumero
{
    int numero;
    const char *testo; // UTF-8
};

// TestoErroreInternet searches this from the top and takes the first match, so a number entered
// twice would show only its first text. The numbers have gaps (35765, 35801, 35817): one of those
// gets the generic text with the number in brackets. The numbers numeroDaCurl and HttpGet give all
// have a row here; a new one needs its row too.
const TestoNumero kTesti[] = {
    {7, "Errore Internet: memoria esaurita."},
    {10, "Errore Internet: disconnesso dalla rete."},
    {13, "Errore Internet: errore di tipi."},
    {380, "Errore Internet: valore proprietà non valido."},
    {35750, "Errore Internet: impossibile aprire la connessione internet."},
    {35751, "Errore Internet: impossibile collegarsi all'URL."},
    {35752, "Errore Internet: URL non corretto."},
    {35753, "Errore Internet: protocollo non supportato per questo metodo."},
    {35754, "Errore Internet: impossibile collegarsi al server."},
    {35755, "Errore Internet: server remoto non specificato."},
    {35756, "Errore Internet: impossibile completare l'operazione."},
    {35757, "Errore Internet: eseguire un'operazione prima di recuperare i dati."},
    {35758, "Errore Internet: impossibile recuperare i dati."},
    {35759, "Errore Internet: FTP fallito."},
    {35760, "Errore Internet: impossibile forzare il tipo."},
    {35761, "Errore Internet: timeout sulla richiesta."},
    {35762, "Errore Internet: comando non valido."},
    {35763, "Errore Internet: argomento operazione non valido."},
    {35764, "Errore Internet: esecuzione in corso."},
    {35767, "Errore Internet: troppi handles."},
    {35768, "Errore Internet: timeout sulla connessione."},
    {35769, "Errore Internet: errore esteso."},
    {35770, "Errore Internet: errore interno."},
    {35771, "Errore Internet: URL non valido."},
    {35772, "Errore Internet: schema non riconosciuto."},
    {35773, "Errore Internet: host non trovato."},
    {35774, "Errore Internet: protocollo non trovato."},
    {35775, "Errore Internet: opzione non valida."},
    {35776, "Errore Internet: lunghezza opzione non valida."},
    {35777, "Errore Internet: opzione non impostabile."},
    {35778, "Errore Internet: spegnimento."},
    {35779, "Errore Internet: nome utente non valido."},
    {35780, "Errore Internet: password errata."},
    {35781, "Errore Internet: login fallito."},
    {35782, "Errore Internet: operazione non valida."},
    {35783, "Errore Internet: operazione annullata."},
    {35784, "Errore Internet: handle non corretto."},
    {35785, "Errore Internet: stato dell'handle non corretto."},
    {35786, "Errore Internet: non è un proxy."},
    {35787, "Errore Internet: valore di registro non trovato."},
    {35788, "Errore Internet: parametro di registro errato."},
    {35789, "Errore Internet: nessun accesso diretto."},
    {35790, "Errore Internet: contesto non esistente."},
    {35791, "Errore Internet: no callback."},
    {35792, "Errore Internet: richiesta in attesa."},
    {35793, "Errore Internet: formato non valido."},
    {35794, "Errore Internet: file non trovato."},
    {35795, "Errore Internet: impossibile connettersi."},
    {35796, "Errore Internet: connessione interrotta."},
    {35797, "Errore Internet: reset della connessione."},
    {35798, "Errore Internet: force retry."},
    {35799, "Errore Internet: richiesta proxy non valida."},
    {35800, "Errore Internet: would block."},
    {35802, "Errore Internet: handle esistente."},
    {35803, "Errore Internet: data del certificato non valida."},
    {35804, "Errore Internet: numero del certificato non valido."},
    {35805, "Errore Internet: redirect da HTTP a HTTPS."},
    {35806, "Errore Internet: redirect da HTTPS a HTTP."},
    {35807, "Errore Internet: sicurezza mista."},
    {35808, "Errore Internet: POST change non sicuro."},
    {35809, "Errore Internet: POST non sicuro."},
    {35810, "Errore Internet: richiesta certificato."},
    {35811, "Errore Internet: autorizzazione del client non valida."},
    {35812, "Errore Internet: autorizzazione del client non impostata."},
    {35813, "Errore Internet: thread asincrono fallito."},
    {35814, "Errore Internet: cambio dello schema di redirect."},
    {35815, "Errore Internet: chiudere la finestra di dialogo."},
    {35816, "Errore Internet: riprovare."},
    {35818, "Errore Internet: errore di zona di sicurezza."},
    {35819, "Errore Internet: CD."},
    {35916, "Errore Internet: Header HTTP non trovato."},
    {35917, "Errore Internet: HTTP downlevel server."},
    {35918, "Errore Internet: risposta HTTP del server non valida."},
    {35919, "Errore Internet: Header HTTP non valido."},
    {35920, "Errore Internet: richiesta non valida."},
    {35921, "Errore Internet: l'Header HTTP esiste già."},
    {35922, "Errore Internet: HTTP Redirect fallito."},
    {35923, "Errore Internet: errore sul canale di sicurezza."},
    {35924, "Errore Internet: impossibile memorizzare il file nella memoria cache."},
    {35927, "Errore Internet: è necessario confermare il cookie."},
    {35928, "Errore Internet: cookie non accettato."},
    {35930, "Errore Internet: impossibile raggiungere il server."},
    {35931, "Errore Internet: impossibile raggiungere il proxy server."},
    {35932, "Errore Internet: errore nello script di autoconfigurazione proxy."},
    {35933, "Errore Internet: file di autoconfigurazione proxy non trovato."},
    {35934, "Errore Internet: conferma di redirect."},
    {35935, "Errore Internet: certificato non valido."},
    {35936, "Errore Internet: certificato revocato."},
    {35937, "Errore Internet: permesso negato."},
};

// Error numbers of the transfer layer: 35750-35764 the component's own, 35767 onwards the
// Windows Internet codes 12001 onwards raised by 23766.
int numeroDaCurl(CURLcode c)
{
    // Several libcurl codes share one number, as the table draws fewer distinctions. HttpGet
    // passes the original code to MotivoErroreRete, so the finer reason survives in descrizione:
    // CURLE_GOT_NOTHING and CURLE_WEIRD_SERVER_REPLY both give 35918 but describe themselves
    // differently.
    switch (c) {
    case CURLE_OUT_OF_MEMORY: return 7;
    case CURLE_FAILED_INIT: return 35750;
    case CURLE_UNSUPPORTED_PROTOCOL: return 35772;
    case CURLE_URL_MALFORMAT: return 35771;
    case CURLE_COULDNT_RESOLVE_PROXY: return 35931;
    case CURLE_COULDNT_RESOLVE_HOST: return 35773;
    case CURLE_COULDNT_CONNECT: return 35795;
    // CURLOPT_TIMEOUT covers the whole transfer, so a body that arrives too slowly ends here just
    // like a connection that never opens.
    case CURLE_OPERATION_TIMEDOUT: return 35768;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER: return 35923;
    case CURLE_PEER_FAILED_VERIFICATION: return 35935;
    case CURLE_SEND_ERROR: return 35797;
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return 35796;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY: return 35918;
    case CURLE_TOO_MANY_REDIRECTS: return 35922;
    case CURLE_ABORTED_BY_CALLBACK: return 35783;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR: return 35781;
    case CURLE_BAD_FUNCTION_ARGUMENT: return 35763;
    // The code libcurl gives when scrivi refuses a block (CURLE_WRITE_ERROR) would fall here as
    // 35756; HttpGet tests troppoLungo first and so reports 35758.
    default: return 35756;
    }
}

// What the libcurl callbacks of one transfer share, handed to each as its user pointer. It lives
// on HttpGet's stack and points at HttpGet's own arguments, so it must not be used after the call
// returns.
struct Scambio
{
    const OpzioniHttp *opzioni = nullptr;
    const std::function<void(int)> *avvisa = nullptr;
    int ultimo = Nessuno;
    QByteArray corpo;
    // Set by scrivi, because the code libcurl returns does not say why the write was refused.
    bool troppoLungo = false;

    // Drops only a repeat of the state just reported: registro asks for Ricezione at every header
    // and block, yet the caller hears it once. An earlier state may come back, for instance 2, 3,
    // 2, 3 when libcurl tries a second address.
    void stato(int s)
    {
        if (s == ultimo)
            return;
        ultimo = s;
        // Two tests: the pointer may be unset, and the function it points at may be empty, which
        // would throw if called.
        if (avvisa && *avvisa)
            (*avvisa)(s);
    }
};

// libcurl calls this once it has an address, for each socket it needs, so the look-up is over and
// the connection about to start. The callback replaces libcurl's own opening, so it must really
// create the socket; the -1 of a failed ::socket is what libcurl reads as no socket.
curl_socket_t apriSocket(void *dati, curlsocktype, curl_sockaddr *indirizzo)
{
    auto *x = static_cast<Scambio *>(dati);
    x->stato(HostTrovato);
    x->stato(Connessione);
    return ::socket(indirizzo->family, indirizzo->socktype, indirizzo->protocol);
}

// Runs when the connection is ready, TLS handshake included, and before the request leaves. Any
// return other than CURL_PREREQFUNC_OK would end the transfer as CURLE_ABORTED_BY_CALLBACK.
int primaDellaRichiesta(void *dati, char *, char *, int, int)
{
    auto *x = static_cast<Scambio *>(dati);
    x->stato(Connesso);
    x->stato(InvioRichiesta);
    return CURL_PREREQFUNC_OK;
}

// Uses only the kind of data going by, never its content. Having this callback also keeps libcurl
// from printing its verbose output to stderr. Other kinds, such as raw TLS records and
// informational text, change no state.
int registro(CURL *, curl_infotype tipo, char *, size_t, void *dati)
{
    auto *x = static_cast<Scambio *>(dati);
    if (tipo == CURLINFO_HEADER_OUT)
        x->stato(RichiestaInviata);
    else if (tipo == CURLINFO_HEADER_IN || tipo == CURLINFO_DATA_IN)
        x->stato(Ricezione);
    return 0;
}

// Collects the body block by block. libcurl takes any return other than the size it offered as a
// failure and stops.
size_t scrivi(char *dati, size_t dimensione, size_t quanti, void *utente)
{
    auto *x = static_cast<Scambio *>(utente);
    const qsizetype n = qsizetype(dimensione * quanti);
    // Tested before appending, so corpo never grows past the limit. With a limit of 1048576 and
    // 1040000 bytes held, a block of 16384 would make 1056384 and is refused; a body of exactly
    // 1048576 passes.
    if (x->opzioni->massimoByte > 0 && x->corpo.size() + n > x->opzioni->massimoByte) {
        x->troppoLungo = true;
        return 0; // ends the transfer
    }
    x->corpo.append(dati, n);
    return size_t(n);
}

} // namespace THIS_FILE
} // namespace

// For a number in the table descrizione is ignored, so a caller that wants the detail must show it
// itself. A number outside it, say 99 with "x", gives "Errore internet: x [99]".
QString TestoErroreInternet(int numero, const QString &descrizione)
{
    for (const THIS_FILE::TestoNumero &t : THIS_FILE::kTesti)
        if (t.numero == numero)
            return QString::fromUtf8(t.testo);
    return QStringLiteral("Errore internet: ") + descrizione + QStringLiteral(" [") + QString::number(numero) + u']';
}

QString TestoStato(int stato)
{
    switch (stato) {
    case RicercaHost: return QStringLiteral("...Ricerca host...");
    case HostTrovato: return QStringLiteral("...Host trovato...");
    case Connessione: return QStringLiteral("...Connessione...");
    case Connesso: return QStringLiteral("...Connesso...");
    // Both halves of the request share one label, so the window's text does not change between
    // them.
    case InvioRichiesta:
    case RichiestaInviata: return QStringLiteral("...Richiesta...");
    case Ricezione: return QStringLiteral("...Ricezione...");
    case RispostaRicevuta: return QStringLiteral("...Ricevuto...");
    case Disconnessione: return QStringLiteral("...Disconnessione...");
    case Disconnesso: return QStringLiteral("...Disconnesso...");
    case Errore: return QStringLiteral("ERRORE");
    case Completato: return QStringLiteral("...Completato...");
    // Nessuno and any number outside the enum give an empty string.
    default: return {};
    }
}

// Blocks until the transfer ends; `stato` is called from inside it. Each call opens and closes its
// own handle, so no connection is kept for the next one.
RispostaHttp HttpGet(const QString &url, const OpzioniHttp &opzioni, const std::function<void(int)> &stato)
{
    RispostaHttp r;
    THIS_FILE::Scambio x;
    x.opzioni = &opzioni;
    x.avvisa = &stato;
    // The single way out for failures. It leaves codiceHttp as it is, so a refused status can
    // still be read by the caller, and it reports Errore last.
    auto fallisci = [&](int numero, const QString &descrizione) {
        r.ok = false;
        r.corpo.clear();
        r.numeroErrore = numero;
        r.descrizione = descrizione;
        x.stato(Errore);
        return r;
    };

    const QByteArray indirizzo = url.trimmed().toUtf8();
    CURL *curl = ApriHttp(indirizzo);
    // Nothing has been reported yet and there is no handle to free, so the caller hears only
    // Errore.
    if (!curl)
        return fallisci(35750, MotivoErroreRete(CURLE_FAILED_INIT));
    if (opzioni.timeoutSecondi > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(opzioni.timeoutSecondi));
    // These replace any callbacks of the same kind set on the handle before. The handle is closed
    // before x goes away, so libcurl never holds a dangling pointer.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, THIS_FILE::scrivi);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &x);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, THIS_FILE::apriSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &x);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, THIS_FILE::primaDellaRichiesta);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &x);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L); // the debug callback sees the request and reply go by
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, THIS_FILE::registro);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &x);

    // Reported by hand, since no callback here marks the start of the look-up.
    x.stato(RicercaHost);
    const CURLcode esito = curl_easy_perform(curl);
    // Stays 0 when no reply came. It must be read before curl_easy_cleanup, which frees the handle
    // it comes from.
    long codice = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &codice);
    curl_easy_cleanup(curl);
    r.codiceHttp = int(codice);

    // The order of the three tests matters: an oversized body also makes esito a failure, and a
    // broken transfer may already have a status of 200. The most specific cause is tested first.
    if (x.troppoLungo)
        return fallisci(35758, QStringLiteral("la risposta supera %1 byte").arg(opzioni.massimoByte));
    if (esito != CURLE_OK)
        return fallisci(THIS_FILE::numeroDaCurl(esito), MotivoErroreRete(esito));
    // 404 and 410 become "file non trovato", any other status but 200 becomes 35918, even a 204.
    // With soloRisposta200 off, a 404 page comes back with ok true and its body, so the caller
    // must look at codiceHttp.
    if (opzioni.soloRisposta200 && codice != 200)
        return fallisci(codice == 404 || codice == 410 ? 35794 : 35918, QStringLiteral("HTTP %1").arg(codice));

    // The handle is already closed here; the three states are reported in a row so that the caller
    // sees the full sequence up to Completato.
    x.stato(RispostaRicevuta);
    x.stato(Disconnessione);
    x.stato(Disconnesso);
    r.ok = true;
    r.corpo = std::move(x.corpo);
    x.stato(Completato);
    return r;
}

} // namespace qvr::inet
