#pragma once
// The availability list of a Serie A matchday, as the best-eleven and market windows share it:
// where it is stored ("Dispo/<archive year>/dispo<matchday><series letter>.txt" under the data
// folder, CR LF lines), how it is asked of the availability server, and its download. A reply is
// stored only when it came whole with HTTP 200, is not blank and is a list by its caller's test,
// so a server's error page never replaces a list already stored.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct cArchivioA;

// "C" with ImportaC, else "B", else "A", else "".
QString LetteraSerie(const cArchivioA &archivio);
// The open league's series letter.
QString LetteraSerie(LeagueDb &db);
QString NomeFileDisponibilita(int giornata, const QString &lettera);
QString CartellaDisponibilita(const QString &cartellaDati, int annoArchivio);
// The stored list's path for the open league's archive year and series.
QString PercorsoDisponibilita(LeagueDb &db, int giornata);

// The server (with "http://" unless it names its own scheme), the path template with
// "<giornata>" and "<database>" replaced (any case), "&casuale=" and the random part. Empty
// when no server is set: there is nowhere to ask.
QString IndirizzoDisponibilita(const QString &server, const QString &dispofile, int giornata, const QString &lettera,
                               const QString &casuale);

// Every line end (CR LF, a lone CR, a lone LF) as one CR LF.
QByteArray NormalizzaACapo(const QByteArray &testo);

// The stored list; nullopt when the file is not there or cannot be read.
std::optional<QByteArray> LeggiFileDisponibilita(const QString &percorso);

// True when some line holds three numbers (code, percent, status): the best eleven's test of
// a reply being a list at all.
bool ContieneGiocatori(const QByteArray &testo);

struct EsitoScaricamento
{
    bool scritto = false;
    QString errore; // the error box's text; empty when there is nothing to tell
};
// What the download says when the options name no availability server.
inline const QString kNessunServerDisponibilita = QStringLiteral(
    "Impossibile scaricare le disponibilità: nessun server configurato. Indica il server e la pagina delle "
    "disponibilità nelle Opzioni, scheda Internet.");

// Fetches `indirizzo` (`stato` sees the transfer's states) and stores the reply, its line ends
// made CR LF and one CR LF added, at `percorso`, its folders made, when `eUnaLista` accepts it.
// An empty `indirizzo` (no server set) fetches nothing and says so.
EsitoScaricamento ScaricaDisponibilita(const QString &indirizzo, const QString &percorso,
                                       const std::function<bool(const QByteArray &)> &eUnaLista,
                                       const std::function<void(int)> &stato = {}, int timeoutSecondi = 30);

} // namespace qvr
