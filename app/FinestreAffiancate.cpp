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

// How many windows `minimo` wide stand side by side in `larghezza`: one at least, at most all.
int affiancabili(int larghezza, int minimo, int finestre)
{
    return std::clamp(larghezza / minimo, 1, finestre);
}

// One above the other: a column holds the windows that fit in the area's height and one more,
// reaching past its bottom; more take further columns, as many as the width holds, and then
// the columns reach further down. No frame is taller than the area (a person scrolled to it
// sees it whole) unless its minimum is.
QList<QRect> impila(int finestre, const QSize &minimo, QSize area, int barra)
{
    const int inAltezza = std::max(1, area.height() / minimo.height());
    int colonne = perLinea(finestre, inAltezza + 1);
    int larghezza = area.width();
    if (perLinea(finestre, colonne) * minimo.height() > area.height())
        larghezza -= barra;
    colonne = std::min(colonne, affiancabili(larghezza, minimo.width(), finestre));
    return inColonne(finestre, colonne, std::max(larghezza, colonne * minimo.width()),
                     std::max(area.height(), perLinea(finestre, colonne) * minimo.height()),
                     std::max(area.height(), minimo.height()));
}

// Side by side: a row holds as many windows as the width holds; more take further rows below,
// reaching past the area's bottom. The windows of a shorter last row are wider.
QList<QRect> affianca(int finestre, const QSize &minimo, QSize area, int barra)
{
    int larghezza = area.width();
    int righe = perLinea(finestre, affiancabili(larghezza, minimo.width(), finestre));
    if (righe * minimo.height() > area.height()) {
        larghezza -= barra;
        righe = perLinea(finestre, affiancabili(larghezza, minimo.width(), finestre));
    }
    const int altezza = std::max(area.height(), righe * minimo.height());
    // Rows are the columns of the area turned on its side.
    const int lunghezza = std::max(larghezza, minimo.width());
    QList<QRect> cornici = inColonne(finestre, righe, altezza, lunghezza, lunghezza);
    for (QRect &c : cornici)
        c = trasposto(c);
    return cornici;
}

} // namespace THIS_FILE
} // namespace

QList<QRect> AffiancaFinestre(const QList<QSize> &minimi, QSize area, Qt::Orientation direzione, int barra)
{
    if (minimi.isEmpty())
        return {};
    // One grid for all: every cell as large as the largest minimum.
    QSize minimo(1, 1);
    for (const QSize &m : minimi)
        minimo = minimo.expandedTo(m);
    const int finestre = int(minimi.size());
    return direzione == Qt::Vertical ? THIS_FILE::impila(finestre, minimo, area, barra)
                                     : THIS_FILE::affianca(finestre, minimo, area, barra);
}

QList<QRect> SovrapponiFinestre(const QList<QSize> &prime, const QList<QSize> &minimi, QSize area, int passo)
{
    QList<QRect> cornici;
    int gradino = 0;
    for (qsizetype i = 0; i < prime.size(); ++i) {
        const QSize minimo = minimi.value(i);
        QPoint posto(gradino * passo, gradino * passo);
        if (gradino > 0 && (posto.x() + minimo.width() > area.width() || posto.y() + minimo.height() > area.height())) {
            gradino = 0;
            posto = QPoint(0, 0);
        }
        const QSize spazio(area.width() - posto.x(), area.height() - posto.y());
        cornici << QRect(posto, prime[i].expandedTo(minimo).boundedTo(spazio).expandedTo(minimo));
        ++gradino;
    }
    return cornici;
}

} // namespace qvr
