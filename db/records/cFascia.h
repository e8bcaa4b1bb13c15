#pragma once
// Score bands and the eight band tables that tie a competition to its bands.
//
// A band (table Fascia) is a lower bound, an upper bound and a value. Each band table row
// (IDCompetizione, IDFascia) links one band to one competition for one use; every band
// belongs to exactly one link row. The eight link records are distinct types so that a row
// of one table cannot be handed to another table's routine.
#include <QtGlobal>

namespace qvr {

struct cFascia
{
    qint32 ID = 0;       // given by the table when the band is added
    double Min = 0;
    double Max = 0;
    double Valore = 0;
};

// Goals from a team's total in a head-to-head match (threshold bands).
struct cTabellaGol
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Goals from a team's total in extra time (threshold bands).
struct cTabellaGolSupple
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Goalkeeper modifier by the goalkeeper's grade (range bands).
struct cTabellaPortiere
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Defence modifier by the defenders' average grade (range bands).
struct cTabellaDifesa
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Added to the defence modifier by the number of defenders (count bands).
struct cTabellaNumDifensori
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Midfield modifier by the midfielders' average grade (range bands).
struct cTabellaCentrocampoMedia
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Midfield modifier by the difference of the two midfields' totals (range bands).
struct cTabellaCentrocampoDiffe
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Added to the midfield modifier by the number of midfielders (count bands).
struct cTabellaNumCentrocampisti
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

} // namespace qvr
