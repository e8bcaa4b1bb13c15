/*
 * Keeps the cells of a sheet in one vector, row after row, with row 0 and column 0 as headers, and
 * answers what views need to draw them. Cells, row and column settings and spans must agree in
 * size, so resize changes them together and reports at the end. Some calls take a position, others
 * work on the selected m_col and m_row, where -1 stands for all but the header. With m_redraw off,
 * relayout and changed send no signal, and setReDraw(true) sends one layoutChanged to make up for
 * them.
 */
#include "platform/grid/Grid.h"

#include "platform/grid/Formula.h"
#include "platform/grid/PrintEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace qvr::grid {

namespace {
namespace THIS_FILE {
constexpr double kRowHeaderWidth = 4;     // characters
constexpr double kDefaultRowHeight = 12.75; // points, enough for an 8-point line
// A row without a height of its own grows with its largest font.
constexpr double kLineFactor = 1.5;
} // namespace THIS_FILE
} // namespace

Grid::Grid(QObject *parent) : QObject(parent)
{
    // The vectors start with an entry for index 0, so the corner cell is there before the grid has
    // rows or columns.
    m_sheetTemplate.format = new CellFormat;
    m_cells.push_back(m_sheetTemplate);
    m_colInfo.resize(1);
    m_rowInfo.resize(1);
    m_colTemplate.push_back(m_sheetTemplate);
}

Grid::~Grid() = default;

// ---------------------------------------------------------------- size

Cell Grid::newCell(int col) const
{
    Cell cell;
    // The new cell shares the template's format rather than copying it; a column without a
    // template takes that of the sheet.
    cell.format = (col >= 0 && size_t(col) < m_colTemplate.size()) ? m_colTemplate[size_t(col)].format
                                                                   : m_sheetTemplate.format;
    return cell;
}

void Grid::resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (cols == m_maxCols && rows == m_maxRows)
        return;
    // Done before the cells, as both branches take the formats of new cells from it.
    m_colTemplate.resize(size_t(cols) + 1, m_sheetTemplate);
    if (cols == m_maxCols) {
        // Rows alone change: the storage is row by row, so rows are appended or cut. The
        // formats' counts of cells change once per run of cells sharing a format, not once
        // per cell: a register is tens of thousands of cells of a few formats.
        const size_t kept = size_t(cols + 1) * size_t(std::min(rows, m_maxRows) + 1);
        const CellFormat *run = nullptr;
        int count = 0;
        // Lowers the format's count by the whole run. The subtraction gives the count before it: a
        // run of 5 that finds 5 held the last references and deletes the format, while finding 6
        // leaves 1 for another holder.
        const auto settle = [&] {
            if (run && run->ref.fetchAndSubOrdered(count) == count)
                delete run;
            run = nullptr;
            count = 0;
        };
        for (size_t i = kept; i < m_cells.size(); ++i) {
            // take leaves the cell's pointer null, so destroying the cell below does not lower the
            // count a second time.
            const CellFormat *f = m_cells[i].format.take();
            if (f != run) {
                settle();
                run = f;
            }
            ++count;
        }
        settle();
        m_cells.resize(kept);
        // Print routines grow a sheet a row at a time: the storage grows by doubling, so
        // a sheet of n rows costs n row copies in all, not n squared.
        const size_t needed = size_t(cols + 1) * size_t(rows + 1);
        if (needed > m_cells.capacity())
            m_cells.reserve(std::max(needed, 2 * m_cells.capacity()));
        const int added = std::max(rows - m_maxRows, 0);
        for (int r = m_maxRows + 1; r <= rows; ++r) {
            for (int c = 0; c <= cols; ++c) {
                Cell &cell = m_cells.emplace_back();
                // Adopting does not raise the count: until the loop below adds the new rows, the
                // counts are too low and no format may be released. With 100 rows added to 4
                // columns, 500 cells cost 5 count changes.
                cell.format = QSharedDataPointer<CellFormat>(
                    const_cast<CellFormat *>(m_colTemplate[size_t(c)].format.constData()), QAdoptSharedDataTag{});
            }
        }
        for (int c = 0; c <= cols && added > 0; ++c)
            m_colTemplate[size_t(c)].format.constData()->ref.fetchAndAddRelaxed(added);
    } else {
        // A new column count shifts cells within the vector: the cell at column 1, row 2 is at 2 *
        // 4 + 1 = 9 with 3 columns and at 2 * 5 + 1 = 11 with 4. So the vector is rebuilt, while
        // m_maxCols and m_maxRows still hold the old limits that tell which cells exist.
        std::vector<Cell> cells;
        cells.reserve(size_t(cols + 1) * size_t(rows + 1));
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c)
                cells.push_back(c <= m_maxCols && r <= m_maxRows ? std::move(at(c, r)) : newCell(c));
        m_cells.swap(cells);
    }
    m_colInfo.resize(size_t(cols) + 1);
    m_rowInfo.resize(size_t(rows) + 1);
    m_maxCols = cols;
    m_maxRows = rows;
    // A span whose first cell is gone goes too. The others are cut at the new edge: 4 wide from
    // column 3, in a grid cut to 5 columns, keeps 5 - 3 + 1 = 3.
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.col > cols || s.row > rows; });
    for (CellSpan &s : m_spans) {
        s.cols = std::min(s.cols, cols - s.col + 1);
        s.rows = std::min(s.rows, rows - s.row + 1);
    }
    movePrintBlockRows(0, 0);
    movePrintBlockCols(0, 0);
    markFormulasDirty();
    relayout();
}

