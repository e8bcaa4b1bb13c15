/*
 * Turns the grades of a goalkeeper, a defence or a midfield into modifier points.
 * CalcolaSommaLinea first reduces a line to its graded count and sum; the functions of fascepronte
 * then round the average or the difference and look it up with ValoreFascia. The overloads at the
 * end prepare stored band lists and forward to fascepronte.
 */
#include "engine/match/ModifierBands.h"

#include "db/records/cCompetizione.h"

#include <cmath>

namespace qvr {

// Value 0 makes aggiungi skip the entry, and a source count of 1 keeps a division by it defined.
VotiLinea LineaVuota()
{
    static const VotiLinea vuota = [] {
        VotiLinea linea;
        for (auto &voce : linea)
            voce = VotoFonti{0, 1};
        return linea;
    }();
    return vuota;
}

// The upper limit is tested first: in a table in ascending Min every band below the figure's
// passes the lower test and fails the upper one.
double ValoreFascia(const FascePronte &fasce, double figura)
{
    // A figure on a limit shared by two bands takes the earlier one: with 6 to 6.5 and 6.5 to 7, a
    // figure of 6.5 gets the first value. A gap between bands gives 0.
    for (const FasciaPronta &f : fasce) {
        if (f.max >= figura && f.min <= figura)
            return f.valore;
    }
    return 0;
}

SommaLinea CalcolaSommaLinea(const VotiLinea &linea, bool preciso, const Arrotondamento &r)
{
    SommaLinea s;
    for (int i = 1; i <= 6; ++i)
        s.aggiungi(linea[i], preciso, r);
    // Has to follow the last aggiungi: in precise mode the sum is in sixths until here, so 111
    // becomes 18.5 before it is rounded.
    s.chiudi(preciso, r);
    return s;
}

namespace fascepronte {

double CalcolaModPortiere(const FascePronte &fasce, bool regolaPortiereNoRigori, double voto, int rigoriParati,
                          const Arrotondamento &r)
{
    if (regolaPortiereNoRigori && rigoriParati > 0)
        return 0;
    // Compared before rounding and lookup, so a band reaching down to -99 cannot give the marker a
    // value.
    if (voto == -99)
        return 0;
    return ValoreFascia(fasce, FormaNormale(r(voto)));
}

double CalcolaModDifesa(const FascePronte &fasceDifesa, const FasceNumeroPronte &fasceNumero, const SommaLinea &s,
                        const Arrotondamento &r)
{
    // With nobody graded the average is 0 and still goes through both lookups, so a band that
    // includes 0 gives its value.
    const double media = s.graduati > 0 ? s.somma / s.graduati : 0;
    return ValoreFascia(fasceDifesa, FormaNormale(r(media))) + ValoreFasciaNumero(fasceNumero, s.graduati);
}

namespace {
namespace THIS_FILE {

// One line of a fill-in variant: f players in the formation, the missing ones at grade vu.
double ValoreLineaVU(double vu, int f, const FascePronte &fasceMedia, const FasceNumeroPronte &fasceNumero,
                     SommaLinea s, const Arrotondamento &r)
{
    // s is a copy, so the caller's line keeps its sum. With f = 4, three graded players adding up
    // to 18.5 and vu = 5, the sum becomes 23.5 and the average 5.875.
    if (s.graduati < f)
        s.somma += vu * (f - s.graduati);
    const double media = f > 0 ? s.somma / f : 0;
    return ValoreFascia(fasceMedia, FormaNormale(r(media))) + ValoreFasciaNumero(fasceNumero, f);
}

} // namespace THIS_FILE
} // namespace

// The away output comes before the home one and both are double references: arguments passed the
// other way round still compile and exchange the values.
void CalcolaModDifesaVU(const cCompetizione &c, int difensoriCasa, int difensoriFuori, const FascePronte &fasceDifesa,
                        const FasceNumeroPronte &fasceNumero, const SommaLinea &lineaCasa, const SommaLinea &lineaFuori,
                        double &valoreLineaFuori, double &valoreLineaCasa, const Arrotondamento &r)
{
    valoreLineaCasa = THIS_FILE::ValoreLineaVU(c.VUDifensore, difensoriCasa, fasceDifesa, fasceNumero, lineaCasa, r);
    valoreLineaFuori = THIS_FILE::ValoreLineaVU(c.VUDifensore, difensoriFuori, fasceDifesa, fasceNumero, lineaFuori, r);
}

void CalcolaModCentrocampoVU(const cCompetizione &c, int centrocampistiCasa, int centrocampistiFuori,
                             const FascePronte &fasceMedia, const FasceNumeroPronte &fasceNumero,
                             const SommaLinea &lineaCasa, const SommaLinea &lineaFuori, double &valoreLineaFuori,
                             double &valoreLineaCasa, const Arrotondamento &r)
{
    valoreLineaCasa = THIS_FILE::ValoreLineaVU(c.VUCentrocampista, centrocampistiCasa, fasceMedia, fasceNumero, lineaCasa, r);
    valoreLineaFuori = THIS_FILE::ValoreLineaVU(c.VUCentrocampista, centrocampistiFuori, fasceMedia, fasceNumero, lineaFuori, r);
}

void CalcolaModCentrocampo(const cCompetizione &c, const TabellePronte &tabelle, const SommaLinea &lineaCasa,
                           const SommaLinea &lineaFuori, double &perCasa, double &perFuori, const Arrotondamento &r)
{
    if (c.RegolaCentDiffe) {
        const double vu = c.VUCentrocampista;
        SommaLinea casa = lineaCasa;
        SommaLinea fuori = lineaFuori;
        // The thinner midfield is topped up to the other's count at the fill-in grade, so the
        // difference of sums compares like with like.
        if (fuori.graduati < casa.graduati)
            fuori.somma += vu * (casa.graduati - fuori.graduati);
        // Both tests read graduati, which the top-up leaves alone, so at most one side is raised.
        // With home at 4 graded and 25, away at 3 graded and 18, and vu = 5, away rises to 23 and
        // the difference is 2.
        if (casa.graduati < fuori.graduati)
            casa.somma += vu * (fuori.graduati - casa.graduati);
        const double d = FormaNormale(r(std::fabs(casa.somma - fuori.somma)));
        for (const FasciaPronta &f : tabelle.centrocampoDiffe) {
            if (f.min <= d && f.max >= d) {
                // d has lost its sign, so the rounded sums are compared again. The higher side
                // gains the band's value and the other loses it; on equal sums the away side takes
                // the plus.
                const bool fuoriNonPeggio = FormaNormale(r(fuori.somma)) >= FormaNormale(r(casa.somma));
                perCasa = fuoriNonPeggio ? -f.valore : f.valore;
                perFuori = fuoriNonPeggio ? f.valore : -f.valore;
                return;
            }
        }
        // With no band around d both outputs stay as the caller set them, which is why they must
        // start at 0.
        return;
    }
    const auto valoreLinea = [&](const SommaLinea &s) {
        const double media = s.graduati > 0 ? s.somma / s.graduati : 0;
        return ValoreFascia(tabelle.centrocampoMedia, FormaNormale(r(media)))
            + ValoreFasciaNumero(tabelle.numCentrocampisti, s.graduati);
    };
    // Crossed: each midfield's value goes to the opponent's total.
    perFuori = valoreLinea(lineaCasa);
    perCasa = valoreLinea(lineaFuori);
}

} // namespace fascepronte

// The limits are prepared with r's own setting because the grade is rounded by r too; with
// different settings a grade on a limit could miss its band.
double CalcolaModPortiere(const QList<cFascia> &fasce, bool regolaPortiereNoRigori, double voto, int rigoriParati,
                          const Arrotondamento &r)
{
    return fascepronte::CalcolaModPortiere(PreparaFasce(fasce, r.approssima()), regolaPortiereNoRigori, voto,
                                           rigoriParati, r);
}

double CalcolaModDifesa(const QList<cFascia> &fasceDifesa, const QList<cFascia> &fasceNumero, const VotiLinea &linea,
                        bool preciso, const Arrotondamento &r)
{
    return fascepronte::CalcolaModDifesa(PreparaFasce(fasceDifesa, r.approssima()),
                                         PreparaFasceNumero(fasceNumero, r.approssima()),
                                         CalcolaSommaLinea(linea, preciso, r), r);
}

void CalcolaModDifesaVU(const cCompetizione &c, int difensoriCasa, int difensoriFuori, const QList<cFascia> &fasceDifesa,
                        const QList<cFascia> &fasceNumero, const VotiLinea &lineaCasa, const VotiLinea &lineaFuori,
                        double &valoreLineaFuori, double &valoreLineaCasa, bool preciso, const Arrotondamento &r)
{
    fascepronte::CalcolaModDifesaVU(c, difensoriCasa, difensoriFuori, PreparaFasce(fasceDifesa, r.approssima()),
                                    PreparaFasceNumero(fasceNumero, r.approssima()), CalcolaSommaLinea(lineaCasa, preciso, r),
                                    CalcolaSommaLinea(lineaFuori, preciso, r), valoreLineaFuori, valoreLineaCasa, r);
}

void CalcolaModCentrocampo(const cCompetizione &c, const TabelleCompetizione &tabelle, const VotiLinea &lineaCasa,
                           const VotiLinea &lineaFuori, double &perCasa, double &perFuori, bool preciso,
                           const Arrotondamento &r)
{
    fascepronte::CalcolaModCentrocampo(c, PreparaTabelle(c, tabelle, r.approssima()),
                                       CalcolaSommaLinea(lineaCasa, preciso, r),
                                       CalcolaSommaLinea(lineaFuori, preciso, r), perCasa, perFuori, r);
}

} // namespace qvr
