/*
 * Scales a picture to an area, keeping its proportions.
 */
#include "app/SfondoCalcoli.h"

#include <cmath>
#include <cstdlib>

namespace qvr {

int ArrotondaPari(double x)
{
    return int(std::nearbyint(x));
}

QSizeF DimensioneAdattata(int w, int h, int W, int H, bool gruppo)
{
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return {0, 0};
    const QSizeF altezza(double(w) * H / h, H);
    const QSizeF larghezza(W, double(h) * W / w);
    if (H < h && w < W)
        return altezza;
    if (h < H && W < w)
        return larghezza;
    if (gruppo)
        return double(H) / W >= double(h) / w ? larghezza : altezza;
    // An 800 × 600 picture in 1000 × 700 differs by 100 in height and 200 in width, so the height
    // decides: about 933.3 × 700.
    return std::abs(h - H) < std::abs(w - W) ? altezza : larghezza;
}

} // namespace qvr
