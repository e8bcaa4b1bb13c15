#pragma once
// The grid control of the windows: a table view over its own Grid. Windows name it as the
// control (`grdDati`), work on grid() with the spreadsheet interface, and connect to the
// events below. Sizes follow the grid: a column is ColWidth characters of 7 pixels, a row
// RowHeight points.
#include "platform/grid/Grid.h"

#include <QTableView>

#include <functional>
#include <vector>

namespace qvr::grid {

class GridDelegate;
class GridItemModel;

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    Grid &grid() { return m_grid; }
    const Grid &grid() const { return m_grid; }

    // How the user selects: one cell, one whole row, or several whole rows.
    enum OperationMode { CellMode, RowMode, MultiRowMode };
    void setOperationMode(OperationMode mode);
    OperationMode operationMode() const { return m_mode; }
    bool IsRowSelected(int row) const;
    std::vector<int> selectedRows() const;

    // The grid cell under a point of the view's viewport: {col, row}, {-1, -1} outside.
    std::pair<int, int> cellAt(const QPoint &viewportPos) const;

    // Asked before a cell tip shows: the handler may set the text and decides whether the
    // tip shows. Row 0 is a column header.
    using TipHandler = std::function<void(int col, int row, QString &text, bool &show)>;
    void setTipHandler(TipHandler handler) { m_tipHandler = std::move(handler); }
    // Shows the tip of a cell as the mouse would; true when a tip showed. Tests use it.
    bool showTipAt(int col, int row, const QPoint &globalPos);

    // Applies pending changes of counts, sizes and spans now rather than at the next turn
    // of the event loop.
    void refresh();

    static constexpr double kPixelsPerChar = 7.0;

signals:
    void ButtonClicked(int col, int row);      // a button or check cell was pressed
    void Click(int col, int row);
    void DblClick(int col, int row);
    void Change(int col, int row);             // the user changed a cell's value
    void ComboSelChange(int col, int row);     // the user chose an entry of a list cell
    void LeaveCell(int col, int row, int newCol, int newRow);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLayout();
    void followActiveCell(int col, int row);
    void followScroll(int topRow, int leftCol);
    double pixelsPerPoint() const;

    Grid m_grid;
    GridItemModel *m_model;
    GridDelegate *m_delegate;
    OperationMode m_mode = CellMode;
    TipHandler m_tipHandler;
    bool m_syncing = false;
};

} // namespace qvr::grid
