/*
 * Turns lists of grade records into averages, deviations, extremes, event totals and trends.
 * PassaStagione does the season work and knows nothing of grade sources: its callers hand it rules
 * for grade, points and events, and CalcolaStatisticheGiocatore is one that builds them from the
 * default competition or a single source. Throughout, the grade is computed first and decides
 * whether a record counts; only then are its points computed from that same grade. Events are
 * totalled apart from this, so a record without a valid grade still adds its goals or cards.
 */
#include "engine/grades/PlayerFigures.h"

#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/EventCounts.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/SeasonPass.h"
#include "engine/grades/TrendLine.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Average grade and points over the graded records of one list of matchdays.
void mediaFantamediaLato(const ListaStagione &stagione, const QList<qint16> &giornate, const RegolePassaggio &regole,
                         double &mediaVoto, double &mediaPunti)
{
    // One counter serves both averages, because a record enters the two sums together or not at
    // all.
    int n = 0;
    double sv = 0, sp = 0;
    for (const qint16 m : giornate) {
        const cPunteggio *r = punteggioDi(stagione, m);
        // A matchday beyond the list or with an empty slot is left out of the divisor instead of
        // counting as 0.
        if (!r)
            continue;
        const double g = regole.voto(*r);
        if (!VotoValido(g))
            continue;
        ++n;
        sv += g;
        sp += regole.punti(*r, g);
    }
    mediaVoto = n > 0 ? sv / n : 0;
    mediaPunti = n > 0 ? sp / n : 0;
}

} // namespace THIS_FILE
} // namespace

// For example, 7 counted of 9 played gives 700 / 9 = 77, and 3 counted of 0 played gives 100.
qint16 Affidabilita(int contate, int giocate)
{
    if (contate <= 0)
        return 0;
    if (giocate < contate)
        return 100;
    // Here giocate is at least contate and so at least 1, which rules out a division by zero; the
    // 64-bit product cannot overflow.
    const int a = int(qint64(contate) * 100 / giocate);
    return qint16(a > 100 ? 100 : a);
}

FigureRegistro PassaStagione(const ListaStagione &stagione, const QList<qint16> &casa, const QList<qint16> &fuori,
                             int giocate, const RegolePassaggio &regole)
{
    FigureRegistro f;
    // The side averages follow the two matchday lists, while the overall figures below walk the
    // entire season. A matchday in neither list therefore still counts in MVT and FMT.
    THIS_FILE::mediaFantamediaLato(stagione, casa, regole, f.MVC, f.FMC);
    THIS_FILE::mediaFantamediaLato(stagione, fuori, regole, f.MVF, f.FMF);

    QList<double> voti, punti;
    for (qsizetype i = 1; i < stagione.size(); ++i) {
        const cPunteggio *r = punteggioDi(stagione, i);
        if (!r)
            continue;
        const double g = regole.voto(*r);
        if (VotoValido(g)) {
            const double p = regole.punti(*r, g);
            // MVT and FMT hold running sums during the loop and become averages only after it.
            f.MVT += g;
            f.FMT += p;
            // With no valid grade at all the minima keep their start value of 1000 and the maxima
            // 0.
            if (g < f.MinMV)
                f.MinMV = g;
            if (g > f.MaxMV)
                f.MaxMV = g;
            if (p < f.MinFM)
                f.MinFM = p;
            if (p > f.MaxFM)
                f.MaxFM = p;
            ++f.Presenze;
            voti.append(g);
            punti.append(p);
        }
        // A negative code leaves out only these three counts; the events below are read straight
        // from the record whatever the code is.
        if (regole.codiceEventi >= 0) {
            const ConteggiGol c = ConteggiPerCodice(*r, regole.codiceEventi);
            f.GolFatti += c.gol;
            f.GolFattiSuRigore += c.rigori;
            f.Autogol += c.autogol;
        }
        f.GolSubiti += r->GolSubiti;
        f.GolSubitiSuRigore += r->GolSubitiSuRigore;
        f.Assist += r->Assist;
        f.RigSba += r->RigSba;
        f.RigPar += r->RigPar;
        // Cards are yes-or-no values here, so a matchday adds at most one of each kind.
        f.Amm += r->Amm ? 1 : 0;
        f.Esp += r->Esp ? 1 : 0;
    }

    const int w = int(voti.size());
    if (w == 0) {
        f.MVT = f.FMT = f.DevStMV = f.DevStFM = 0;
        f.Affidabilita = 0;
    } else {
        f.MVT /= w;
        f.FMT /= w;
        f.Affidabilita = Affidabilita(w, giocate);
        // Deviations need the finished averages, hence a second loop over the kept values. The
        // divisor is w, not w - 1: grades 6 and 7 average 6.5, the squares add up to 0.5, and the
        // deviation is the root of 0.25, that is 0.5. A single grade gives 0.
        double qv = 0, qp = 0;
        for (int k = 0; k < w; ++k) {
            qv += (voti[k] - f.MVT) * (voti[k] - f.MVT);
            qp += (punti[k] - f.FMT) * (punti[k] - f.FMT);
        }
        f.DevStMV = std::sqrt(qv / w);
        f.DevStFM = std::sqrt(qp / w);
    }
    // The trends see only the valid matchdays, in season order and with the gaps closed.
    f.AndamentoMV = Andamento(voti);
    f.AndamentoFM = Andamento(punti);
    return f;
}

