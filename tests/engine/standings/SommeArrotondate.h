#pragma once
// Two teams' sums of partials that the standings compare as the user reads them, to the
// thousandth with halves away from zero. Team 1 and team 2 meet in the first match; then each
// plays a third team. One binary step apart, 120.8 and 60.1 + 60.7 = 120.80000000000001 are
// level, and the head-to-head match decides, for team 1 whose unrounded sum is the smaller.
// 65.005 + 70.0005, held as 135.00549999999998, is 135.006: no longer level with team 2's
// 135.005, team 1 ranks first although it lost the match between them, and the head-to-head
// criterion finds no run to work on. Either way team 1 ranks first, team 2 second.

#include <optional>

namespace qvr::test {

struct SommeArrotondate
{
    const char *nome;
    double primo[2];   // team 1's partials: the match between the two, then its other one
    double secondo[2]; // team 2's
    int golPrimo, golSecondo;
    double sommaPrimo, sommaSecondo;
    std::optional<double> scontriPrimo; // team 1's head-to-head points; none without a run
};

inline const SommeArrotondate kSommeArrotondate[] = {
    {"pari", {60.4, 60.4}, {60.1, 60.7}, 1, 0, 120.8, 120.8, 3.0},
    {"divise", {65.005, 70.0005}, {65.005, 70}, 0, 1, 135.006, 135.005, std::nullopt},
};

} // namespace qvr::test
