#pragma once
// The matchday entries of the standings and Top & Flop windows: one entry per Serie A
// matchday, group and fantasy-matchday description that has matches or pairings, in the
// order of the matchday, the competition's name, the group's name and the description.
//
// The builder is pure (rows in, entries out) so it is tested from small tables; the loader
// reads every match and every pairing without a match of the open league.
#include "db/fixtures/CalendarTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;

struct VoceGiornata
{
    qint16 giornataDiA = 0;
    qint32 idCompetizione = 0;
    qint32 idGirone = 0;
    QString testo; // what the matchday lists show
    bool operator==(const VoceGiornata &) const = default;
};

// One row of the source: what a match or a pairing says of its matchday.
struct RigaGiornata
{
    qint16 giornataDiA = 0;
    qint32 idCompetizione = 0;
    qint32 idGirone = 0;
    QString nomeCompetizione;
    QString nomeGirone;
    QString descrizione;
};

// The short rows of the calendar table (columns 6, 7, 8, 10, 11 and 12) as source rows.
QList<RigaGiornata> RigheGiornate(const TabellaIncontri &tabella);

// Sorts the rows and groups them into entries. A row starts a new entry when its matchday,
// its group or its description (trimmed, any case) differs from the last entry's. The text is
// the trimmed description, or "(Serie A:" N ")" when it has none, then " [" and the
// competition's name; the group is named (" - " and its name, or " - (" its ID ")" when it
// has none) whenever another group of the same competition has rows on the same matchday.
QList<VoceGiornata> CostruisciVociGiornate(QList<RigaGiornata> righe);

// The texts that the entries `mostrate` of a list filled earlier take from the entries read
// now (a refresh after a competition or a group took another name): each entry takes the text
// of the entry of `attuali` of its matchday, competition and group that stands at the same
// place among those of the three. An entry without one keeps an empty text here.
QStringList TestiGiornateAttuali(const QList<VoceGiornata> &mostrate, const QList<VoceGiornata> &attuali);

// Every match, then every pairing without a match, of the open league, built into entries.
// A failed read reaches the caller (a DaoError).
QList<VoceGiornata> CaricaListaGiornate(LeagueDb &db);

} // namespace qvr
