#pragma once
// Goals from a total through a goal band table, and the five special goal rules that then
// move a head-to-head match's goals by single goals.
#include "engine/match/CompetitionTables.h"
#include "engine/match/Decimals.h"

#include "db/records/cFascia.h"

#include <QList>
#include <QtGlobal>

namespace qvr {

struct cCompetizione;

struct GolFascia
{
    qint16 gol = 0;
    qint16 fascia = 0;             // 1-based band the total fell in, 0 none
};

// A band reaches from its own Min up to, not including, the next band's Min; Max plays no
// part and the last band only closes the table. Both sides of each test are in the same
// three-decimal normal form, so a total equal to a Min falls in that band. The band's Valore
// becomes whole goals to the nearest, halves to even.
GolFascia CalcolaGolDaFasce(const QList<cFascia> &fasce, double totale, const Arrotondamento &r);

// The special goal rules the competition switches on, in their fixed order (RegolaDiff4,
// RegolaMin60, RegolaDiff10, RegolaDelta3, RegolaMin59), each on the goals as the previous
// left them. t: the totals (not rounded); fascia: the goal bands the totals fell in. Every
// threshold and every total is compared in the same three-decimal normal form, so a
// threshold typed with more decimals is read as the user sees it.
// A goal count may come out at -1 (RegolaDelta3); the caller raises it to 0 at the end.
void ApplicaRegoleSpecialiGol(const cCompetizione &c, qint32 idTipo, const QList<cFascia> &fasceGol, double t0,
                              double t1, qint16 fascia0, qint16 fascia1, qint16 &g0, qint16 &g1,
                              const Arrotondamento &r);

// The same on goal bands and thresholds prepared once (CompetitionTables.h); c gives only
// which rules apply.
namespace fascepronte {
GolFascia CalcolaGolDaFasce(const FascePronte &fasce, double totale, const Arrotondamento &r);
void ApplicaRegoleSpecialiGol(const cCompetizione &c, qint32 idTipo, const FascePronte &fasceGol,
                              const SoglieGolPronte &soglie, double t0,
                              double t1, qint16 fascia0, qint16 fascia1, qint16 &g0, qint16 &g1,
                              const Arrotondamento &r);
} // namespace fascepronte

} // namespace qvr
