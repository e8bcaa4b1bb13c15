#pragma once
// The goalkeeper, defence and midfield modifiers: the figures the side totals gather from the
// pitch, looked up in the competition's band tables. Nothing here writes anything.
#include "engine/match/CompetitionTables.h"
#include "engine/match/Decimals.h"
#include "engine/match/MatchTypes.h"

#include "db/records/cFascia.h"

#include <QList>

#include <algorithm>
#include <array>

namespace qvr {

struct cCompetizione;

// The grades of one role's players on the pitch, entries 1 to 9 (element 0 unused). An entry
// above 0 is a graded player; an official grade or an empty slot stays at value 0, a player
// without any grade has -1. Only entries 1 to 6 count.
using VotiLinea = std::array<VotoFonti, 10>;
VotiLinea LineaVuota();

// Value lookup of a figure already in its three-decimal normal form: the first band
// (ascending Min) with both limits, inclusive, around it; 0 when none.
double ValoreFascia(const FascePronte &fasce, double figura);
// Count lookup of a number of players; 0 when no band holds it.
inline double ValoreFasciaNumero(const FasceNumeroPronte &fasce, int numero)
{
    return unsigned(numero) < unsigned(FasceNumeroPronte::kNumeri) ? fasce.perNumero[size_t(numero)]
                                                                   : ValoreFascia(fasce.fasce, numero);
}

// The graded count and the sum of a line (entries 1 to 6); with the precise method the sum is
// carried in sixths and rounded once.
struct SommaLinea
{
    int graduati = 0;
    double somma = 0;

    // One place of the line, in order: a grade above 0 is a graded player.
    void aggiungi(const VotoFonti &v, bool preciso, const Arrotondamento &r)
    {
        if (v.valore <= 0)
            return;
        ++graduati;
        somma += preciso ? InSesti(v) : r(v.valore);
    }
    // After the last place.
    void chiudi(bool preciso, const Arrotondamento &r)
    {
        if (preciso)
            somma = r(somma / 6);
    }
};
SommaLinea CalcolaSommaLinea(const VotiLinea &linea, bool preciso, const Arrotondamento &r);

// The modifiers below take the competition's band lists as stored and bring their limits to
// the form the lookups compare at every call; a computation of many matches calls their
// twins of namespace fascepronte, on tables prepared once.

// The goalkeeper's band value; -99 stands for no goalkeeper (0), and with
// RegolaPortiereNoRigori a saved penalty gives 0 whatever the grade.
double CalcolaModPortiere(const QList<cFascia> &fasce, bool regolaPortiereNoRigori, double voto,
                          int rigoriParati, const Arrotondamento &r);

// What one defence earns: the average of its graded players in the defence bands plus their
// number in the number bands.
double CalcolaModDifesa(const QList<cFascia> &fasceDifesa, const QList<cFascia> &fasceNumero,
                        const VotiLinea &linea, bool preciso, const Arrotondamento &r);

// The fill-in variants: every missing or ungraded player of the formation counts the fill-in
// grade. The value of the away line goes to `valoreLineaFuori`, that of the home line to
// `valoreLineaCasa`; the side totals give each to the opponent.
void CalcolaModDifesaVU(const cCompetizione &c, int difensoriCasa, int difensoriFuori,
                        const QList<cFascia> &fasceDifesa, const QList<cFascia> &fasceNumero,
                        const VotiLinea &lineaCasa, const VotiLinea &lineaFuori, double &valoreLineaFuori,
                        double &valoreLineaCasa, bool preciso, const Arrotondamento &r);

// The midfield without fill-in for the average: by difference of the two midfields when the
// competition's RegolaCentDiffe is on, else by average and number. The outputs are what to add
// to the home and the away total; the caller sets both to 0 first.
void CalcolaModCentrocampo(const cCompetizione &c, const TabelleCompetizione &tabelle,
                           const VotiLinea &lineaCasa, const VotiLinea &lineaFuori, double &perCasa,
                           double &perFuori, bool preciso, const Arrotondamento &r);

namespace fascepronte {

// The twins take each line's graded count and sum (CalcolaSommaLinea) instead of its grades.
double CalcolaModPortiere(const FascePronte &fasce, bool regolaPortiereNoRigori, double voto, int rigoriParati,
                          const Arrotondamento &r);
double CalcolaModDifesa(const FascePronte &fasceDifesa, const FasceNumeroPronte &fasceNumero, const SommaLinea &linea,
                        const Arrotondamento &r);
void CalcolaModDifesaVU(const cCompetizione &c, int difensoriCasa, int difensoriFuori, const FascePronte &fasceDifesa,
                        const FasceNumeroPronte &fasceNumero, const SommaLinea &lineaCasa, const SommaLinea &lineaFuori,
                        double &valoreLineaFuori, double &valoreLineaCasa, const Arrotondamento &r);
void CalcolaModCentrocampoVU(const cCompetizione &c, int centrocampistiCasa, int centrocampistiFuori,
                             const FascePronte &fasceMedia, const FasceNumeroPronte &fasceNumero,
                             const SommaLinea &lineaCasa, const SommaLinea &lineaFuori, double &valoreLineaFuori,
                             double &valoreLineaCasa, const Arrotondamento &r);
void CalcolaModCentrocampo(const cCompetizione &c, const TabellePronte &tabelle, const SommaLinea &lineaCasa,
                           const SommaLinea &lineaFuori, double &perCasa, double &perFuori, const Arrotondamento &r);

} // namespace fascepronte

} // namespace qvr
