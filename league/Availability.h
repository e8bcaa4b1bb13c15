#pragma once
// The availability list of the next Serie A matchday: its request, the stored file
// ("Dispo/<year>/dispo<matchday><series>.txt" under the data folder: CR LF lines of
// code TAB percent TAB status) and its reading into the market window's table.
#include "platform/inet/Http.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

struct cArchivioA;

struct VoceDisponibilita
{
    qint32 codice = 0;
    qint32 disponibilita = 0;
};

// "C" with ImportaC, else "B", else "A", else "".
QString LetteraSerie(const cArchivioA &archivio);
QString NomeFileDisponibilita(int giornata, const QString &lettera);
QString CartellaDisponibilita(const QString &cartellaDati, int annoArchivio);

// The request: the server (with "http://" unless it names its own scheme), the path with its
// placeholders replaced (any letter case), "&casuale=" and the random number.
QString IndirizzoDisponibilita(const QString &server, const QString &dispofile, int giornata, const QString &lettera,
                               const QString &casuale);

// Every line end (CR LF, a lone LF, a lone CR) as CR LF.
QByteArray NormalizzaACapo(const QByteArray &testo);
// One entry per CR LF line, a line's unreadable fields left at 0.
QList<VoceDisponibilita> LeggiVociDisponibilita(const QByteArray &testo);
// True when some line's first field is a number: the text is a list at all.
bool HaRigheDisponibilita(const QByteArray &testo);
// The first entry of the code decides: bold when its availability is above 0.
bool PossibileReintegro(const QList<VoceDisponibilita> &voci, qint32 codice);

// The stored list; nullopt when the file is not there.
std::optional<QList<VoceDisponibilita>> CaricaFileDisponibilita(const QString &percorso);

// The download: fetches `indirizzo`, and stores the reply at `percorso` (folders made) only
// when it came whole with HTTP 200, is not blank and holds a data line; the old file stays
// otherwise. `stato` sees the transfer's states. On a transfer failure `errore` gets the
// error box's text; a reply that is no list gives its own text. True when a file was written.
struct EsitoScaricamento
{
    bool scritto = false;
    QString errore; // empty when nothing is to be shown
};
EsitoScaricamento ScaricaDisponibilita(const QString &indirizzo, const QString &percorso,
                                       const std::function<void(int)> &stato = {}, int timeoutSecondi = 30);

} // namespace qvr
