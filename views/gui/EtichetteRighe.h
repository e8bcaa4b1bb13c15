#pragma once
// The row labels of a chart along a category axis (the matchdays of a player's or a league's
// chart): every row's while they fit the plot's width, otherwise every second, third... row's,
// so that no label runs into its neighbour or is cut to dots.
#include <QStringList>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
QT_END_NAMESPACE

namespace qvr {

// Row r (from 0) lies at x = r + `primaX`; the axis spans half a row beyond the first and the
// last. An empty label leaves its row unlabelled. The axis is touched only when its labels
// change, as every change lays the chart out again.
void EtichettaRighe(QCategoryAxis &asse, const QStringList &etichette, double larghezzaGrafico, double primaX);

} // namespace qvr
