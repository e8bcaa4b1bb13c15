#include "platform/grid/gui/GridPages.h"

#include "platform/grid/Grid.h"
#include "platform/grid/HeaderFooter.h"
#include "platform/grid/OrdinaryNames.h"
#include "platform/grid/gui/CellPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace qvr::grid {

// A text of the grid as it prints: the width it takes on one line, that of its widest word
// (as names wrap, for a name) and, for a longer name, that of a name of ordinary length, where
// it may run over the empty cells beside it (-1 to the left, +1 to the right, 0 nowhere), and
// whether it is a name that may wrap rather than widen its column.
struct PrintedText
{
    int col = 0, row = 0;
    double width = 0;
    double word = 0;
    double ordinary = 0;
    int runsOver = 0;
    enum Name { None, InColumn, InRow } name = None;
};

namespace {
namespace THIS_FILE {

constexpr double kBandGap = 4; // points between the header or footer and the cells

// Texts are measured for the layout as the printer draws them: at 1200 dots per inch, in
// points.
constexpr double kMeasureDpi = 1200;

// Hinting on the printer may draw a text a little wider than measured here.
double onPaper(double width)
{
    return width * 1.03 + 1;
}

struct Measuring
{
    Measuring()
    {
        device.setDotsPerMeterX(int(kMeasureDpi / 0.0254));
        device.setDotsPerMeterY(int(kMeasureDpi / 0.0254));
        options.fontScale = 72.0 / kMeasureDpi;
        options.lineWidth = 0.5;
        options.ownHeaderTexts = true;
    }
    QImage device{1, 1, QImage::Format_RGB32};
    CellPaintOptions options;
};

bool contains(const std::vector<int> &list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<PrintedText> measureTexts(const Grid &g)
{
    Measuring m;
    std::vector<PrintedText> texts;
    const int lastRow = lastUsedRow(g), lastCol = lastUsedCol(g);
    for (int r = g.DisplayColHeaders() ? 0 : 1; r <= lastRow; ++r) {
        if (r > 0 && g.isRowHidden(r))
            continue;
        for (int c = g.DisplayRowHeaders() ? 0 : 1; c <= lastCol; ++c) {
            if (colWidthPoints(g, c) <= 0 || (r > 0 && c > 0 && g.spanAt(c, r)))
                continue;
            const double width = textWidth(g, c, r, &m.device, m.options);
            if (width <= 0)
                continue;
            // A centred text is kept inside its cell: run over one side it would cross the
            // cell's own lines.
            const int align = g.cell(c, r).fmt().hAlign;
            const int runsOver = !g.AllowCellOverflow() || r == 0 || c == 0 || align == AlignCenter ? 0
                                 : align == AlignLeft                                               ? 1
                                                                                                    : -1;
            const PrintedText::Name name = r == 0                           ? PrintedText::None
                                           : contains(g.PrintNameRows(), r) ? PrintedText::InRow
                                           : contains(g.PrintNameCols(), c) ? PrintedText::InColumn
                                                                            : PrintedText::None;
            const double ordinary = ordinaryNameWidth(g, c, r, &m.device, m.options);
            texts.push_back({c, r, onPaper(width), onPaper(longestWordWidth(g, c, r, &m.device, m.options)),
                             ordinary > 0 ? onPaper(ordinary) : 0, runsOver, name});
        }
    }
    return texts;
}

bool emptyCell(const Grid &g, int c, int r)
{
    const CellType type = g.cell(c, r).fmt().type;
    return g.shownText(c, r).isEmpty() && !g.spanAt(c, r) && type != CellType::Picture && type != CellType::CheckBox
           && !g.buttonShown(c, r);
}

// The room a text that runs over the empty cells beside it finds there, as far as the edge of
// the page its column prints on (`band`: its page's first and last column) and of its lane
// of columns, each cell as wide as `width` gives it. `toEdge`, when given, tells whether a
// text running right finds every cell up to the last column of its page empty: the paper
// beyond is its room too.
double roomBeside(const Grid &g, const PrintedText &t, std::pair<int, int> band,
                  const std::vector<std::pair<int, int>> &lanes, const std::function<double(int)> &width,
                  bool *toEdge = nullptr)
{
    const int pageEnd = band.second;
    for (const auto &[first, last] : lanes)
        if (t.col >= first && t.col <= last)
            band = {std::max(band.first, first), std::min(band.second, last)};
    double room = 0;
    int k = t.col + 1;
    if (t.runsOver > 0)
        for (; k <= band.second && emptyCell(g, k, t.row); ++k)
            room += width(k);
    else if (t.runsOver < 0)
        for (int j = t.col - 1; j >= band.first && emptyCell(g, j, t.row); --j)
            room += width(j);
    if (toEdge)
        *toEdge = t.runsOver > 0 && k > band.second && band.second == pageEnd;
    return room;
}

// The room each printed column's texts need, in points at full size (index = column): a text
// that may run over the empty cells beside it needs only what they do not give, as far as
// the edge of the page its column prints on (`band`: per column, its page's first and last
// column). A heading running over the columns under it (the empty cells beside it give it
// more room than its own) wraps there rather than widen its column, and so does a long name
// inside the room its column's other texts need, wanting what it would take on one line.
PrintRoom textRoom(const Grid &g, const std::vector<PrintedText> &texts, const std::vector<std::pair<int, int>> &band)
{
    PrintRoom room;
    room.cols.assign(band.size(), 0);
    room.wanted.assign(band.size(), 0);
    const std::vector<std::pair<int, int>> lanes = columnLanes(g);
    const auto designed = [&g](int c) { return colWidthPoints(g, c); };
    std::vector<double> beside(texts.size(), 0);
    std::vector<std::vector<double>> names(band.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const PrintedText &t = texts[i];
        if (size_t(t.col) >= band.size())
            continue;
        beside[i] = roomBeside(g, t, band[size_t(t.col)], lanes, designed);
        if (t.name == PrintedText::InColumn && beside[i] <= designed(t.col))
            names[size_t(t.col)].push_back(t.width - beside[i]);
    }
    // The middle name of each column of names.
    std::vector<double> middle(band.size(), 0);
    for (size_t c = 0; c < names.size(); ++c)
        middle[c] = middleName(names[c]);
    // A name more than twice as wide as the column's middle one is long. The own width of a
    // column with long names counts no further than its other texts need: a window may have
    // widened it for them.
    const auto isLong = [&](size_t i) {
        const PrintedText &t = texts[i];
        return t.name == PrintedText::InColumn && beside[i] <= designed(t.col)
               && t.width - beside[i] > kLongName * middle[size_t(t.col)];
    };
    std::vector<bool> withLongNames(band.size(), false);
    for (size_t i = 0; i < texts.size(); ++i)
        if (size_t(texts[i].col) < band.size() && isLong(i))
            withLongNames[size_t(texts[i].col)] = true;
    room.ownUpTo.assign(band.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        const PrintedText &t = texts[i];
        if (size_t(t.col) >= band.size())
            continue;
        const size_t c = size_t(t.col);
        const double need = t.width - beside[i];
        const bool heading = beside[i] > designed(t.col);
        const bool longName = isLong(i);
        const bool wraps = heading || longName || t.name == PrintedText::InRow;
        // A long name leaves its column of names as wide as a name of ordinary length: as its own
        // first characters print, and as the grid measures such a name where the column is as wide.
        const double least =
            longName ? std::max({t.word, t.ordinary, std::min(designed(t.col), kOrdinaryNameLength * kPointsPerChar)})
                     : t.word;
        room.cols[c] = std::max(room.cols[c], wraps ? least - beside[i] : need);
        // A heading, or a name beside figures, widens no column even where the page has room.
        if (!heading && t.name != PrintedText::InRow) {
            room.wanted[c] = std::max(room.wanted[c], need);
            room.wantedTexts.push_back({t.col, t.row, need});
        }
    }
    // Only a text that wraps in the least room of its column wants more.
    std::erase_if(room.wantedTexts,
                  [&room](const WantedText &w) { return w.width <= room.cols[size_t(w.col)] + 0.01; });
    for (size_t c = 0; c < band.size(); ++c)
        if (withLongNames[c])
            room.ownUpTo[c] = std::max(room.cols[c], 0.01);
    return room;
}

// Per column, the first and last column of the page it prints on.
std::vector<std::pair<int, int>> bandsOf(const PageLayout &layout)
{
    std::vector<std::pair<int, int>> band(layout.colWidths.size(), {1, int(layout.colWidths.size()) - 1});
    for (const PrintedPage &page : layout.pages)
        for (int c : page.cols)
            band[size_t(c)] = {page.cols.front(), page.cols.back()};
    return band;
}

// The texts of each row (index = row).
using TextsByRow = std::vector<std::vector<const PrintedText *>>;

TextsByRow textsByRow(const std::vector<PrintedText> &texts)
{
    TextsByRow rows;
    for (const PrintedText &t : texts)
        if (t.row >= 1) {
            if (rows.size() <= size_t(t.row))
                rows.resize(size_t(t.row) + 1);
            rows[size_t(t.row)].push_back(&t);
        }
    return rows;
}

// Raises the height of each row of page `index` whose texts wrap in the room the page gives
// them to their lines as the page draws them (`rows`, index = row; 0 where none wraps). `width`
// is the page's, beside the row headers.
void wrapOnPage(const Grid &g, const TextsByRow &texts, const PageLayout &layout, size_t index, double width,
                std::vector<double> &rows)
{
    Measuring m;
    const PrintedPage &page = layout.pages[index];
    const std::vector<std::pair<int, int>> lanes = columnLanes(g);
    const auto printed = [&](int c) { return layout.colWidthOn(page, c); };
    double used = layout.rowHeaders ? printed(0) : 0;
    for (int c : page.cols)
        used += printed(c);
    // The paper the page leaves right of its last column.
    const double paper = std::max(0.0, width / layout.scale - used);
    const std::pair<int, int> band =
        page.cols.empty() ? std::pair<int, int>{1, 0} : std::pair<int, int>{page.cols.front(), page.cols.back()};
    const auto shown = [&](int c, int first, int last) {
        return (c == 0 && layout.rowHeaders)
               || (c >= first && c <= last && std::find(page.cols.begin(), page.cols.end(), c) != page.cols.end());
    };
    for (const PageLane &lane : lanesOf(page)) {
        std::vector<int> laneRows = lane.rows;
        for (const RepeatedHeading &h : lane.headings)
            laneRows.push_back(h.row);
        for (int r : laneRows) {
            if (size_t(r) >= texts.size())
                continue;
            for (const PrintedText *t : texts[size_t(r)]) {
                if (!shown(t->col, lane.col, lane.col2))
                    continue;
                bool toEdge = false;
                const double room =
                    printed(t->col) + roomBeside(g, *t, band, lanes, printed, &toEdge) + (toEdge ? paper : 0);
                if (t->width <= room + 0.01)
                    continue;
                // Measured as narrow as the printer may draw it (onPaper), with a line width to spare.
                const double height = wrappedTextHeight(g, t->col, r, (room - 1) / 1.03, &m.device, m.options) + 1;
                if (height <= rowHeightPoints(g, r))
                    continue;
                if (rows.size() <= size_t(r))
                    rows.resize(size_t(r) + 1, 0);
                rows[size_t(r)] = std::max(rows[size_t(r)], height);
            }
        }
    }
}

// The height of each row whose texts wrap in the room the layout gives them (index = row; 0
// where none wraps): their lines as the pages draw them, the tallest where a row prints on
// several pages.
std::vector<double> wrappedRows(const Grid &g, const TextsByRow &texts, const PageLayout &layout, double width)
{
    std::vector<double> rows;
    for (size_t p = 0; p < layout.pages.size(); ++p)
        wrapOnPage(g, texts, layout, p, width, rows);
    return rows;
}

// Lends the width of the columns each page leaves empty to the names there that want it
// (lendIdleColumns), where the rows of the page then need no more height than they have.
void lendOnPages(const Grid &g, const TextsByRow &texts, PageLayout &layout, const std::vector<WantedText> &wanted,
                 double width)
{
    if (wanted.empty())
        return;
    lendIdleColumns(g, layout, wanted);
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        if (layout.pages[p].colWidths.empty())
            continue;
        std::vector<double> rows;
        wrapOnPage(g, texts, layout, p, width, rows);
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r] > layout.rowHeight(g, int(r)) + 0.01) {
                layout.pages[p].colWidths.clear();
                break;
            }
    }
    layout.rowHeights = wrappedRows(g, texts, layout, width);
}

