#pragma once
// Draws and edits the cells of a GridView by their kind: a line editor for text and number
// cells, the list for drop-down cells; check boxes toggle and buttons press on a click.
#include <QStyledItemDelegate>

namespace qvr::grid {

class Grid;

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
