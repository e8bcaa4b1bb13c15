#pragma once
// What the scheme editor shows of one competition, read from the open league: its groups, each
// with the title and the lines of its box, its groups of groups, the league's passes and
// divisions. The editor builds its diagram from it and the drawing (SchemeGeometry.h) from the
// boxes' places.
#include "db/records/CompetitionRecords.h"
#include "db/records/cDivisione.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;

// The box of one group: its title and its lines (the teams enrolled directly, then the passes
// into the group from this league's side).
struct VoceSchema
{
    cGirone girone;
    QString titolo;
    QStringList righe;
};

struct SchemaCompetizione
{
    qint32 IDCompetizione = 0;
    QString nome;                       // the competition's name, trimmed
    QList<cGirone> gironi;              // the competition's groups, in stored order
    QList<cGruppo> gruppi;              // the groups of groups holding at least one of them
    QList<cPassaGirone> passaGirone;    // every pass of the league
    QList<cPassaGruppo> passaGruppo;
    QList<VoceSchema> voci;             // one per group, in the order of `gironi`
    QList<cDivisione> divisioni;        // every division of the league, by name
};

// The size of a box as designed, in twips.
inline constexpr double kLarghezzaBox = 2712;
inline constexpr double kAltezzaBox = 612;

// Reads the scheme. A failed read reaches the caller as a DaoError.
SchemaCompetizione CaricaSchema(LeagueDb &db, qint32 idCompetizione);

// "Girone A(12) ": the trimmed name, the ID in parentheses and a blank; as a member of a group of
// groups of the list, the trimmed title followed directly by that group of groups' name.
QString TitoloBox(const cGirone &girone, const QList<cGruppo> &gruppi);

// Where a group's box goes the first time it is shown: its stored place, or, when both of its
// coordinates are 0, down the left edge by its position (from 0) in the group list.
QPointF PosizioneInizialeBox(const cGirone &girone, int indice);

// The lines of a pass into a group: "3a Gir. 12" and "2a migl. 1a Gr. 7", with " {" the cached
// name of the starting league "}" when it is another one (`nomeLega` is that name).
QString RigaPassaGirone(const cPassaGirone &passaggio, const QString &nomeLega);
QString RigaPassaGruppo(const cPassaGruppo &passaggio, const QString &nomeLega);

// After the divisions taking part in the competition were changed: true when a team of this
// league entered directly in one of the groups belongs to a division that no longer takes part
// (a team without a division counts as outside). Entries of other league files' teams are left
// out: their divisions are not this league's. A failed read reaches the caller as a DaoError.
bool SquadreFuoriDivisioni(LeagueDb &db, qint32 idCompetizione, const QList<qint32> &gironi);

} // namespace qvr
