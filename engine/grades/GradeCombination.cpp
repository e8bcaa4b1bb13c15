/*
 * Reduces the grades of the used sources to one grade or to a presence answer. The used grades are
 * first packed into a Fonti, with the flat 6 put in for matches. For grades, risolvi then applies
 * the missing-grade settings and returns a sum with its count, which the public functions divide
 * or hand on. For presence, the same Fonti goes to presenza, whose rules have to stay in step with
 * those of risolvi.
 */
#include "engine/grades/GradeCombination.h"

#include "db/records/SerieARecords.h"

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// The grades of the used sources, in source order.
struct Fonti
{
    // Filled without gaps, so an index is not a source number: with sources 1 and 3 in use,
    // voti[1] is the grade of source 3. Only the first numero entries count, and aggiungi must not
    // be called more than three times.
    double voti[3] = {0, 0, 0};
    int numero = 0;

    void aggiungi(double v) { voti[numero++] = v; }
};

Fonti fontiDaFlag(const cPunteggio &p, bool q1, bool q2, bool q3)
{
    Fonti f;
    if (q1)
        f.aggiungi(p.Voto1);
    if (q2)
        f.aggiungi(p.Voto2);
    if (q3)
        f.aggiungi(p.Voto3);
    return f;
}

// The sources a selection code names; false for a code that names none.
bool flagDaCodice(qint16 codice, bool &q1, bool &q2, bool &q3)
{
    // Cleared first, so an unknown code leaves all three off.
    q1 = q2 = q3 = false;
    switch (codice) {
    case 0:
    case 123: q1 = q2 = q3 = true; return true;
    case 1: q1 = true; return true;
    case 2: q2 = true; return true;
    case 3: q3 = true; return true;
    case 12: q1 = q2 = true; return true;
    case 13: q1 = q3 = true; return true;
    case 23: q2 = q3 = true; return true;
    default: return false;
    }
}

// Three valid grades: the plain average, or with trimming the middle one and the nearer of
// the other two.
SommaVoti treValidi(double g1, double g2, double g3, bool scarta)
{
    if (!scarta)
        return {g1 + g2 + g3, 3};
    double v[3] = {g1, g2, g3};
    std::sort(v, v + 3);
    const double dBasso = std::fabs(v[1] - v[0]);
    const double dAlto = std::fabs(v[1] - v[2]);
    // With equal distances there is no farther grade to drop: 5.5, 6 and 6.5 keep all three. With
    // 5, 6 and 6.5 the 5 is dropped, giving 12.5 over 2, or 6.25.
    if (dBasso == dAlto)
        return {g1 + g2 + g3, 3};
    if (dBasso < dAlto)
        return {v[0] + v[1], 2};
    return {v[1] + v[2], 2};
}

// The shared resolution over the used sources' values, as a sum and its count. A setting
// outside 0 to 2 gives nullopt-like {0, 0}: the callers decide what that means.
SommaVoti risolvi(const Fonti &f, qint16 r2, qint16 r3vv, qint16 r3v, bool scarta)
{
    const double *v = f.voti;
    // A single source is passed on as stored, -1 and 0 included; the settings do not apply.
    if (f.numero == 1)
        return {v[0], 1};
    if (f.numero == 2) {
        const bool a = VotoValido(v[0]), b = VotoValido(v[1]);
        if (a && b)
            return {v[0] + v[1], 2};
        // Two stored zeros also end as -1 here, which is why CalcolaVotoPerFonti tests for zeros
        // beforehand.
        if (!a && !b)
            return {-1, 1};
        const double x = a ? v[0] : v[1];
        // Setting 0 ignores the missing grade, 1 counts it as 6 and 2 refuses a grade. With 7 and
        // a missing one that is 7, 13 over 2 = 6.5, or -1.
        switch (r2) {
        case 0: return {x, 1};
        case 1: return {x + 6, 2};
        case 2: return {-1, 1};
        default: return {0, 0};
        }
    }
    if (f.numero == 3) {
        int validi = 0;
        double somma = 0;
        double unico = 0;
        for (int i = 0; i < 3; ++i) {
            if (VotoValido(v[i])) {
                ++validi;
                somma += v[i];
                // Holds the last valid grade, so it is meaningful only when validi is 1.
                unico = v[i];
            }
        }
        switch (validi) {
        case 3: return treValidi(v[0], v[1], v[2], scarta);
        case 2:
            // The same three settings for one missing grade out of three: 6 and 7 give 13 over 2 =
            // 6.5, 19 over 3, or -1.
            switch (r3vv) {
            case 0: return {somma, 2};
            case 1: return {somma + 6, 3};
            case 2: return {-1, 1};
            default: return {0, 0};
            }
        case 1:
            // With two missing, setting 1 adds a 6 for each: a lone 8 gives 20 over 3.
            switch (r3v) {
            case 0: return {unico, 1};
            case 1: return {unico + 6 + 6, 3};
            case 2: return {-1, 1};
            default: return {0, 0};
            }
        default: return {-1, 1};
        }
    }
    return {0, 0};
}

