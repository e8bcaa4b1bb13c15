#pragma once
// One HTTP GET, the stand-in for the Internet transfer control: it runs on the caller's thread,
// reports the transfer's states (1 to 12) while it runs, and maps every failure onto the
// transfer layer's error numbers and their Italian texts, so a window shows what the user
// knows from the error boxes of the program. Proxies are taken from the environment
// (http_proxy, https_proxy, no_proxy), as libcurl does.
#include <QByteArray>
#include <QString>

#include <functional>

namespace qvr::inet {

// The transfer's states, as the windows show them.
enum StatoTrasferimento {
    Nessuno = 0,
    RicercaHost = 1,
    HostTrovato = 2,
    Connessione = 3,
    Connesso = 4,
    InvioRichiesta = 5,
    RichiestaInviata = 6,
    Ricezione = 7,
    RispostaRicevuta = 8,
    Disconnessione = 9,
    Disconnesso = 10,
    Errore = 11,
    Completato = 12,
};

struct OpzioniHttp
{
    int timeoutSecondi = 30;           // the whole transfer, connection included
    qsizetype massimoByte = 1024 * 1024; // a longer body is refused; <= 0: no limit
    bool soloRisposta200 = true;       // any other status is a failure
};

struct RispostaHttp
{
    bool ok = false;
    int codiceHttp = 0;   // 0 when no reply came
    QByteArray corpo;     // empty after a failure
    int numeroErrore = 0; // the transfer layer's number (see TestoErroreInternet); 0 when ok
    QString descrizione;  // what failed, in the user's words (MotivoErroreRete.h)
};

// The text of the error box for a failed transfer: the known numbers have their own text,
// any other "Errore internet: <descrizione> [<numero>]".
QString TestoErroreInternet(int numero, const QString &descrizione);

// One GET of `url` (http:// or https://; certificates verified). `stato` (may be empty) is
// called for each state change while the call runs; the last call is Completato or Errore.
RispostaHttp HttpGet(const QString &url, const OpzioniHttp &opzioni = {},
                     const std::function<void(int stato)> &stato = {});

// The label text of a state, "" for Nessuno (the label stays as it is).
QString TestoStato(int stato);

} // namespace qvr::inet
