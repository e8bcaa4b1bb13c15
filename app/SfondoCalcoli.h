#pragma once
// The geometry of the main window's background pictures: how a picture is fitted to the
// client area. The two picture modes choose between fitting the height and fitting the width
// by different rules, and each keeps its own.
#include <QSizeF>

namespace qvr {

// Rounding to the nearest whole number, halves to the even one.
int ArrotondaPari(double x);

// The fitted size of a w × h picture in a W × H area: the single picture (gruppo false)
// fits the dimension whose difference is smaller; a picture of the folder (gruppo true)
// fits the width when H / W >= h / w. A side of 0 gives 0 × 0.
QSizeF DimensioneAdattata(int w, int h, int W, int H, bool gruppo);

} // namespace qvr
