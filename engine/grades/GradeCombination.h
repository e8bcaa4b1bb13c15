#pragma once
// One grade per player and Serie A matchday from the up to three grades of his grade record,
// and whether he counts as having played.
//
// Grade values: exactly -1 is "the source gave no grade", exactly 0 "nothing recorded", any
// other value a grade (exact comparisons, no tolerance).
//
// Source selection code: 0 or 123 the three sources, 1/2/3 one source, 12/13/23 two; any
// other code selects nothing.
#include "engine/grades/GradeContext.h"

namespace qvr {

struct cPunteggio;

// True for a grade that counts: neither exactly -1 nor exactly 0.
inline bool VotoValido(double voto) { return voto != -1.0 && voto != 0.0; }

// One event count that the sources report separately: without `c` the smaller of a and b;
// with it the value at least two share, `a` when all three differ.
qint16 CalcolaMaggioranza(qint16 a, qint16 b);
qint16 CalcolaMaggioranza(qint16 a, qint16 b, qint16 c);

// The grade under the default competition's sources and missing-grade rules (source 0), or
// one source's grade as stored (1 to 3); any other source gives 0. Never trims, never a
// flat 6.
double CalcolaVotoCombinato(const ContestoVoti &contesto, const cPunteggio &punteggio, qint16 fonte);

// The grade of the sources a selection code names, with the default competition's
// missing-grade rules and the trimming switch; 0 when every selected grade is 0.
double CalcolaVotoPerFonti(const ContestoVoti &contesto, const cPunteggio &punteggio, qint16 codice);

// The grade of a match under the competition's settings, with the flat-6 rule. Unless
// `preciso`, Somma is the grade itself and NumeroVoti 1; with it the sum and its count, for
// the caller to divide at the end.
SommaVoti CalcolaVotoIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                              qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6,
                              const cPunteggio &punteggio, qint32 idSquadraDiA, qint16 giornata,
                              bool preciso = false);

// Presence for the single-team (Grand Prix) calculation: a player sent off is present.
bool VerificaPresenzaVoto(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                          qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6,
                          qint32 idSquadraDiA, qint16 giornata, double voto1, double voto2, double voto3,
                          bool esp);
// Presence for the head-to-head calculation: the same without the sending-off rule.
bool VerificaPresenzaVotoIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                                  qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3,
                                  bool utilizzaTutti6, qint32 idSquadraDiA, qint16 giornata, double voto1,
                                  double voto2, double voto3);
// The player is absent only where the resolution would give no grade and the missing grade
// consulted is -1.
bool VerificaPresenzaDueVoti(double a, double b, qint16 risVoti2vsv);
bool VerificaPresenzaTreVoti(double g1, double g2, double g3, qint16 risVoti3vvsv, qint16 risvoti3vsvsv);

} // namespace qvr
