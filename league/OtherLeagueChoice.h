#pragma once
// The choice of a team or a group of another league file that uses the same player archive
// (the enrol-team dialog's and the pass dialogs' "Altra Lega..." buttons): first the league
// file, then one of its teams or groups, each from a list the user picks from. The other file
// is open only during the choice, on a connection of its own, and always closed at the end.
//
// A file chosen that has no league identifier gets one (in that file, through its own
// connection), even when the second list is then cancelled. A group choice writes the league's
// cached name into this league file at once; a team choice leaves that to the enrol dialog's
// OK.
#include "db/records/cFantasquadra.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

enum class VarianteAltraLega {
    Squadra,          // a team to enrol
    GironePartenza,   // the starting group of a pass
    GironeArrivo,     // the destination group of a pass
};

struct SceltaAltraLega
{
    qint32 IDLega = 0;
    QString NomeLega;
    QString FileLega;             // bare file name
    cFantasquadra Squadra;        // the team variant: as stored in the other file
    qint32 IDGirone = 0;          // the group variants: the group's ID in the other file
    qint16 PrimaPosizioneLibera = 0; // the destination variant: its first free position there
    QString Etichetta;            // "X {League}" for a team, "12 {League}" for a group
};

// Shows a list with its label and returns the chosen entry (from 0), or nothing when cancelled.
using SceltaDaElenco = std::function<std::optional<int>(const QString &etichetta, const QStringList &voci)>;

// Nothing when there is no other league, the user cancels, or the file chosen cannot be used
// (a message says why).
std::optional<SceltaAltraLega> ScegliDaAltraLega(LeagueDb &db, VarianteAltraLega variante,
                                                 const SceltaDaElenco &scegli);

} // namespace qvr