void Grid::setMaxRows(int rows)
{
    resize(m_maxCols, rows);
}

void Grid::setMaxCols(int cols)
{
    resize(cols, m_maxRows);
}

// Outside the grid this gives one shared blank cell. It needs a format of its own because fmt()
// dereferences the pointer.
const Cell &Grid::cell(int col, int row) const
{
    static const Cell none = [] {
        Cell c;
        c.format = new CellFormat;
        return c;
    }();
    return exists(col, row) ? at(col, row) : none;
}

// ---------------------------------------------------------------- addressing

Grid::Range Grid::target() const
{
    // Outside block mode the second end is ignored, and -1 at either end means 1 to max. Ends in
    // reverse order are swapped, so 5 and 2 give 2 to 5. An index past the edge, 7 of 5, gives 7
    // to 5, an empty range.
    auto span = [](int a, int b, bool block, int max) {
        if (!block)
            b = a;
        if (a == -1 || b == -1)
            return std::pair{1, max};
        return std::pair{std::min(a, b), std::min(std::max(a, b), max)};
    };
    const auto [c1, c2] = span(m_col, m_col2, m_blockMode, m_maxCols);
    const auto [r1, r2] = span(m_row, m_row2, m_blockMode, m_maxRows);
    return {std::max(c1, 0), std::max(r1, 0), c2, r2};
}

int Grid::anchorCol() const
{
    return m_col == -1 ? 1 : m_col;
}

int Grid::anchorRow() const
{
    return m_row == -1 ? 1 : m_row;
}

// ---------------------------------------------------------------- rows and columns

double Grid::ColWidth(int col) const
{
    if (col < 0 || col > m_maxCols)
        return m_defaultColWidth;
    // A negative stored width means none was set, while 0 is a real width; setColWidth raises
    // negative values to 0.
    const double w = m_colInfo[size_t(col)].width;
    if (w >= 0)
        return w;
    return col == 0 ? THIS_FILE::kRowHeaderWidth : m_defaultColWidth;
}

void Grid::setColWidth(int col, double characters)
{
    if (col == -1) {
        for (int c = 1; c <= m_maxCols; ++c)
            m_colInfo[size_t(c)].width = std::max(0.0, characters);
    } else if (col >= 0 && col <= m_maxCols) {
        m_colInfo[size_t(col)].width = std::max(0.0, characters);
    }
    relayout();
}

