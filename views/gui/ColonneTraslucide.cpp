#include "views/gui/ColonneTraslucide.h"

#include <QImage>
#include <QPainter>
#include <QRgba64>

#include <algorithm>

namespace qvr {

ColonneTraslucide::ColonneTraslucide(QPainter &pittore, int alto, int righe)
    : m_pittore(pittore)
    , m_alto(alto)
    , m_righe(righe)
{
}

void ColonneTraslucide::aggiungi(int colonna, const QColor &colore)
{
    // A column over one not blended yet needs that one blended first.
    if (std::any_of(m_colonne.cbegin(), m_colonne.cend(), [colonna](const auto &c) { return c.first == colonna; }))
        dipingi();
    // The very value a fill blends: the colour premultiplied at 16 bits a channel, then brought
    // to 8.
    m_colonne.append({colonna, qPremultiply(colore.rgba64()).toArgb32()});
}

void ColonneTraslucide::dipingi()
{
    if (m_colonne.isEmpty() || m_righe <= 0) {
        m_colonne.clear();
        return;
    }
    const auto [prima, ultima] = std::minmax_element(m_colonne.cbegin(), m_colonne.cend(),
                                                     [](const auto &a, const auto &b) { return a.first < b.first; });
    const int sinistra = prima->first;
    // Between the columns the picture is transparent, and leaves the pixels as they are.
    QImage colonne(ultima->first - sinistra + 1, m_righe, QImage::Format_ARGB32_Premultiplied);
    colonne.fill(0);
    auto *pixel = reinterpret_cast<QRgb *>(colonne.bits());
    const qsizetype riga = colonne.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (const auto &[colonna, valore] : std::as_const(m_colonne))
        for (int y = 0; y < m_righe; ++y)
            pixel[y * riga + colonna - sinistra] = valore;
    m_pittore.drawImage(QPoint(sinistra, m_alto), colonne);
    m_colonne.clear();
}

} // namespace qvr
