/*
 * Translates between the view's zero-based indexes and the grid, reading texts, fonts and colours
 * from the grid on demand and keeping only the row and column counts itself. The counts change
 * only inside a model reset, so the view never sees them move without notice. Layout changes wait
 * for that reset, while cell changes are passed on at once unless a reset is already due.
 */
#include "platform/grid/gui/GridItemModel.h"

#include "platform/grid/Grid.h"
#include "platform/grid/gui/CellPainter.h"

#include <QTimer>

namespace qvr::grid {

GridItemModel::GridItemModel(Grid &grid, QObject *parent)
    : QAbstractTableModel(parent), m_grid(grid), m_rows(grid.MaxRows()), m_cols(grid.MaxCols())
{
    connect(&grid, &Grid::layoutChanged, this, &GridItemModel::scheduleRefresh);
    connect(&grid, &Grid::cellsChanged, this, &GridItemModel::onCellsChanged);
}

int GridItemModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int GridItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridItemModel::data(const QModelIndex &index, int role) const
{
    const int c = gridCol(index), r = gridRow(index);
    // The grid may already have shrunk while the view still asks by the old counts, until the
    // pending reset runs.
    if (!m_grid.exists(c, r))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.shownText(c, r);
    case Qt::EditRole:
        // The delegate's combo box selects by index, so a list cell gives its index here and
        // setData takes one back.
        if (m_grid.cell(c, r).fmt().type == CellType::ComboBox)
            return m_grid.cell(c, r).listIndex;
        return m_grid.GetText(c, r);
    case Qt::FontRole:
        return cellFont(m_grid, c, r);
    case Qt::ForegroundRole:
        return toQColor(m_grid.cell(c, r).fmt().fore);
    case Qt::BackgroundRole:
        return toQColor(m_grid.cell(c, r).fmt().back);
    default:
        return {};
    }
}

QVariant GridItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Section 0 is grid cell (1, 0) across the top and (0, 1) down the side.
    const int c = orientation == Qt::Horizontal ? section + 1 : 0;
    const int r = orientation == Qt::Horizontal ? 0 : section + 1;
    if (!m_grid.exists(c, r))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.headerText(c, r);
    case Qt::FontRole:
        return cellFont(m_grid, c, r);
    case Qt::ForegroundRole:
        return toQColor(m_grid.cell(c, r).fmt().fore);
    default:
        return {};
    }
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = gridCol(index), r = gridRow(index);
    if (m_grid.isEditable(c, r)) {
        const CellType type = m_grid.cell(c, r).fmt().type;
        if (type != CellType::CheckBox)
            flags |= Qt::ItemIsEditable; // check boxes toggle on a click instead
    }
    return flags;
}

bool GridItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const int c = gridCol(index), r = gridRow(index);
    const bool ok = m_grid.cell(c, r).fmt().type == CellType::ComboBox
                        ? m_grid.userSelectListItem(c, r, value.toInt())
                        : m_grid.userSetText(c, r, value.toString());
    // cellEdited follows only an edit the grid accepted; a refused one returns false and sends no
    // signal.
    if (ok)
        emit cellEdited(c, r);
    return ok;
}

void GridItemModel::scheduleRefresh()
{
    // Further layout changes before the timer fires join the refresh already scheduled.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &GridItemModel::refresh);
}

void GridItemModel::refresh()
{
    // Cleared before the reset, so that a layout change raised by a listener during it schedules a
    // new refresh instead of being lost.
    m_pending = false;
    beginResetModel();
    m_rows = m_grid.MaxRows();
    m_cols = m_grid.MaxCols();
    endResetModel();
    // Sent after endResetModel, when listeners can already rely on the new counts.
    emit layoutRefreshed();
}

void GridItemModel::onCellsChanged(int col, int row, int col2, int row2)
{
    // The test for zero counts also guards the clamps below, whose upper bound must not be less
    // than 1.
    if (m_pending || m_rows == 0 || m_cols == 0)
        return; // the coming reset shows everything
    if (row == 0 || col == 0)
        emit headerDataChanged(row == 0 ? Qt::Horizontal : Qt::Vertical, 0, (row == 0 ? m_cols : m_rows) - 1);
    // Clamping keeps the range on rows and columns the view knows, and the - 1 turns it into view
    // indexes. With 10 rows, grid rows 0 to 3 become view rows 0 to 2, and 8 to 12 become 7 to 9.
    const int r1 = std::clamp(row, 1, m_rows) - 1, r2 = std::clamp(row2, 1, m_rows) - 1;
    const int c1 = std::clamp(col, 1, m_cols) - 1, c2 = std::clamp(col2, 1, m_cols) - 1;
    emit dataChanged(index(r1, c1), index(r2, c2));
}

} // namespace qvr::grid
