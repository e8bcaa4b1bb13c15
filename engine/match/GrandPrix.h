#pragma once
// The single-team score of a Grand Prix matchday: the points of the eleven players who count,
// plus the match's three custom modifiers; no bands, no home factor, no goals.
#include "engine/match/Decimals.h"
#include "engine/match/MatchTypes.h"

namespace qvr {

struct cCompetizione;

// The normal score. Bench players come in automatically (no official grade), or the manual
// substitutions apply; in manual mode `righe` is rewritten (role order, positions changed) and
// the slots name rows of the rewritten list. `posti` are the team's eleven slots.
double CalcolaGranpremio(const cCompetizione &c, FormazioneCalcolo &righe, PostiLato &posti, double m1, double m2,
                         double m3, const Arrotondamento &r);

// For a matchday before the team's entry: only its graded starters count, in row order.
double CalcolaGranpremioIngresso(const cCompetizione &c, const FormazioneCalcolo &righe, PostiLato &posti, double m1,
                                 double m2, double m3, const Arrotondamento &r);

// The graded bench player of the role with the lowest bench number (the later row at one
// number), or 0; the n-th graded bench player of any role in bench order, or 0. Graded here
// means the Grand Prix grade test (a sending-off counts).
int CercaPrimaRiservaRuolo(const FormazioneCalcolo &righe, int ruolo);
int CercaRiservaEnnesima(const FormazioneCalcolo &righe, int n);

} // namespace qvr
