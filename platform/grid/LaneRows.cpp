#include "platform/grid/LaneRows.h"

#include "platform/grid/Grid.h"
#include "platform/grid/PageBlocks.h"

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Whether the page may end before printed row `at`, for a page that began at `start`.
// `strict` also keeps the stray lines away.
bool mayBreak(const std::vector<BlockOnRows> &blocks, int start, int at, double room, bool strict)
{
    for (const BlockOnRows &b : blocks) {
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
    const std::vector<BlockOnRows> blocks = blocksOnRows(grid, rows, height, col, col2);
    const auto inSomeBlock = [&](int i) {
        return std::any_of(blocks.begin(), blocks.end(), [i](const BlockOnRows &b) { return b.first <= i && i <= b.last; });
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
        const int end = rowsThatFit(grid, rows, start, headingsHeight(headings, height), room, height);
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
        headings = headingsGoingOn(blocks, rows, at);
        start = at;
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

} // namespace qvr::grid
