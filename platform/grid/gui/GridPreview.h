#pragma once
// The print preview of a grid: the pages its printout would give, shown as a whole page, at
// actual size, at a zoom percentage, fitted to the page width or height, or several pages
// at once. Pages are drawn on demand from the grid as it is when they are shown.
#include <QAbstractScrollArea>
#include <QPixmap>

#include <map>
#include <memory>

namespace qvr::grid {

class Grid;
class GridPages;

class GridPreview : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum ViewMode { WholePage = 0, ActualSize = 1, Percentage = 2, PageWidth = 3, PageHeight = 4, MultiplePages = 5 };

    explicit GridPreview(QWidget *parent = nullptr);
    ~GridPreview() override;

    // The grid shown; it must outlive the binding (null unbinds). The pages are laid out on
    // A4 paper in the grid's orientation, turned where smart print turns it.
    void setGrid(const Grid *grid);
    const Grid *grid() const { return m_grid; }

    int ViewMode() const { return m_mode; }
    void setViewMode(int mode);
    int Zoom() const { return m_zoom; }
    void setZoom(int percent);
    int PagesAcross() const { return m_across; }
    void setPagesAcross(int pages);
    int PagesDown() const { return m_down; }
    void setPagesDown(int pages);

    int pageCount() const;
    // Screen pixels per point at the current view.
    double scale() const;
    // The image of page `index` (0-based) as the preview draws it at the current scale.
    QPixmap pageImage(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    int columns() const;
    QSizeF paperPoints() const; // the paper the pages are drawn on

    const Grid *m_grid = nullptr;
    std::unique_ptr<GridPages> m_pages;
    int m_mode = WholePage;
    int m_zoom = 100;
    int m_across = 1;
    int m_down = 1;
    mutable std::map<int, QPixmap> m_cache; // page images at the current scale
};

} // namespace qvr::grid
