/*
 * Prices the events of a grade record and adds them to a grade. A caller either passes the grade
 * in voto or has it computed by the grade combination functions. The goal counts are first reduced
 * to one ConteggiGol, by selection, code or UsaTabellino, and puntiEventi then multiplies them and
 * the other events by a competition's points. The match functions also drop the events when
 * eventiAnnullatiDaTutti6 says so, but keep the special value.
 */
#include "engine/grades/FantasyPoints.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "engine/grades/EventCounts.h"
#include "engine/grades/GradeCombination.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The event points, terms added in this order.
double puntiEventi(const PuntiAzione &pa, const cPunteggio &p, int ruolo, const ConteggiGol &c)
{
    // The numbers passed to pa are fixed positions in the table that PuntiAzione fills, so a
    // change of order there changes what is paid here.
    double e = c.autogol * pa(24);
    e += (p.Amm ? 1 : 0) * pa(28) + p.Assist * pa(25) + (p.Esp ? 1 : 0) * pa(29);
    // Goals include penalty goals, so these are taken out before each kind gets its own price. A
    // forward with 2 goals, 1 of them a penalty, gets 1 * pa(15) + 1 * pa(19).
    if (ruolo >= 1 && ruolo <= 4)
        e += (c.gol - c.rigori) * pa(11 + ruolo) + c.rigori * pa(15 + ruolo);
    // The same split for goals conceded: GolSubiti includes the penalties, which are priced apart.
    e += (int(p.GolSubiti) - int(p.GolSubitiSuRigore)) * pa(22) + p.GolSubitiSuRigore * pa(23);
    e += p.RigPar * pa(27) + p.RigSba * pa(26);
    e += (p.GolVittoria ? 1 : 0) * pa(21) + (p.GolPareggio ? 1 : 0) * pa(20);
    // Looks at role and goals conceded alone, penalties included; the grade plays no part.
    if (ruolo == 1 && p.GolSubiti == 0)
        e += pa(30);
    return e;
}

// A single used source with a flat 6 on the matchday: the events do not count.
bool eventiAnnullatiDaTutti6(const ContestoVoti &c, bool q1, bool q2, bool q3, bool tutti6, qint32 squadra,
                             qint16 giornata)
{
    // With two or three used sources the events stay, even if one of them has the flat 6.
    if (!tutti6 || int(q1) + int(q2) + int(q3) != 1)
        return false;
    // Exactly one flag is on here, so the last branch can only mean source 3.
    const qint16 fonte = q1 ? 1 : (q2 ? 2 : 3);
    return c.tutti6(squadra, giornata, fonte);
}

} // namespace THIS_FILE
} // namespace

double CalcolaFantapunti(const ContestoVoti &contesto, const cPunteggio &p, qint16 ruolo, qint16 selezione,
                         std::optional<double> voto)
{
    // CalcolaVotoCombinato answers 0 for a two-source selection or 123, so pass voto with those;
    // the counts below still follow UsaTabellino.
    const double g = voto ? *voto : CalcolaVotoCombinato(contesto, p, selezione);
    ConteggiGol c;
    switch (selezione) {
    case 0:
    case 12:
    case 13:
    case 23:
    case 123: c = ConteggiPerTabellino(p, contesto.predefinita.UsaTabellino); break;
    case 1:
    case 2:
    case 3: c = ConteggiPerFonte(p, selezione); break;
    default: break;
    }
    return g + THIS_FILE::puntiEventi(contesto.puntiPredefiniti, p, ruolo, c) + p.ValoreSpeciale;
}

double CalcolaFantapuntiFonti(const ContestoVoti &contesto, const cPunteggio &p, qint16 ruolo, qint16 codice,
                              std::optional<double> voto)
{
    const double g = voto ? *voto : CalcolaVotoPerFonti(contesto, p, codice);
    // Stops events from being added to the "no grade" mark, which would turn -1 into an ordinary
    // looking number. This also holds for a passed voto of -1. A grade of 0 goes on and gets its
    // event points.
    if (g == -1.0)
        return g;
    return g + THIS_FILE::puntiEventi(contesto.puntiPredefiniti, p, ruolo, ConteggiPerCodice(p, codice)) + p.ValoreSpeciale;
}

SommaVoti CalcolaFantapuntiIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                                    qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3,
                                    qint16 usaTabellino, bool utilizzaTutti6, qint32 idCompetizione,
                                    qint32 idSquadraDiA, qint16 giornata, const cPunteggio &p, qint16 ruolo,
                                    std::optional<double> voto, bool preciso)
{
    // A passed grade is a sum of one, so with preciso the events are then multiplied by 1.
    SommaVoti parteVoto{voto.value_or(0), 1};
    if (!voto)
        parteVoto = CalcolaVotoIncontro(contesto, risVoti2vsv, risVoti3vvsv, risvoti3vsvsv, usaQuot1, usaQuot2,
                                        usaQuot3, utilizzaTutti6, p, idSquadraDiA, giornata, preciso);
    double e = THIS_FILE::puntiEventi(contesto.puntiDi(idCompetizione), p, ruolo, ConteggiPerTabellino(p, usaTabellino));
    // Must use the same flags, team and matchday as the grade, since fontiIncontro makes the
    // flat-6 substitution from them.
    if (THIS_FILE::eventiAnnullatiDaTutti6(contesto, usaQuot1, usaQuot2, usaQuot3, utilizzaTutti6, idSquadraDiA, giornata))
        e = 0;
    double x = e + p.ValoreSpeciale;
    // Scales the events to the undivided sum so that the caller's division gives them back whole.
    // Grades 6, 6.5 and 7 with 3 event points give 19.5 + 9 = 28.5 over 3, which is 9.5, the same
    // as 6.5 + 3.
    if (preciso)
        x *= parteVoto.NumeroVoti;
    return {parteVoto.Somma + x, parteVoto.NumeroVoti};
}

