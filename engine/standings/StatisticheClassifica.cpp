// The figures shown beside a ranking: results, goals, the English average, score extremes,
// deviations and the opponents' means of every team.
#include "engine/standings/Classifiche.h"

#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/FonteClassifica.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Running figures of one team. CalcolaStatisticheClassifica keeps one per table row, row r at
// index r - 1, and fills it in two passes: everything but the scarti fields in the first, those in
// the second.
struct Figure
{
    // Home [0] and away [1] counts.
    qint16 vinte[2] = {0, 0};
    qint16 pari[2] = {0, 0};
    qint16 perse[2] = {0, 0};
    qint16 golFatti[2] = {0, 0};
    qint16 golSubiti[2] = {0, 0};
    qint16 mediaInglese = 0;
    double incontri = 0;
    // 999999 marks a minimum that no score has lowered yet; it is turned into 0 when the row is
    // written, so a team without matches shows 0.
    double minParziale = 999999, maxParziale = 0;
    double minTotale = 999999, maxTotale = 0;
    double sommaParziali = 0, sommaTotali = 0;
    double sommaParzialiAvversari = 0, sommaTotaliAvversari = 0;
    // Sums of squared distances from the team's own mean, which is known only once the first pass
    // has ended.
    double scartiParziali = 0, scartiTotali = 0;

    // Takes one side's scores of one match. The minimum and the maximum are tested separately
    // because a team's first score may have to set both.
    void punteggio(double parziale, double totale)
    {
        if (parziale < minParziale)
            minParziale = parziale;
        if (parziale > maxParziale)
            maxParziale = parziale;
        if (totale < minTotale)
            minTotale = totale;
        if (totale > maxTotale)
            maxTotale = totale;
        incontri += 1;
        sommaParziali += parziale;
        sommaTotali += totale;
    }
};

// The goals are passed from the side's own point of view: a 1-3 match adds to perse[0] of the home
// team and, with the arguments swapped, to vinte[1] of the away team.
void risultato(Figure &f, int lato, int propri, int avversari)
{
    if (propri > avversari)
        ++f.vinte[lato];
    else if (propri < avversari)
        ++f.perse[lato];
    else
        ++f.pari[lato];
}

} // namespace THIS_FILE
} // namespace