// Where a picture without lines is drawn in its cell: a row grown for the wrapped texts beside
// it keeps the picture as large as the grid's row would, in its middle.
QRectF pictureRect(const Grid &g, int col, int row, const QRectF &rect)
{
    const CellFormat &f = g.cell(col, row).fmt();
    const double own = rowHeightPoints(g, row);
    const bool lines = std::any_of(f.borders.begin(), f.borders.end(), [](const Border &b) { return b.style > 0; });
    if (f.type != CellType::Picture || lines || row < 1 || col < 1 || g.spanAt(col, row) || rect.height() <= own)
        return rect;
    return QRectF(rect.left(), rect.center().y() - own / 2, rect.width(), own);
}

QFont runFont(const HeaderRun &run, double fontScale)
{
    QFont font(run.fontName);
    font.setPointSizeF(run.size * fontScale);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    return font;
}

} // namespace THIS_FILE
} // namespace

GridPages::GridPages(const Grid &grid, QSizeF paper, QMarginsF margins)
    : m_grid(grid), m_paper(paper), m_margins(margins)
{
    m_headerHeight = bandHeight(grid.PrintHeader());
    m_footerHeight = bandHeight(grid.PrintFooter());
    const std::vector<PrintedText> texts = THIS_FILE::measureTexts(grid);
    m_layout = layoutOn(paper, texts);
    // A grid too wide for a portrait page may print larger, or on fewer pages, turned.
    if (grid.PrintSmartPrint() && paper.width() < paper.height()
        && (m_layout.scale < 1 || m_layout.pagesAcross > 1)) {
        const QSizeF turned = paper.transposed();
        PageLayout across = layoutOn(turned, texts);
        if (across.pagesAcross < m_layout.pagesAcross
            || (across.pagesAcross == m_layout.pagesAcross && across.scale > m_layout.scale + 1e-9)) {
            m_layout = std::move(across);
            m_paper = turned;
            m_turned = true;
        }
    }
}

