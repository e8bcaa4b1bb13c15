/*
 * Turns a fantasy team's matches into its season figures: events of the line-ups, averages,
 * modifiers, extremes and streaks. `CalcolaStatisticheFantasquadra` leads and reads each match
 * through `latoDi`, which turns it to the team's own side. The order of its steps matters: the
 * averages set the starting extremes, the second pass finds the matches that reach them and the
 * highest goal counts, and the third uses those counts to choose the biggest win and worst defeat.
 * Score sheets, line-ups and names come through optional callbacks in `dati`, and without one the
 * figures that rest on it gain nothing.
 */
#include "engine/grades/TeamStatistics.h"

#include "common/Numbers.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/RegisterFigures.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Match kinds without an opponent or without a result.
const qint32 kRiposo = 2;
// This kind stays out of the results, the modifiers and the extremes, but the events of its
// line-ups still count in the first pass, which leaves out only kRiposo.
const qint32 kGranPremio = 3;

// The team's side of a match.
struct LatoSquadra
{
    bool inCasa = true;
    // The fields ending in Avv are the opponent's, the others the team's own.
    double parziale = 0, totale = 0, parzialeAvv = 0, totaleAvv = 0;
    qint16 gol = 0, golAvv = 0;
    qint32 avversario = 0;
};

// A team that is not IDCasa is taken as the away side without a test, so the match must be one of
// its own. For team 8 away to team 3, a 2 - 1 result gives gol 1 and golAvv 2, which `esitoLato`
// reads as a defeat.
LatoSquadra latoDi(const IncontroSquadra &m, qint32 idSquadra)
{
    LatoSquadra l;
    l.inCasa = m.IDCasa == idSquadra;
    l.parziale = l.inCasa ? m.ParzCasa : m.ParzFuori;
    l.totale = l.inCasa ? m.TotCasa : m.TotFuori;
    l.parzialeAvv = l.inCasa ? m.ParzFuori : m.ParzCasa;
    l.totaleAvv = l.inCasa ? m.TotFuori : m.TotCasa;
    l.gol = l.inCasa ? m.GolCasa : m.GolFuori;
    l.golAvv = l.inCasa ? m.GolFuori : m.GolCasa;
    l.avversario = l.inCasa ? m.IDFuori : m.IDCasa;
    return l;
}

// The outcome is 1 for a win, 0 for a draw and -1 for a defeat, judged from the goals and not from
// the totals.
int esitoLato(const LatoSquadra &l) { return l.gol > l.golAvv ? 1 : (l.gol < l.golAvv ? -1 : 0); }

// Adds one line-up row to ten counters that the caller provides and zeroes. The order of the slots
// is a contract with the `tutti` and `entrati` tables, so a change here must be made there too.
void sommaEventi(const RigaFormazioneConPunteggio &r, qint16 *eventi)
{
    eventi[0] += CalcolaMaggioranza(r.GolFatti1, r.GolFatti2, r.GolFatti3);
    eventi[1] += CalcolaMaggioranza(r.GolFattiSuRigore1, r.GolFattiSuRigore2, r.GolFattiSuRigore3);
    eventi[2] += r.GolSubiti;
    eventi[3] += r.GolSubitiSuRigore;
    eventi[4] += CalcolaMaggioranza(r.Autogol1, r.Autogol2, r.Autogol3);
    eventi[5] += r.Assist;
    eventi[6] += r.RigPar;
    eventi[7] += r.RigSba;
    eventi[8] += r.Amm ? 1 : 0;
    eventi[9] += r.Esp ? 1 : 0;
}

// Adds one score sheet's eight modifiers to the fields that `verso` selects, so the same loop
// serves the team and its opponent. The order of `valori` must match that of `kModificatori`.
void aggiungiModificatori(const cTabellino &t, MediaModificatore StatisticheFantasquadra::*const *campi,
                          StatisticheFantasquadra &s, double MediaModificatore::*verso)
{
    const double valori[8] = {t.ModPortiere, t.ModDifesa, t.ModCentrocampo, t.ModAttacco,
                              t.ModModulo,   t.ModM1Pers, t.ModM2Pers,      t.ModM3Pers};
    for (int i = 0; i < 8; ++i)
        (s.*campi[i]).*verso += valori[i];
}

MediaModificatore StatisticheFantasquadra::*const kModificatori[8] = {
    &StatisticheFantasquadra::MediaModPortiere, &StatisticheFantasquadra::MediaModDifesa,
    &StatisticheFantasquadra::MediaModCentrocampo, &StatisticheFantasquadra::MediaModAttacco,
    &StatisticheFantasquadra::MediaModModulo, &StatisticheFantasquadra::MediaModM1Pers,
    &StatisticheFantasquadra::MediaModM2Pers, &StatisticheFantasquadra::MediaModM3Pers};

