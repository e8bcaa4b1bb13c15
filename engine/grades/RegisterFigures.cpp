/*
 * Computes what the register shows around its grades, in three independent groups. A player's
 * figures go through the shared PassaStagione with rules built from a source code. Column and
 * line-up averages share one routine that receives a walk over the records, so they differ only in
 * where the records come from. The summaries of paired series work on plain numbers, with series A
 * deciding which pairs count. Averages and summaries are rounded by the league's choice, whereas
 * the player's figures are left as they are.
 */
#include "engine/grades/RegisterFigures.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/SeasonPass.h"
#include "engine/grades/TrendLine.h"

#include <cmath>

namespace qvr {

FigureRegistro CalcolaStatisticheRegistro(const ContestoVoti &contesto, const ListaStagione &stagione,
                                          qint16 codice, qint16 ruolo, const QList<qint16> &casa,
                                          const QList<qint16> &fuori, qint16 giocate)
{
    // The same code goes to grade, points and events, so all the figures of one call rest on the
    // same sources.
    RegolePassaggio regole;
    regole.voto = [&](const cPunteggio &r) { return CalcolaVotoPerFonti(contesto, r, codice); };
    regole.punti = [&](const cPunteggio &r, double g) {
        return CalcolaFantapuntiFonti(contesto, r, ruolo, codice, g);
    };
    regole.codiceEventi = codice;
    return PassaStagione(stagione, casa, fuori, giocate, regole);
}

namespace {
namespace THIS_FILE {

// Averages over records with their roles; both rounded to three decimals.
template <class Celle>
void medieArrotondate(const ContestoVoti &contesto, const Celle &celle, double &mediaVoto, double &mediaPunti)
{
    int n = 0;
    double sv = 0, sp = 0;
    // `celle` is a function that calls this visitor once for each record it finds. The return
    // below therefore skips a single record, not the whole average.
    celle([&](const cPunteggio &r, qint16 ruolo) {
        const double g = CalcolaVotoCombinato(contesto, r, 0);
        if (!VotoValido(g))
            return;
        ++n;
        sv += g;
        sp += CalcolaFantapunti(contesto, r, ruolo, 0, g);
    });
    // Rounding is applied once, to the finished average; the sums keep full precision.
    mediaVoto = Arrotonda3Decimali(n > 0 ? sv / n : 0, contesto.approssima);
    mediaPunti = Arrotonda3Decimali(n > 0 ? sp / n : 0, contesto.approssima);
}

// The averages of A and B over the same kept pairs; both stay 0 when no pair is kept.
struct MedieLato
{
    double mediaA = 0;
    double mediaB = 0;
};

// A alone decides which pairs count. With a = {6, 0, 7} and b = {6.5, 3, 10} the middle pair drops
// out, n is 2, and the averages are 6.5 and 8.5 - 0.25 = 8.25.
MedieLato medieLato(const QList<double> &a, const QList<double> &b, bool approssima)
{
    int n = 0;
    double sa = 0, sb = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == 0.0)
            continue;
        ++n;
        sa += a[i];
        // A partner missing because `b` is shorter adds 0 but still counts in the divisor, as does
        // a stored 0 in `b`.
        sb += i < b.size() ? b[i] : 0;
    }
    if (n == 0)
        return {};
    return {Arrotonda3Decimali(sa / n, approssima), Arrotonda3Decimali(sb / n, approssima)};
}

RiepilogoSerie riepilogo(const ContestoVoti &contesto, const QList<double> &casaA, const QList<double> &fuoriA,
                         const QList<double> &tutteA, const QList<double> &casaB, const QList<double> &fuoriB,
                         const QList<double> &tutteB, bool arrotondaEstremi)
{
    const bool ap = contesto.approssima;
    RiepilogoSerie r;
    const MedieLato casa = medieLato(casaA, casaB, ap);
    r.MediaCasaA = casa.mediaA;
    r.MediaCasaB = casa.mediaB;
    const MedieLato fuori = medieLato(fuoriA, fuoriB, ap);
    r.MediaFuoriA = fuori.mediaA;
    r.MediaFuoriB = fuori.mediaB;

    // The kept pairs are copied side by side, so that index k means the same pair in both lists
    // for the deviations and the extremes.
    QList<double> serieA, serieB;
    double sa = 0, sb = 0;
    for (qsizetype i = 0; i < tutteA.size(); ++i) {
        if (tutteA[i] == 0.0)
            continue;
        const double b = i < tutteB.size() ? tutteB[i] : 0;
        sa += tutteA[i];
        sb += b;
        serieA.append(tutteA[i]);
        serieB.append(b);
    }
    const qsizetype n = serieA.size();
    // Without a kept pair the averages and deviations stay 0 and the minima stay at 10000.
    if (n >= 1) {
        r.MediaA = Arrotonda3Decimali(sa / n, ap);
        r.MediaB = Arrotonda3Decimali(sb / n, ap);
        double qa = 0, qb = 0;
        // The squares are taken from the averages already rounded above, unlike PassaStagione,
        // which uses unrounded ones. For 6, 6 and 7 the distances are measured from 6.333, not
        // from 19 / 3. Moving the rounding would change the deviations shown.
        for (qsizetype k = 0; k < n; ++k) {
            qa += (serieA[k] - r.MediaA) * (serieA[k] - r.MediaA);
            qb += (serieB[k] - r.MediaB) * (serieB[k] - r.MediaB);
            if (serieA[k] < r.MinA)
                r.MinA = serieA[k];
            if (serieA[k] > r.MaxA)
                r.MaxA = serieA[k];
            if (serieB[k] < r.MinB)
                r.MinB = serieB[k];
            if (serieB[k] > r.MaxB)
                r.MaxB = serieB[k];
        }
        r.DevStA = Arrotonda3Decimali(std::sqrt(qa / n), ap);
        r.DevStB = Arrotonda3Decimali(std::sqrt(qb / n), ap);
    }
    if (arrotondaEstremi) {
        r.MinA = Arrotonda3Decimali(r.MinA, ap);
        r.MaxA = Arrotonda3Decimali(r.MaxA, ap);
        r.MinB = Arrotonda3Decimali(r.MinB, ap);
        r.MaxB = Arrotonda3Decimali(r.MaxB, ap);
    }
    // Trends run over the kept pairs only, so a skipped entry leaves no gap in the series.
    r.AndamentoA = Arrotonda3Decimali(Andamento(serieA), ap);
    r.AndamentoB = Arrotonda3Decimali(Andamento(serieB), ap);
    return r;
}

} // namespace THIS_FILE
} // namespace