PageLayout GridPages::layoutOn(QSizeF paper, const std::vector<PrintedText> &texts) const
{
    const double width = std::max(10.0, paper.width() - m_margins.left() - m_margins.right());
    const double height = std::max(10.0, paper.height() - m_margins.top() - m_margins.bottom() - m_headerHeight
                                             - m_footerHeight);
    // A text that runs over empty cells finds them only on its own page: where the columns
    // flow onto pages across, the page edges are known after a layout, which the wider
    // columns may move again. The room a column is given only grows from round to round, so
    // the page edges settle, and a column that ends up last on its page keeps the room its
    // text needs there.
    const int lastCol = lastUsedCol(m_grid);
    std::vector<std::pair<int, int>> band(size_t(lastCol) + 1, {1, lastCol});
    PrintRoom room;
    room.cols.assign(size_t(lastCol) + 1, 0);
    PageLayout layout;
    for (int round = 0; round < 12; ++round) {
        PrintRoom needed = THIS_FILE::textRoom(m_grid, texts, band);
        bool grew = false;
        for (size_t c = 0; c < room.cols.size() && c < needed.cols.size(); ++c)
            if (needed.cols[c] > room.cols[c] + 1e-6) {
                room.cols[c] = needed.cols[c];
                grew = true;
            }
        room.wanted = std::move(needed.wanted);
        room.ownUpTo = std::move(needed.ownUpTo);
        room.wantedTexts = std::move(needed.wantedTexts);
        if (round > 0 && !grew)
            break;
        layout = layoutPages(m_grid, width, height, room);
        band = THIS_FILE::bandsOf(layout);
    }
    // The columns settled, the rows whose texts wrap grow to their lines, and each page lends its
    // empty columns to its names: their rows then only shrink, and the pages keep their rows.
    const THIS_FILE::TextsByRow byRow = THIS_FILE::textsByRow(texts);
    room.rows = THIS_FILE::wrappedRows(m_grid, byRow, layout, width);
    if (!room.rows.empty())
        layout = layoutPages(m_grid, width, height, room);
    THIS_FILE::lendOnPages(m_grid, byRow, layout, room.wantedTexts, width);
    return layout;
}

