#pragma once
// The availability list of a Serie A matchday for the best-eleven window: where it is stored
// ("Dispo/<archive year>/dispo<matchday><series letter>.txt" under the data folder), how it is
// asked of the availability server, and its download. A reply is stored only when it came
// whole with HTTP 200, is not blank and holds a player line, so a server's error page never
// replaces a list already stored.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

// The stored list's path for the open league's archive year and series.
QString PercorsoDisponibilitaBest11(LeagueDb &db, qint16 giornata);

// "http://" + host, the path template with "<giornata>" and "<database>" replaced (any
// case), "&casuale=" and the random part.
QString IndirizzoDisponibilitaBest11(const QString &server, const QString &dispofile, qint16 giornata,
                                     const QString &lettera, const QString &casuale);
// The open league's series letter: "C", "B" or "A" by the archive's imports, else "".
QString LetteraSerieBest11(LeagueDb &db);

// Every line end (CR LF, a lone CR, a lone LF) as one CR LF.
QByteArray ACapoCRLF(const QByteArray &testo);

// The stored list; nullopt when the file is not there or cannot be read.
std::optional<QByteArray> LeggiFileDisponibilitaBest11(const QString &percorso);

struct EsitoDownloadBest11
{
    bool scritto = false;
    QString errore; // the error box's text; empty when there is nothing to tell
};
// Fetches `indirizzo` (`stato` sees the transfer's states) and stores the reply, its line
// ends made CR LF and one CR LF added, at `percorso`, its folders made.
EsitoDownloadBest11 ScaricaDisponibilitaBest11(const QString &indirizzo, const QString &percorso,
                                               const std::function<void(int)> &stato = {},
                                               int timeoutSecondi = 30);

} // namespace qvr