double Grid::RowHeight(int row) const
{
    if (row < 0 || row > m_maxRows)
        return THIS_FILE::kDefaultRowHeight;
    const double h = m_rowInfo[size_t(row)].height;
    if (h >= 0)
        return h;
    // A fontSize of 0 means the default, which is where the search starts. A 14-point font gives
    // 14 * 1.5 = 21 points; an 8-point one gives 12, raised to 12.75.
    double largest = m_defaultFontSize;
    for (int c = 0; c <= m_maxCols; ++c)
        largest = std::max(largest, at(c, row).fmt().fontSize);
    return std::max(THIS_FILE::kDefaultRowHeight, largest * THIS_FILE::kLineFactor);
}

void Grid::setRowHeight(int row, double points)
{
    if (row == -1) {
        for (int r = 1; r <= m_maxRows; ++r)
            m_rowInfo[size_t(r)].height = std::max(0.0, points);
    } else if (row >= 0 && row <= m_maxRows) {
        m_rowInfo[size_t(row)].height = std::max(0.0, points);
    }
    relayout();
}

bool Grid::ColHidden() const
{
    return isColHidden(anchorCol());
}

void Grid::setColHidden(bool hidden)
{
    if (m_col == -1) {
        for (int c = 1; c <= m_maxCols; ++c)
            m_colInfo[size_t(c)].hidden = hidden;
    } else if (m_col >= 0 && m_col <= m_maxCols) {
        m_colInfo[size_t(m_col)].hidden = hidden;
    }
    relayout();
}

bool Grid::RowHidden() const
{
    return isRowHidden(anchorRow());
}

void Grid::setRowHidden(bool hidden)
{
    if (m_row == -1) {
        for (int r = 1; r <= m_maxRows; ++r)
            m_rowInfo[size_t(r)].hidden = hidden;
    } else if (m_row >= 0 && m_row <= m_maxRows) {
        m_rowInfo[size_t(m_row)].hidden = hidden;
    }
    relayout();
}

bool Grid::isColHidden(int col) const
{
    return col >= 0 && col <= m_maxCols && m_colInfo[size_t(col)].hidden;
}

bool Grid::isRowHidden(int row) const
{
    return row >= 0 && row <= m_maxRows && m_rowInfo[size_t(row)].hidden;
}

bool Grid::RowPageBreak() const
{
    return isPageBreakRow(anchorRow());
}

void Grid::setRowPageBreak(bool on)
{
    // There is no form for all rows here: with m_row at -1 nothing is set.
    if (m_row >= 1 && m_row <= m_maxRows)
        m_rowInfo[size_t(m_row)].pageBreak = on;
}

bool Grid::isPageBreakRow(int row) const
{
    return row >= 1 && row <= m_maxRows && m_rowInfo[size_t(row)].pageBreak;
}

qint32 Grid::RowData(int row) const
{
    return row >= 0 && row <= m_maxRows ? m_rowInfo[size_t(row)].data : 0;
}

void Grid::setRowData(int row, qint32 data)
{
    if (row >= 0 && row <= m_maxRows)
        m_rowInfo[size_t(row)].data = data;
}

// ---------------------------------------------------------------- spans

void Grid::AddCellSpan(int col, int row, int cols, int rows)
{
    if (!exists(col, row) || cols < 1 || rows < 1)
        return;
    CellSpan span{col, row, std::min(cols, m_maxCols - col + 1), std::min(rows, m_maxRows - row + 1)};
    // A new span replaces any it overlaps.
    std::erase_if(m_spans, [&](const CellSpan &s) {
        // Two spans overlap when each starts before the other ends, in both directions: one at
        // column 1, 2 wide, ends before column 3 and leaves a span starting there alone.
        return s.col < span.col + span.cols && span.col < s.col + s.cols && s.row < span.row + span.rows
               && span.row < s.row + s.rows;
    });
    // A span of one cell is not stored, so adding it just clears the spans that held the cell.
    if (span.cols > 1 || span.rows > 1)
        m_spans.push_back(span);
    relayout();
}

void Grid::RemoveCellSpan(int col, int row)
{
    // Needs the span's first cell; naming another cell inside it removes nothing.
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.col == col && s.row == row; });
    relayout();
}

