#pragma once
// The grid control of the windows: a table view over its own Grid. Windows name it as the
// control (`grdDati`), work on grid() with the spreadsheet interface, and connect to the
// events below. Sizes follow the grid: a column is ColWidth characters of 7 pixels, a row
// RowHeight points.
#include "platform/grid/Grid.h"

#include <QHash>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qvr::grid {

class GridDelegate;
class GridItemModel;
class GridView;
class TextWidths;

// What a whole-grid drag carries: the grid it started from (null once that grid is gone).
class GridDragData : public QMimeData
{
    Q_OBJECT
public:
    static constexpr const char *kMimeType = "application/x-qvr-grid";
    explicit GridDragData(GridView *source);
    GridView *source() const { return m_source; }

private:
    QPointer<GridView> m_source;
};

// A rectangle of cells, 1-based and inclusive.
struct CellBlock
{
    int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    bool operator==(const CellBlock &) const = default;
};

// The names among the texts of the columns a window fits (GridView::fitColumnsToTexts): the cells
// whose text may end in "…", with the whole text as its tip, where the room is short.
struct NameCells
{
    // Columns of names (a team's, a club's; 0: the row headings): each takes the width the window
    // gave it, or less where its names need less, and together they widen to their names as far
    // as the view shows them on its first page: first as far as their names of ordinary length
    // need (OrdinaryNames.h), then up to every name whole; up to the frame, where a text could
    // only be cut, short of it by the room of the columns `figuresInSight` keeps there. Where the
    // room is short, the names give up room down to what their headings need.
    QList<int> columns{};
    // Columns of names that give up their room before the others do (the owners beside a list
    // of players): they take room only once the other columns of names show their ordinary names
    // whole, and one the first page then leaves no room for starts at the frame, read whole
    // where the user scrolls to it.
    QList<int> yielding{};
    // Rows of names beside figures (an opponent under a matchday's grades), and columns whose
    // heading is a name over figures (a team's statistics): such a name takes the width the
    // rest of its column needs, widened no further than a name of ordinary length needs (its
    // first kOrdinaryName characters).
    QList<int> rows{};
    QList<int> headings{};
    // How many of the shown columns after the last column of names stay in sight on the view's
    // first page, the first figures after the names (a team's points); 0: the names may take
    // the room up to the frame.
    int figuresInSight = 0;

    static constexpr int kOrdinaryName = kOrdinaryNameLength;
};

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    Grid &grid() { return m_grid; }
    const Grid &grid() const { return m_grid; }

    // How the user selects: one cell, one whole row, or several whole rows.
    // BlockMode marks one rectangle of cells.
    enum OperationMode { CellMode, RowMode, MultiRowMode, BlockMode };
    void setOperationMode(OperationMode mode);
    OperationMode operationMode() const { return m_mode; }
    bool IsRowSelected(int row) const;
    std::vector<int> selectedRows() const;
    // The marked rectangle: the bounds of the selection, or the active cell when nothing is
    // marked; all zero when there is neither.
    CellBlock selectionBlock() const;

    // The grid cell under a point of the view's viewport: {col, row}, {-1, -1} outside.
    std::pair<int, int> cellAt(const QPoint &viewportPos) const;

    // Asked before a cell tip shows: the handler may set the text and decides whether the
    // tip shows. Row 0 is a column header, column 0 a row header. A header or a cell shortened
    // to its room shows its whole text when the handler gives no text, whatever it decides.
    using TipHandler = std::function<void(int col, int row, QString &text, bool &show)>;
    void setTipHandler(TipHandler handler) { m_tipHandler = std::move(handler); }
    // Shows the tip of a cell as the mouse would; true when a tip showed. Tests use it.
    bool showTipAt(int col, int row, const QPoint &globalPos);
    // Whether the header of column `col` is wider than the column: the header draws it
    // shortened, with "…".
    bool headerShortened(int col) const;
    // Whether the heading (col, 0) of a column, or (0, row) of a row, is wider than its room:
    // the header draws it shortened, with "…".
    bool headingShortened(int col, int row) const;
    // Whether the cell (col, row), row 1 or more, is narrower than its text: the view draws the
    // text ending in "…" and shows it whole as the cell's tip when the tip handler gives the
    // cell no tip of its own.
    bool cellShortened(int col, int row) const;

    // Applies pending changes of counts, sizes and spans now rather than at the next turn
    // of the event loop.
    void refresh();

    // Widens column `col` (0: the row headings) so that the texts of its rows `firstRow` to
    // `lastRow` show whole as this view draws them: a heading with the header's margins, a list
    // cell with its arrow. A column wide enough keeps its width.
    void widenColumnToFit(int col, int firstRow, int lastRow);

    // The widths a window gives the columns it fills: each column from `firstCol` to `lastCol`
    // takes the width its texts need now, narrower too, and never less than the window gave it:
    // its heading and its figures whole, in the font each is drawn in, its names as `names` say
    // (a column of names may take less than the window gave it, to leave other columns in sight).
    // The columns the user sized by hand keep their widths, and so do those of no width (a width
    // of 0 hides a column); a hidden column is fitted for when it shows. The columns of names
    // follow the view's width as it changes.
    void fitColumnsToTexts(int firstCol, int lastCol, const NameCells &names = {});

    // A width the placement memory or a saved view brings back for column `col`. A width the user
    // chose (columnSizedByUser) is the column's from now on. Any other one was fitted to the
    // texts of an earlier fill, or is the window's own: it shows until the window fits the
    // column again, from the width the column had before.
    void setRememberedColumnWidth(int col, double width);

    // The columns whose width the user set by hand, dragging or double-clicking the edge of
    // their header: a window that fits a column to its texts leaves those as they are. The
    // placement memory keeps them with the widths (common/WindowPlacement.h).
    bool columnSizedByUser(int col) const { return m_sizedByUser.contains(col); }
    QList<int> columnsSizedByUser() const;
    void setColumnsSizedByUser(const QList<int> &cols);

    // Whole-grid drag and drop: with it on, moving the mouse with the right button alone held
    // starts a drag of the grid itself (GridDragData), and a grid drag released over this
    // grid raises GridDropped. Off by default: the grid then drags and drops nothing.
    void setWholeGridDrag(bool on);
    bool wholeGridDrag() const { return m_wholeGridDrag; }

    static constexpr double kPixelsPerChar = 7.0;

