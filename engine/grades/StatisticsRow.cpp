/*
 * Works out one player's figures from grade records indexed by matchday, in a full form and in the
 * short form of the top and flop rows. Both walk from matchday 1 or `da`, whichever is later, to
 * `a`, combine the sources' grades, and count points only where the grade is valid. The row's
 * Ruolo must be set beforehand, since the points depend on it. In the full form the home, away and
 * overall figures draw on one cache of grades, and the deviations come last because they measure
 * distances from the rounded averages.
 */
#include "engine/grades/StatisticsGeneration.h"
#include "engine/grades/TopFlopGeneration.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/SeasonPass.h"
#include "engine/grades/TrendLine.h"

#include <cmath>

namespace qvr {

void CalcolaRigaStatistiche(const ContestoVoti &contesto, const ListaStagione &punteggi, cStatistiche &riga,
                            qint16 da, qint16 a, const QList<bool> &giocata, const QList<qint16> &casa,
                            const QList<qint16> &fuori)
{
    const qint16 ruolo = riga.Ruolo;
    // The averages below are written only when some valid grade exists, so a player without one,
    // or without one at home or away, keeps these zeros.
    riga.MVC = riga.MVF = riga.MVT = riga.DevStMV = 0;
    riga.FMC = riga.FMF = riga.FMT = riga.DevStFM = 0;
    riga.Presenze = riga.Affidabilita = 0;
    riga.GolFatti = riga.GolFattiSuRigore = riga.GolSubiti = riga.GolSubitiSuRigore = 0;
    riga.Assist = riga.Autogol = riga.RigSba = riga.RigPar = riga.Amm = riga.Esp = 0;
    riga.AndamentoMV = riga.AndamentoFM = 0;

    // Each grade and its points are worked out once per matchday.
    const qsizetype fine = punteggi.size();
    // These lists share the matchday index of `punteggi`. A grade of 0 can be a finished result,
    // so `fatto` records separately which matchdays are done.
    QList<double> voto(fine, 0), punti(fine, 0);
    QList<bool> fatto(fine, false);
    // Fills the cache for matchday m, which the caller must keep below `fine`: there is no bounds
    // test here.
    auto calcola = [&](qsizetype m) {
        if (fatto[m])
            return;
        fatto[m] = true;
        const cPunteggio *r = punteggioDi(punteggi, m);
        voto[m] = r ? CalcolaVotoCombinato(contesto, *r, 0) : 0;
        if (r && VotoValido(voto[m]))
            punti[m] = CalcolaFantapunti(contesto, *r, ruolo, 0, voto[m]);
    };
    // Averages the valid grades of one side's matchdays and leaves `mv` and `fm` untouched when
    // there are none.
    auto lato = [&](const QList<qint16> &giornate, double &mv, double &fm) {
        int n = 0;
        double sv = 0, sp = 0;
        for (const qint16 h : giornate) {
            // This test must precede `calcola`, which indexes without checking. With da 3 and a
            // 10, the matchdays 1, 5 and 12 leave only 5.
            if (h < da || h > a || h >= fine || h < 1)
                continue;
            calcola(h);
            if (!VotoValido(voto[h]))
                continue;
            ++n;
            sv += voto[h];
            sp += punti[h];
        }
        if (n > 0) {
            mv = contesto.arrotonda3(sv / n);
            fm = contesto.arrotonda3(sp / n);
        }
    };
    lato(casa, riga.MVC, riga.FMC);
    lato(fuori, riga.MVF, riga.FMF);

    int n = 0, p = 0;
    int gol = 0, rigori = 0, autogol = 0, subiti = 0, subitiRigore = 0, assist = 0, sbagliati = 0, parati = 0,
        amm = 0, esp = 0;
    double sv = 0, sp = 0;
    QList<double> serieVoti, seriePunti;
    for (qsizetype t = qMax<qsizetype>(1, da); t < fine && t <= a; ++t) {
        calcola(t);
        if (VotoValido(voto[t])) {
            ++n;
            sv += voto[t];
            sp += punti[t];
            serieVoti.append(voto[t]);
            seriePunti.append(punti[t]);
        }
        // Events are added outside the test of the grade, so a record without a valid grade still
        // brings its goals and cards though it adds nothing to Presenze.
        if (const cPunteggio *r = punteggioDi(punteggi, t)) {
            gol += ScegliValoreFonti(contesto, r->GolFatti1, r->GolFatti2, r->GolFatti3, 0);
            rigori += ScegliValoreFonti(contesto, r->GolFattiSuRigore1, r->GolFattiSuRigore2, r->GolFattiSuRigore3, 0);
            autogol += ScegliValoreFonti(contesto, r->Autogol1, r->Autogol2, r->Autogol3, 0);
            subiti += r->GolSubiti;
            subitiRigore += r->GolSubitiSuRigore;
            assist += r->Assist;
            sbagliati += r->RigSba;
            parati += r->RigPar;
            amm += r->Amm ? 1 : 0;
            esp += r->Esp ? 1 : 0;
        }
        // The played matchdays count whether or not the player has a record, which gives
        // reliability its term of comparison.
        if (t < giocata.size() && giocata[t])
            ++p;
    }
    riga.Presenze = quint8(n);
    riga.GolFatti = quint8(gol);
    riga.GolFattiSuRigore = quint8(rigori);
    riga.Autogol = quint8(autogol);
    riga.GolSubiti = quint8(subiti);
    riga.GolSubitiSuRigore = quint8(subitiRigore);
    riga.Assist = quint8(assist);
    riga.RigSba = quint8(sbagliati);
    riga.RigPar = quint8(parati);
    riga.Amm = quint8(amm);
    riga.Esp = quint8(esp);
    if (n >= 1) {
        riga.MVT = contesto.arrotonda3(sv / n);
        riga.FMT = contesto.arrotonda3(sp / n);
        riga.Affidabilita = quint8(p < 1 ? 0 : Affidabilita(n, p));
        double qv = 0, qp = 0;
        // The squares are divided by n, not n - 1: grades 5 and 7 average 6, the squares add up to
        // 2, and the deviation is 1.
        for (qsizetype k = 0; k < serieVoti.size(); ++k) {
            qv += (serieVoti[k] - riga.MVT) * (serieVoti[k] - riga.MVT);
            qp += (seriePunti[k] - riga.FMT) * (seriePunti[k] - riga.FMT);
        }
        riga.DevStMV = contesto.arrotonda3(std::sqrt(qv / n));
        riga.DevStFM = contesto.arrotonda3(std::sqrt(qp / n));
    }
    // The trends see only the valid grades, closed up: grades on matchdays 2, 5 and 6 are three
    // consecutive entries.
    riga.AndamentoMV = contesto.arrotonda3(Andamento(serieVoti));
    riga.AndamentoFM = contesto.arrotonda3(Andamento(seriePunti));
}

// Each matchday is visited once, so no cache is needed, and the four figures are assigned at the
// end in every case, so nothing is cleared first.
void CalcolaRigaTopFlop(const ContestoVoti &contesto, const ListaStagione &punteggi, cStatisticheTopFlop &riga,
                        qint16 da, qint16 a, const QList<bool> &giocata)
{
    const qint16 ruolo = riga.Ruolo;
    int n = 0, p = 0;
    double sv = 0, sp = 0;
    for (qsizetype t = qMax<qsizetype>(1, da); t < punteggi.size() && t <= a; ++t) {
        if (const cPunteggio *r = punteggioDi(punteggi, t)) {
            const double g = CalcolaVotoCombinato(contesto, *r, 0);
            if (VotoValido(g)) {
                ++n;
                sv += g;
                sp += CalcolaFantapunti(contesto, *r, ruolo, 0, g);
            }
        }
        if (t < giocata.size() && giocata[t])
            ++p;
    }
    riga.Presenze = quint8(n);
    riga.MVT = n >= 1 ? contesto.arrotonda3(sv / n) : 0;
    riga.FMT = n >= 1 ? contesto.arrotonda3(sp / n) : 0;
    riga.Affidabilita = quint8(n >= 1 && p >= 1 ? Affidabilita(n, p) : 0);
}

} // namespace qvr
