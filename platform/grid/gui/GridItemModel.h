#pragma once
// The grid seen by Qt's table view: view row i is grid row i + 1, view column j is grid
// column j + 1; the grid's row 0 and column 0 are the view's headers. Changes of counts,
// sizes and spans arrive together at the next turn of the event loop, so a window that
// builds a grid cell by cell does not make the view lay itself out again at each step.
#include <QAbstractTableModel>
#include <QVariant>

namespace qvr::grid {

class Grid;

class GridItemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridItemModel(Grid &grid, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Edit role: the typed text, or the chosen entry (an int) of a list cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Applies pending count changes now.
    void refresh();

    static int gridCol(const QModelIndex &index) { return index.column() + 1; }
    static int gridRow(const QModelIndex &index) { return index.row() + 1; }

signals:
    // After counts, sizes or spans changed and the model was reset.
    void layoutRefreshed();
    // A user edit went into the grid.
    void cellEdited(int col, int row);

private:
    void scheduleRefresh();
    void onCellsChanged(int col, int row, int col2, int row2);

    Grid &m_grid;
    int m_rows = 0;
    int m_cols = 0;
    bool m_pending = false;
};

} // namespace qvr::grid
