#pragma once
// The availability list as the market window reads it: one entry per line (code TAB percent
// TAB status), into its injured players' table. Where the list is stored and how it is
// downloaded are shared with the best eleven (matchday/lineups/AvailabilityList.h).
#include "matchday/lineups/AvailabilityList.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace qvr {

struct VoceDisponibilita
{
    qint32 codice = 0;
    qint32 disponibilita = 0;
};

// One entry per CR LF line, a line's unreadable fields left at 0.
QList<VoceDisponibilita> LeggiVociDisponibilita(const QByteArray &testo);
// True when some line's first field is a number: the market's test of a reply being a list.
bool HaRigheDisponibilita(const QByteArray &testo);
// The first entry of the code decides: bold when its availability is above 0.
bool PossibileReintegro(const QList<VoceDisponibilita> &voci, qint32 codice);

// The stored list; nullopt when the file is not there.
std::optional<QList<VoceDisponibilita>> CaricaFileDisponibilita(const QString &percorso);

} // namespace qvr
