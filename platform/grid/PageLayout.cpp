#include "platform/grid/PageLayout.h"

#include "platform/grid/Grid.h"
#include "platform/grid/LaneRows.h"
#include "platform/grid/PageRows.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

bool used(const Grid &grid, int col, int row)
{
    const Cell &cell = grid.cell(col, row);
    const CellFormat &f = cell.fmt();
    // Blanks leave no ink: a row of them (the filler of a calendar's empty cells) prints nothing.
    const bool inked = std::any_of(cell.text.begin(), cell.text.end(), [](QChar ch) { return !ch.isSpace(); });
    if (inked || cell.number || cell.formula || cell.listIndex >= 0)
        return true;
    if (f.type == CellType::Picture ? !f.picture.isEmpty() : f.type == CellType::Button || f.type == CellType::CheckBox)
        return true;
    if (f.back != colour::White)
        return true;
    for (const Border &b : f.borders)
        if (b.style > 0)
            return true;
    return false;
}

// The last row with something to print in the columns `col` to `col2`; 0 when there is none.
int lastUsedRowIn(const Grid &grid, int col, int col2)
{
    for (int r = grid.MaxRows(); r >= 1; --r)
        for (int c = col; c <= std::min(col2, grid.MaxCols()); ++c)
            if (used(grid, c, r))
                return r;
    return 0;
}

// Whether the row has nothing to print in the columns `col` to `col2`.
std::function<bool(int)> blankIn(const Grid &grid, int col, int col2)
{
    return [&grid, col, col2](int r) {
        for (int c = col; c <= std::min(col2, grid.MaxCols()); ++c)
            if (used(grid, c, r))
                return false;
        return true;
    };
}

bool headerRowWritten(const Grid &grid, int lastCol)
{
    for (int c = 0; c <= lastCol; ++c)
        if (!grid.cell(c, 0).text.trimmed().isEmpty() || grid.cell(c, 0).number)
            return true;
    return false;
}

bool headerColumnWritten(const Grid &grid, int lastRow)
{
    for (int r = 1; r <= lastRow; ++r)
        if (!grid.cell(0, r).text.trimmed().isEmpty() || grid.cell(0, r).number)
            return true;
    return false;
}

// Shares `spare` out among the columns that lack room (what each lacks, and the column), each
// as far as it lacks or as the others leave it, evenly; returns what is left.
double shareOut(std::vector<std::pair<double, int>> lacking, double spare, std::vector<double> &widths)
{
    std::sort(lacking.begin(), lacking.end());
    for (size_t k = 0; k < lacking.size() && spare > 0.01; ++k) {
        const double given = std::min(lacking[k].first, spare / double(lacking.size() - k));
        widths[size_t(lacking[k].second)] += given;
        spare -= given;
    }
    return spare;
}

// Widens the columns of each band of columns that are short of what their texts want, with
// the room the band leaves on its page (`room`, points before the scale). Title columns print
// on every band after the first, so where there are several they keep their width.
void giveSpareRoom(PageLayout &layout, const std::vector<std::vector<int>> &bands, const std::vector<int> &titles,
                   const std::vector<double> &wanted, double room)
{
    if (wanted.empty())
        return;
    for (const std::vector<int> &band : bands) {
        double spare = room;
        std::vector<std::pair<double, int>> lacking; // what each column lacks
        for (int c : band) {
            spare -= layout.colWidth(c);
            const double lacks = size_t(c) < wanted.size() ? wanted[size_t(c)] - layout.colWidth(c) : 0;
            const bool title = bands.size() > 1 && std::find(titles.begin(), titles.end(), c) != titles.end();
            if (lacks > 0.01 && !title && layout.colWidth(c) > 0)
                lacking.emplace_back(lacks, c);
        }
        shareOut(std::move(lacking), spare, layout.colWidths);
    }
}