double CalcolaFantapuntiDettaglio(const ContestoVoti &contesto, qint16 usaTabellino, qint32 idCompetizione,
                                  const cPunteggio &p, qint16 ruolo, qint32 idSquadraDiA, qint16 giornata,
                                  bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6)
{
    // The same steps as in CalcolaFantapuntiIncontro; keep both alike, or the detail shown will
    // not add up with the grade to the match points.
    double e = THIS_FILE::puntiEventi(contesto.puntiDi(idCompetizione), p, ruolo, ConteggiPerTabellino(p, usaTabellino));
    if (THIS_FILE::eventiAnnullatiDaTutti6(contesto, usaQuot1, usaQuot2, usaQuot3, utilizzaTutti6, idSquadraDiA, giornata))
        e = 0;
    return e + p.ValoreSpeciale;
}

double CalcolaBonusAttacco(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                           qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, qint16 usaTabellino,
                           bool utilizzaTutti6, qint32 idSquadraDiA, qint16 giornata, const cPunteggio &p,
                           qint16 ruolo, bool regolaAttacco, bool regolaAttaccoArrotonda, std::optional<double> voto)
{
    if (!regolaAttacco || ruolo != 4)
        return 0;
    const ConteggiGol c = ConteggiPerTabellino(p, usaTabellino);
    // Either count being above zero rules the bonus out; own goals do not matter.
    if (c.gol != 0 || c.rigori != 0)
        return 0;
    // Called without preciso, so Somma is already the divided grade.
    const double g = voto ? *voto
                          : CalcolaVotoIncontro(contesto, risVoti2vsv, risVoti3vvsv, risvoti3vsvsv, usaQuot1,
                                                usaQuot2, usaQuot3, utilizzaTutti6, p, idSquadraDiA, giornata)
                                .Somma;
    // A grade of exactly 6 earns nothing, and a missing grade of -1 ends here too.
    if (!(g > 6))
        return 0;
    // Rounding comes before the 6 is taken off, and the cut to half points before the cap. A grade
    // of 7.75 gives 1.75, or 1.5 when cut; 8.5 gives 2.5, capped to 2.
    double bonus = Arrotonda3Decimali(g, contesto.approssima) - 6;
    if (regolaAttaccoArrotonda)
        bonus = TroncaAMezzo(bonus);
    return std::min(bonus, 2.0);
}

qint16 ScegliValoreFonti(const ContestoVoti &contesto, qint16 a, qint16 b, qint16 c, qint16 selezione)
{
    // Mirrors the choice of counts in CalcolaFantapunti for a single count, so a displayed count
    // agrees with the points. Change the two together.
    switch (selezione) {
    case 0:
    case 12:
    case 13:
    case 23:
    case 123:
        switch (contesto.predefinita.UsaTabellino) {
        case 1: return a;
        case 2: return b;
        case 3: return c;
        case 4: return CalcolaMaggioranza(a, b, c);
        default: return 0;
        }
    case 1: return a;
    case 2: return b;
    case 3: return c;
    default: return 0;
    }
}

cPunteggio CreaPunteggioDaRiga(const RigaFormazioneConPunteggio &r)
{
    cPunteggio p;
    // The record takes the row's IDPunteggio as its ID. Every field that puntiEventi or the grade
    // functions read has to be copied below, or points computed from a line-up row would differ
    // from those of the stored record.
    p.ID = r.IDPunteggio;
    p.Voto1 = r.Voto1;
    p.Voto2 = r.Voto2;
    p.Voto3 = r.Voto3;
    p.ValoreSpeciale = r.ValoreSpeciale;
    p.Def1 = r.Def1;
    p.Def2 = r.Def2;
    p.Def3 = r.Def3;
    p.GolFatti1 = r.GolFatti1;
    p.GolFatti2 = r.GolFatti2;
    p.GolFatti3 = r.GolFatti3;
    p.GolFattiSuRigore1 = r.GolFattiSuRigore1;
    p.GolFattiSuRigore2 = r.GolFattiSuRigore2;
    p.GolFattiSuRigore3 = r.GolFattiSuRigore3;
    p.Autogol1 = r.Autogol1;
    p.Autogol2 = r.Autogol2;
    p.Autogol3 = r.Autogol3;
    p.GolVittoria = r.GolVittoria;
    p.GolPareggio = r.GolPareggio;
    p.GolSubiti = r.GolSubiti;
    p.GolSubitiSuRigore = r.GolSubitiSuRigore;
    p.RigPar = r.RigPar;
    p.RigSba = r.RigSba;
    p.Assist = r.Assist;
    p.Amm = r.Amm;
    p.Esp = r.Esp;
    p.Finder1 = r.Finder1;
    p.Finder2 = r.Finder2;
    return p;
}

} // namespace qvr
