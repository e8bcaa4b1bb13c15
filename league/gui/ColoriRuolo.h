#pragma once
// The role colours of the market's player grids as the grids paint them, and back.
#include "league/MarketRules.h"

#include <QColor>

namespace qvr {

inline QColor ColoreRuoloQt(int ruolo)
{
    const qint32 rgb = ColoreRuolo(ruolo);
    return rgb < 0 ? QColor() : QColor::fromRgb(QRgb(rgb));
}

inline int RuoloDaColoreQt(const QColor &colore)
{
    return colore.isValid() ? RuoloDaColore(qint32(colore.rgb() & 0xFFFFFF)) : 0;
}

} // namespace qvr
