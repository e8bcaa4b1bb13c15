/*
 * Chooses how a grid cell is drawn and edited from its cell type, reading the grid directly
 * through the column and row that GridItemModel derives from the index. Text and list edits go
 * from createEditor through setEditorData and setModelData into the model, whose setData hands
 * them to the grid. Check boxes and buttons open no editor here: editorEvent acts on the grid at
 * once and announces the result by signal.
 */
#include "platform/grid/gui/GridDelegate.h"

#include "platform/grid/Grid.h"
#include "platform/grid/gui/CellPainter.h"
#include "platform/grid/gui/GridItemModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace qvr::grid {

GridDelegate::GridDelegate(Grid &grid, QObject *parent) : QStyledItemDelegate(parent), m_grid(grid)
{
}

// The text now shown is measured along with the entries, since it need not be one of them. With a
// widest text of 80 pixels the result is 80 + 6 + 16 = 102.
int listCellWidth(const Grid &grid, int col, int row)
{
    const QFontMetrics metrics(cellFont(grid, col, row));
    int widest = metrics.horizontalAdvance(grid.shownText(col, row));
    for (const QString &entry : grid.cell(col, row).fmt().list)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    // The text keeps a few pixels from the cell's left edge and from the arrow.
    return widest + 6 + kListArrowWidth;
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    CellPaintOptions options;
    options.selected = option.state & QStyle::State_Selected;
    options.elide = true;
    painter->save();
    const int c = GridItemModel::gridCol(index), r = GridItemModel::gridRow(index);
    // QRect::right() is left + width - 1, hence the + 1 below: in a cell 100 wide starting at 0
    // the arrow begins at 99 - 16 + 1 = 84 and ends at 99. A list cell the user may not change
    // falls to the plain branch and shows no arrow.
    if (m_grid.cell(c, r).fmt().type == CellType::ComboBox && m_grid.isEditable(c, r)) {
        // A choice looks like one: its text beside the arrow of a list.
        const QRect arrow(option.rect.right() - kListArrowWidth + 1, option.rect.top(), kListArrowWidth,
                          option.rect.height());
        paintCellBackground(*painter, m_grid, c, r, option.rect, options);
        // The clip stays in force for the arrow and the focus frame too, until restore() at the
        // end.
        painter->setClipRect(option.rect);
        // The text's room ends where the arrow begins, so a long text is shortened before it
        // rather than drawn under it.
        paintCellContent(*painter, m_grid, c, r, option.rect, QRectF(option.rect).adjusted(0, 0, -kListArrowWidth, 0),
                         options);
        QStyleOption freccia;
        // Four pixels off each side leave 8 of the 16 for the arrow itself.
        freccia.rect = arrow.adjusted(4, 0, -4, 0);
        freccia.palette = option.palette;
        freccia.state = QStyle::State_Enabled;
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        painter->setPen(QColor(160, 160, 160));
        painter->drawLine(arrow.topLeft() + QPoint(0, 2), arrow.bottomLeft() - QPoint(0, 2));
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &freccia, painter, option.widget);
    } else {
        paintCell(*painter, m_grid, c, r, option.rect, options);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Half pixels centre the one-pixel pen on the pixels inside the cell: a cell 100 wide at 0
        // gets a frame from 0.5 to 98.5.
        painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -1.5, -1.5));
    }
    painter->restore();
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int c = GridItemModel::gridCol(index), r = GridItemModel::gridRow(index);
    // A null editor tells the view that no edit starts.
    if (!m_grid.isEditable(c, r))
        return nullptr;
    const CellFormat &f = m_grid.cell(c, r).fmt();
    if (f.type == CellType::ComboBox) {
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("gridListEditor"));
        combo->addItems(f.list);
        // Choosing an entry ends the edit at once, as a drop-down cell does.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // The value must be committed while the editor still exists, so closing comes second.
            // The casts are needed because createEditor is const and the signals are not.
            // QComboBox::activated comes only from the user's choice, so filling the editor in
            // setEditorData does not end the edit.
            emit const_cast<GridDelegate *>(this)->commitData(combo);
            emit const_cast<GridDelegate *>(this)->closeEditor(combo);
        });
        // The list opens with the edit: the click that starts it is the click on the list.
        QTimer::singleShot(0, combo, [combo] {
            // The zero timer runs after the view has placed and shown the editor; with the combo
            // as its context it does not fire once the combo is gone.
            if (combo->isVisible())
                combo->showPopup();
        });
        return combo;
    }
    if (f.type == CellType::CheckBox)
        return nullptr;
    auto *line = new QLineEdit(parent);
    line->setObjectName(QStringLiteral("gridTextEditor"));
    line->setFrame(false);
    line->setFont(cellFont(m_grid, c, r));
    return line;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // For a list cell the edit role carries the entry's index, not its text; setModelData sends
    // the same kind of value back.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // A refused value (out of the cell's range, not a number) leaves the cell as it was.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const int c = GridItemModel::gridCol(index), r = GridItemModel::gridRow(index);
    const CellType type = m_grid.cell(c, r).fmt().type;
    // Only check boxes and buttons are handled here; the base class keeps its usual handling for
    // the other types.
    if (type != CellType::CheckBox && type != CellType::Button)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    bool activate = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release counts only inside the cell, so dragging off before letting go cancels the
        // click.
        activate = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        activate = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    }
    if (!activate)
        return false;
    if (type == CellType::CheckBox) {
        // The signal follows only a toggle the grid accepted; the event counts as handled either
        // way.
        if (m_grid.userToggleCheck(c, r))
            emit checkToggled(c, r);
    } else if (m_grid.buttonShown(c, r)) {
        emit buttonPressed(c, r);
    }
    return true;
}

} // namespace qvr::grid
