#pragma once
// Grade records and calculation settings made by hand, for the tests of the grade and
// statistics calculations.
#include "db/records/SerieARecords.h"
#include "engine/grades/GradeContext.h"

#include <QList>

#include <tuple>

namespace qvr::test {

// A record with the three grades and no events.
inline cPunteggio voti(double v1, double v2 = 0, double v3 = 0)
{
    cPunteggio p;
    p.Voto1 = v1;
    p.Voto2 = v2;
    p.Voto3 = v3;
    return p;
}

// A default competition that uses the given sources and rules, with the points of a league
// without competitions.
inline ContestoVoti contesto(bool q1, bool q2 = false, bool q3 = false, qint16 r2 = 0, qint16 r3vv = 0,
                             qint16 r3v = 2, qint16 usaTabellino = 0)
{
    ContestoVoti c;
    c.predefinita.UsaQuot1 = q1;
    c.predefinita.UsaQuot2 = q2;
    c.predefinita.UsaQuot3 = q3;
    c.predefinita.RisVoti2vsv = r2;
    c.predefinita.RisVoti3vvsv = r3vv;
    c.predefinita.risvoti3vsvsv = r3v;
    c.predefinita.UsaTabellino = usaTabellino;
    return c;
}

// Flat-6 marks (team, matchday, source) the context answers from.
inline void conTutti6(ContestoVoti &c, QList<std::tuple<qint32, qint16, qint16>> segni)
{
    c.esisteTutti6 = [segni](qint32 squadra, qint16 giornata, qint16 fonte) {
        return segni.contains(std::make_tuple(squadra, giornata, fonte));
    };
}

} // namespace qvr::test
