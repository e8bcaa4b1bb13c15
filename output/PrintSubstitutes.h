#pragma once
// The players of one side who did not count in a computed match, under its match sheet on
// the results printout: the substituted starters, the bench players who did not come in (in
// bench order, gaps closed) and, in mode 2, the stand. Each with role marker, name, grade,
// bonus and malus points and total, computed under the match's competition rules; "sv/ng"
// marks a player without a grade.
#include "engine/grades/GradeContext.h"
#include "engine/match/MatchTypes.h"

#include <QList>

namespace qvr {
struct RigaFormazioneConPunteggio;
struct cCompetizione;
namespace grid {
class Grid;
}
} // namespace qvr

namespace qvr::output {

// The rule values the grade and points calculations take, from the match's competition and
// the league.
struct RegoleVotoStampa
{
    qint16 risVoti2vsv = 0;
    qint16 risVoti3vvsv = 0;
    qint16 risvoti3vsvsv = 0;
    bool usaQuot1 = false;
    bool usaQuot2 = false;
    bool usaQuot3 = false;
    bool utilizzaTutti6 = false;          // the league's
    qint16 giornataDiA = 0;               // the match's Serie A matchday
    qint16 usaTabellino = 0;
    bool regolaAttacco = false;
    bool regolaAttaccoArrotonda = false;
    qint32 idCompetizione = 0;

    static RegoleVotoStampa daCompetizione(const cCompetizione &c, bool utilizzaTutti6, qint16 giornataDiA);
};

enum ModoSostituzioni : int { SostituitiEPanchina = 1, SostituitiPanchinaETribuna = 2 };

// From row h (the heading) in the side's columns (2 to 6 for side 0, 8 to 12 otherwise).
// `righe`: the side's line-up as the loader gives it (element 0 not read); `posti`: the
// side's eleven places as the match computation left them (element 0 not read), each
// naming the line-up row that counts there. The section is a print block of its own: it
// prints whole where it fits, and repeats its heading where it goes on. Returns h + the
// player rows written + 2.
int StampaSostituzioni(const ContestoVoti &contesto, grid::Grid &sheet, int h, int lato,
                       const QList<RigaFormazioneConPunteggio> &righe, const RegoleVotoStampa &regole,
                       const PostiLato &posti, int modo);

} // namespace qvr::output
