// Columns blended as a picture leave exactly the pixels that filling each column with its
// colour, one after the other, leaves over every ground the chart grid lies on.
#include "views/gui/ColonneTraslucide.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qvr::test {

namespace {

using Colonne = QList<std::pair<int, QColor>>;

// A ground of white, opaque band colours and a translucent line already blended over them.
QImage fondo(QImage::Format formato, int colonne, int righe)
{
    QImage immagine(colonne + 8, righe + 4, formato);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.fillRect(QRect(0, 2, 5, righe), QColor(0xc6, 0xdd, 0xef));
    pittore.fillRect(QRect(5, 0, 4, righe / 2 + 1), QColor(0x30, 0x80, 0x30));
    pittore.fillRect(QRect(0, righe / 3, immagine.width(), 1), QColor(0, 0, 0, 77));
    return immagine;
}

TEST(ColonneTraslucide, BlendAsFillingEachColumnInTurnDoes)
{
    const QColor griglia(0xd7, 0xd6, 0xd5);
    const auto conAlfa = [&](double alfa) {
        QColor c = griglia;
        c.setAlphaF(float(alfa));
        return c;
    };
    // Every share of a pixel a line can cover, in fine steps.
    Colonne quote;
    for (int k = 0; k <= 1000; ++k)
        quote.append({k, conAlfa(k / 1000.0)});
    const struct
    {
        const char *nome;
        Colonne colonne;
    } casi[] = {
        {"a line split over two columns", {{0, conAlfa(0.73)}, {1, conAlfa(0.27)}}},
        {"lines far apart, not in order", {{6, conAlfa(0.5)}, {7, conAlfa(0.5)}, {0, conAlfa(0.9)}, {1, conAlfa(0.1)}}},
        // The second line falls on the columns of the first and then beyond them.
        {"lines over each other", {{2, conAlfa(0.6)}, {3, conAlfa(0.4)}, {3, conAlfa(0.8)}, {4, conAlfa(0.2)}, {2, griglia}}},
        {"every share of a pixel", quote},
        {"opaque", {{0, griglia}, {1, QColor(0, 0, 0)}}},
        {"translucent colours", {{0, QColor(200, 30, 40, 128)}, {1, QColor(10, 250, 90, 3)}, {2, QColor(255, 255, 255, 254)}}},
    };
    // One row, a fill's share-out size, and taller than a share-out.
    for (const int righe : {1, 64, 200})
        for (const QImage::Format formato : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (const auto &caso : casi)
                for (const int sinistra : {0, 3}) {
                    SCOPED_TRACE(testing::Message() << caso.nome << ", rows " << righe << ", format " << formato
                                                    << ", from column " << sinistra);
                    const int larghezza =
                        std::max_element(caso.colonne.cbegin(), caso.colonne.cend(),
                                         [](const auto &a, const auto &b) { return a.first < b.first; })->first + 1;
                    QImage atteso = fondo(formato, sinistra + larghezza, righe);
                    QImage dipinto = atteso;
                    // Twice, as the grid of two charts drawn over the same picture.
                    for (int volta = 0; volta < 2; ++volta) {
                        {
                            QPainter pittore(&atteso);
                            for (const auto &[colonna, colore] : caso.colonne)
                                pittore.fillRect(QRect(sinistra + colonna, 1, 1, righe), colore);
                        }
                        {
                            QPainter pittore(&dipinto);
                            ColonneTraslucide colonne(pittore, 1, righe);
                            for (const auto &[colonna, colore] : caso.colonne)
                                colonne.aggiungi(sinistra + colonna, colore);
                            colonne.dipingi();
                        }
                        ASSERT_EQ(dipinto, atteso) << volta;
                    }
                }
}

} // namespace

} // namespace qvr::test