// A count of 0 gives grade 0 here, whereas CalcolaVotoIncontro turns it into -1.
double diviso(const SommaVoti &s) { return s.NumeroVoti == 0 ? 0 : s.Somma / s.NumeroVoti; }

// The used sources' values after the flat-6 substitution.
Fonti fontiIncontro(const ContestoVoti &c, bool q1, bool q2, bool q3, bool tutti6, qint32 squadra, qint16 giornata,
                    double v1, double v2, double v3)
{
    Fonti f;
    const bool usa[3] = {q1, q2, q3};
    const double voti[3] = {v1, v2, v3};
    for (int s = 0; s < 3; ++s) {
        if (!usa[s])
            continue;
        // The 6 replaces whatever the source stored, even -1, so it counts as a valid grade
        // afterwards. The sources are numbered from 1, hence s + 1.
        f.aggiungi(tutti6 && c.tutti6(squadra, giornata, qint16(s + 1)) ? 6.0 : voti[s]);
    }
    return f;
}

bool presenza(const Fonti &f, qint16 r2, qint16 r3vv, qint16 r3v)
{
    switch (f.numero) {
    // A stored 0 counts as present; only -1 means absent.
    case 1: return f.voti[0] != -1.0;
    case 2: return VerificaPresenzaDueVoti(f.voti[0], f.voti[1], r2);
    case 3: return VerificaPresenzaTreVoti(f.voti[0], f.voti[1], f.voti[2], r3vv, r3v);
    default: return false;
    }
}

} // namespace THIS_FILE
} // namespace

qint16 CalcolaMaggioranza(qint16 a, qint16 b) { return std::min(a, b); }

qint16 CalcolaMaggioranza(qint16 a, qint16 b, qint16 c)
{
    if (a == b || a == c)
        return a;
    if (b == c)
        return b;
    return a;
}

double CalcolaVotoCombinato(const ContestoVoti &contesto, const cPunteggio &p, qint16 fonte)
{
    switch (fonte) {
    case 1: return p.Voto1;
    case 2: return p.Voto2;
    case 3: return p.Voto3;
    case 0: {
        const ImpostazioniVoto &i = contesto.predefinita;
        const THIS_FILE::Fonti f = THIS_FILE::fontiDaFlag(p, i.UsaQuot1, i.UsaQuot2, i.UsaQuot3);
        return THIS_FILE::diviso(THIS_FILE::risolvi(f, i.RisVoti2vsv, i.RisVoti3vvsv, i.risvoti3vsvsv, false));
    }
    default: return 0;
    }
}

double CalcolaVotoPerFonti(const ContestoVoti &contesto, const cPunteggio &p, qint16 codice)
{
    switch (codice) {
    case 1: return p.Voto1;
    case 2: return p.Voto2;
    case 3: return p.Voto3;
    default: break;
    }
    bool q1, q2, q3;
    if (!THIS_FILE::flagDaCodice(codice, q1, q2, q3))
        return 0;
    const THIS_FILE::Fonti f = THIS_FILE::fontiDaFlag(p, q1, q2, q3);
    // Without this test risolvi would answer -1 for nothing but zeros. Under code 12, grades 0 and
    // 0 give 0, while 0 and -1 go on and give -1.
    if (std::all_of(f.voti, f.voti + f.numero, [](double v) { return v == 0.0; }))
        return 0;
    const ImpostazioniVoto &i = contesto.predefinita;
    return THIS_FILE::diviso(THIS_FILE::risolvi(f, i.RisVoti2vsv, i.RisVoti3vvsv, i.risvoti3vsvsv, contesto.scartaVotoLontano));
}