signals:
    void ButtonClicked(int col, int row);      // a button or check cell was pressed
    void Click(int col, int row);
    void DblClick(int col, int row);
    void Change(int col, int row);             // the user changed a cell's value
    void ComboSelChange(int col, int row);     // the user chose an entry of a list cell
    void LeaveCell(int col, int row, int newCol, int newRow);
    // A whole-grid drag was dropped here: its source grid (never null) and the point in this
    // grid's viewport (cellAt() names the cell).
    void GridDropped(qvr::grid::GridView *source, const QPoint &viewportPos);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void applyLayout();
    // What the fitting of a column knows of it. Widths in the grid's characters.
    struct FittedColumn
    {
        double base = 0;  // the width the window gave it
        double shown = 0; // the width fitted or remembered for it, while nobody else sets one
        // In pixels, from the last fitting (none for a width only remembered): what the heading
        // and the texts that show whole need, and what its names need in a column of names.
        bool measured = false;
        bool ofNames = false;
        bool yielding = false; // NameCells::yielding
        double whole = 0;
        double names = 0;
        double ordinary = 0; // what its names of ordinary length need
    };
    // The width in pixels cell (col, row) needs for `text` in its font and type; a heading (row
    // or column 0) with the header's margins.
    double cellTextNeed(int col, int row, const QString &text);
    double headingNeed(int col, int row, const QString &text);
    // The width in pixels cell (col, row) needs for its text, a heading with the header's margins.
    double textNeed(int col, int row);
    // The width in pixels column `col` needs for the texts of rows `firstRow` to `lastRow`.
    double widestText(int col, int firstRow, int lastRow);
    void widenColumnTo(int col, double widestText);
    // The record of a column about to be fitted or given a remembered width: a width set since
    // by the window becomes the column's base.
    FittedColumn &fittedColumn(int col);
    // Gives the measured columns the widths their texts need in the room the view has now.
    void applyFittedWidths();
    bool hasMeasuredNames() const;
    // The width in pixels the view has for the row headings and the columns at its present size,
    // the vertical scroll bar left out when the rows come near to needing it.
    double roomForColumns() const;
    void freeze(bool on);
    void placePicture();
    void followActiveCell(int col, int row);
    void followScroll(int topRow, int leftCol);
    void followScrollBars();
    double pixelsPerPoint() const;

    Grid m_grid;
    GridItemModel *m_model;
    GridDelegate *m_delegate;
    OperationMode m_mode = CellMode;
    TipHandler m_tipHandler;
    bool m_syncing = false;
    bool m_headerPressed = false; // a mouse button down on the column headers
    QSet<int> m_sizedByUser;
    QHash<int, FittedColumn> m_fitted; // by column
    int m_figuresInSight = 0;          // NameCells::figuresInSight of the last fitting
    bool m_wholeGridDrag = false;
    QPoint m_rightPressPos;
    QPersistentModelIndex m_pressedIndex; // the cell the left button went down on
    QPointer<QLabel> m_picture;           // what the view showed when its grid was frozen
    std::optional<bool> m_visibleAfterPicture; // the grid shown or hidden meanwhile
    std::unique_ptr<TextWidths> m_textWidths;  // made at the first fitting of a column
};

} // namespace qvr::grid
