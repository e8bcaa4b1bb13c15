#include "platform/grid/PageBlocks.h"

#include "platform/grid/Grid.h"

#include <algorithm>
#include <tuple>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// A block within another's rows and columns; blocks side by side are not inside each other,
// however their rows overlap.
bool inside(const BlockOnRows &inner, const BlockOnRows &outer)
{
    return inner.col >= outer.col && inner.col2 <= outer.col2 && inner.first >= outer.first && inner.last <= outer.last
           && (inner.first > outer.first || inner.last < outer.last);
}

} // namespace THIS_FILE
} // namespace

std::vector<BlockOnRows> blocksOnRows(const Grid &grid, const std::vector<int> &rows,
                                      const std::function<double(int)> &height, int col, int col2)
{
    std::vector<BlockOnRows> blocks;
    std::vector<double> headingHeights;
    for (const PrintBlock &b : grid.printBlocks()) {
        if (b.area.col < col || b.area.col + b.area.cols - 1 > col2)
            continue;
        const int top = b.area.row, bottom = b.area.row + b.area.rows - 1;
        const auto from = std::lower_bound(rows.begin(), rows.end(), top);
        const auto to = std::upper_bound(rows.begin(), rows.end(), bottom);
        if (from >= to)
            continue;
        BlockOnRows k;
        k.first = int(from - rows.begin());
        k.last = int(to - rows.begin()) - 1;
        k.headingEnd = k.first - 1;
        double heading = 0;
        for (int i = k.first; i <= k.last; ++i) {
            k.height += height(rows[size_t(i)]);
            if (rows[size_t(i)] < top + b.headingRows) {
                k.headingEnd = i;
                heading += height(rows[size_t(i)]);
            }
        }
        k.col = b.area.col;
        k.col2 = b.area.col + b.area.cols - 1;
        blocks.push_back(k);
        headingHeights.push_back(heading);
    }
    for (BlockOnRows &k : blocks)
        for (size_t j = 0; j < blocks.size(); ++j) {
            if (THIS_FILE::inside(blocks[j], k))
                k.holdsBlocks = true;
            if (THIS_FILE::inside(k, blocks[j]))
                k.above += headingHeights[j];
        }
    return blocks;
}

double headingsHeight(const std::vector<RepeatedHeading> &headings, const std::function<double(int)> &height)
{
    double used = 0;
    for (const auto &line : headingLines(headings)) {
        double tallest = 0;
        for (const RepeatedHeading &h : line)
            tallest = std::max(tallest, height(h.row));
        used += tallest;
    }
    return used;
}

int rowsThatFit(const Grid &grid, const std::vector<int> &rows, int start, double used, double room,
                const std::function<double(int)> &height)
{
    const int n = int(rows.size());
    int end = start;
    while (end < n && (end == start || !grid.isPageBreakRow(rows[size_t(end)]))
           && (end == start || used + height(rows[size_t(end)]) <= room + 0.01)) {
        used += height(rows[size_t(end)]);
        ++end;
    }
    return end;
}

std::vector<RepeatedHeading> headingsGoingOn(const std::vector<BlockOnRows> &blocks, const std::vector<int> &rows,
                                             int at)
{
    std::vector<RepeatedHeading> headings;
    for (const BlockOnRows &b : blocks)
        if (b.cutAt(at))
            for (int i = b.first; i <= b.headingEnd; ++i)
                headings.push_back({rows[size_t(i)], b.col, b.col2});
    std::sort(headings.begin(), headings.end(), [](const RepeatedHeading &a, const RepeatedHeading &b) {
        return std::tie(a.row, a.col) < std::tie(b.row, b.col);
    });
    return headings;
}

} // namespace qvr::grid