// Widens the row headings, which print on every band of columns, as far as they want and the
// fullest band leaves room beside its columns (`room`, points before the scale, beside the
// headings): the bands keep their columns.
void widenRowHeadings(PageLayout &layout, const std::vector<std::vector<int>> &bands, const std::vector<double> &wanted,
                      double room)
{
    const double lacks = wanted.empty() ? 0 : wanted[0] - layout.colWidth(0);
    if (lacks <= 0.01 || layout.colWidth(0) <= 0)
        return;
    double spare = lacks;
    for (const std::vector<int> &band : bands) {
        double left = room;
        for (int c : band)
            left -= layout.colWidth(c);
        spare = std::min(spare, left);
    }
    if (spare > 0.01)
        layout.colWidths[0] += spare;
}

// Whether the cell prints something of its own or of the span that covers it.
bool printsIn(const Grid &grid, int col, int row)
{
    const CellSpan *span = col > 0 && row > 0 ? grid.spanAt(col, row) : nullptr;
    return used(grid, col, row) || (span && used(grid, span->col, span->row));
}

// What a page does with each of its columns (index = column): whether the column prints
// something there, and how much more room than the column has its texts there want.
struct ColumnsOnPage
{
    std::vector<bool> print;
    std::vector<double> lack;
};

ColumnsOnPage columnsOnPage(const Grid &grid, const PageLayout &layout, const PrintedPage &page,
                            const std::vector<std::vector<const WantedText *>> &wantedInRow)
{
    ColumnsOnPage on{std::vector<bool>(layout.colWidths.size(), false),
                     std::vector<double>(layout.colWidths.size(), 0)};
    const auto shown = [&page](int c, int first, int last) {
        return c >= first && c <= last && std::find(page.cols.begin(), page.cols.end(), c) != page.cols.end();
    };
    for (const PageLane &lane : lanesOf(page)) {
        // Each row of the lane with the columns it prints there: a repeated heading only its block's.
        std::vector<std::pair<int, std::pair<int, int>>> rows;
        for (const RepeatedHeading &h : lane.headings)
            rows.push_back({h.row, {std::max(h.col, lane.col), std::min(h.col2, lane.col2)}});
        for (int r : lane.rows)
            rows.push_back({r, {lane.col, lane.col2}});
        for (const auto &[r, span] : rows) {
            for (int c : page.cols)
                if (shown(c, span.first, span.second) && printsIn(grid, c, r))
                    on.print[size_t(c)] = true;
            if (size_t(r) < wantedInRow.size())
                for (const WantedText *w : wantedInRow[size_t(r)])
                    if (shown(w->col, span.first, span.second))
                        on.lack[size_t(w->col)] = std::max(on.lack[size_t(w->col)], w->width - layout.colWidth(w->col));
        }
    }
    if (layout.colHeaders)
        for (int c : page.cols)
            if (!grid.cell(c, 0).text.trimmed().isEmpty() || grid.cell(c, 0).number)
                on.print[size_t(c)] = true;
    return on;
}

} // namespace THIS_FILE
} // namespace

void lendIdleColumns(const Grid &grid, PageLayout &layout, const std::vector<WantedText> &wanted)
{
    const size_t count = layout.colWidths.size();
    std::vector<bool> usedAnywhere(count, false);
    for (size_t c = 1; c < count; ++c)
        for (int r = 1; r <= grid.MaxRows() && !usedAnywhere[c]; ++r)
            usedAnywhere[c] = !grid.isRowHidden(r) && THIS_FILE::printsIn(grid, int(c), r);
    std::vector<std::vector<const WantedText *>> wantedInRow;
    for (const WantedText &w : wanted)
        if (w.row >= 1 && w.col >= 1 && size_t(w.col) < count) {
            if (wantedInRow.size() <= size_t(w.row))
                wantedInRow.resize(size_t(w.row) + 1);
            wantedInRow[size_t(w.row)].push_back(&w);
        }

    for (PrintedPage &page : layout.pages) {
        const THIS_FILE::ColumnsOnPage on = THIS_FILE::columnsOnPage(grid, layout, page, wantedInRow);
        const auto idle = [&](int c) { return !on.print[size_t(c)] && usedAnywhere[size_t(c)]; };
        double room = 0;
        std::vector<std::pair<double, int>> lacking;
        for (int c : page.cols) {
            if (idle(c))
                room += layout.colWidth(c);
            else if (on.lack[size_t(c)] > 0.01 && layout.colWidth(c) > 0)
                lacking.emplace_back(on.lack[size_t(c)], c);
        }
        if (room <= 0.01 || lacking.empty())
            continue;
        page.colWidths = layout.colWidths;
        const double left = THIS_FILE::shareOut(std::move(lacking), room, page.colWidths);
        // The idle columns give it alike, each the same share of its width.
        for (int c : page.cols)
            if (idle(c))
                page.colWidths[size_t(c)] *= left / room;
    }
}

