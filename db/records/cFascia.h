#pragma once
// Score bands and the eight band tables that tie a competition to its bands.
//
// A band (table Fascia) is a lower bound, an upper bound and a value. Each band table row
// (IDCompetizione, IDFascia) links one band to one competition for one use; every band
// belongs to exactly one link row.
#include <QtGlobal>

namespace qvr {

struct cFascia
{
    qint32 ID = 0;       // given by the table when the band is added
    double Min = 0;
    double Max = 0;
    double Valore = 0;
};

// A band-table row. Each table has a type of its own (the tag only tells them apart), so
// that a row of one table cannot be handed to another table's routine.
template <class Tabella>
struct cLegameFascia
{
    qint32 IDCompetizione = 0;
    qint32 IDFascia = 0;
};

// Goals from a team's total in a head-to-head match (threshold bands).
using cTabellaGol = cLegameFascia<struct LegameGol>;
// Goals from a team's total in extra time (threshold bands).
using cTabellaGolSupple = cLegameFascia<struct LegameGolSupple>;
// Goalkeeper modifier by the goalkeeper's grade (range bands).
using cTabellaPortiere = cLegameFascia<struct LegamePortiere>;
// Defence modifier by the defenders' average grade (range bands).
using cTabellaDifesa = cLegameFascia<struct LegameDifesa>;
// Added to the defence modifier by the number of defenders (count bands).
using cTabellaNumDifensori = cLegameFascia<struct LegameNumDifensori>;
// Midfield modifier by the midfielders' average grade (range bands).
using cTabellaCentrocampoMedia = cLegameFascia<struct LegameCentrocampoMedia>;
// Midfield modifier by the difference of the two midfields' totals (range bands).
using cTabellaCentrocampoDiffe = cLegameFascia<struct LegameCentrocampoDiffe>;
// Added to the midfield modifier by the number of midfielders (count bands).
using cTabellaNumCentrocampisti = cLegameFascia<struct LegameNumCentrocampisti>;

} // namespace qvr
