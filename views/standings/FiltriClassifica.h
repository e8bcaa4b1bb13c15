#pragma once
// What the standings window's filter lists hold, read from the open league: the competitions
// that have exactly one group with matches, the groups that have matches, and the matchday
// entries. The window copies them into its visible and hidden lists.
#include "views/standings/GiornateClassifica.h"

#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

struct VoceCompetizione
{
    QString testo;          // the competition's name, trimmed
    qint32 idCompetizione = 0;
    qint32 idGirone = 0;    // its only group
    bool operator==(const VoceCompetizione &) const = default;
};

struct VoceGirone
{
    QString testo;          // "Coppa A [12]", or "Coppa [12]" for a group without a name
    qint32 idGirone = 0;
    qint32 idCompetizione = 0;
    bool operator==(const VoceGirone &) const = default;
};

struct FiltriClassifica
{
    QList<VoceCompetizione> competizioni;
    QList<VoceGirone> gironi;
    QList<VoceGiornata> giornate;
};

// The text of a group's entry.
QString TestoGirone(const QString &nomeCompetizione, const QString &nomeGirone, qint32 idGirone);

// Reads the three lists. Any match counts, played or not. A failed read reaches the caller
// (a DaoError).
FiltriClassifica CaricaFiltri(LeagueDb &db);

} // namespace qvr
