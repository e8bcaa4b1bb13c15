#pragma once
// Where the views go when the main window tiles or cascades them.
//
// "Affianca in orizzontale" lays them one above the other (Qt::Vertical), "Affianca in
// verticale" side by side (Qt::Horizontal), as the commands read, however many there are. No
// frame is laid out below its window's minimum, and the work area then scrolls one way only,
// down, as far as the frames that do not fit reach: one above the other, a column takes one
// window more than the area's height holds and the others wrap into further columns, as many
// as its width holds; side by side, a row takes as many as the width holds and the others
// wrap into further rows below. Only a window whose minimum is wider than the area reaches
// past it sideways.
#include <QList>
#include <QRect>
#include <QSize>
#include <Qt>

namespace qvr {

// The frames, in the order of `minimi` (each window's smallest frame), in the coordinates of
// a work area of size `area`. Frames reaching past the area's bottom make it show a scroll
// bar `barra` wide, which the frames leave room for.
QList<QRect> AffiancaFinestre(const QList<QSize> &minimi, QSize area, Qt::Orientation direzione, int barra);

// "Sovrapponi": each frame, in the order given (the last one on top), one `passo` (its title
// bar) right of and below the one before, so that every title shows whole. Each takes its
// first size (`prime`), smaller only as far as the area lacks room for it from its place, and
// never below its minimum; one whose minimum no longer fits there starts again at the top left.
QList<QRect> SovrapponiFinestre(const QList<QSize> &prime, const QList<QSize> &minimi, QSize area, int passo);

} // namespace qvr
