/*
 * Lays a grid out as pages and shows them in a scrolling viewport. Every setter ends in
 * relayout(), which drops the cached images, rebuilds the pages and resets the scroll ranges.
 * paintEvent() then asks pageImage() just for the pages in sight, and their images stay cached
 * until the next relayout(). Both relayout() and paintEvent() work out page positions from the
 * scale and the gap, so the two must change together.
 */
#include "platform/grid/gui/GridPreview.h"

#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"

#include <QPageSize>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace qvr::grid {

namespace {
namespace THIS_FILE {
constexpr int kGap = 12; // pixels around and between pages
} // namespace THIS_FILE
}

GridPreview::GridPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

// Defined here, where GridPages is complete, as the unique_ptr needs to delete it.
GridPreview::~GridPreview() = default;

void GridPreview::setGrid(const Grid *grid)
{
    m_grid = grid;
    relayout();
}

void GridPreview::setViewMode(int mode)
{
    m_mode = std::clamp(mode, 0, 5);
    relayout();
}

void GridPreview::setZoom(int percent)
{
    m_zoom = std::clamp(percent, 10, 800);
    relayout();
}

void GridPreview::setPagesAcross(int pages)
{
    m_across = std::clamp(pages, 1, 10);
    relayout();
}

void GridPreview::setPagesDown(int pages)
{
    m_down = std::clamp(pages, 1, 10);
    relayout();
}

QSizeF GridPreview::paperPoints() const
{
    if (m_pages)
        return m_pages->paperSize();
    QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (m_grid && m_grid->PrintOrientation() == Landscape)
        size.transpose();
    return size;
}

int GridPreview::pageCount() const
{
    return m_pages ? m_pages->pageCount() : 0;
}

// At least 1, since m_across is clamped; paintEvent() divides by it.
int GridPreview::columns() const
{
    return m_mode == MultiplePages ? m_across : 1;
}

double GridPreview::scale() const
{
    const QSizeF paper = paperPoints();
    const double actual = logicalDpiX() / 72.0;
    const double w = std::max(1, viewport()->width() - 2 * THIS_FILE::kGap);
    const double h = std::max(1, viewport()->height() - 2 * THIS_FILE::kGap);
    switch (m_mode) {
    case ActualSize: return actual;
    case Percentage: return actual * m_zoom / 100.0;
    case PageWidth: return w / paper.width();
    case PageHeight: return h / paper.height();
    case MultiplePages:
        // The gaps between pages come off first: two across in a 1024 pixel viewport leave (1000 -
        // 12) / (2 * 595), about 0.83 pixels per point on upright A4.
        return std::min((w - (m_across - 1) * THIS_FILE::kGap) / (m_across * paper.width()),
                        (h - (m_down - 1) * THIS_FILE::kGap) / (m_down * paper.height()));
    default: return std::min(w / paper.width(), h / paper.height());
    }
}

void GridPreview::relayout()
{
    m_cache.clear();
    // Without this reset paperPoints() would give the old pages' paper, perhaps turned by smart
    // print, and the new layout would start from it.
    m_pages.reset();
    m_pages = m_grid ? std::make_unique<GridPages>(*m_grid, paperPoints()) : nullptr;
    // Taken after the new layout, which may have turned the paper.
    const double s = scale();
    const QSizeF paper = paperPoints() * s;
    const int cols = columns();
    // Rounded up: 7 pages in 3 columns give (7 + 2) / 3 = 3 rows, no pages give none.
    const int rows = (pageCount() + cols - 1) / std::max(cols, 1);
    const int contentW = int(cols * paper.width() + (cols + 1) * THIS_FILE::kGap);
    const int contentH = int(rows * paper.height() + (rows + 1) * THIS_FILE::kGap);
    horizontalScrollBar()->setRange(0, std::max(0, contentW - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, contentH - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, int(paper.height() / 10)));
    viewport()->update();
}

// Gives a null pixmap when no grid is set or the index is out of range.
QPixmap GridPreview::pageImage(int index) const
{
    if (!m_pages || index < 0 || index >= pageCount())
        return {};
    auto it = m_cache.find(index);
    if (it != m_cache.end())
        return it->second;
    const double s = scale();
    const QSizeF paper = paperPoints();
    QImage image(std::max(1, int(std::lround(paper.width() * s))), std::max(1, int(std::lround(paper.height() * s))),
                 QImage::Format_RGB32);
    // The image's resolution makes one point s pixels, so fonts come out at their size.
    const double dpi = 72.0 * s;
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(s, s);
    // The resolution is read back from the image: at s = 2 it is 144 dpi, so the font scale is
    // 0.5.
    m_pages->paintPage(painter, index, 72.0 / image.logicalDpiY());
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    m_cache.emplace(index, pixmap);
    return pixmap;
}

void GridPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    if (!m_pages)
        return;
    const double s = scale();
    const QSizeF paper = paperPoints() * s;
    const int cols = columns();
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    // Centre the pages when they are narrower than the view.
    const int contentW = int(cols * paper.width() + (cols + 1) * THIS_FILE::kGap);
    const int offsetX = std::max(0, (viewport()->width() - contentW) / 2);
    for (int i = 0; i < pageCount(); ++i) {
        const int col = i % cols, row = i / cols;
        const QRect target(int(offsetX + THIS_FILE::kGap + col * (paper.width() + THIS_FILE::kGap)) - dx,
                           int(THIS_FILE::kGap + row * (paper.height() + THIS_FILE::kGap)) - dy,
                           int(paper.width()), int(paper.height()));
        // Skipped pages are not rendered, which keeps long printouts quick to open.
        if (!target.intersects(viewport()->rect()))
            continue;
        // The shadow goes first, so the page covers all but its right and bottom edges.
        painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 80));
        painter.drawPixmap(target.topLeft(), pageImage(i));
        painter.setPen(Qt::black);
        // A one pixel pen draws one pixel past the rectangle's size, hence the -1.
        painter.drawRect(target.adjusted(0, 0, -1, -1));
    }
}

void GridPreview::resizeEvent(QResizeEvent *event)
{
    // The fitted scales depend on the viewport's size, so images made for the old one cannot stay.
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void GridPreview::scrollContentsBy(int, int)
{
    // paintEvent() reads the scroll bars itself, so a repaint is enough and cached pages are
    // reused.
    viewport()->update();
}

} // namespace qvr::grid
