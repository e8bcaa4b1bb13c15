#pragma once
// Where the views go when the main window tiles them: "Affianca in orizzontale" lays them one
// above the other (Qt::Vertical), "Affianca in verticale" side by side (Qt::Horizontal).
//
// No frame is laid out below its window's minimum. When the windows do not fit in the work
// area in one line at that size, they take more lines (columns of windows one above the other,
// rows of windows side by side), as few as let every frame fit; when no number of lines does,
// they take as many lines as the area holds across and reach past it along the tiling, where
// the area scrolls to them.
#include <QList>
#include <QRect>
#include <QSize>
#include <Qt>

namespace qvr {

// The frames, in the order of `minimi` (each window's smallest frame), in the coordinates of
// a work area of size `area`. Frames reaching past the area make it show a scroll bar
// `barra` thick across the tiling, which the frames leave room for.
QList<QRect> AffiancaFinestre(const QList<QSize> &minimi, QSize area, Qt::Orientation direzione, int barra);

} // namespace qvr
