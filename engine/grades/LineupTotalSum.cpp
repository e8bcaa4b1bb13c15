#include "engine/grades/LineupTotal.h"

#include "common/Numbers.h"

namespace qvr {

double SommaTotaleFormazione(const QList<SommaVoti> &titolari, bool preciso, bool approssima)
{
    float totale = 0;
    for (const SommaVoti &s : titolari) {
        // Each addition is made in double and its result kept in single precision.
        const double termine = preciso ? s.Somma * (6.0 / s.NumeroVoti) : s.Somma;
        totale = float(double(totale) + termine);
    }
    if (preciso)
        totale = float(Arrotonda3Decimali(double(totale) / 6, approssima));
    return double(totale);
}

} // namespace qvr
