#pragma once
// Draws and edits the cells of a GridView by their kind: a line editor for text and number
// cells, the list for drop-down cells; check boxes toggle and buttons press on a click. On the
// screen a drop-down cell the user may change shows the arrow of a list, and its list opens
// as soon as its editing starts.
#include <QStyledItemDelegate>

namespace qvr::grid {

class Grid;

// The width of the arrow at the right edge of a drop-down cell on the screen.
inline constexpr int kListArrowWidth = 16;

// The width a drop-down cell needs on the screen to show its longest entry and its arrow.
int listCellWidth(const Grid &grid, int col, int row);

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(Grid &grid, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void checkToggled(int col, int row);
    void buttonPressed(int col, int row);

private:
    Grid &m_grid;
};

} // namespace qvr::grid
