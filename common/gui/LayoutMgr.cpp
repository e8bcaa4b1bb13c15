/*
 * Works out each place from the recorded base geometry, not the current one, so rounding does not
 * add up over repeated resizes.
 */
#include "common/gui/LayoutMgr.h"

#include <cmath>

namespace qvr {

void LayoutMgr::registra(QWidget *controllo, double mx, double my, double gx, double gy)
{
    m_regole.append({controllo, controllo->geometry(), mx, my, gx, gy});
}

void LayoutMgr::applica(QSize attuale) const
{
    const double dW = attuale.width() - m_base.width();
    const double dH = attuale.height() - m_base.height();
    for (const Regola &r : m_regole) {
        if (!r.controllo)
            continue;
        const auto tondo = [](double v) { return int(std::lround(v)); };
        // With a base x of 10, mx 0.5 and dW 25, 12.5 rounds to 13 and x becomes 23.
        r.controllo->setGeometry(r.base.x() + tondo(r.mx * dW), r.base.y() + tondo(r.my * dH),
                                 std::max(0, r.base.width() + tondo(r.gx * dW)),
                                 std::max(0, r.base.height() + tondo(r.gy * dH)));
    }
}

} // namespace qvr