double GridPages::bandHeight(const QString &codes) const
{
    if (codes.isEmpty())
        return 0;
    const HeaderLine line = parseHeaderFooter(codes, 1, 1, m_grid.defaultFontName(), m_grid.defaultFontSize());
    double size = 0;
    for (const auto *section : {&line.left, &line.center, &line.right})
        for (const HeaderRun &run : *section)
            size = std::max(size, run.size);
    return size > 0 ? size * 1.3 + THIS_FILE::kBandGap : 0;
}

void GridPages::paintBand(QPainter &painter, const QString &codes, double top, double height, int page,
                          double fontScale) const
{
    if (height <= 0)
        return;
    const HeaderLine line = parseHeaderFooter(codes, page, pageCount(), m_grid.defaultFontName(),
                                              m_grid.defaultFontSize());
    const double left = m_margins.left();
    const double width = m_paper.width() - m_margins.left() - m_margins.right();
    const double baseline = top + (height - THIS_FILE::kBandGap) * 0.8;
    auto paintSection = [&](const std::vector<HeaderRun> &runs, int align) {
        double total = 0;
        for (const HeaderRun &run : runs)
            total += QFontMetricsF(THIS_FILE::runFont(run, fontScale), painter.device()).horizontalAdvance(run.text);
        double x = align == AlignLeft ? left : align == AlignCenter ? left + (width - total) / 2 : left + width - total;
        for (const HeaderRun &run : runs) {
            const QFont font = THIS_FILE::runFont(run, fontScale);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x, baseline), run.text);
            x += QFontMetricsF(font, painter.device()).horizontalAdvance(run.text);
        }
    };
    paintSection(line.left, AlignLeft);
    paintSection(line.center, AlignCenter);
    paintSection(line.right, AlignRight);
}

