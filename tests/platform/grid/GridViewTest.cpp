// The grid widget, driven as the user drives it, offscreen.
#include "platform/grid/gui/GridDelegate.h"
#include "platform/grid/gui/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr::grid;

namespace {

// The shared grid has 4 columns and 3 rows: check boxes, a three-entry list, text with one locked
// cell, and integers from 0 to 99. GoogleTest builds a new fixture for each test, so what one test
// writes or locks never reaches the next.
class GridViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Grid &g = view.grid();
        g.setMaxCols(4);
        g.setMaxRows(3);
        g.setCol(1);
        // Row -1 addresses the whole column, and it stays in force while setCol moves on to
        // columns 2 and 3.
        g.setRow(-1);
        g.setCellType(CellType::CheckBox);
        g.setCol(2);
        g.setCellType(CellType::ComboBox);
        g.setTypeComboBoxList({QStringLiteral("PORT"), QStringLiteral("DIFE"), QStringLiteral("CENT")});
        g.setCol(3);
        g.setCellType(CellType::Edit);
        // Narrows the address to cell (3, 2), so that the lock covers this one cell; row -1 has to
        // be set again before column 4 gets its type.
        g.setRow(2);
        g.setLock(true);
        g.setCol(4);
        g.setRow(-1);
        g.setCellType(CellType::Integer);
        g.setTypeNumberMin(0);
        g.setTypeNumberMax(99);
        view.resize(400, 200);
        view.show();
        view.refresh();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Grid cells count from 1, with 0 for the headings, while the model counts from 0: cell (2, 3)
    // is index(2, 1). The point is in viewport coordinates, which is why mouse events built from
    // it go to view.viewport().
    QPoint centre(int col, int row) { return view.visualRect(view.model()->index(row - 1, col - 1)).center(); }

    void click(int col, int row)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(col, row));
    }

    GridView view;
};

} // namespace

TEST_F(GridViewTest, ACheckCellTogglesOnAClickUnlessLocked)
{
    QSignalSpy pressed(&view, &GridView::ButtonClicked);
    click(1, 1);
    EXPECT_EQ(view.grid().GetText(1, 1), QStringLiteral("1"));
    click(1, 1);
    EXPECT_EQ(view.grid().GetText(1, 1), QStringLiteral("0"));
    // An assertion that stops the test here, because the next lines index the first recorded
    // signal.
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed[0][0].toInt(), 1);
    EXPECT_EQ(pressed[0][1].toInt(), 1);

    view.grid().setCol(1);
    view.grid().setRow(3);
    view.grid().setLock(true);
    click(1, 3);
    // This cell was never toggled: a check cell reads "0" from the start, so a click that got
    // through would show "1".
    EXPECT_EQ(view.grid().GetText(1, 3), QStringLiteral("0"));
    EXPECT_EQ(pressed.count(), 2);
}

