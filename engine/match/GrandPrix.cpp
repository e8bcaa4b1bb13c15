/*
 * Fills one team's eleven slots and adds up the points of whoever stands in them.
 * CalcolaGranpremio fills them either from the manual substitutions or by an automatic pass over
 * starters and bench; CalcolaGranpremioIngresso uses the starters alone. The slots are the only
 * link to the sum: totale reads rows through them, so they must be complete before it runs, and
 * the row numbers in them count from 1.
 */
#include "engine/match/GrandPrix.h"

#include "db/records/cCompetizione.h"
#include "engine/match/Substitutions.h"

#include <algorithm>
#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

// Slots run from 1 to kPostiInCampo. A position outside that range is dropped, so a line-up with
// too many starters cannot write past the array.
void assegna(PostiLato &posti, int posto, qint16 riga, qint16 stato)
{
    if (posto >= 1 && posto <= kPostiInCampo)
        posti[posto] = PostoInCampo{riga, stato};
}

// Precise mode sums in sixths and divides once at the end: 19 points from 3 sources enter as 38.
// The three modifiers are added after the rounding, so their own decimals are kept. Slots in any
// other state add nothing.
double totale(const cCompetizione &c, const FormazioneCalcolo &righe, const PostiLato &posti, double m1, double m2,
              double m3, const Arrotondamento &r)
{
    const bool preciso = c.CalcoloPreciso;
    double somma = 0;
    for (int k = 1; k <= kPostiInCampo; ++k) {
        const PostoInCampo &p = posti[k];
        if (p.Stato == PostoTitolare || p.Stato == PostoRiserva) {
            const VotoFonti &punti = righe[p.Riga - 1].punti;
            somma += preciso ? punti.valore * 6 / std::max<qint16>(punti.fonti, 1) : punti.valore;
        } else if (p.Stato >= PostoUfficioP && p.Stato <= PostoUfficioA) {
            somma += (preciso ? 6 : 1) * c.VotoDUfficio;
        }
    }
    return (preciso ? r(somma / 6) : r(somma)) + m1 + m2 + m3;
}

// Counts the starters of a role whether graded or not, because the result sizes the role's block
// of slots.
int contaTitolari(const FormazioneCalcolo &righe, int ruolo)
{
    return int(std::count_if(righe.begin(), righe.end(),
                             [ruolo](const GiocatoreCalcolo &g) { return g.Ruolo == ruolo && g.Pos == 0; }));
}

} // namespace THIS_FILE
} // namespace

int CercaPrimaRiservaRuolo(const FormazioneCalcolo &righe, int ruolo)
{
    return CercaPrimaRiserva(righe, ruolo, &GiocatoreCalcolo::conVotoGP);
}

// The count starts afresh at each call. If bench number 1 has no grade and 2 and 3 have one, n = 2
// gives the row of number 3. Rows sharing a number are counted in row order.
int CercaRiservaEnnesima(const FormazioneCalcolo &righe, int n)
{
    const int ultima = UltimaPanchina(righe);
    int contati = 0;
    for (int b = 1; b <= ultima; ++b) {
        for (int i = 0; i < righe.size(); ++i) {
            if (righe[i].Pos == b && righe[i].conVotoGP && ++contati == n)
                return i + 1;
        }
    }
    return 0;
}

