/*
 * Fills in a player's calculated figures from his line-up row: whether he is graded, his grade,
 * fantasy points, attack bonus and the points shown if he is offered as a choice. The row is
 * turned once into a score record that the grade, points and bonus calculations share, all under
 * the competition's source settings.
 */
#include "engine/match/PlayerGrades.h"

#include "db/records/cCompetizione.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/match/Decimals.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The count is raised to at least 1, so a player without any source can still be divided by fonti.
VotoFonti daSomma(const SommaVoti &s)
{
    return VotoFonti{s.Somma, std::max<qint16>(s.NumeroVoti, 1)};
}

} // namespace THIS_FILE
} // namespace

void ValutazioneDaVoti::valuta(const cCompetizione &c, qint16 giornata, const RigaFormazioneConPunteggio &riga,
                               GiocatoreCalcolo &g)
{
    const ContestoVoti &x = m_contesto;
    const bool tutti6 = x.utilizzaTutti6;
    const cPunteggio p = CreaPunteggioDaRiga(riga);
    g.conVoto = VerificaPresenzaVotoIncontro(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                                             c.UsaQuot3, tutti6, riga.IDSquadraDiA, giornata, riga.Voto1, riga.Voto2,
                                             riga.Voto3);
    // A separate test from conVoto: it goes through another function and also takes the row's Esp,
    // so the two flags can differ.
    g.conVotoGP = VerificaPresenzaVoto(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                                       c.UsaQuot3, tutti6, riga.IDSquadraDiA, giornata, riga.Voto1, riga.Voto2,
                                       riga.Voto3, riga.Esp);
    g.voto = THIS_FILE::daSomma(CalcolaVotoIncontro(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                                         c.UsaQuot3, tutti6, p, riga.IDSquadraDiA, giornata, c.CalcoloPreciso));
    // In precise mode g.voto is a sum that still needs dividing by its sources, so the grade is
    // calculated again with the precise method off. Otherwise g.voto already holds that figure and
    // the second calculation is spared.
    g.votoMedio = c.CalcoloPreciso
        ? CalcolaVotoIncontro(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2, c.UsaQuot3,
                              tutti6, p, riga.IDSquadraDiA, giornata, false)
              .Somma
        : g.voto.valore;
    g.punti = THIS_FILE::daSomma(CalcolaFantapuntiIncontro(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1,
                                                c.UsaQuot2, c.UsaQuot3, c.UsaTabellino, tutti6, c.ID,
                                                riga.IDSquadraDiA, giornata, p, riga.Ruolo, std::nullopt,
                                                c.CalcoloPreciso));
    g.bonusAttacco = CalcolaBonusAttacco(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                                         c.UsaQuot3, c.UsaTabellino, tutti6, riga.IDSquadraDiA, giornata, p,
                                         riga.Ruolo, c.RegolaAttacco, c.RegolaAttaccoArrotonda);
    // Only a graded bench player can be offered in a choice list: his points with his
    // rounded grade fixed.
    g.puntiProposta = g.punti;
    // g.Pos is read, not set, here: the caller must have filled it in before the call.
    if (g.conVoto && g.Pos > 0) {
        // A valore of 12.5 from 2 sources is 6.25 before rounding. The result goes where the first
        // points calculation passed std::nullopt, fixing the grade.
        const double voto = Arrotondamento(x.approssima)(g.voto.valore / g.voto.fonti);
        g.puntiProposta = THIS_FILE::daSomma(CalcolaFantapuntiIncontro(x, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv,
                                                            c.UsaQuot1, c.UsaQuot2, c.UsaQuot3, c.UsaTabellino,
                                                            tutti6, c.ID, riga.IDSquadraDiA, giornata, p, riga.Ruolo,
                                                            voto, c.CalcoloPreciso));
    }
}

} // namespace qvr
