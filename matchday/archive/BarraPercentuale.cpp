#include "matchday/archive/BarraPercentuale.h"

#include <cmath>

namespace qvr {

int Percentuale(qint64 valore, qint64 massimo)
{
    if (massimo <= 0)
        return 0;
    return int(std::nearbyint(double(valore) * 100.0 / double(massimo)));
}

} // namespace qvr
