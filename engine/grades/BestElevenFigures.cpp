/*
 * Averages a player's combined grades and fantasy points over his home matchdays, his away
 * matchdays and a range of list entries, and draws reliability and two trends from the range. An
 * entry counts when it exists and its grade is valid, so grades and points share one divisor.
 */
#include "engine/grades/BestElevenFigures.h"

#include "db/records/SerieARecords.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/SeasonPass.h"
#include "engine/grades/TrendLine.h"


namespace qvr {

namespace {
namespace THIS_FILE {

void mediaLato(const ContestoVoti &contesto, const ListaStagione &punteggi, qint16 ruolo,
               const QList<qint16> &giornate, double &mv, double &fm)
{
    // Valid grades 6 and 7 with a third matchday missing give mv = 13 / 2 = 6.5; with none valid
    // both averages are 0.
    int n = 0;
    double sv = 0, sp = 0;
    for (const qint16 m : giornate) {
        const cPunteggio *r = punteggioDi(punteggi, m);
        if (!r)
            continue;
        const double g = CalcolaVotoCombinato(contesto, *r, 0);
        if (!VotoValido(g))
            continue;
        ++n;
        sv += g;
        sp += CalcolaFantapunti(contesto, *r, ruolo, 0, g);
    }
    mv = n > 0 ? sv / n : 0;
    fm = n > 0 ? sp / n : 0;
}

} // namespace THIS_FILE
} // namespace

FigureStagione CalcolaFigureStagione(const ContestoVoti &contesto, const ListaStagione &punteggi, qint16 ruolo,
                                     const QList<qint16> &casa, const QList<qint16> &fuori, qint16 giocate,
                                     qsizetype da, qsizetype a)
{
    FigureStagione f;
    THIS_FILE::mediaLato(contesto, punteggi, ruolo, casa, f.MVC, f.FMC);
    THIS_FILE::mediaLato(contesto, punteggi, ruolo, fuori, f.MVF, f.FMF);
    QList<double> voti, punti;
    // Both ends are included: da 1 and a 3 read three entries.
    for (qsizetype k = da; k <= a; ++k) {
        const cPunteggio *r = punteggioDi(punteggi, k);
        if (!r)
            continue;
        const double g = CalcolaVotoCombinato(contesto, *r, 0);
        if (!VotoValido(g))
            continue;
        const double p = CalcolaFantapunti(contesto, *r, ruolo, 0, g);
        f.MVT += g;
        f.FMT += p;
        voti.append(g);
        punti.append(p);
    }
    const int n = int(voti.size());
    if (n < 1) {
        f.MVT = f.FMT = 0;
        f.Affidabilita = 0;
    } else {
        f.MVT /= n;
        f.FMT /= n;
        f.Affidabilita = Affidabilita(n, giocate);
    }
    // The trends see the valid entries in list order, with no gap for skipped ones, and are also
    // asked when the lists are empty.
    f.AndamentoMV = Andamento(voti);
    f.AndamentoFM = Andamento(punti);
    return f;
}

} // namespace qvr
