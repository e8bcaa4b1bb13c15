#include "platform/grid/LaneRows.h"

#include "platform/grid/Grid.h"

#include <algorithm>
#include <tuple>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Fewer rows of a block than these read as stray lines: under its heading at the foot of a
// page, and left over for the top of the next.
constexpr int kShortStart = 2;
constexpr int kShortEnd = 3;

// A print block of the lane as indexes into its printed rows.
struct Block
{
    int first = 0, last = 0; // its first and last printed row
    int headingEnd = -1;     // its last printed heading row; first - 1 when it has none
    double height = 0;       // all its printed rows
    double above = 0;        // the headings of the blocks around it, repeated over it on a page of its own
    bool holdsBlocks = false;
    int col = 0, col2 = 0;

    bool cutAt(int at) const { return first < at && at <= last; }
};

bool inside(const Block &inner, const Block &outer)
{
    return inner.first >= outer.first && inner.last <= outer.last && (inner.first > outer.first || inner.last < outer.last);
}

std::vector<Block> blocksIn(const Grid &grid, const std::vector<int> &rows, const std::function<double(int)> &height,
                            int col, int col2)
{
    std::vector<Block> blocks;
    std::vector<double> headingHeights;
    for (const PrintBlock &b : grid.printBlocks()) {
        if (b.area.col < col || b.area.col + b.area.cols - 1 > col2)
            continue;
        const int top = b.area.row, bottom = b.area.row + b.area.rows - 1;
        const auto from = std::lower_bound(rows.begin(), rows.end(), top);
        const auto to = std::upper_bound(rows.begin(), rows.end(), bottom);
        if (from >= to)
            continue;
        Block k;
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
    for (Block &k : blocks)
        for (size_t j = 0; j < blocks.size(); ++j) {
            if (inside(blocks[j], k))
                k.holdsBlocks = true;
            if (inside(k, blocks[j]))
                k.above += headingHeights[j];
        }
    return blocks;
}

// Whether the page may end before printed row `at`, for a page that began at `start`.
// `strict` also keeps the stray lines away.
bool mayBreak(const std::vector<Block> &blocks, int start, int at, double room, bool strict)
{
    for (const Block &b : blocks) {
        if (!b.cutAt(at))
            continue;
        if (at <= b.headingEnd)
            return false;
        if (!b.holdsBlocks && b.height + b.above <= room + 0.01)
            return false;
        if (strict && (at - std::max(start, b.headingEnd + 1) < kShortStart || b.last - at + 1 < kShortEnd))
            return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

std::vector<PrintedPage> flowLaneRows(const Grid &grid, const std::vector<int> &rows, double room,
                                      const std::function<double(int)> &height,
                                      const std::function<bool(int)> &blank, int col, int col2)
{
    const std::vector<THIS_FILE::Block> blocks = THIS_FILE::blocksIn(grid, rows, height, col, col2);
    const auto inSomeBlock = [&](int i) {
        return std::any_of(blocks.begin(), blocks.end(), [i](const THIS_FILE::Block &b) { return b.first <= i && i <= b.last; });
    };
    const auto breakRow = [&](int i) { return grid.isPageBreakRow(rows[size_t(i)]); };
    std::vector<PrintedPage> pages;
    std::vector<RepeatedHeading> headings;
    const int n = int(rows.size());
    int start = 0;
    while (start < n) {
        // The space between two blocks does not open a page.
        while (!pages.empty() && start < n && !breakRow(start) && blank(rows[size_t(start)]) && !inSomeBlock(start))
            ++start;
        if (start == n)
            break;
        double used = 0;
        for (const auto &line : headingLines(headings)) {
            double tallest = 0;
            for (const RepeatedHeading &h : line)
                tallest = std::max(tallest, height(h.row));
            used += tallest;
        }
        // The rows that fit, to a page break; at least one.
        int end = start;
        while (end < n && (end == start || !breakRow(end))
               && (end == start || used + height(rows[size_t(end)]) <= room + 0.01)) {
            used += height(rows[size_t(end)]);
            ++end;
        }
        int at = end;
        if (end < n && !breakRow(end)) {
            // The latest row the page may end before, without stray lines if it can.
            at = -1;
            for (bool strict : {true, false})
                for (int candidate = end; candidate > start && at < 0; --candidate)
                    if (THIS_FILE::mayBreak(blocks, start, candidate, room, strict))
                        at = candidate;
            if (at < 0)
                at = end;
        }
        PrintedPage page;
        page.rows.assign(rows.begin() + start, rows.begin() + at);
        page.headings = std::move(headings);
        pages.push_back(std::move(page));

        // The blocks that go on on the next page start it with their headings.
        headings.clear();
        for (const THIS_FILE::Block &b : blocks)
            if (b.cutAt(at))
                for (int i = b.first; i <= b.headingEnd; ++i)
                    headings.push_back({rows[size_t(i)], b.col, b.col2});
        std::sort(headings.begin(), headings.end(), [](const RepeatedHeading &a, const RepeatedHeading &b) {
            return std::tie(a.row, a.col) < std::tie(b.row, b.col);
        });
        start = at;
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

} // namespace qvr::grid