double CalcolaGranpremio(const cCompetizione &c, FormazioneCalcolo &righe, PostiLato &posti, double m1, double m2,
                         double m3, const Arrotondamento &r)
{
    posti = PostiLato{};
    const int limite = c.NumeroSostituzioni;
    const int d = THIS_FILE::contaTitolari(righe, RuoloD);
    const int cc = THIS_FILE::contaTitolari(righe, RuoloC);

    if (VerificaFormazioneManuale(righe)) {
        QList<qint32> marche;
        QList<int> origini;
        // This rewrites righe, so the starters must be counted again below and the row numbers
        // stored in the slots refer to the new list.
        ApplicaSostituzioniManuali(righe, marche, origini);
        // The blocks follow the starters after the manual changes.
        const int dopo = THIS_FILE::contaTitolari(righe, RuoloD);
        const int cdopo = THIS_FILE::contaTitolari(righe, RuoloC);
        int posto = 0;
        for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
            for (int i = 0; i < righe.size(); ++i) {
                const GiocatoreCalcolo &g = righe[i];
                if (g.Ruolo != ruolo || g.Pos != 0)
                    continue;
                ++posto;
                // Tested before the grade, so this mark wins even for a graded row. The slot names
                // no row and its state is the role plus one, which ties this line to the numbering
                // of the role and slot state constants.
                if (g.Manuale == -1)
                    THIS_FILE::assegna(posti, posto, 0, static_cast<qint16>(ruolo + 1));
                else if (g.conVotoGP)
                    THIS_FILE::assegna(posti, posto, static_cast<qint16>(i + 1), PostoTitolare);
                else
                    THIS_FILE::assegna(posti, posto, 0, PostoVuoto);
            }
            // posto is raised before use, so it is set to the last slot of the block just ended.
            // With 4 defenders it becomes 5 and the midfielders start at slot 6, whatever the loop
            // above counted.
            if (ruolo == RuoloD)
                posto = 1 + dopo;
            else if (ruolo == RuoloC)
                posto = 1 + dopo + cdopo;
        }
        return THIS_FILE::totale(c, righe, posti, m1, m2, m3, r);
    }

    // One allowance serves the whole team. The goalkeeper is dealt with first and so has first
    // claim on it; a limit of 0 lets nobody in.
    int sostituzioni = 0;
    // Goalkeeper.
    int posto = 0;
    bool portierePresente = false;
    for (int i = 0; i < righe.size(); ++i) {
        const GiocatoreCalcolo &g = righe[i];
        if (g.Ruolo == RuoloP && g.Pos == 0 && g.conVotoGP) {
            THIS_FILE::assegna(posti, ++posto, static_cast<qint16>(i + 1), PostoTitolare);
            portierePresente = true;
        }
    }
    if (!portierePresente && sostituzioni < limite) {
        const int riserva = CercaPrimaRiservaRuolo(righe, RuoloP);
        if (riserva) {
            THIS_FILE::assegna(posti, 1, static_cast<qint16>(riserva), PostoRiserva);
            ++sostituzioni;
        }
    }

    // Outfield starters, each role in its block.
    const std::array<int, 5> inizio{0, 1, 2, 2 + d, 2 + d + cc};
    // Both arrays are indexed by role. titolari is the size of a role's block, and presenti counts
    // its filled slots and so gives the offset of the next free one.
    std::array<int, 5> titolari{};
    std::array<int, 5> presenti{};
    for (int ruolo = RuoloD; ruolo <= RuoloA; ++ruolo) {
        titolari[ruolo] = THIS_FILE::contaTitolari(righe, ruolo);
        // Graded starters are packed at the front of their block. With 4 defenders of whom one has
        // no grade, slots 2 to 4 are filled and 5 is left for the bench.
        for (int i = 0; i < righe.size(); ++i) {
            const GiocatoreCalcolo &g = righe[i];
            if (g.Ruolo == ruolo && g.Pos == 0 && g.conVotoGP)
                THIS_FILE::assegna(posti, inizio[ruolo] + presenti[ruolo]++, static_cast<qint16>(i + 1), PostoTitolare);
        }
    }

    // Bench pass: graded bench players in bench order, all roles mixed.
    const int ultima = UltimaPanchina(righe);
    for (int n = 1; n <= ultima; ++n) {
        const int candidato = CercaRiservaEnnesima(righe, n);
        if (candidato == 0)
            break;
        const int ruolo = righe[candidato - 1].Ruolo;
        // Bench goalkeepers were considered above. They still use up a value of n, which keeps the
        // count in step with CercaRiservaEnnesima.
        if (ruolo < RuoloD || ruolo > RuoloA)
            continue;
        // A bench player only replaces a missing starter of his own role. One whose block is full
        // is passed over without spending a substitution, and the search goes on to later numbers.
        if (presenti[ruolo] < titolari[ruolo] && sostituzioni < limite) {
            THIS_FILE::assegna(posti, inizio[ruolo] + presenti[ruolo]++, static_cast<qint16>(candidato), PostoRiserva);
            ++sostituzioni;
        }
    }
    return THIS_FILE::totale(c, righe, posti, m1, m2, m3, r);
}

double CalcolaGranpremioIngresso(const cCompetizione &c, const FormazioneCalcolo &righe, PostiLato &posti, double m1,
                                 double m2, double m3, const Arrotondamento &r)
{
    posti = PostiLato{};
    int posto = 0;
    for (int i = 0; i < righe.size(); ++i) {
        const GiocatoreCalcolo &g = righe[i];
        if (g.Pos != 0)
            continue;
        // Raised for ungraded starters too, so each leaves his slot unfilled instead of moving the
        // next one up.
        ++posto;
        if (g.conVotoGP)
            THIS_FILE::assegna(posti, posto, static_cast<qint16>(i + 1), PostoTitolare);
    }
    return THIS_FILE::totale(c, righe, posti, m1, m2, m3, r);
}

} // namespace qvr