// The partial and total figures, the opponents' averages and the modifier averages.
void CalcolaMedieFantasquadra(const ContestoVoti &contesto, qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                              const DatiFantasquadra &dati, StatisticheFantasquadra &s)
{
    const bool ap = contesto.approssima;
    MediaModificatore StatisticheFantasquadra::*const *campi = kModificatori;

    int m = 0;
    // Until the division below, MediaPropria and MediaAvversario hold running sums, so they must
    // be zero on entry.
    for (const IncontroSquadra &incontro : incontri) {
        if (!GiocatoTestaATesta(incontro))
            continue;
        ++m;
        const bool inCasa = incontro.IDCasa == idSquadra;
        if (dati.tabellino) {
            // Team and league change sides together, because the score sheet is looked up by both.
            // A missing sheet adds nothing, yet its match stays in the divisor: modifiers 1 and 2
            // with a third sheet missing average 3 / 3 = 1.
            if (auto proprio = dati.tabellino(incontro.ID, inCasa ? incontro.IDCasa : incontro.IDFuori,
                                              inCasa ? incontro.IDLegaCasa : incontro.IDLegaFuori))
                aggiungiModificatori(*proprio, campi, s, &MediaModificatore::MediaPropria);
            if (auto avversario = dati.tabellino(incontro.ID, inCasa ? incontro.IDFuori : incontro.IDCasa,
                                                 inCasa ? incontro.IDLegaFuori : incontro.IDLegaCasa))
                aggiungiModificatori(*avversario, campi, s, &MediaModificatore::MediaAvversario);
        }
    }
    if (m > 0)
        for (int i = 0; i < 8; ++i) {
            (s.*campi[i]).MediaPropria /= m;
            (s.*campi[i]).MediaAvversario /= m;
        }

    QList<double> parziali, totali;
    int k = 0;
    double sommaParzAvv = 0, sommaTotAvv = 0;
    for (const IncontroSquadra &incontro : incontri) {
        const LatoSquadra l = latoDi(incontro, idSquadra);
        // The choice here rests on the partial alone, not on `GiocatoTestaATesta`: a match with a
        // partial of 0 is left out and one of any kind with a partial is taken.
        if (l.parziale == 0)
            continue;
        s.SommaParziali += l.parziale;
        s.SommaTotali += l.totale;
        parziali.append(l.parziale);
        totali.append(l.totale);
        // Opponents have a divisor of their own. With own partials 66, 70, 72 against 68, 0, 64,
        // the team's average divides by 3, while the opponents' is 132 / 2 = 66.
        if (l.parzialeAvv != 0) {
            ++k;
            sommaParzAvv += l.parzialeAvv;
            sommaTotAvv += l.totaleAvv;
        }
    }
    // The register's summary of two paired series: the partials as the first, the totals as
    // the second, extremes rounded like the averages.
    const RiepilogoSerie r = CalcolaRiepilogoVotiSquadra(contesto, {}, {}, parziali, {}, {}, totali);
    s.MediaParziale = r.MediaA;
    s.DeviazioneParziale = r.DevStA;
    s.AndamentoParziale = r.AndamentoA;
    // The extremes set here are the starting thresholds of the second pass, which replaces them
    // with the exact figure of the match that reaches them.
    s.PeggiorParziale.Cifra = r.MinA;
    s.MigliorParziale.Cifra = r.MaxA;
    s.MediaTotale = r.MediaB;
    s.DeviazioneTotale = r.DevStB;
    s.AndamentoTotale = r.AndamentoB;
    s.PeggiorTotale.Cifra = r.MinB;
    s.MigliorTotale.Cifra = r.MaxB;
    if (!parziali.isEmpty() && k > 0) {
        s.MediaParzialeAvversari = Arrotonda3Decimali(sommaParzAvv / k, ap);
        s.MediaTotaleAvversari = Arrotonda3Decimali(sommaTotAvv / k, ap);
    }
}

// The longest stretch of consecutive entries that meet the condition.
template <class Condizione>
qint16 serie(const QList<QPair<int, qint16>> &risultati, Condizione &&condizione)
{
    // An entry that fails the condition sets the current stretch back to 0, while the best one is
    // kept: two wins, a defeat and three wins give 3. An empty sequence gives 0.
    int migliore = 0, corrente = 0;
    for (const auto &[esito, gol] : risultati) {
        corrente = condizione(esito, gol) ? corrente + 1 : 0;
        migliore = qMax(migliore, corrente);
    }
    return qint16(migliore);
}

} // namespace THIS_FILE
} // namespace