void CalcolaMedieColonna(const ContestoVoti &contesto, const QList<ListaStagione> &tabella, qsizetype colonna,
                         const QList<QList<qint16>> &ruoli, double &mediaVoto, double &mediaFantapunti)
{
    THIS_FILE::medieArrotondate(contesto, [&](const auto &visita) {
        for (qsizetype i = 0; i < tabella.size(); ++i) {
            // A row too short to reach the column gives no record and is passed over.
            const cPunteggio *r = punteggioDi(tabella[i], colonna);
            if (!r)
                continue;
            // The role table may be smaller than the record table; a cell it does not cover gets
            // role 0.
            const qint16 ruolo = i < ruoli.size() && colonna < ruoli[i].size() ? ruoli[i][colonna] : 0;
            visita(*r, ruolo);
        }
    }, mediaVoto, mediaFantapunti);
}

void CalcolaMedieSquadra(const ContestoVoti &contesto, const QList<RigaFormazioneConPunteggio> &righe,
                         double &mediaVoto, double &mediaFantapunti)
{
    // Rows are first turned into records with their roles, so both line-up entry points end in the
    // same computation and cannot drift apart.
    QList<PunteggioInFormazione> punteggi;
    punteggi.reserve(righe.size());
    for (const RigaFormazioneConPunteggio &riga : righe)
        punteggi.append({CreaPunteggioDaRiga(riga), qint16(riga.Ruolo)});
    CalcolaMedieSquadraDaPunteggi(contesto, punteggi, mediaVoto, mediaFantapunti);
}

void CalcolaMedieSquadraDaPunteggi(const ContestoVoti &contesto, const QList<PunteggioInFormazione> &righe,
                                   double &mediaVoto, double &mediaFantapunti)
{
    THIS_FILE::medieArrotondate(contesto, [&](const auto &visita) {
        for (const PunteggioInFormazione &riga : righe)
            visita(riga.punteggio, riga.ruolo);
    }, mediaVoto, mediaFantapunti);
}

RiepilogoSerie CalcolaRiepilogoVoti(const ContestoVoti &contesto, const QList<double> &casaA,
                                    const QList<double> &fuoriA, const QList<double> &tutteA,
                                    const QList<double> &casaB, const QList<double> &fuoriB,
                                    const QList<double> &tutteB)
{
    return THIS_FILE::riepilogo(contesto, casaA, fuoriA, tutteA, casaB, fuoriB, tutteB, false);
}

RiepilogoSerie CalcolaRiepilogoVotiSquadra(const ContestoVoti &contesto, const QList<double> &casaA,
                                           const QList<double> &fuoriA, const QList<double> &tutteA,
                                           const QList<double> &casaB, const QList<double> &fuoriB,
                                           const QList<double> &tutteB)
{
    // The last argument is the only difference from CalcolaRiepilogoVoti; a change in riepilogo
    // reaches both.
    return THIS_FILE::riepilogo(contesto, casaA, fuoriA, tutteA, casaB, fuoriB, tutteB, true);
}

} // namespace qvr
