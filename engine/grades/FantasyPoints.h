#pragma once
// A player's fantasy points for a Serie A matchday: his grade, plus each event of his grade
// record times the competition's points for it, plus the record's special value. Four
// variants for four groups of callers, the attack-rule bonus of a forward, the choice of one
// per-source event count and the grade record of a loaded line-up row.
//
// Roles: 1 goalkeeper, 2 defender, 3 midfielder, 4 forward; any other role gets no goal
// points. A set flag counts 1. No rounding here, except in the attack-rule bonus.
#include "engine/grades/GradeContext.h"

#include <optional>

namespace qvr {

struct cPunteggio;
struct RigaFormazioneConPunteggio;

// Selection 0 (or 12, 13, 23, 123): the default competition's rules; 1 to 3 one source; any
// other selection gives grade 0 and no goals, so such callers pass the grade. The grade is
// not tested: a record without grade gives -1 (or 0) plus its event points.
double CalcolaFantapunti(const ContestoVoti &contesto, const cPunteggio &punteggio, qint16 ruolo, qint16 selezione,
                         std::optional<double> voto = std::nullopt);

// The grade of a selection code (CalcolaVotoPerFonti) plus the default competition's event
// points, counts taken by the code; a grade of exactly -1 comes back unchanged.
double CalcolaFantapuntiFonti(const ContestoVoti &contesto, const cPunteggio &punteggio, qint16 ruolo,
                              qint16 codice, std::optional<double> voto = std::nullopt);

// The points of a match under its competition (points of `idCompetizione`). With `preciso`
// Somma carries the grade sum and the events times NumeroVoti, for the caller to divide at
// the very end; otherwise Somma is the points and NumeroVoti 1.
SommaVoti CalcolaFantapuntiIncontro(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                                    qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3,
                                    qint16 usaTabellino, bool utilizzaTutti6, qint32 idCompetizione,
                                    qint32 idSquadraDiA, qint16 giornata, const cPunteggio &punteggio, qint16 ruolo,
                                    std::optional<double> voto = std::nullopt, bool preciso = false);

// The event points alone (plus the special value), as the results window shows them beside
// the grade.
double CalcolaFantapuntiDettaglio(const ContestoVoti &contesto, qint16 usaTabellino, qint32 idCompetizione,
                                  const cPunteggio &punteggio, qint16 ruolo, qint32 idSquadraDiA, qint16 giornata,
                                  bool usaQuot1, bool usaQuot2, bool usaQuot3, bool utilizzaTutti6);

// The attack-rule bonus of one forward who scored no goal: his grade above 6 (three
// decimals; cut to half points with `regolaAttaccoArrotonda`), at most 2.
double CalcolaBonusAttacco(const ContestoVoti &contesto, qint16 risVoti2vsv, qint16 risVoti3vvsv,
                           qint16 risvoti3vsvsv, bool usaQuot1, bool usaQuot2, bool usaQuot3, qint16 usaTabellino,
                           bool utilizzaTutti6, qint32 idSquadraDiA, qint16 giornata, const cPunteggio &punteggio,
                           qint16 ruolo, bool regolaAttacco, bool regolaAttaccoArrotonda,
                           std::optional<double> voto = std::nullopt);

// One of three per-source counts: by the default competition's UsaTabellino for selections
// 0, 12, 13, 23 and 123; the source's own for 1 to 3; 0 otherwise.
qint16 ScegliValoreFonti(const ContestoVoti &contesto, qint16 a, qint16 b, qint16 c, qint16 selezione);

// The grade record a loaded line-up row carries.
cPunteggio CreaPunteggioDaRiga(const RigaFormazioneConPunteggio &riga);

} // namespace qvr
