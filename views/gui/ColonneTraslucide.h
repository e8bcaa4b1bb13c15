#pragma once
// Columns a pixel wide of translucent colours, blended over a painter exactly as filling each
// with its colour would blend them, one after the other. A fill of a column is a run of one
// pixel on each row, every run costing as much as a whole row of the plot; the columns are
// blended instead as one picture of them, as many together as fall on different pixels.
#include <QColor>
#include <QList>
#include <QRgb>

#include <utility>

class QPainter;

namespace qvr {

class ColonneTraslucide
{
public:
    // Columns of `righe` rows from row `alto`, over `pittore`.
    ColonneTraslucide(QPainter &pittore, int alto, int righe);

    // Blends column `colonna` with `colore` over the columns added before it.
    void aggiungi(int colonna, const QColor &colore);
    // Blends the columns added and not blended yet; call it before painting anything else.
    void dipingi();

private:
    QPainter &m_pittore;
    int m_alto = 0;
    int m_righe = 0;
    // Column and the value its pixels blend, none of them on the same column.
    QList<std::pair<int, QRgb>> m_colonne;
};

} // namespace qvr