int lastUsedRow(const Grid &grid)
{
    return THIS_FILE::lastUsedRowIn(grid, 1, grid.MaxCols());
}

std::vector<std::pair<int, int>> columnLanes(const Grid &grid)
{
    if (!grid.PrintBlockColumnsApart())
        return {};
    std::vector<std::pair<int, int>> spans;
    for (const PrintBlock &b : grid.printBlocks())
        spans.emplace_back(b.area.col, b.area.col + b.area.cols - 1);
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> lanes;
    for (const auto &span : spans) {
        if (!lanes.empty() && span.first <= lanes.back().second)
            lanes.back().second = std::max(lanes.back().second, span.second);
        else
            lanes.push_back(span);
    }
    if (lanes.size() < 2)
        return {};
    lanes.front().first = 1;
    for (size_t k = 1; k < lanes.size(); ++k)
        lanes[k].first = lanes[k - 1].second + 1;
    for (size_t k = 0; k + 1 < lanes.size(); ++k)
        lanes[k].second = lanes[k + 1].first - 1;
    lanes.back().second = std::max(lanes.back().second, grid.MaxCols());
    return lanes;
}

std::vector<PageLane> lanesOf(const PrintedPage &page)
{
    if (!page.lanes.empty())
        return page.lanes;
    return {PageLane{0, std::numeric_limits<int>::max(), page.rows, page.headings}};
}

int lastUsedCol(const Grid &grid)
{
    int last = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        for (int c = grid.MaxCols(); c > last; --c)
            if (THIS_FILE::used(grid, c, r)) {
                // A span reaches further than its first cell.
                const CellSpan *span = grid.spanAt(c, r);
                last = std::max(c, span ? span->col + span->cols - 1 : c);
                break;
            }
    return last;
}

double colWidthPoints(const Grid &grid, int col)
{
    return grid.isColHidden(col) ? 0 : grid.ColWidth(col) * kPointsPerChar;
}

double rowHeightPoints(const Grid &grid, int row)
{
    return grid.isRowHidden(row) ? 0 : grid.RowHeight(row);
}

double PageLayout::rowHeight(const Grid &grid, int row) const
{
    const double own = rowHeightPoints(grid, row);
    return own > 0 && row >= 0 && size_t(row) < rowHeights.size() ? std::max(own, rowHeights[size_t(row)]) : own;
}