// The rows must already be in m_tabella, and they must keep their order throughout, since the
// figures are tied to them by row number alone.
void Classifiche::CalcolaStatisticheClassifica(qint32 idCompetizione, qint32 idGirone,
                                               const QList<cIncontro> &incontri)
{
    const bool nuova = m_fonte.NuovaMediaInglese(idCompetizione);
    const int righe = m_tabella.righe();
    QList<THIS_FILE::Figure> figure(righe);

    for (const cIncontro &m : incontri) {
        // A GranPremio match counts for the team in the home fields only, and only through its
        // scores: no result, goals or opponent's score. It must leave the loop here, before the
        // head-to-head code reads an away side.
        if (m.Giocato && m.IDTipo == tipoIncontro::GranPremio) {
            if (const int h = m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa))
                figure[h - 1].punteggio(m.ParzCasa, m.TotCasa);
            continue;
        }
        if (!IncontroContato(m.IDTipo, m.Giocato))
            continue;
        // Row 0 means the team is not in this table; its side is skipped while the other side
        // still counts. The league is part of the key because team numbers of different leagues
        // can coincide.
        if (const int h = m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa)) {
            THIS_FILE::Figure &f = figure[h - 1];
            THIS_FILE::risultato(f, 0, m.GolCasa, m.GolFuori);
            f.mediaInglese += ValoreMediaInglese(true, m.GolCasa, m.GolFuori, nuova);
            f.golFatti[0] += m.GolCasa;
            f.golSubiti[0] += m.GolFuori;
            f.punteggio(m.ParzCasa, m.TotCasa);
            f.sommaParzialiAvversari += m.ParzFuori;
            f.sommaTotaliAvversari += m.TotFuori;
        }
        if (const int a = m_tabella.CercaRigaSquadra(m.IDFuori, m.IDLegaFuori)) {
            THIS_FILE::Figure &f = figure[a - 1];
            THIS_FILE::risultato(f, 1, m.GolFuori, m.GolCasa);
            f.mediaInglese += ValoreMediaInglese(false, m.GolFuori, m.GolCasa, nuova);
            f.golFatti[1] += m.GolFuori;
            f.golSubiti[1] += m.GolCasa;
            f.punteggio(m.ParzFuori, m.TotFuori);
            f.sommaParzialiAvversari += m.ParzCasa;
            f.sommaTotaliAvversari += m.TotCasa;
        }
    }

    for (int r = 1; r <= righe; ++r) {
        THIS_FILE::Figure &f = figure[r - 1];
        double mediaParz = 0, mediaTot = 0, avvParz = 0, avvTot = 0, dstParz = 0, dstTot = 0;
        // A team with no counted match skips the divisions and gets zeros.
        if (f.incontri > 0) {
            const double n = f.incontri;
            mediaParz = f.sommaParziali / n;
            mediaTot = f.sommaTotali / n;
            avvParz = f.sommaParzialiAvversari / n;
            avvTot = f.sommaTotaliAvversari / n;
            const SquadraLega s = m_tabella.squadra(r);
            // The second pass must pick the same matches and sides as the first, or the squares
            // would not belong to the mean and to n. With partials 60 and 70 the mean is 65, the
            // squares add up to 50, and the deviation is the root of 50 / 2, that is 5.
            for (const cIncontro &m : incontri) {
                if (!m.Giocato)
                    continue;
                const bool testaATesta = IncontroContato(m.IDTipo, m.Giocato);
                if ((testaATesta || m.IDTipo == tipoIncontro::GranPremio) && m.IDCasa == s.ID
                    && m.IDLegaCasa == s.IDLega) {
                    f.scartiParziali += (m.ParzCasa - mediaParz) * (m.ParzCasa - mediaParz);
                    f.scartiTotali += (m.TotCasa - mediaTot) * (m.TotCasa - mediaTot);
                } else if (testaATesta && m.IDFuori == s.ID && m.IDLegaFuori == s.IDLega) {
                    f.scartiParziali += (m.ParzFuori - mediaParz) * (m.ParzFuori - mediaParz);
                    f.scartiTotali += (m.TotFuori - mediaTot) * (m.TotFuori - mediaTot);
                }
            }
            // The population deviation: the divisor is the number of matches.
            dstParz = std::sqrt(f.scartiParziali / n);
            dstTot = std::sqrt(f.scartiTotali / n);
        }
        // The order is the column order starting at colonna::PcV: an entry inserted or moved here
        // shifts the columns of those after it.
        const double valori[] = {
            double(f.vinte[0]), double(f.pari[0]), double(f.perse[0]),
            double(f.vinte[1]), double(f.pari[1]), double(f.perse[1]),
            double(f.vinte[0] + f.vinte[1]), double(f.pari[0] + f.pari[1]), double(f.perse[0] + f.perse[1]),
            double(f.mediaInglese),
            double(f.golFatti[0]), double(f.golSubiti[0]), double(f.golFatti[1]), double(f.golSubiti[1]),
            double(f.golFatti[0] + f.golFatti[1]), double(f.golSubiti[0] + f.golSubiti[1]),
            f.minParziale == 999999 ? 0.0 : f.minParziale, f.maxParziale, dstParz, avvParz,
            f.minTotale == 999999 ? 0.0 : f.minTotale, f.maxTotale, dstTot, avvTot,
        };
        // Rounding to three decimals happens only here, in scrivi, so means and deviations are
        // worked out at full precision. A written 0 also makes the cell non-empty.
        for (int i = 0; i < int(std::size(valori)); ++i)
            m_tabella.scrivi(r, colonna::PcV + i, valori[i]);
    }

    // Points, means and sums are shown even when the ranking did not use them; without the
    // bonus/malus, which only a first criterion carries, and without re-sorting.
    if (righe == 0)
        return;
    // Row 1 answers for the whole column, which is why an empty table has returned before. A
    // column already written keeps the values the ranking gave it.
    if (m_tabella.vuota(1, colonna::Punti))
        CalcolaCriterioPunti(idCompetizione, idGirone, incontri);
    if (m_tabella.vuota(1, colonna::MediaParziali))
        CalcolaCriterioMediaParziali(idCompetizione, idGirone, incontri);
    if (m_tabella.vuota(1, colonna::MediaTotali))
        CalcolaCriterioMediaTotali(idCompetizione, idGirone, incontri);
    if (m_tabella.vuota(1, colonna::SommaParziali))
        CalcolaCriterioSommaParziali(idCompetizione, idGirone, incontri);
    if (m_tabella.vuota(1, colonna::SommaTotali))
        CalcolaCriterioSommaTotali(idCompetizione, idGirone, incontri);
}

} // namespace qvr