FigureRegistro CalcolaStatisticheGiocatore(const ContestoVoti &contesto, const ListaStagione &stagione,
                                           qint16 selezione, qint16 ruolo, const QList<qint16> &casa,
                                           const QList<qint16> &fuori, qint16 giocate)
{
    if (selezione < 0 || selezione > 3)
        return {};
    RegolePassaggio regole;
    // Both rules capture by reference, which holds because PassaStagione has finished with them
    // before this function returns.
    regole.voto = [&](const cPunteggio &r) { return CalcolaVotoCombinato(contesto, r, selezione); };
    regole.punti = [&](const cPunteggio &r, double g) { return CalcolaFantapunti(contesto, r, ruolo, selezione, g); };
    const ImpostazioniVoto &i = contesto.predefinita;
    // Selection 0 has no source of its own, so the event code is derived from the default
    // competition's three source flags; 1 to 3 serve directly as the code.
    regole.codiceEventi = selezione == 0 ? CodiceDaFlag(i.UsaQuot1, i.UsaQuot2, i.UsaQuot3) : selezione;
    return PassaStagione(stagione, casa, fuori, giocate, regole);
}

void CalcolaMedieGiocatore(const ContestoVoti &contesto, const QList<cPunteggio> &punteggi,
                           const QList<qint16> &ruoli, double &mediaVoto, double &mediaFantapunti)
{
    int n = 0;
    double sv = 0, sp = 0;
    for (qsizetype i = 0; i < punteggi.size(); ++i) {
        const double g = CalcolaVotoCombinato(contesto, punteggi[i], 0);
        if (!VotoValido(g))
            continue;
        ++n;
        sv += g;
        // A record with no role beside it is computed with role 0.
        sp += CalcolaFantapunti(contesto, punteggi[i], i < ruoli.size() ? ruoli[i] : 0, 0, g);
    }
    mediaVoto = n > 0 ? sv / n : 0;
    mediaFantapunti = n > 0 ? sp / n : 0;
}

void CalcolaStoricoGiocatore(const ContestoVoti &contesto, qint16 ruolo, const ListaStagione &stagione,
                             cStorico &s)
{
    // Totals are kept in int and narrowed to the record's 8-bit fields only once, after the loop.
    int presenze = 0, gol = 0, rigori = 0, autogol = 0, subiti = 0, assist = 0, sbagliati = 0, parati = 0, amm = 0,
        esp = 0;
    for (qsizetype i = 1; i < stagione.size(); ++i) {
        const cPunteggio *r = punteggioDi(stagione, i);
        if (!r)
            continue;
        // Presences follow the default competition's combined grade, while the goals below are
        // counted by the fixed code 123, whatever sources that competition uses.
        if (VotoValido(CalcolaVotoCombinato(contesto, *r, 0)))
            ++presenze;
        const ConteggiGol c = ConteggiPerCodice(*r, 123);
        gol += c.gol;
        rigori += c.rigori;
        autogol += c.autogol;
        subiti += r->GolSubiti;
        assist += r->Assist;
        sbagliati += r->RigSba;
        parati += r->RigPar;
        amm += r->Amm ? 1 : 0;
        esp += r->Esp ? 1 : 0;
    }
    s.Presenze = quint8(presenze);
    s.GolFatti = quint8(gol);
    s.GolFattiSuRigore = quint8(rigori);
    s.Autogol = quint8(autogol);
    s.GolSubiti = quint8(subiti);
    s.Assist = quint8(assist);
    s.RigoriSbagliati = quint8(sbagliati);
    s.RigoriParati = quint8(parati);
    s.Ammonizioni = quint8(amm);
    s.Espulsioni = quint8(esp);
    s.GolPareggio = 0;
    s.GolVittoria = 0;

    double *medie[3] = {&s.MediaVoto1, &s.MediaVoto2, &s.MediaVoto3};
    double *fantamedie[3] = {&s.FantaMedia1, &s.FantaMedia2, &s.FantaMedia3};
    // Each source gets its own pass and its own divisor, since a record may have a valid grade
    // from one source and none from another. Slot k - 1 of the pointer arrays receives the
    // averages of source k.
    for (int k = 1; k <= 3; ++k) {
        int n = 0;
        double sv = 0, sp = 0;
        for (qsizetype i = 1; i < stagione.size(); ++i) {
            const cPunteggio *r = punteggioDi(stagione, i);
            if (!r)
                continue;
            const double g = CalcolaVotoPerFonti(contesto, *r, qint16(k));
            if (!VotoValido(g))
                continue;
            ++n;
            sv += g;
            sp += CalcolaFantapuntiFonti(contesto, *r, ruolo, qint16(k), g);
        }
        *medie[k - 1] = n > 0 ? sv / n : 0;
        *fantamedie[k - 1] = n > 0 ? sp / n : 0;
    }
}

} // namespace qvr