std::vector<int> GridPages::pagesToPrint() const
{
    std::vector<int> pages;
    int first = 1, last = pageCount();
    if (m_grid.PrintType() == PrintPages) {
        first = std::max(1, m_grid.PrintPageStart());
        last = std::min(last, m_grid.PrintPageEnd());
    }
    for (int p = first; p <= last; ++p)
        pages.push_back(p - 1);
    return pages;
}

void GridPages::paintPage(QPainter &painter, int index, double fontScale) const
{
    if (index < 0 || index >= pageCount())
        return;
    const PrintedPage &page = m_layout.pages[size_t(index)];
    const Grid &g = m_grid;
    painter.save();
    paintBand(painter, g.PrintHeader(), m_margins.top(), m_headerHeight, index + 1, fontScale);
    paintBand(painter, g.PrintFooter(), m_paper.height() - m_margins.bottom() - m_footerHeight + THIS_FILE::kBandGap,
              m_footerHeight, index + 1, fontScale);

    // The cells, scaled as smart print decided.
    const double s = m_layout.scale;
    painter.translate(m_margins.left(), m_margins.top() + m_headerHeight);
    painter.scale(s, s);

    std::vector<int> cols;
    if (m_layout.rowHeaders)
        cols.push_back(0);
    cols.insert(cols.end(), page.cols.begin(), page.cols.end());
    std::vector<double> lefts, widths;
    double x = 0;
    for (int c : cols) {
        lefts.push_back(x);
        widths.push_back(m_layout.colWidthOn(page, c));
        x += widths.back();
    }

    // The fonts shrink with the page, so every text keeps to the cell it was measured for.
    CellPaintOptions options;
    options.fontScale = fontScale;
    options.lineWidth = 0.5 / s;
    options.colour = g.PrintColor();
    options.gridLines = g.PrintGrid();
    options.shrinkToFit = true;
    options.wrap = true;
    options.ownHeaderTexts = true;
    const auto rowHeight = [this](int r) { return m_layout.rowHeight(m_grid, r); };

    // Rectangles of the cells to paint: a span covers the columns and rows of it that fall
    // on this page. A text runs over the empty cells beside it only among `runCols` (its
    // lane's columns, a repeated heading's block columns).
    struct Item
    {
        int col, row;
        QRectF rect;
        std::vector<int> runCols;
        std::vector<double> runLefts, runWidths;
    };
    std::vector<Item> items;
    // The cells of `rows` at `tops` in the columns `laneCols` (indexes into `cols`).
    auto addCells = [&](const std::vector<size_t> &laneCols, const std::vector<int> &rows,
                        const std::vector<double> &tops) {
        Item base{0, 0, {}, {}, {}, {}};
        for (size_t ci : laneCols) {
            base.runCols.push_back(cols[ci]);
            base.runLefts.push_back(lefts[ci]);
            base.runWidths.push_back(widths[ci]);
        }
        for (size_t ri = 0; ri < rows.size(); ++ri) {
            const int r = rows[ri];
            const double height = rowHeight(r);
            for (size_t k = 0; k < laneCols.size(); ++k) {
                const size_t ci = laneCols[k];
                const int c = cols[ci];
                QRectF rect(lefts[ci], tops[ri], widths[ci], height);
                Item item = base;
                item.col = c;
                item.row = r;
                if (const CellSpan *span = (r > 0 && c > 0) ? g.spanAt(c, r) : nullptr) {
                    const bool firstOnPage = (c == span->col || k == 0 || cols[laneCols[k - 1]] < span->col)
                                             && (r == span->row || ri == 0 || rows[ri - 1] < span->row);
                    if (!firstOnPage)
                        continue;
                    for (size_t j = k + 1; j < laneCols.size() && cols[laneCols[j]] < span->col + span->cols; ++j)
                        rect.setRight(lefts[laneCols[j]] + widths[laneCols[j]]);
                    for (size_t j = ri + 1; j < rows.size() && rows[j] < span->row + span->rows; ++j)
                        rect.setBottom(tops[j] + rowHeight(rows[j]));
                    item.col = span->col;
                    item.row = span->row;
                }
                item.rect = rect;
                items.push_back(std::move(item));
            }
        }
    };

    // The column headers print across the top of the page, above every lane.
    std::vector<size_t> everyCol(cols.size());
    for (size_t ci = 0; ci < cols.size(); ++ci)
        everyCol[ci] = ci;
    double headerHeight = 0;
    if (m_layout.colHeaders) {
        addCells(everyCol, {0}, {0});
        headerHeight = rowHeight(0);
    }

    for (const PageLane &lane : lanesOf(page)) {
        std::vector<size_t> laneCols;
        for (size_t ci = 0; ci < cols.size(); ++ci)
            if ((cols[ci] >= lane.col && cols[ci] <= lane.col2) || (cols[ci] == 0 && lane.col <= 1))
                laneCols.push_back(ci);
        if (laneCols.empty())
            continue;
        // The repeated headings stand between the column headers and the lane's rows.
        double y = headerHeight;
        const std::vector<std::vector<RepeatedHeading>> lines = headingLines(lane.headings);
        for (const auto &line : lines) {
            const double height = headingLineHeight(line, rowHeight);
            for (const RepeatedHeading &piece : line) {
                std::vector<size_t> pieceCols;
                for (size_t ci : laneCols)
                    if (cols[ci] >= piece.col && cols[ci] <= piece.col2)
                        pieceCols.push_back(ci);
                const size_t before = items.size();
                addCells(pieceCols, {piece.row}, {y});
                for (size_t i = before; i < items.size(); ++i)
                    items[i].rect.setHeight(height);
            }
            y += height;
        }
        std::vector<double> tops;
        for (int r : lane.rows) {
            tops.push_back(y);
            y += rowHeight(r);
        }
        addCells(laneCols, lane.rows, tops);
    }
    std::vector<QRectF> textRects;
    textRects.reserve(items.size());
    std::vector<QRectF> overflowing; // the texts that run on over their neighbours
    // A text running right over every empty cell to the page's last column goes on over the
    // paper beyond, as the layout measured it.
    const double pageRight = (m_paper.width() - m_margins.left() - m_margins.right()) / s;
    for (const Item &item : items) {
        textRects.push_back(overflowRect(g, item.col, item.row, item.rect, item.runCols, item.runLefts, item.runWidths,
                                         painter.device(), options));
        QRectF &text = textRects.back();
        const bool runsRight = g.AllowCellOverflow() && item.row > 0 && item.col > 0 && !g.spanAt(item.col, item.row)
                               && g.cell(item.col, item.row).fmt().hAlign == AlignLeft;
        if (runsRight && !cols.empty() && !item.runCols.empty() && item.runCols.back() == cols.back()
            && text.right() >= item.runLefts.back() + item.runWidths.back() - 0.01 && pageRight > text.right()
            && textWidth(g, item.col, item.row, painter.device(), options) > text.width())
            text.setRight(pageRight);
        if (textRects.back() != item.rect)
            overflowing.push_back(textRects.back());
    }
    for (const Item &item : items) {
        // A title running on over the empty cells beside it is not crossed by their lines.
        CellPaintOptions own = options;
        own.rightGridLine = std::none_of(overflowing.begin(), overflowing.end(), [&](const QRectF &text) {
            return text.top() == item.rect.top() && text.left() < item.rect.right() - 0.01
                   && text.right() > item.rect.right() + 0.01;
        });
        paintCellBackground(painter, g, item.col, item.row, item.rect, own);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        painter.save();
        painter.setClipRect(textRects[i].united(item.rect));
        paintCellContent(painter, g, item.col, item.row, THIS_FILE::pictureRect(g, item.col, item.row, item.rect),
                         textRects[i], options);
        painter.restore();
    }
    painter.restore();
}

} // namespace qvr::grid
