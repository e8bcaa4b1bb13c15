#include "platform/grid/gui/GridPages.h"

#include "platform/grid/Grid.h"
#include "platform/grid/HeaderFooter.h"
#include "platform/grid/gui/CellPainter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qvr::grid {

namespace {

constexpr double kBandGap = 4; // points between the header or footer and the cells

QFont runFont(const HeaderRun &run, double fontScale)
{
    QFont font(run.fontName);
    font.setPointSizeF(run.size * fontScale);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    return font;
}

} // namespace

GridPages::GridPages(const Grid &grid, QSizeF paper, QMarginsF margins)
    : m_grid(grid), m_paper(paper), m_margins(margins)
{
    m_headerHeight = bandHeight(grid.PrintHeader());
    m_footerHeight = bandHeight(grid.PrintFooter());
    const double width = paper.width() - margins.left() - margins.right();
    const double height = paper.height() - margins.top() - margins.bottom() - m_headerHeight - m_footerHeight;
    m_layout = layoutPages(grid, std::max(width, 10.0), std::max(height, 10.0));
}

double GridPages::bandHeight(const QString &codes) const
{
    if (codes.isEmpty())
        return 0;
    const HeaderLine line = parseHeaderFooter(codes, 1, 1, m_grid.defaultFontName(), m_grid.defaultFontSize());
    double size = 0;
    for (const auto *section : {&line.left, &line.center, &line.right})
        for (const HeaderRun &run : *section)
            size = std::max(size, run.size);
    return size > 0 ? size * 1.3 + kBandGap : 0;
}

void GridPages::paintBand(QPainter &painter, const QString &codes, double top, double height, int page,
                          double fontScale) const
{
    if (height <= 0)
        return;
    const HeaderLine line = parseHeaderFooter(codes, page, pageCount(), m_grid.defaultFontName(),
                                              m_grid.defaultFontSize());
    const double left = m_margins.left();
    const double width = m_paper.width() - m_margins.left() - m_margins.right();
    const double baseline = top + (height - kBandGap) * 0.8;
    auto paintSection = [&](const std::vector<HeaderRun> &runs, int align) {
        double total = 0;
        for (const HeaderRun &run : runs)
            total += QFontMetricsF(runFont(run, fontScale), painter.device()).horizontalAdvance(run.text);
        double x = align == AlignLeft ? left : align == AlignCenter ? left + (width - total) / 2 : left + width - total;
        for (const HeaderRun &run : runs) {
            const QFont font = runFont(run, fontScale);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x, baseline), run.text);
            x += QFontMetricsF(font, painter.device()).horizontalAdvance(run.text);
        }
    };
    paintSection(line.left, AlignLeft);
    paintSection(line.center, AlignCenter);
    paintSection(line.right, AlignRight);
}

std::vector<int> GridPages::pagesToPrint() const
{
    std::vector<int> pages;
    int first = 1, last = pageCount();
    if (m_grid.PrintType() == PrintPages) {
        first = std::max(1, m_grid.PrintPageStart());
        last = std::min(last, m_grid.PrintPageEnd());
    }
    for (int p = first; p <= last; ++p)
        pages.push_back(p - 1);
    return pages;
}

void GridPages::paintPage(QPainter &painter, int index, double fontScale) const
{
    if (index < 0 || index >= pageCount())
        return;
    const PrintedPage &page = m_layout.pages[size_t(index)];
    const Grid &g = m_grid;
    painter.save();
    paintBand(painter, g.PrintHeader(), m_margins.top(), m_headerHeight, index + 1, fontScale);
    paintBand(painter, g.PrintFooter(), m_paper.height() - m_margins.bottom() - m_footerHeight + kBandGap,
              m_footerHeight, index + 1, fontScale);

    // The cells, scaled as smart print decided.
    const double s = m_layout.scale;
    painter.translate(m_margins.left(), m_margins.top() + m_headerHeight);
    painter.scale(s, s);

    std::vector<int> cols, rows;
    if (m_layout.rowHeaders)
        cols.push_back(0);
    cols.insert(cols.end(), page.cols.begin(), page.cols.end());
    if (m_layout.colHeaders)
        rows.push_back(0);
    rows.insert(rows.end(), page.rows.begin(), page.rows.end());
    std::vector<double> lefts, widths, tops, heights;
    double x = 0, y = 0;
    for (int c : cols) {
        lefts.push_back(x);
        widths.push_back(colWidthPoints(g, c));
        x += widths.back();
    }
    for (int r : rows) {
        tops.push_back(y);
        heights.push_back(rowHeightPoints(g, r));
        y += heights.back();
    }

    CellPaintOptions options;
    options.fontScale = fontScale / s;
    options.lineWidth = 0.5 / s;
    options.colour = g.PrintColor();
    options.gridLines = g.PrintGrid();

    // Rectangles of the cells to paint: a span covers the columns and rows of it that fall
    // on this page.
    struct Item { int col, row; QRectF rect; };
    std::vector<Item> items;
    for (size_t ri = 0; ri < rows.size(); ++ri) {
        for (size_t ci = 0; ci < cols.size(); ++ci) {
            const int c = cols[ci], r = rows[ri];
            QRectF rect(lefts[ci], tops[ri], widths[ci], heights[ri]);
            if (const CellSpan *span = (r > 0 && c > 0) ? g.spanAt(c, r) : nullptr) {
                const bool firstOnPage = (c == span->col || ci == 0 || cols[ci - 1] < span->col)
                                         && (r == span->row || ri == 0 || rows[ri - 1] < span->row);
                if (!firstOnPage)
                    continue;
                for (size_t k = ci + 1; k < cols.size() && cols[k] < span->col + span->cols; ++k)
                    rect.setRight(lefts[k] + widths[k]);
                for (size_t k = ri + 1; k < rows.size() && rows[k] < span->row + span->rows; ++k)
                    rect.setBottom(tops[k] + heights[k]);
                items.push_back({span->col, span->row, rect});
                continue;
            }
            items.push_back({c, r, rect});
        }
    }
    for (const Item &item : items)
        paintCellBackground(painter, g, item.col, item.row, item.rect, options);
    for (const Item &item : items) {
        const QRectF textRect = overflowRect(g, item.col, item.row, item.rect, cols, lefts, widths,
                                             painter.device(), options.fontScale);
        painter.save();
        painter.setClipRect(textRect.united(item.rect));
        paintCellContent(painter, g, item.col, item.row, item.rect, textRect, options);
        painter.restore();
    }
    painter.restore();
}

} // namespace qvr::grid
