#include "app/FinestreAffiancate.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

QRect trasposto(const QRect &r)
{
    return {r.y(), r.x(), r.height(), r.width()};
}

int perLinea(int finestre, int linee)
{
    return (finestre + linee - 1) / linee;
}

// `finestre` windows in `linee` columns over `larghezza` by `altezza`, each column filled top
// to bottom before the next; the windows of a column share its height, so those of a shorter
// last column are taller, up to `piuAlta`. The frames fill the size exactly but for that.
QList<QRect> inColonne(int finestre, int linee, int larghezza, int altezza, int piuAlta)
{
    const int n = perLinea(finestre, linee);
    QList<QRect> cornici;
    for (int i = 0; i < finestre; ++i) {
        const int linea = i / n;
        const int nellaLinea = std::min(n, finestre - linea * n);
        const int posto = i % n;
        const int x = linea * larghezza / linee;
        const int larga = (linea + 1) * larghezza / linee - x;
        if (altezza / nellaLinea > piuAlta)
            cornici << QRect(x, posto * piuAlta, larga, piuAlta);
        else
            cornici << QRect(x, posto * altezza / nellaLinea, larga,
                             (posto + 1) * altezza / nellaLinea - posto * altezza / nellaLinea);
    }
    return cornici;
}

// One above the other: the fewest columns in which every frame fits at its minimum; else as
// many columns as the width holds, reaching down past the area, where no frame is taller than
// the area (a person scrolled to it sees it whole) unless its minimum is.
QList<QRect> impila(const QList<QSize> &minimi, QSize area, int barra)
{
    const int finestre = int(minimi.size());
    QSize minimo(1, 1);
    for (const QSize &m : minimi)
        minimo = minimo.expandedTo(m);
    const int piuAlta = std::max(area.height(), minimo.height());
    for (int linee = 1; linee <= finestre; ++linee)
        if (area.width() / linee >= minimo.width() && area.height() / perLinea(finestre, linee) >= minimo.height())
            return inColonne(finestre, linee, area.width(), area.height(), piuAlta);
    const int larghezza = area.width() - barra;
    const int linee = std::clamp(larghezza / minimo.width(), 1, finestre);
    return inColonne(finestre, linee, std::max(larghezza, linee * minimo.width()),
                     std::max(area.height(), perLinea(finestre, linee) * minimo.height()), piuAlta);
}

} // namespace THIS_FILE
} // namespace

QList<QRect> AffiancaFinestre(const QList<QSize> &minimi, QSize area, Qt::Orientation direzione, int barra)
{
    if (minimi.isEmpty())
        return {};
    if (direzione == Qt::Vertical)
        return THIS_FILE::impila(minimi, area, barra);
    // Side by side is one above the other with the two directions exchanged.
    QList<QSize> trasposti;
    for (const QSize &m : minimi)
        trasposti << m.transposed();
    QList<QRect> cornici = THIS_FILE::impila(trasposti, area.transposed(), barra);
    for (QRect &c : cornici)
        c = THIS_FILE::trasposto(c);
    return cornici;
}

} // namespace qvr