SommaVoti CalcolaVotoIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                              qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6,
                              const cPunteggio &p, qint32 idSquadraDiA, qint16 giornata, bool preciso)
{
    const THIS_FILE::Fonti f = THIS_FILE::fontiIncontro(contesto, usaQuot1, usaQuot2, usaQuot3, utilizzaTutti6, idSquadraDiA, giornata,
                                  p.Voto1, p.Voto2, p.Voto3);
    SommaVoti s = THIS_FILE::risolvi(f, risVoti2vsv, risVoti3vvsv, risvoti3vsvsv, contesto.scartaVotoLontano);
    // No source used, or a setting outside 0 to 2 (the settings window stores neither):
    // no grade.
    if (s.NumeroVoti == 0)
        s = {-1, 1};
    // The count cannot be 0 here, because that case was replaced by {-1, 1} just above.
    if (!preciso)
        s = {s.Somma / s.NumeroVoti, 1};
    return s;
}

bool VerificaPresenzaVoto(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                          qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6,
                          qint32 idSquadraDiA, qint16 giornata, double voto1, double voto2, double voto3, bool esp)
{
    // Decided before any source is looked at, so it holds even when no source is in use.
    if (esp)
        return true;
    return VerificaPresenzaVotoIncontro(contesto, risVoti2vsv, risVoti3vvsv, risvoti3vsvsv, usaQuot1, usaQuot2,
                                        usaQuot3, utilizzaTutti6, idSquadraDiA, giornata, voto1, voto2, voto3);
}

bool VerificaPresenzaVotoIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                                  qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3,
                                  bool utilizzaTutti6, qint32 idSquadraDiA, qint16 giornata, double voto1,
                                  double voto2, double voto3)
{
    // Built exactly as in CalcolaVotoIncontro, so presence and grade see the same substituted
    // values.
    const THIS_FILE::Fonti f = THIS_FILE::fontiIncontro(contesto, usaQuot1, usaQuot2, usaQuot3, utilizzaTutti6, idSquadraDiA, giornata,
                                  voto1, voto2, voto3);
    return THIS_FILE::presenza(f, risVoti2vsv, risVoti3vvsv, risvoti3vsvsv);
}

bool VerificaPresenzaDueVoti(double a, double b, qint16 r)
{
    const bool va = VotoValido(a), vb = VotoValido(b);
    if (va && vb)
        return true;
    // With both missing, the first grade alone decides: 0 is present, -1 absent, whatever the
    // second holds.
    if (!va && !vb)
        return a == 0.0;
    if (r == 0 || r == 1)
        return true;
    if (r != 2)
        return false;
    // Under setting 2 risolvi gives no grade, yet 7 with 0 is present and 7 with -1 absent.
    return va ? b == 0.0 : a == 0.0;
}

bool VerificaPresenzaTreVoti(double g1, double g2, double g3, qint16 r3vv, qint16 r3v)
{
    const bool v1 = VotoValido(g1), v2 = VotoValido(g2), v3 = VotoValido(g3);
    const int validi = int(v1) + int(v2) + int(v3);
    if (validi == 3)
        return true;
    if (validi == 0)
        return g1 == 0.0;
    const qint16 r = validi == 2 ? r3vv : r3v;
    if (r == 0 || r == 1)
        return true;
    if (r != 2)
        return false;
    // The missing grade consulted.
    double consultato;
    // With one grade missing, that one is consulted. With two missing it is the later of them: for
    // 6, -1 and 0 it is the third, 0, so the player is present under setting 2.
    if (validi == 2)
        consultato = !v3 ? g3 : (!v2 ? g2 : g1);
    else
        consultato = v3 ? g2 : g3;
    return consultato == 0.0;
}

} // namespace qvr
