#pragma once
// Which names of a column are of ordinary length, one rule for the screen and for paper: a name
// more than kLongName times as wide as the column's middle name is one of the few long ones,
// which end in "…" on the screen and wrap on paper rather than widen the column for all the
// others.
#include <vector>

namespace qvr::grid {

inline constexpr double kLongName = 2.0;

// The middle one of `widths` (of two, the wider); 0 for none.
double middleName(std::vector<double> widths);

// The width the ordinary names among `widths` take: the widest of them no more than kLongName
// times their middle one; 0 for none.
double widestOrdinaryName(const std::vector<double> &widths);

} // namespace qvr::grid
