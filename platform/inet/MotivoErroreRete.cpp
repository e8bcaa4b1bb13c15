/*
 * Turns a libcurl error code, with the server's reply when there is one, into Italian text for the
 * user. MotivoErroreRete first decides whether the reply makes the failure a refusal; if not, it
 * looks the code up in a fixed table, and a code without an entry is shown by its number. The
 * reply itself is then added at the end. Nothing is kept between calls, so the result depends only
 * on the two arguments.
 */
#include "platform/inet/MotivoErroreRete.h"

namespace qvr::inet {

namespace {
namespace THIS_FILE {

// Returns a UTF-8 literal that nobody frees, or nullptr for a code without a text; the caller must
// test for that. Codes are grouped where the user would read or do the same thing.
const char *motivo(CURLcode codice)
{
    switch (codice) {
    case CURLE_UNSUPPORTED_PROTOCOL: return "Protocollo non supportato.";
    case CURLE_FAILED_INIT: return "Impossibile avviare la connessione.";
    case CURLE_URL_MALFORMAT: return "L'indirizzo del server non è valido.";
    case CURLE_COULDNT_RESOLVE_PROXY: return "Impossibile trovare il server proxy: controllare il suo nome.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Impossibile trovare il server: controllare il suo nome e la connessione a Internet.";
    case CURLE_COULDNT_CONNECT:
        return "Impossibile collegarsi al server: il server non risponde o rifiuta la connessione.";
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY: return "Il server ha dato una risposta che il programma non riconosce.";
    case CURLE_REMOTE_ACCESS_DENIED: return "Il server ha negato l'accesso.";
    // FTP moves data over a second connection, so these can occur after a log-in that worked.
    // Switching between passive and active mode changes which side opens it, hence the advice.
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_PRET_FAILED:
        return "Impossibile aprire la connessione per i dati: provare a cambiare la modalità passiva.";
    case CURLE_FTP_COULDNT_SET_TYPE: return "Il server ha rifiutato il tipo di trasferimento.";
    case CURLE_PARTIAL_FILE: return "Il trasferimento si è interrotto prima della fine.";
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_REMOTE_FILE_NOT_FOUND: return "Il file non è presente sul server.";
    case CURLE_QUOTE_ERROR: return "Il server ha rifiutato il comando.";
    case CURLE_HTTP_RETURNED_ERROR: return "Il server ha risposto con un errore.";
    case CURLE_WRITE_ERROR: return "Impossibile scrivere i dati ricevuti.";
    case CURLE_UPLOAD_FAILED: return "Il server ha rifiutato i dati inviati.";
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE: return "Impossibile leggere i dati da inviare.";
    case CURLE_OUT_OF_MEMORY: return "Memoria esaurita.";
    case CURLE_OPERATION_TIMEDOUT: return "Tempo scaduto: il server non ha risposto in tempo.";
    case CURLE_ABORTED_BY_CALLBACK: return "Trasferimento interrotto.";
    case CURLE_TOO_MANY_REDIRECTS: return "Il server ha rimandato la richiesta a un altro indirizzo troppe volte.";
    case CURLE_GOT_NOTHING: return "Il server ha chiuso la connessione senza rispondere.";
    case CURLE_SEND_ERROR: return "La connessione si è interrotta durante l'invio dei dati.";
    case CURLE_RECV_ERROR: return "La connessione si è interrotta durante la ricezione dei dati.";
    // TLS failures are split in three: the secure connection itself, then the server's
    // certificate, then the certificate files read on this machine, which are no fault of the
    // server.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT: return "La connessione sicura (SSL/TLS) con il server non è riuscita.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ISSUER_ERROR: return "Il certificato del server non è valido o non corrisponde al suo nome.";
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE: return "Impossibile leggere i certificati delle autorità di certificazione.";
    case CURLE_USE_SSL_FAILED: return "Il server non consente la connessione sicura richiesta.";
    case CURLE_LOGIN_DENIED: return "Il server ha rifiutato l'accesso: controllare nome utente e password.";
    case CURLE_AUTH_ERROR: return "L'autenticazione presso il server non è riuscita.";
    case CURLE_FILESIZE_EXCEEDED: return "Il file supera la dimensione massima consentita.";
    case CURLE_REMOTE_DISK_FULL: return "Spazio esaurito sul server.";
    case CURLE_REMOTE_FILE_EXISTS: return "Il file è già presente sul server.";
    case CURLE_BAD_CONTENT_ENCODING: return "Il server ha inviato dati codificati in un modo non riconosciuto.";
    case CURLE_PROXY: return "Il server proxy ha rifiutato la connessione.";
    // Also reached by CURLE_OK, so call this only for a failure.
    default: return nullptr;
    }
}

// The library reports a refusal in the middle of a dialogue (SMTP's MAIL, RCPT or DATA, a
// command of FTP) as a failure to send or an odd reply: with the refusal at hand, the user
// reads that the server said no.
bool rifiutoDelServer(CURLcode codice)
{
    // Only codes whose usual text would hide a refusal belong here. CURLE_LOGIN_DENIED stays out,
    // so its advice to check user name and password is kept even when the server replied.
    switch (codice) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_HTTP_RETURNED_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace THIS_FILE
} // namespace

// For example CURLE_QUOTE_ERROR with "550 No such file\r\n" gives "Il server ha rifiutato la
// richiesta. Risposta del server: 550 No such file"; with no reply it gives "Il server ha
// rifiutato il comando."
QString MotivoErroreRete(CURLcode codice, const QString &rispostaServer)
{
    // A reply of blanks or line ends alone counts as none. Line breaks inside a multi-line reply
    // stay.
    const QString risposta = rispostaServer.trimmed();
    // The reply is required: without it CURLE_SEND_ERROR really reads as a connection that broke
    // while sending.
    const char *testo = !risposta.isEmpty() && THIS_FILE::rifiutoDelServer(codice) ? "Il server ha rifiutato la richiesta."
                                                                         : THIS_FILE::motivo(codice);
    // A code motivo does not know, say 99, gives "Errore di rete (codice 99)."
    QString motivoRete = testo ? QString::fromUtf8(testo)
                               : QStringLiteral("Errore di rete (codice %1).").arg(int(codice));
    // Added whatever the code, not only for refusals, so the server's own words are not lost.
    if (!risposta.isEmpty())
        motivoRete += QStringLiteral(" Risposta del server: ") + risposta;
    return motivoRete;
}

} // namespace qvr::inet
