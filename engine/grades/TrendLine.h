#pragma once
// The trend (andamento) of a series of grades, fantasy points or scores: the slope of the
// least-squares line through the values against their abscissae. Every caller passes the
// ordinals 1, 2, 3 ... of the values it kept, in matchday order, so a gap of several
// matchdays counts as one step.
#include <QList>

namespace qvr {

// `y` and `x` hold the values and abscissae from index 0 (the series' first value) on; n is
// the number of values. One value gives slope 0, two the second minus the first (x not
// read), none intercept and slope 0. Both outputs are written on every path.
void CalcolaAndamento(const QList<double> &y, const QList<double> &x, double &intercetta, double &pendenza);

// The slope of the series at abscissae 1 to n, the way every caller uses it.
double Andamento(const QList<double> &y);

} // namespace qvr
