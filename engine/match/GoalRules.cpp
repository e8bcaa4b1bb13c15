/*
 * Turns a total into goals by finding its band, then moves the two sides' goals by one wherever a
 * switched-on special rule applies. The functions in fascepronte do the work on bands and
 * thresholds already prepared; the outer ones prepare them at each call and pass on. Preparation
 * takes its rounding option from the same r that rounds the totals, which keeps both sides of a
 * comparison in one form.
 */
#include "engine/match/GoalRules.h"

#include "db/records/cCompetizione.h"
#include "engine/match/MatchTypes.h"

#include <cmath>
#include <cstdlib>

namespace qvr {

namespace fascepronte {

GolFascia CalcolaGolDaFasce(const FascePronte &fasce, double totale, const Arrotondamento &r)
{
    GolFascia esito;
    const double x = FormaNormale(r(totale));
    if (fasce.isEmpty() || fasce.first().min > x)
        return esito;
    // The bands are read as neighbouring pairs, so their Mins must rise. With Mins 66, 72 and 78,
    // a total of 72 falls in band 2, while 80 matches no pair and leaves goals and band at 0.
    for (int i = 0; i + 1 < fasce.size(); ++i) {
        if (fasce[i].min <= x && fasce[i + 1].min > x) {
            esito.gol = static_cast<qint16>(std::nearbyint(fasce[i].valore));
            esito.fascia = static_cast<qint16>(i + 1);
            return esito;
        }
    }
    return esito;
}

} // namespace fascepronte

GolFascia CalcolaGolDaFasce(const QList<cFascia> &fasce, double totale, const Arrotondamento &r)
{
    return fascepronte::CalcolaGolDaFasce(PreparaFasce(fasce, r.approssima()), totale, r);
}

namespace {
namespace THIS_FILE {

bool andataORitorno(qint32 tipo)
{
    return tipo == AndataEliminazione || tipo == RitornoEliminazione;
}

} // namespace THIS_FILE
} // namespace

namespace fascepronte {

void ApplicaRegoleSpecialiGol(const cCompetizione &c, qint32 tipo, const FascePronte &fasceGol,
                              const SoglieGolPronte &soglie, double t0, double t1, qint16 fascia0, qint16 fascia1,
                              qint16 &g0, qint16 &g1, const Arrotondamento &r)
{
    // Both sides of every test in the three-decimal normal form: the thresholds come in it.
    const auto N = [&r](double x) { return FormaNormale(r(x)); };
    const double n0 = N(t0);
    const double n1 = N(t1);
    // The differences are rounded from the raw totals, not taken between n0 and n1, so two
    // roundings never add up in one gap.
    const double d01 = N(t0 - t1);
    const double d10 = N(t1 - t0);

    if (c.RegolaDiff4 && (c.RegolaDiff4Dirette || !THIS_FILE::andataORitorno(tipo)) && !fasceGol.isEmpty()) {
        const double soglia = fasceGol.first().max;
        const double v = soglie.diff4;
        if (g0 == g1 && n0 >= soglia && n1 >= soglia) {
            if (d01 >= v)
                ++g0;
            else if (d01 <= -v)
                ++g1;
        }
    }

    // The side short of the threshold hands a goal to an opponent who reached it. With min60 at 60
    // and min60Delta at 3, totals of 58 and 62 add one to g1. The two tests cannot both hold, as
    // each needs the other side on the opposite side of v.
    if (c.RegolaMin60) {
        const double v = soglie.min60;
        const double delta = soglie.min60Delta;
        if (n0 < v && n1 >= v && d10 >= delta)
            ++g1;
        if (n1 < v && n0 >= v && d01 >= delta)
            ++g0;
    }

    if (c.RegolaDiff10) {
        const double v = soglie.diff10;
        if (d01 >= v)
            ++g0;
        else if (d01 <= -v)
            ++g1;
    }

    if (c.RegolaDelta3) {
        const bool soloCasa = c.RegolaDelta3Dirette && c.RegolaDelta3Drevani && THIS_FILE::andataORitorno(tipo);
        const bool applicabile =
            c.RegolaDelta3Dirette || !(THIS_FILE::andataORitorno(tipo) || tipo == PartitaSeccaFattoreCampo);
        // Band 0 counts as a neighbour of band 1, so a side that fell in no band can take part
        // too.
        if (applicabile && std::abs(fascia0 - fascia1) == 1 && !fasceGol.isEmpty()
            && N(std::fabs(t0 - t1)) < soglie.delta3) {
            if (soloCasa) {
                // In this variant only side 0's goals move: up when side 1 is level or ahead,
                // otherwise down, but not below 0.
                if (n1 >= n0)
                    ++g0;
                else if (g0 >= 1)
                    --g0;
            } else {
                // With a first Min of 66, totals 71.5 and 72.5 in bands 1 and 2 turn 1-2 into 2-2.
                // Totals 65.5 and 66.5 turn 0-1 into 0-0, because side 0 is below 66.
                const double minimo = fasceGol.first().min;
                // The side behind is lifted level, unless it does not even reach the first
                // band: then the side ahead is brought down.
                if (d01 <= 0) {
                    if (n0 >= minimo)
                        ++g0;
                    else
                        --g1;
                } else {
                    if (n1 >= minimo)
                        ++g1;
                    else
                        --g0;
                }
            }
        }
    }

    // Unlike RegolaMin60, the side ahead has a level of its own to reach. With min59 at 59,
    // min59Almeno at 62 and min59Delta at 4, 58 against 61 changes nothing, while 58 against 62
    // adds one to g1.
    if (c.RegolaMin59) {
        const double v = soglie.min59;
        const double almeno = soglie.min59Almeno;
        const double delta = soglie.min59Delta;
        if (n0 < v && n1 >= almeno && d10 >= delta)
            ++g1;
        if (n1 < v && n0 >= almeno && d01 >= delta)
            ++g0;
    }
}

} // namespace fascepronte

void ApplicaRegoleSpecialiGol(const cCompetizione &c, qint32 tipo, const QList<cFascia> &fasceGol, double t0,
                              double t1, qint16 fascia0, qint16 fascia1, qint16 &g0, qint16 &g1,
                              const Arrotondamento &r)
{
    fascepronte::ApplicaRegoleSpecialiGol(c, tipo, PreparaFasce(fasceGol, r.approssima()),
                                          PreparaSoglieGol(c, r.approssima()), t0, t1, fascia0, fascia1, g0, g1, r);
}

} // namespace qvr