PageLayout layoutPages(const Grid &grid, double width, double height, const PrintRoom &room)
{
    PageLayout layout;
    layout.rowHeights = room.rows;
    const int lastRow = lastUsedRow(grid);
    const int lastCol = lastUsedCol(grid);
    layout.colHeaders = grid.DisplayColHeaders() && THIS_FILE::headerRowWritten(grid, lastCol);
    layout.rowHeaders = grid.DisplayRowHeaders() && THIS_FILE::headerColumnWritten(grid, lastRow);

    layout.colWidths.assign(size_t(lastCol) + 1, 0);
    for (int c = 0; c <= lastCol; ++c) {
        const double designed = colWidthPoints(grid, c);
        const double needed = size_t(c) < room.cols.size() ? room.cols[size_t(c)] : 0;
        const double upTo =
            size_t(c) < room.ownUpTo.size() && room.ownUpTo[size_t(c)] > 0 ? room.ownUpTo[size_t(c)] : designed;
        // A column the grid hides stays hidden, whatever its texts.
        layout.colWidths[size_t(c)] = designed > 0 ? std::max(std::min(designed, upTo), needed) : 0;
    }

    std::vector<int> cols, rows;
    double totalWidth = 0;
    for (int c = 1; c <= lastCol; ++c)
        if (layout.colWidth(c) > 0) {
            cols.push_back(c);
            totalWidth += layout.colWidth(c);
        }
    for (int r = 1; r <= lastRow; ++r)
        if (!grid.isRowHidden(r))
            rows.push_back(r);

    const double headerWidth = layout.rowHeaders ? layout.colWidth(0) : 0;
    const double headerHeight = layout.colHeaders ? rowHeightPoints(grid, 0) : 0;
    if (grid.PrintSmartPrint() && totalWidth + headerWidth > width && totalWidth + headerWidth > 0)
        layout.scale = std::max(kMinSmartScale, width / (totalWidth + headerWidth));
    const double s = layout.scale;

    // Column bands across, each with at least one column of its own; the bands after the
    // first begin with the title columns.
    const size_t titleCount = std::min(size_t(std::max(0, grid.PrintTitleCols())), cols.size());
    const std::vector<int> titles(cols.begin(), cols.begin() + std::ptrdiff_t(titleCount));
    double titlesWidth = 0;
    for (int c : titles)
        titlesWidth += layout.colWidth(c) * s;
    std::vector<std::vector<int>> bands;
    double used = 0;
    bool ownColumn = false;
    for (int c : cols) {
        const double w = layout.colWidth(c) * s;
        if (bands.empty()) {
            bands.emplace_back();
        } else if (used + w > width - headerWidth * s + 0.01 && ownColumn) {
            bands.emplace_back(titles);
            used = titlesWidth;
            ownColumn = false;
        }
        bands.back().push_back(c);
        used += w;
        ownColumn = ownColumn || bands.size() == 1 || std::find(titles.begin(), titles.end(), c) == titles.end();
    }
    if (bands.empty())
        bands.emplace_back();
    if (layout.rowHeaders)
        THIS_FILE::widenRowHeadings(layout, bands, room.wanted, (width - headerWidth * s) / s);
    const double headings = layout.rowHeaders ? layout.colWidth(0) : 0;
    THIS_FILE::giveSpareRoom(layout, bands, titles, room.wanted, (width - headings * s) / s);

    const double pageRoom = height - headerHeight * s;
    const auto rowHeight = [&](int r) { return layout.rowHeight(grid, r) * s; };
    layout.pagesAcross = int(bands.size());
    const std::vector<std::pair<int, int>> lanes = columnLanes(grid);
    if (lanes.empty()) {
        // Filled pages go down as one lane of every column.
        const std::vector<PrintedPage> stacks =
            grid.PrintBlocksFillPages() ? flowLaneRows(grid, rows, pageRoom, rowHeight,
                                                       THIS_FILE::blankIn(grid, 1, grid.MaxCols()), 1, grid.MaxCols())
                                        : stackRows(grid, rows, pageRoom, rowHeight);
        for (const auto &band : bands)
            for (const PrintedPage &stack : stacks)
                layout.pages.push_back(PrintedPage{band, stack.rows, stack.headings, {}});
        return layout;
    }

    // Each lane goes down pages of its own, to its own last row; the printout has as many
    // pages as its longest lane.
    std::vector<std::vector<PrintedPage>> stacks;
    size_t pages = 1;
    for (const auto &[first, last] : lanes) {
        const int end = THIS_FILE::lastUsedRowIn(grid, first, last);
        std::vector<int> laneRows;
        for (int r : rows)
            if (r <= end)
                laneRows.push_back(r);
        stacks.push_back(
            flowLaneRows(grid, laneRows, pageRoom, rowHeight, THIS_FILE::blankIn(grid, first, last), first, last));
        if (!laneRows.empty())
            pages = std::max(pages, stacks.back().size());
    }
    for (const auto &band : bands)
        for (size_t p = 0; p < pages; ++p) {
            PrintedPage page{band, {}, {}, {}};
            for (size_t k = 0; k < lanes.size(); ++k) {
                PageLane lane{lanes[k].first, lanes[k].second, {}, {}};
                if (p < stacks[k].size()) {
                    lane.rows = stacks[k][p].rows;
                    lane.headings = stacks[k][p].headings;
                }
                page.lanes.push_back(std::move(lane));
            }
            layout.pages.push_back(std::move(page));
        }
    return layout;
}

} // namespace qvr::grid
