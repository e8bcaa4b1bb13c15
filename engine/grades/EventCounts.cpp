/*
 * Turns the per-source goal fields of a grade record into one ConteggiGol. ConteggiPerTabellino
 * and ConteggiPerCodice differ only in how they read their selector: both reach ConteggiPerFonte
 * for a single source and maggioranzaTre for all three. CodiceDaFlag builds the selector that
 * ConteggiPerCodice takes.
 */
#include "engine/grades/EventCounts.h"

#include "db/records/SerieARecords.h"
#include "engine/grades/GradeCombination.h"

#include <algorithm>

namespace qvr {

ConteggiGol ConteggiPerFonte(const cPunteggio &p, int fonte)
{
    switch (fonte) {
    case 1: return {p.GolFatti1, p.GolFattiSuRigore1, p.Autogol1};
    case 2: return {p.GolFatti2, p.GolFattiSuRigore2, p.Autogol2};
    case 3: return {p.GolFatti3, p.GolFattiSuRigore3, p.Autogol3};
    default: return {};
    }
}

namespace {
namespace THIS_FILE {

ConteggiGol maggioranzaTre(const cPunteggio &p)
{
    return {CalcolaMaggioranza(p.GolFatti1, p.GolFatti2, p.GolFatti3),
            CalcolaMaggioranza(p.GolFattiSuRigore1, p.GolFattiSuRigore2, p.GolFattiSuRigore3),
            CalcolaMaggioranza(p.Autogol1, p.Autogol2, p.Autogol3)};
}

} // namespace THIS_FILE
} // namespace

ConteggiGol ConteggiPerTabellino(const cPunteggio &p, int usaTabellino)
{
    if (usaTabellino >= 1 && usaTabellino <= 3)
        return ConteggiPerFonte(p, usaTabellino);
    if (usaTabellino == 4)
        return THIS_FILE::maggioranzaTre(p);
    return {};
}

ConteggiGol ConteggiPerCodice(const cPunteggio &p, int codice)
{
    switch (codice) {
    case 0:
    case 123: return THIS_FILE::maggioranzaTre(p);
    case 1:
    case 2:
    case 3: return ConteggiPerFonte(p, codice);
    case 12:
    case 13:
    case 23: {
        // The two digits are the two sources: 13 gives a from source 1 and b from source 3. Counts
        // {2, 1, 0} and {1, 1, 1} give {1, 1, 0}.
        const ConteggiGol a = ConteggiPerFonte(p, codice / 10), b = ConteggiPerFonte(p, codice % 10);
        return {std::min(a.gol, b.gol), std::min(a.rigori, b.rigori), std::min(a.autogol, b.autogol)};
    }
    default: return {};
    }
}

int CodiceDaFlag(bool q1, bool q2, bool q3)
{
    int codice = 0;
    if (q1)
        codice = 1;
    if (q2)
        codice = codice * 10 + 2;
    if (q3)
        codice = codice * 10 + 3;
    // A 0 would be read by ConteggiPerCodice as the majority of all three sources, whereas -1
    // counts nothing there.
    return codice == 0 ? -1 : codice;
}

} // namespace qvr
