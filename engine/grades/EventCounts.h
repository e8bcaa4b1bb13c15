#pragma once
// Goals, penalty goals and own goals of a grade record as one reading of the three sources
// counts them: one source's values, the majority of the three, or the smaller of two.
#include <QtGlobal>

namespace qvr {

struct cPunteggio;

struct ConteggiGol
{
    int gol = 0;
    int rigori = 0;
    int autogol = 0;
};

// Source 1 to 3; any other source counts nothing.
ConteggiGol ConteggiPerFonte(const cPunteggio &p, int fonte);
// By a competition's UsaTabellino: 1 to 3 that source, 4 the majority of the three, any
// other value nothing.
ConteggiGol ConteggiPerTabellino(const cPunteggio &p, int usaTabellino);
// By a source selection code, each count reconciled on its own: 0 or 123 the majority of
// the three, 1 to 3 that source, 12/13/23 the smaller of the two; any other code nothing.
ConteggiGol ConteggiPerCodice(const cPunteggio &p, int codice);
// The code of the sources whose flags are on, in ascending order (1, 2, 3, 12, 13, 23 or
// 123); -1 when none is.
int CodiceDaFlag(bool q1, bool q2, bool q3);

} // namespace qvr
