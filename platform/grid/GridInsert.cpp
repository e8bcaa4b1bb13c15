// Inserting and deleting rows and columns.
#include "platform/grid/Grid.h"

#include "platform/grid/Formula.h"

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {
// Stands in for the axis that does not move: a row change passes it for both column maps, a column
// change for both row maps.
int same(int x)
{
    return x;
}
} // namespace THIS_FILE
} // namespace

// Rows and columns move inside the fixed counts: an inserted row pushes the last row out,
// a deleted one leaves an empty last row. Owners raise the count before inserting.
void Grid::insertRow(int row)
{
    // Row 0 holds the column headers and stays put. Inserting at m_maxRows is allowed: no row
    // moves, and the last one is simply replaced.
    if (row < 1 || row > m_maxRows)
        return;
    auto mapRow = [&](int r) { return r >= row ? r + 1 : r; };
    // From the bottom up, so each row is moved out before the row above overwrites it.
    for (int r = m_maxRows; r > row; --r)
        for (int c = 0; c <= m_maxCols; ++c)
            at(c, r) = std::move(at(c, r - 1));
    for (int c = 0; c <= m_maxCols; ++c)
        at(c, row) = newCell(c);
    m_rowInfo.insert(m_rowInfo.begin() + row, RowInfo{});
    m_rowInfo.pop_back();
    // A span starting at or below the new row moves down; one the row falls inside grows. With
    // rows 3 to 5 merged, inserting at 3 gives 4 to 6, at 4 gives 3 to 6, and at 6 changes
    // nothing.
    for (CellSpan &s : m_spans)
        if (s.row >= row)
            ++s.row;
        else if (s.row + s.rows > row)
            ++s.rows;
    // Spans pushed out go before the trim, which would leave them with a count of 0.
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.row > m_maxRows; });
    for (CellSpan &s : m_spans)
        s.rows = std::min(s.rows, m_maxRows - s.row + 1);
    movePrintBlockRows(row, 1);
    // Runs once the cells are in place. The first row map leads from a new position back to the
    // old one, mapRow from old to new.
    remapFormulas(THIS_FILE::same, [&](int r) { return r > row ? r - 1 : r; }, THIS_FILE::same, mapRow);
    markFormulasDirty();
    relayout();
}

void Grid::deleteRow(int row)
{
    if (row < 1 || row > m_maxRows)
        return;
    auto mapRow = [&](int r) { return r > row ? r - 1 : r; };
    // Top down here, the reverse of insertRow, for the same reason.
    for (int r = row; r < m_maxRows; ++r)
        for (int c = 0; c <= m_maxCols; ++c)
            at(c, r) = std::move(at(c, r + 1));
    for (int c = 0; c <= m_maxCols; ++c)
        at(c, m_maxRows) = newCell(c);
    m_rowInfo.erase(m_rowInfo.begin() + row);
    m_rowInfo.push_back(RowInfo{});
    // A span whose first row is deleted goes entirely, leaving its other rows unmerged; one
    // starting higher only loses a row.
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.row == row; });
    for (CellSpan &s : m_spans)
        if (s.row > row)
            --s.row;
        else if (s.row + s.rows > row)
            s.rows = std::max(1, s.rows - 1);
    movePrintBlockRows(row, -1);
    remapFormulas(THIS_FILE::same, [&](int r) { return r >= row ? r + 1 : r; }, THIS_FILE::same, mapRow);
    markFormulasDirty();
    relayout();
}

void Grid::insertCol(int col)
{
    if (col < 1 || col > m_maxCols)
        return;
    auto mapCol = [&](int c) { return c >= col ? c + 1 : c; };
    // Starts at row 0, so the column headers travel with their columns.
    for (int r = 0; r <= m_maxRows; ++r) {
        for (int c = m_maxCols; c > col; --c)
            at(c, r) = std::move(at(c - 1, r));
        // Takes the sheet template's format, in step with the template the new column gets below.
        at(col, r) = Cell{m_sheetTemplate.format, {}, {}, -1, {}, {}, -1, 0};
    }
    m_colInfo.insert(m_colInfo.begin() + col, ColumnInfo{});
    m_colInfo.pop_back();
    m_colTemplate.insert(m_colTemplate.begin() + col, m_sheetTemplate);
    m_colTemplate.pop_back();
    for (CellSpan &s : m_spans)
        if (s.col >= col)
            ++s.col;
        else if (s.col + s.cols > col)
            ++s.cols;
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.col > m_maxCols; });
    for (CellSpan &s : m_spans)
        s.cols = std::min(s.cols, m_maxCols - s.col + 1);
    movePrintBlockCols(col, 1);
    remapFormulas([&](int c) { return c > col ? c - 1 : c; }, THIS_FILE::same, mapCol, THIS_FILE::same);
    markFormulasDirty();
    relayout();
}

void Grid::deleteCol(int col)
{
    if (col < 1 || col > m_maxCols)
        return;
    auto mapCol = [&](int c) { return c > col ? c - 1 : c; };
    for (int r = 0; r <= m_maxRows; ++r) {
        // Left to right, so each column is read before it is overwritten.
        for (int c = col; c < m_maxCols; ++c)
            at(c, r) = std::move(at(c + 1, r));
        at(m_maxCols, r) = Cell{m_sheetTemplate.format, {}, {}, -1, {}, {}, -1, 0};
    }
    m_colInfo.erase(m_colInfo.begin() + col);
    m_colInfo.push_back(ColumnInfo{});
    m_colTemplate.erase(m_colTemplate.begin() + col);
    m_colTemplate.push_back(m_sheetTemplate);
    // As with rows, losing the first column dissolves the whole span.
    std::erase_if(m_spans, [&](const CellSpan &s) { return s.col == col; });
    for (CellSpan &s : m_spans)
        if (s.col > col)
            --s.col;
        else if (s.col + s.cols > col)
            s.cols = std::max(1, s.cols - 1);
    movePrintBlockCols(col, -1);
    remapFormulas([&](int c) { return c >= col ? c + 1 : c; }, THIS_FILE::same, mapCol, THIS_FILE::same);
    markFormulasDirty();
    relayout();
}

// Expects cells already moved. After a row inserted at 4, a formula now in row 6 is told it came
// from row 5, and mapRow turns a row 7 it named into 8.
void Grid::remapFormulas(const std::function<int(int)> &backCol, const std::function<int(int)> &backRow,
                         const std::function<int(int)> &mapCol, const std::function<int(int)> &mapRow)
{
    // Formulas keep naming the same cells: each one's references follow the cells they
    // named to where those went.
    if (!m_hasFormulas)
        return;
    for (int r = 0; r <= m_maxRows; ++r)
        for (int c = 0; c <= m_maxCols; ++c)
            if (Cell &cell = at(c, r); cell.formula)
                cell.formula = cell.formula->remapped(backCol(c), backRow(r), c, r, mapCol, mapRow);
}

} // namespace qvr::grid