TEST_F(GridViewTest, AListCellOffersItsItemsAndReportsTheChoice)
{
    QSignalSpy chosen(&view, &GridView::ComboSelChange);
    QSignalSpy changed(&view, &GridView::Change);
    view.setCurrentIndex(view.model()->index(1, 1));
    // Opens the editor from the program, leaving the mouse out; index(1, 1) is cell (2, 2).
    view.edit(view.model()->index(1, 1));
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("gridListEditor"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("PORT"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("CENT"));
    EXPECT_EQ(combo->currentIndex(), 0); // a list cell starts on its first entry
    combo->setCurrentIndex(2);
    // QComboBox emits activated only for a choice made by the user, so setCurrentIndex alone would
    // not count as one; the test emits it by hand.
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(view.grid().GetText(2, 2), QStringLiteral("CENT"));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

// A list cell looks like a list, its arrow at its right edge, and one click opens its list,
// even on a cell that was not the current one; the click is reported too, as the windows
// that act on a cell's click rely on.
TEST_F(GridViewTest, AListCellShowsItsArrowAndOpensItsListAtTheFirstClick)
{
    QSignalSpy cliccata(&view, &GridView::Click);
    const QImage schermo = view.viewport()->grab().toImage();
    // Counts the dark pixels in the strip at the right edge of a first-row cell, where the arrow
    // is drawn.
    const auto scuri = [&](int col) {
        const QRect cella = view.visualRect(view.model()->index(0, col - 1));
        int n = 0;
        // QRect::right() is the last column inside the rectangle, hence the + 1: with right() at
        // 99 and an arrow 10 wide, x would run from 90 to 99.
        for (int x = cella.right() - kListArrowWidth + 1; x <= cella.right(); ++x)
            for (int y = cella.top(); y <= cella.bottom(); ++y)
                n += qGray(schermo.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(scuri(2), 4);  // the arrow
    EXPECT_EQ(scuri(3), 0);  // an empty text cell: nothing

    // Makes cell (4, 1) current, so that the click on (2, 3) lands on a cell that was not.
    view.setCurrentIndex(view.model()->index(0, 3));
    click(2, 3);
    QApplication::processEvents();
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("gridListEditor"));
    ASSERT_NE(combo, nullptr);
    // The editor's existence does not show that its list is open; the visibility of the combo's
    // own item view does.
    EXPECT_TRUE(combo->view()->isVisible());
    ASSERT_EQ(cliccata.count(), 1);
    EXPECT_EQ(cliccata.at(0), (QVariantList{2, 3}));
}

TEST_F(GridViewTest, TypedTextGoesInUnlessTheCellIsLockedOrTheValueIsOutOfRange)
{
    QSignalSpy changed(&view, &GridView::Change);
    // Types a text as a user would and ends with Return. For "Rossi" the viewport gets "R" and the
    // editor "ossi"; where no editor opens, as on a locked cell, the rest is not typed at all.
    auto type = [&](int col, int row, const QString &text) {
        const QModelIndex index = view.model()->index(row - 1, col - 1);
        view.setCurrentIndex(index);
        // The first key opens the editor, which takes the rest.
        QTest::keyClicks(view.viewport(), text.left(1));
        if (auto *editor = view.findChild<QLineEdit *>(QStringLiteral("gridTextEditor"))) {
            QTest::keyClicks(editor, text.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QApplication::processEvents();
        // processEvents leaves out objects waiting on deleteLater. Delivering those deletions here
        // keeps findChild from returning the previous cell's editor, which has the same name, at
        // the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    type(3, 1, QStringLiteral("Rossi"));
    EXPECT_EQ(view.grid().GetText(3, 1), QStringLiteral("Rossi"));
    EXPECT_EQ(changed.count(), 1);

    type(3, 2, QStringLiteral("Bianchi")); // locked
    EXPECT_EQ(view.grid().GetText(3, 2), QString());
    EXPECT_FALSE(view.model()->flags(view.model()->index(1, 2)) & Qt::ItemIsEditable);

    type(4, 1, QStringLiteral("150")); // above the cell's maximum
    // Nothing of the entry is kept, not even its beginning "15", which would be in range.
    EXPECT_EQ(view.grid().GetText(4, 1), QString());
    type(4, 1, QStringLiteral("42"));
    EXPECT_EQ(view.grid().GetText(4, 1), QStringLiteral("42"));
    // The two changes are "Rossi" and "42"; the locked cell and the refused number reported none.
    EXPECT_EQ(changed.count(), 2);

    // Unprotected, the locked cell takes the text.
    view.grid().setProtect(false);
    QApplication::processEvents();
    type(3, 2, QStringLiteral("Verdi"));
    EXPECT_EQ(view.grid().GetText(3, 2), QStringLiteral("Verdi"));
}

TEST_F(GridViewTest, ShowsTheGridsLayoutAndFollowsItsChanges)
{
    Grid &g = view.grid();
    // The span added below starts at row 4 and covers two rows, so the grid needs a fifth.
    g.setMaxRows(5);
    g.setColWidth(3, 20);
    g.setCol(4);
    g.setColHidden(true);
    g.AddCellSpan(1, 4, 2, 2);
    g.SetText(0, 1, QStringLiteral("P"));
    g.setDisplayColHeaders(false);
    view.refresh();
    EXPECT_EQ(view.model()->rowCount(), 5);
    // Widths are set in characters and shown in pixels: 20 characters make 140 here, 7 each.
    EXPECT_EQ(view.columnWidth(2), 140);
    EXPECT_TRUE(view.isColumnHidden(3));
    EXPECT_EQ(view.columnSpan(3, 0), 2);
    EXPECT_EQ(view.rowSpan(3, 0), 2);
    EXPECT_FALSE(view.horizontalHeader()->isVisible());
    EXPECT_EQ(view.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("P"));

    // Sorting in the grid shows at once in the view.
    g.SetText(3, 1, QStringLiteral("b"));
    g.SetText(3, 3, QStringLiteral("a"));
    // Sorts rows 1 to 3 of column 3 by that same column. They hold "b", nothing and "a", so "a"
    // coming first shows both the ascending order and that the empty cell does not lead.
    g.Sort(3, 1, 3, 3, {{3, false}});
    EXPECT_EQ(view.model()->index(0, 2).data().toString(), QStringLiteral("a"));

    // The program's active cell moves the view's current cell, and leaving a cell is told.
    QSignalSpy left(&view, &GridView::LeaveCell);
    g.setCol(3);
    g.setRow(3);
    // The action applies to the column and row set just before it, so those two calls must come
    // first.
    g.setAction(ActionActiveCell);
    EXPECT_EQ(view.currentIndex(), view.model()->index(2, 2));
    view.setCurrentIndex(view.model()->index(0, 0));
    // The spy was already listening when the program moved the active cell, which may have
    // reported a departure too; hence "at least one" and a look at the last.
    ASSERT_GE(left.count(), 1);
    EXPECT_EQ(left.last()[0].toInt(), 3);
    EXPECT_EQ(left.last()[1].toInt(), 3);
    // The link works both ways: moving the view's current cell updates the grid's active one.
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 1);
}

TEST_F(GridViewTest, TipsComeFromTheHandlerForCellsAndHeaders)
{
    std::vector<std::pair<int, int>> asked;
    // The handler gets the cell, with row 0 for a column heading, and answers through its two
    // references: the text, and whether to show it. Column 4 is refused, for the last check.
    view.setTipHandler([&](int col, int row, QString &text, bool &show) {
        asked.emplace_back(col, row);
        text = row == 0 ? QStringLiteral(" Media voto casa ") : QStringLiteral("Voto: 6,5");
        show = col != 4;
    });
    QHelpEvent cellTip(QEvent::ToolTip, centre(3, 2), view.viewport()->mapToGlobal(centre(3, 2)));
    QApplication::sendEvent(view.viewport(), &cellTip);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(3, 2));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Voto: 6,5"));

    // Header section 1 is grid column 2; the point lies 5 pixels inside it, so the handler should
    // be asked about (2, 0).
    const QPoint headerPos(view.horizontalHeader()->sectionViewportPosition(1) + 5, 5);
    QHelpEvent headerTip(QEvent::ToolTip, headerPos, view.horizontalHeader()->viewport()->mapToGlobal(headerPos));
    QApplication::sendEvent(view.horizontalHeader()->viewport(), &headerTip);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], std::make_pair(2, 0));

    EXPECT_FALSE(view.showTipAt(4, 1, QPoint(10, 10))); // the handler said not to show
}

TEST_F(GridViewTest, RowSelectionModesAndTheCellUnderAPoint)
{
    view.setOperationMode(GridView::MultiRowMode);
    view.selectionModel()->select(view.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->select(view.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Model rows 0 and 2 come back as grid rows 1 and 3.
    EXPECT_EQ(view.selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(view.IsRowSelected(3));
    EXPECT_FALSE(view.IsRowSelected(2));
    EXPECT_EQ(view.cellAt(centre(2, 3)), std::make_pair(2, 3));
    EXPECT_EQ(view.cellAt(QPoint(-5, -5)), std::make_pair(-1, -1));
}

TEST_F(GridViewTest, ARightButtonDragCarriesTheWholeGridAndLeavesTheBlockAsItWas)
{
    view.setObjectName(QStringLiteral("grdG"));
    view.setOperationMode(GridView::BlockMode);
    view.selectionModel()->select(QItemSelection(view.model()->index(0, 0), view.model()->index(1, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    // The block reads column, row, column, row: model rows 0 to 1 and columns 0 to 2 become
    // columns 1 to 3 of rows 1 to 2.
    const CellBlock marked{1, 1, 3, 2};
    ASSERT_EQ(view.selectionBlock(), marked);

    view.setWholeGridDrag(true);
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, centre(1, 1));
    EXPECT_EQ(view.selectionBlock(), marked);

    const GridDragData *carried = nullptr;
    // On platforms where a drag runs its own event loop, sending the move below does not return
    // until the drag ends. The timer is therefore set first: it fires inside that loop, notes the
    // data carried and cancels the drag.
    QTimer::singleShot(0, &view, [&] {
        if (auto *drag = view.findChild<QDrag *>()) {
            carried = qobject_cast<const GridDragData *>(drag->mimeData());
            QDrag::cancel();
        }
    });
    // A move has no button that caused it, so the held right button goes in the second argument,
    // the set of buttons down.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre(3, 3)), view.viewport()->mapToGlobal(QPointF(centre(3, 3))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    if (!carried) // a platform without a drag loop has ended the drag at once
        if (auto *drag = view.findChild<QDrag *>())
            carried = qobject_cast<const GridDragData *>(drag->mimeData());
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->source(), &view);
    EXPECT_EQ(carried->data(QString::fromLatin1(GridDragData::kMimeType)), QByteArray("grdG"));
    EXPECT_EQ(view.selectionBlock(), marked);
}

TEST_F(GridViewTest, AGridDroppedOnTheViewportNamesItsSourceAndPoint)
{
    GridView source;
    source.setObjectName(QStringLiteral("grdA"));
    QSignalSpy dropped(&view, &GridView::GridDropped);
    const QPoint at = centre(2, 3);
    // As the platform delivers it: the drag enters the viewport, then is released there.
    const auto drop = [&](QMimeData *data) {
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDropEvent event(QPointF(at), Qt::MoveAction, data, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        delete data;
        return event.isAccepted();
    };

    EXPECT_FALSE(drop(new GridDragData(&source))); // the drag is off: nothing is taken
    view.setWholeGridDrag(true);
    EXPECT_TRUE(view.viewport()->acceptDrops());
    auto *text = new QMimeData;
    // The text equals the source grid's object name, so the refusal shows that a matching name is
    // not enough: the data has to be a grid's.
    text->setText(QStringLiteral("grdA"));
    EXPECT_FALSE(drop(text)); // not a grid
    EXPECT_EQ(dropped.count(), 0);

    EXPECT_TRUE(drop(new GridDragData(&source)));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].value<GridView *>(), &source);
    EXPECT_EQ(dropped[0][1].toPoint(), at);
    // The reported point is in viewport coordinates, so cellAt finds the target cell from it
    // directly.
    EXPECT_EQ(view.cellAt(dropped[0][1].toPoint()), std::make_pair(2, 3));

    // A grid gone before its drop lands names no source.
    auto *orphan = new GridDragData(new GridView);
    // The grid is destroyed while its drag data lives on. Whole-grid drag is still on, so the
    // refusal comes from the lost source, and the count stays at 1.
    delete orphan->source();
    EXPECT_FALSE(drop(orphan));
    EXPECT_EQ(dropped.count(), 1);
}
