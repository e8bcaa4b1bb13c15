// The print blocks of a grid, added by the print routines, and its rows and columns of names:
// moved with their rows and columns.
#include "platform/grid/Grid.h"

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// One side of a block (its first row and row count, or first column and column count) after
// `count` lines were inserted (> 0) or deleted (< 0) at `at`: a block grows or shrinks with
// the lines inserted or deleted inside it and moves with those before it.
void move(int &first, int &size, int at, int count)
{
    if (count > 0) {
        if (first >= at)
            first += count;
        else if (first + size > at)
            size += count;
        return;
    }
    const int deleted = -count;
    const int end = first + size;             // one past the block
    const int cutFrom = std::max(first, at), cutTo = std::min(end, at + deleted);
    const int inside = std::max(0, cutTo - cutFrom);
    const int before = std::max(0, std::min(first, at + deleted) - at);
    first -= before;
    size -= inside;
}

// Rows or columns of names after `count` lines were inserted (> 0) or deleted (< 0) at `at`:
// those after move with them, those deleted go, and so do those past `last`.
void moveLines(std::vector<int> &lines, int at, int count, int last)
{
    if (count < 0)
        std::erase_if(lines, [&](int line) { return line >= at && line < at - count; });
    for (int &line : lines)
        if (line >= at && count != 0)
            line += count;
    std::erase_if(lines, [&](int line) { return line < 0 || line > last; });
}

} // namespace THIS_FILE
} // namespace

void Grid::AddPrintBlock(int col, int row, int cols, int rows, int headingRows)
{
    if (col < 1 || row < 1 || col > m_maxCols || row > m_maxRows || cols < 1 || rows < 1)
        return;
    PrintBlock block{CellSpan{col, row, std::min(cols, m_maxCols - col + 1), std::min(rows, m_maxRows - row + 1)},
                     std::clamp(headingRows, 0, rows)};
    std::erase_if(m_printBlocks, [&](const PrintBlock &b) {
        return b.area.col == block.area.col && b.area.row == block.area.row && b.area.cols == block.area.cols;
    });
    m_printBlocks.push_back(block);
}

void Grid::RemovePrintBlock(int col, int row)
{
    std::erase_if(m_printBlocks, [&](const PrintBlock &b) { return b.area.col == col && b.area.row == row; });
}

void Grid::movePrintBlockRows(int at, int count)
{
    THIS_FILE::moveLines(m_printNameRows, at, count, m_maxRows);
    for (PrintBlock &b : m_printBlocks)
        if (count != 0)
            THIS_FILE::move(b.area.row, b.area.rows, at, count);
    std::erase_if(m_printBlocks, [&](const PrintBlock &b) { return b.area.rows < 1 || b.area.row > m_maxRows; });
    for (PrintBlock &b : m_printBlocks) {
        b.area.rows = std::min(b.area.rows, m_maxRows - b.area.row + 1);
        b.headingRows = std::min(b.headingRows, b.area.rows);
    }
}

void Grid::movePrintBlockCols(int at, int count)
{
    THIS_FILE::moveLines(m_printNameCols, at, count, m_maxCols);
    for (PrintBlock &b : m_printBlocks)
        if (count != 0)
            THIS_FILE::move(b.area.col, b.area.cols, at, count);
    std::erase_if(m_printBlocks, [&](const PrintBlock &b) { return b.area.cols < 1 || b.area.col > m_maxCols; });
    for (PrintBlock &b : m_printBlocks)
        b.area.cols = std::min(b.area.cols, m_maxCols - b.area.col + 1);
}

} // namespace qvr::grid