// The pointer goes into m_spans, so it holds only until spans are added or removed.
const CellSpan *Grid::spanAt(int col, int row) const
{
    for (const CellSpan &s : m_spans)
        if (s.contains(col, row))
            return &s;
    return nullptr;
}

// ---------------------------------------------------------------- view settings

void Grid::setReDraw(bool on)
{
    if (m_redraw == on)
        return;
    m_redraw = on;
    if (on)
        emit layoutChanged();
}

void Grid::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibilityChanged(visible);
}

void Grid::setFrozenView(bool on)
{
    if (m_frozenView == on)
        return;
    m_frozenView = on;
    emit frozenViewChanged(on);
}

void Grid::setDisplayColHeaders(bool on) { m_displayColHeaders = on; relayout(); }
void Grid::setDisplayRowHeaders(bool on) { m_displayRowHeaders = on; relayout(); }
void Grid::setGridShowHoriz(bool on) { m_gridShowHoriz = on; relayout(); }
void Grid::setGridShowVert(bool on) { m_gridShowVert = on; relayout(); }
void Grid::setAllowCellOverflow(bool on) { m_allowCellOverflow = on; relayout(); }
void Grid::setButtonDrawMode(int mode) { m_buttonDrawMode = mode; relayout(); }
void Grid::setProtect(bool on) { m_protect = on; relayout(); }

void Grid::setActiveCell(int col, int row)
{
    if (!exists(col, row))
        return;
    const bool moved = col != m_activeCol || row != m_activeRow;
    m_activeCol = col;
    m_activeRow = row;
    if (moved) {
        emit activeCellChanged(col, row);
        // With this bit set, buttons show on the active row alone, so a move can change what other
        // cells show.
        if (m_buttonDrawMode & 4)
            relayout();
    }
}

void Grid::setTopRow(int row)
{
    m_topRow = std::max(1, row);
    emit scrollRequested(m_topRow, m_leftCol);
}

void Grid::setLeftCol(int col)
{
    m_leftCol = std::max(1, col);
    emit scrollRequested(m_topRow, m_leftCol);
}

void Grid::changed(int col, int row, int col2, int row2)
{
    if (!m_redraw)
        return;
    if (m_formulasDirty)
        emit cellsChanged(0, 0, m_maxCols, m_maxRows); // computed cells may change anywhere
    else
        emit cellsChanged(col, row, col2, row2);
}

void Grid::relayout()
{
    if (m_redraw)
        emit layoutChanged();
}

// ---------------------------------------------------------------- queries for the views

bool Grid::isEditable(int col, int row) const
{
    if (col < 1 || row < 1 || !exists(col, row))
        return false;
    const CellFormat &f = at(col, row).fmt();
    if (f.type == CellType::StaticText || f.type == CellType::Picture || f.type == CellType::Button)
        return false;
    if (at(col, row).formula)
        return false;
    // A lock counts only while the sheet is protected.
    return !(f.locked && m_protect);
}

QString Grid::headerText(int col, int row) const
{
    if (!exists(col, row))
        return {};
    // A header's own text or number wins over the column letters or the row number; the corner has
    // nothing to fall back on.
    const QString &text = at(col, row).text;
    if (!text.isEmpty() || at(col, row).number)
        return GetText(col, row);
    if (row == 0 && col > 0)
        return lettersFromColumn(col);
    if (col == 0 && row > 0)
        return QString::number(row);
    return {};
}

bool Grid::buttonShown(int col, int row) const
{
    if (cell(col, row).fmt().type != CellType::Button)
        return false;
    return !(m_buttonDrawMode & 4) || row == m_activeRow;
}

QString Grid::shownText(int col, int row) const
{
    if (!exists(col, row))
        return {};
    // Comes before the switch, so a header cell's type plays no part in the text it shows.
    if (row == 0 || col == 0)
        return headerText(col, row);
    switch (at(col, row).fmt().type) {
    case CellType::Button:
        return buttonShown(col, row) ? at(col, row).fmt().buttonText : QString();
    case CellType::Picture:
    case CellType::CheckBox:
        return {};
    default:
        return GetText(col, row);
    }
}

} // namespace qvr::grid
