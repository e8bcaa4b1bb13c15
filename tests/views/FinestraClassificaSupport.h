#pragma once
// What the window tests of the standings views share: the season open as the current league,
// the placement memory in its data folder, and a window manager's services that record the
// window-list entries a view writes.
#include "common/WindowPlacement.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

namespace qvr::test {

class ServiziDiProva : public ServiziViste
{
public:
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &, std::optional<qint32>,
                                         std::optional<qint32>) override
    {
        return nullptr;
    }
    void AggiornaTutteLeFinestre() override {}
    void AggiornaVoceElenco(const VistaFinestra &, const QString &testo) override { voci << testo; }
    frmTemp *ImmaginiCondivise() override { return nullptr; }

    QStringList voci;
};

// The texts of every cell of the grid, headers included, row by row.
inline QStringList celle(const grid::Grid &g)
{
    QStringList testi;
    for (int r = 0; r <= g.MaxRows(); ++r)
        for (int c = 0; c <= g.MaxCols(); ++c)
            testi << g.GetText(c, r);
    return testi;
}

// True when some pixel of the picture is within a few steps of the colour.
inline bool contieneColore(const QImage &immagine, const QColor &colore)
{
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (std::abs(qRed(riga[x]) - colore.red()) <= 6 && std::abs(qGreen(riga[x]) - colore.green()) <= 6
                && std::abs(qBlue(riga[x]) - colore.blue()) <= 6)
                return true;
    }
    return false;
}

} // namespace qvr::test
