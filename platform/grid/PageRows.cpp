#include "platform/grid/PageRows.h"

#include "platform/grid/Grid.h"
#include "platform/grid/PageBlocks.h"

#include <algorithm>
#include <optional>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// What a break costs, in pages of paper left empty. Cutting blocks that would fit whole on a
// page weighs more than half a page left blank, once for each column of blocks it cuts (blocks
// standing side by side), a little more for each block nested in one already cut; a page that
// goes on with a line or two of a block weighs a whole page, a heading over too few lines at
// the foot of a page half of one. So a page ends early rather than cut a block, unless it
// would stay nearly empty, as where blocks stand side by side and never end on the same row.
constexpr double kCostCut = 0.6;
constexpr double kCostNestedCut = 0.1;
constexpr double kCostStrayEnd = 1;
constexpr double kCostStrayStart = 0.5;

// What a break before printed row `at` costs, for a page that began at printed row `start`
// and is `filled` (0 to 1) when it ends there. Empty when it falls inside a block's heading.
std::optional<double> cost(const std::vector<BlockOnRows> &blocks, int start, int at, double room, double filled)
{
    double c = 1 - filled;
    std::vector<std::pair<int, int>> cutColumns;
    for (const BlockOnRows &b : blocks) {
        if (!b.cutAt(at))
            continue;
        if (at <= b.headingEnd)
            return std::nullopt;
        if (b.first >= start && b.height <= room + 0.01) {
            const std::pair<int, int> columns{b.col, b.col2};
            const bool again = std::find(cutColumns.begin(), cutColumns.end(), columns) != cutColumns.end();
            c += again ? kCostNestedCut : kCostCut;
            if (!again)
                cutColumns.push_back(columns);
        }
        const int before = at - std::max(start, b.headingEnd + 1);
        const int after = b.last - at + 1;
        c += (before < kShortStart ? kCostStrayStart : 0) + (after < kShortEnd ? kCostStrayEnd : 0);
    }
    return c;
}

} // namespace THIS_FILE
} // namespace

std::vector<std::vector<RepeatedHeading>> headingLines(const std::vector<RepeatedHeading> &headings)
{
    // Columns of blocks: the pieces whose columns overlap, gathered in the order they come.
    std::vector<std::pair<int, int>> spans;
    std::vector<std::vector<RepeatedHeading>> lanes;
    for (const RepeatedHeading &h : headings) {
        size_t k = 0;
        while (k < spans.size() && (h.col2 < spans[k].first || h.col > spans[k].second))
            ++k;
        if (k == spans.size()) {
            spans.emplace_back(h.col, h.col2);
            lanes.emplace_back();
        }
        spans[k] = {std::min(spans[k].first, h.col), std::max(spans[k].second, h.col2)};
        lanes[k].push_back(h);
    }
    std::vector<size_t> order(lanes.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spans[a].first < spans[b].first; });
    std::vector<std::vector<RepeatedHeading>> lines;
    for (size_t k : order) {
        // One line for each row of the column; pieces of one row (nested blocks) share it.
        size_t line = 0;
        for (size_t i = 0; i < lanes[k].size(); ++i) {
            if (i > 0 && lanes[k][i].row != lanes[k][i - 1].row)
                ++line;
            if (line == lines.size())
                lines.emplace_back();
            lines[line].push_back(lanes[k][i]);
        }
    }
    return lines;
}

double headingLineHeight(const std::vector<RepeatedHeading> &line, const std::function<double(int)> &height)
{
    double tallest = 0;
    for (const RepeatedHeading &h : line)
        tallest = std::max(tallest, height(h.row));
    return tallest;
}

std::vector<PrintedPage> stackRows(const Grid &grid, const std::vector<int> &rows, double room,
                                   const std::function<double(int)> &height)
{
    const std::vector<BlockOnRows> blocks = blocksOnRows(grid, rows, height);
    std::vector<PrintedPage> pages;
    std::vector<RepeatedHeading> headings;
    const int n = int(rows.size());
    int start = 0;
    while (start < n) {
        const double usedByHeadings = headingsHeight(headings, height);
        const int end = rowsThatFit(grid, rows, start, usedByHeadings, room, height);
        int at = end;
        if (end < n && !grid.isPageBreakRow(rows[size_t(end)])) {
            std::vector<BlockOnRows> here;
            for (const BlockOnRows &b : blocks)
                if (b.first < end && b.last >= start)
                    here.push_back(b);
            // The later of two breaks that cost the same.
            std::optional<double> best;
            double filled = usedByHeadings;
            for (int candidate = start + 1; candidate <= end && !here.empty(); ++candidate) {
                filled += height(rows[size_t(candidate - 1)]);
                const auto c = THIS_FILE::cost(here, start, candidate, room, filled / std::max(room, 1.0));
                if (c && (!best || *c <= *best + 1e-9)) {
                    best = c;
                    at = candidate;
                }
            }
        }
        PrintedPage page;
        page.rows.assign(rows.begin() + start, rows.begin() + at);
        page.headings = std::move(headings);
        pages.push_back(std::move(page));

        // The blocks that go on on the next page start it with their headings.
        headings = at < n ? headingsGoingOn(blocks, rows, at) : std::vector<RepeatedHeading>{};
        start = at;
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

} // namespace qvr::grid
