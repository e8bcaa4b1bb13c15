#pragma once
// A season whose standings show means ending in a decimal half: the championship opponents of
// one team score, match after match, alternately the partials 66.061 and 69.894 and the
// totals 70.401 and 62.484. The team's opponents' means are then 67.9775 and 66.4425 in
// decimal, which the sums in match order hold a few binary steps below the half
// (67.97749999999999, 66.44249999999998); a person rounds them up, to 67.978 and 66.443.

#include <QtGlobal>

namespace qvr::test {

class Season;

struct MedieAMeta
{
    qint32 squadra = 0;          // the team whose opponents score so
    double mediaParziali = 0;    // its opponents' partials and totals summed in match order,
    double mediaTotali = 0;      // over its counted matches: what the standings round
};

// Changes the season's stored matches. Fails the test on a storage failure.
MedieAMeta ConMedieAMeta(Season &stagione);

} // namespace qvr::test
