#pragma once
// The printed pages of a grid on a given paper: the page layout, the header and footer with
// their codes, and the painting of one page. The printout and the preview use it alike.
#include "platform/grid/PageLayout.h"

#include <QMarginsF>
#include <QSizeF>

class QPainter;

namespace qvr::grid {

class Grid;
struct PrintedText;

class GridPages
{
public:
    // Paper and margins in points. The header and footer stand inside the margins, above
    // and below the cells. With smart print a portrait paper is turned when the grid then
    // prints larger or on fewer pages across (paperSize() and landscape() tell).
    GridPages(const Grid &grid, QSizeF paper, QMarginsF margins = defaultMargins());

    static QMarginsF defaultMargins() { return QMarginsF(28.35, 28.35, 28.35, 28.35); } // 10 mm

    int pageCount() const { return int(m_layout.pages.size()); }
    QSizeF paperSize() const { return m_paper; }
    bool landscape() const { return m_turned; }
    const PageLayout &layout() const { return m_layout; }

    // Paints page `index` (0-based). The painter works in points from the paper's top-left
    // corner; `fontScale` is 72 divided by the device's dots per inch (see CellPaintOptions).
    void paintPage(QPainter &painter, int index, double fontScale) const;

    // The pages that the grid's page range selects, 0-based, in order.
    std::vector<int> pagesToPrint() const;

private:
    PageLayout layoutOn(QSizeF paper, const std::vector<PrintedText> &texts) const;
    double bandHeight(const QString &codes) const;
    void paintBand(QPainter &painter, const QString &codes, double top, double height, int page,
                   double fontScale) const;

    const Grid &m_grid;
    QSizeF m_paper;
    QMarginsF m_margins;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    PageLayout m_layout;
    bool m_turned = false;
};

} // namespace qvr::grid
