/*
 * Builds the event points table that puntiEventi reads, from a competition's fields or from
 * constants.
 */
#include "engine/grades/GradeContext.h"

#include "db/records/cCompetizione.h"

namespace qvr {

PuntiAzione PuntiAzione::daCompetizione(const cCompetizione &c)
{
    PuntiAzione p;
    // Order matters: puntiEventi asks for these entries as 12 to 30.
    p.valori = {c.PAzGolFattoP, c.PAzGolFattoD, c.PAzGolFattoC, c.PAzGolFattoA, c.PAzGolFattoRigP,
                c.PAzGolFattoRigD, c.PAzGolFattoRigC, c.PAzGolFattoRigA, c.PAzGolPareggio, c.PAzGolVittoria,
                c.PAzGolSubito, c.PAzGolSubitoRigore, c.PAzAutogol, c.PAzAssist, c.PAzRigSba,
                c.PAzRigPar, c.PAzAmm, c.PAzEsp, c.PAzPort0Gol};
    return p;
}

PuntiAzione PuntiAzione::senzaCompetizioni()
{
    PuntiAzione p;
    // Same order as above: -2 is the own goal, -0.5 the PAzAmm entry.
    p.valori = {3, 3, 3, 3, 3, 3, 3, 3, 1, 3, -1, -1, -2, 1, -3, 3, -0.5, -1, 0};
    return p;
}

} // namespace qvr