bool GiocatoTestaATesta(const IncontroSquadra &m)
{
    return m.Giocato && m.IDTipo != THIS_FILE::kRiposo && m.IDTipo != THIS_FILE::kGranPremio;
}

// The index is 100 divided by the standard deviation of the values, so it rises as they grow more
// even. Values 10 and 20 have mean 15 and deviation 5, which gives 20.
double IndiceTitolari(const QList<qint16> &titolari)
{
    if (titolari.isEmpty())
        return 0;
    double somma = 0;
    for (const qint16 t : titolari)
        somma += t;
    const double media = somma / titolari.size();
    double quadrati = 0;
    for (const qint16 t : titolari)
        quadrati += (t - media) * (t - media);
    const double d = std::sqrt(quadrati / titolari.size());
    // Equal values have deviation 0 and return 0 here instead of dividing by zero, so a perfectly
    // even list scores as an empty one does.
    return d != 0 ? (1 / d) * 100 : 0;
}

StatisticheFantasquadra CalcolaStatisticheFantasquadra(const ContestoVoti &contesto, qint32 idSquadra,
                                                        const QList<IncontroSquadra> &incontri,
                                                        const DatiFantasquadra &dati)
{
    StatisticheFantasquadra s;
    // Without matches the result keeps its defaults, even for the figures that `dati` could give
    // by itself.
    if (incontri.isEmpty())
        return s;
    s.IndiceTitolari = IndiceTitolari(dati.titolari);
    s.SostituzioniEffettuate = dati.sostituzioni;

    // First pass: the results sequence and the line-up events.
    QList<QPair<int, qint16>> risultati;
    // Pointers to the totals in the slot order of `sommaEventi`, so that one loop can add all ten.
    // `entrati` repeats the same order for the rows marked Entrato.
    qint16 *tutti[10] = {&s.GolFattiTot,     &s.GolRigoreTot,       &s.GolSubitiTot,   &s.GolSubitiRigoreTot,
                         &s.AutogolTot,      &s.AssistTot,          &s.RigoriParatiTot, &s.RigoriSbagliatiTot,
                         &s.AmmonizioniTot,  &s.EspulsioniTot};
    qint16 *entrati[10] = {&s.GolFattiEntrati,    &s.GolRigoreEntrati,       &s.GolSubitiEntrati,
                           &s.GolSubitiRigoreEntrati, &s.AutogolEntrati,     &s.AssistEntrati,
                           &s.RigoriParatiEntrati, &s.RigoriSbagliatiEntrati, &s.AmmonizioniEntrati,
                           &s.EspulsioniEntrati};
    for (const IncontroSquadra &m : incontri) {
        const THIS_FILE::LatoSquadra l = THIS_FILE::latoDi(m, idSquadra);
        // The results keep the order of `incontri`, so the streaks mean something only if the
        // caller passes the matches in playing order.
        if (GiocatoTestaATesta(m))
            risultati.append({THIS_FILE::esitoLato(l), l.gol});
        if (m.Giocato && m.IDTipo != THIS_FILE::kRiposo && dati.formazione) {
            const QList<RigaFormazioneConPunteggio> righe = dati.formazione(m.ID);
            // Element 0 of the line-up list is skipped and never counted.
            for (qsizetype r = 1; r < righe.size(); ++r) {
                const RigaFormazioneConPunteggio &riga = righe[r];
                qint16 eventi[10] = {};
                THIS_FILE::sommaEventi(riga, eventi);
                for (int i = 0; i < 10; ++i) {
                    *tutti[i] += eventi[i];
                    // These events are already in the totals, so the second group is a part of the
                    // first and the two must not be added together.
                    if (riga.Entrato)
                        *entrati[i] += eventi[i];
                }
            }
        }
    }

    // This must come before the second pass, which compares each match with the extremes set here.
    THIS_FILE::CalcolaMedieFantasquadra(contesto, idSquadra, incontri, dati, s);

    // Second pass: the matches that reach the extremes, the last of equal figures winning.
    const IncontroSquadra *ricordati[4] = {nullptr, nullptr, nullptr, nullptr};
    // The slots match those of `ricordati`: 0 worst partial, 1 worst total, 2 best partial, 3 best
    // total.
    EstremoPunteggio *estremi[4] = {&s.PeggiorParziale, &s.PeggiorTotale, &s.MigliorParziale, &s.MigliorTotale};
    // The most goals scored in a win and the most conceded in a defeat; the third pass looks only
    // at matches that equal them.
    qint16 golVittoria = 0, golSconfitta = 0;
    for (const IncontroSquadra &m : incontri) {
        if (!GiocatoTestaATesta(m))
            continue;
        const THIS_FILE::LatoSquadra l = THIS_FILE::latoDi(m, idSquadra);
        const int esito = THIS_FILE::esitoLato(l);
        if (esito > 0)
            golVittoria = qMax(golVittoria, l.gol);
        if (esito < 0)
            golSconfitta = qMax(golSconfitta, l.golAvv);
        if (l.parziale >= s.MigliorParziale.Cifra) {
            s.MigliorParziale.Cifra = l.parziale;
            ricordati[2] = &m;
        }
        if (l.parziale <= s.PeggiorParziale.Cifra) {
            s.PeggiorParziale.Cifra = l.parziale;
            ricordati[0] = &m;
        }
        if (l.totale >= s.MigliorTotale.Cifra) {
            s.MigliorTotale.Cifra = l.totale;
            ricordati[3] = &m;
        }
        if (l.totale <= s.PeggiorTotale.Cifra) {
            s.PeggiorTotale.Cifra = l.totale;
            ricordati[1] = &m;
        }
    }
    auto dettaglio = [&](const IncontroSquadra &m) -> QString {
        // Without the name callback the name is empty and the text holds only the competition in
        // brackets.
        const QString nome = dati.nomeFantasquadra ? dati.nomeFantasquadra(THIS_FILE::latoDi(m, idSquadra).avversario) : QString();
        return nome.trimmed() + QStringLiteral(" (") + m.NomeCompetizione.trimmed() + QStringLiteral(")");
    };
    // A match whose opponent has ID 0 gets no detail text, though its figure stands as the
    // extreme.
    for (int i = 0; i < 4; ++i)
        if (ricordati[i] && THIS_FILE::latoDi(*ricordati[i], idSquadra).avversario != 0)
            estremi[i]->Dettaglio = dettaglio(*ricordati[i]);

    // Third pass: the biggest win and the worst defeat.
    const IncontroSquadra *vittoria = nullptr, *sconfitta = nullptr;
    // The starting values lie above ordinary goal counts, so the first match that qualifies is
    // accepted.
    int minimoSubiti = 999, minimoFatti = 999;
    for (const IncontroSquadra &m : incontri) {
        if (!GiocatoTestaATesta(m))
            continue;
        const THIS_FILE::LatoSquadra l = THIS_FILE::latoDi(m, idSquadra);
        const int esito = THIS_FILE::esitoLato(l);
        // Goals scored come first and goals conceded only break the tie: of 4-2, 4-1 and 3-0 the
        // choice is 4-1, although 3-0 has the wider margin. On a full tie the later match wins.
        if (esito > 0 && l.gol == golVittoria && l.golAvv <= minimoSubiti) {
            minimoSubiti = l.golAvv;
            vittoria = &m;
        }
        // The mirror case: among defeats with the most goals conceded, the one with the fewest
        // scored is chosen, so 0-3 is worse than 1-3.
        if (esito < 0 && l.golAvv == golSconfitta && l.gol <= minimoFatti) {
            minimoFatti = l.gol;
            sconfitta = &m;
        }
    }
    auto riempi = [&](const IncontroSquadra *m, EstremoRisultato &e) {
        if (!m)
            return;
        const THIS_FILE::LatoSquadra l = THIS_FILE::latoDi(*m, idSquadra);
        // The text keeps the home and away order, while the two goal fields below follow the team:
        // an away win by 1 - 3 reads "1 - 3" with GolPropri 3.
        e.Risultato = QString::number(m->GolCasa) + QStringLiteral(" - ") + QString::number(m->GolFuori);
        e.Dettaglio = dettaglio(*m);
        e.GolPropri = l.gol;
        e.GolAvversari = l.golAvv;
    };
    riempi(vittoria, s.MigliorVittoria);
    riempi(sconfitta, s.PeggiorSconfitta);

    // Draws break the streaks of wins and of defeats but prolong both streaks without them. For
    // win, draw, defeat, draw, win the longest run without a win is 3 and without a defeat 2. The
    // goal streaks look only at the team's own goals.
    s.SerieVittorie = THIS_FILE::serie(risultati, [](int e, qint16) { return e == 1; });
    s.SerieSconfitte = THIS_FILE::serie(risultati, [](int e, qint16) { return e == -1; });
    s.SerieSenzaVittorie = THIS_FILE::serie(risultati, [](int e, qint16) { return e != 1; });
    s.SerieSenzaSconfitte = THIS_FILE::serie(risultati, [](int e, qint16) { return e != -1; });
    s.SerieConGol = THIS_FILE::serie(risultati, [](int, qint16 g) { return g >= 1; });
    s.SerieSenzaGol = THIS_FILE::serie(risultati, [](int, qint16 g) { return g == 0; });
    return s;
}

} // namespace qvr
