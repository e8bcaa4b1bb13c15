#include "platform/grid/gui/GridView.h"

#include "platform/grid/OrdinaryNames.h"
#include "platform/grid/gui/CellPainter.h"
#include "platform/grid/gui/GridDelegate.h"
#include "platform/grid/gui/GridItemModel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QHash>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <utility>
#include <cmath>
#include <list>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// The width in characters of a column whose texts need `pixels`: a pixel over, so that the
// rounding of the width to whole pixels cuts nothing.
double charactersFor(double pixels)
{
    return (std::ceil(pixels) + 1) / GridView::kPixelsPerChar;
}

// Runs `f` with the view's own follow-up of grid signals switched off, so that a change the
// view makes in the grid does not come back to it.
template <typename F> void guarded(bool &flag, F f)
{
    if (flag)
        return;
    flag = true;
    f();
    flag = false;
}

// The headings: one wider than its column, or than the row headings' column, ends in "…", which
// the style does not do by itself (it cuts a centred text at both ends); its tip then holds it
// whole (showTipAt).
class Intestazioni : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->text.isEmpty())
            return;
        const int margine = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
        const int larghezza = orientation() == Qt::Horizontal ? sectionSize(logicalIndex) : width();
        const int spazio = std::max(0, larghezza - 2 * margine);
        QStringList righe = option->text.split(u'\n');
        for (QString &riga : righe)
            riga = option->fontMetrics.elidedText(riga, Qt::ElideRight, spazio);
        option->text = righe.join(u'\n');
    }
};

} // namespace THIS_FILE
} // namespace

// The widths of the texts of a grid in the fonts its cells are drawn in. The cells share a few
// fonts and many texts ("0", "1", "-4"), and both making a font's metrics and shaping a text
// cost far more than finding them again: a refresh of the same figures measures nothing anew.
class TextWidths
{
public:
    explicit TextWidths(QPaintDevice *device)
        : m_device(device)
    {
    }

    // The width of `text` in the font of cell (col, row), in pixels.
    double width(const Grid &grid, int col, int row, const QString &text)
    {
        Font &font = fontOf(grid, col, row);
        auto it = font.widths.constFind(text);
        if (it != font.widths.constEnd())
            return *it;
        // A grid of ever new texts keeps no more than the latest few thousand.
        if (font.widths.size() >= kMostTexts)
            font.widths.clear();
        return *font.widths.insert(text, font.metrics.horizontalAdvance(text));
    }

private:
    static constexpr qsizetype kMostTexts = 4096;

    struct Font
    {
        QString name;
        double points;
        int style;
        QFontMetricsF metrics;
        QHash<QString, double> widths;
    };

    Font &fontOf(const Grid &grid, int col, int row)
    {
        const CellFormat &f = grid.cell(col, row).fmt();
        const QString name = grid.fontNameAt(col, row);
        const double points = grid.fontSizeAt(col, row);
        const int style = int(f.bold) + 2 * int(f.italic) + 4 * int(f.underline);
        for (Font &font : m_fonts)
            if (font.points == points && font.style == style && font.name == name)
                return font;
        m_fonts.push_back({name, points, style, QFontMetricsF(cellFont(grid, col, row), m_device), {}});
        return m_fonts.back();
    }

    QPaintDevice *m_device;
    std::list<Font> m_fonts; // a few; the references handed out stay valid
};

GridDragData::GridDragData(GridView *source) : m_source(source)
{
    // The source's name as text too, for a drop outside the program's own grids.
    setData(QString::fromLatin1(kMimeType), source ? source->objectName().toUtf8() : QByteArray());
}

GridView::GridView(QWidget *parent)
    : QTableView(parent), m_model(new GridItemModel(m_grid, this)), m_delegate(new GridDelegate(m_grid, this))
{
    setHorizontalHeader(new THIS_FILE::Intestazioni(Qt::Horizontal, this));
    setVerticalHeader(new THIS_FILE::Intestazioni(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false); // the cells draw their own lines, per GridShowHoriz/GridShowVert
    setWordWrap(false);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    setOperationMode(CellMode);

    connect(m_model, &GridItemModel::layoutRefreshed, this, &GridView::applyLayout);
    connect(m_model, &GridItemModel::cellEdited, this, [this](int col, int row) {
        if (m_grid.cell(col, row).fmt().type == CellType::ComboBox)
            emit ComboSelChange(col, row);
        emit Change(col, row);
    });
    connect(m_delegate, &GridDelegate::checkToggled, this, [this](int col, int row) {
        emit ButtonClicked(col, row);
        emit Change(col, row);
    });
    connect(m_delegate, &GridDelegate::buttonPressed, this, &GridView::ButtonClicked);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        emit Click(GridItemModel::gridCol(index), GridItemModel::gridRow(index));
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        emit DblClick(GridItemModel::gridCol(index), GridItemModel::gridRow(index));
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { emit Click(section + 1, 0); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { emit DblClick(section + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { emit Click(0, section + 1); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { emit DblClick(0, section + 1); });
    // The user's widening of a column is the grid's width from now on.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        THIS_FILE::guarded(m_syncing, [&] {
            const bool byUser = m_headerPressed;
            if (byUser) {
                m_sizedByUser.insert(section + 1);
                m_fitted.remove(section + 1);
            }
            m_grid.setColWidth(section + 1, size / kPixelsPerChar);
            // The columns of names give the room back, or take what it leaves them, at once.
            if (byUser && hasMeasuredNames())
                applyFittedWidths();
        });
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        THIS_FILE::guarded(m_syncing, [&] { m_grid.setTopRow(std::max(1, rowAt(0) + 1)); });
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        THIS_FILE::guarded(m_syncing, [&] { m_grid.setLeftCol(std::max(1, columnAt(0) + 1)); });
    });
    connect(&m_grid, &Grid::activeCellChanged, this, &GridView::followActiveCell);
    connect(&m_grid, &Grid::scrollRequested, this, &GridView::followScroll);
    connect(&m_grid, &Grid::visibilityChanged, this, [this](bool visible) {
        if (m_picture)
            m_visibleAfterPicture = visible;
        else
            setVisible(visible);
    });
    connect(&m_grid, &Grid::frozenViewChanged, this, &GridView::freeze);
    applyLayout();
}

GridView::~GridView()
{
    delete m_picture;
}

// While its owner dresses the grid for a printout the window keeps showing it as it was, a
// picture of it over the view, rather than an empty place behind the print preview.
void GridView::freeze(bool on)
{
    if (on && !m_picture && isVisible()) {
        const QPixmap picture = grab();
        // Over the view from its parent, so that the view's scroll bars, which its dressing may
        // bring up, stay under the picture too.
        m_picture = new QLabel(parentWidget() ? parentWidget() : this);
        m_picture->setObjectName(QStringLiteral("qt_grid_picture"));
        m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_picture->setAutoFillBackground(true);
        m_picture->setPixmap(picture);
        placePicture();
        m_picture->show();
        m_picture->raise();
        viewport()->setUpdatesEnabled(false);
    } else if (!on && m_picture) {
        delete m_picture;
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
        if (m_visibleAfterPicture)
            setVisible(*m_visibleAfterPicture);
        m_visibleAfterPicture.reset();
    }
}

void GridView::placePicture()
{
    if (m_picture)
        m_picture->setGeometry(m_picture->parentWidget() == this ? rect() : geometry());
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placePicture();
    // The columns of names take the room the view has now.
    if (hasMeasuredNames())
        applyFittedWidths();
}

void GridView::moveEvent(QMoveEvent *event)
{
    QTableView::moveEvent(event);
    placePicture();
}

bool GridView::hasMeasuredNames() const
{
    return std::any_of(m_fitted.cbegin(), m_fitted.cend(),
                       [](const FittedColumn &f) { return f.measured && f.ofNames; });
}

double GridView::pixelsPerPoint() const
{
    return logicalDpiY() / 72.0;
}

void GridView::refresh()
{
    m_model->refresh();
}

double GridView::textNeed(int col, int row)
{
    if (col == 0 || row == 0)
        return headingNeed(col, row, m_grid.GetText(col, row));
    return cellTextNeed(col, row, m_grid.shownText(col, row));
}

double GridView::headingNeed(int col, int row, const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0;
    if (!m_textWidths)
        m_textWidths = std::make_unique<TextWidths>(viewport());
    QHeaderView *header = row == 0 ? horizontalHeader() : verticalHeader();
    double line = 0;
    for (const QString &part : text.split(u'\n'))
        line = std::max(line, std::ceil(m_textWidths->width(m_grid, col, row, part)));
    return line + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

double GridView::cellTextNeed(int col, int row, const QString &text)
{
    const CellType type = m_grid.cell(col, row).fmt().type;
    if (type == CellType::ComboBox)
        return listCellWidth(m_grid, col, row);
    if (type == CellType::Picture || type == CellType::CheckBox || type == CellType::Button)
        return 0;
    if (!m_textWidths)
        m_textWidths = std::make_unique<TextWidths>(viewport());
    // As textWidth() measures it.
    return text.isEmpty() ? 0 : m_textWidths->width(m_grid, col, row, text) + 2 * kCellPadding;
}

double GridView::widestText(int col, int firstRow, int lastRow)
{
    double widest = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        widest = std::max(widest, textNeed(col, r));
    return widest;
}

void GridView::widenColumnToFit(int col, int firstRow, int lastRow)
{
    widenColumnTo(col, widestText(col, firstRow, lastRow));
}

void GridView::widenColumnTo(int col, double widest)
{
    const double needed = THIS_FILE::charactersFor(widest);
    if (widest > 0 && needed > m_grid.ColWidth(col))
        m_grid.setColWidth(col, needed);
}

GridView::FittedColumn &GridView::fittedColumn(int col)
{
    const double now = m_grid.ColWidth(col);
    auto it = m_fitted.find(col);
    if (it == m_fitted.end())
        it = m_fitted.insert(col, FittedColumn{now, now});
    else if (it->shown != now)
        *it = FittedColumn{now, now};
    return *it;
}

void GridView::fitColumnsToTexts(int firstCol, int lastCol, const NameCells &names)
{
    m_figuresInSight = names.figuresInSight;
    const int last = std::min(lastCol, m_grid.MaxCols());
    for (int c = std::max(0, firstCol); c <= last; ++c) {
        if (m_sizedByUser.contains(c) || m_grid.ColWidth(c) <= 0) {
            m_fitted.remove(c);
            continue;
        }
        FittedColumn &f = fittedColumn(c);
        f.measured = true;
        f.yielding = names.yielding.contains(c);
        f.ofNames = f.yielding || names.columns.contains(c);
        f.whole = f.names = f.ordinary = 0;
        std::vector<double> widths; // of its names
        for (int r = 0; r <= m_grid.MaxRows(); ++r) {
            const bool body = c > 0 && r > 0;
            // A name over or among figures widens their column as far as an ordinary name does.
            if (body ? names.rows.contains(r) : c > 0 && names.headings.contains(c)) {
                const QString text = body ? m_grid.shownText(c, r) : m_grid.GetText(c, r);
                f.whole = std::max(f.whole, body ? cellTextNeed(c, r, text.left(NameCells::kOrdinaryName))
                                                 : headingNeed(c, 0, text.left(NameCells::kOrdinaryName)));
                continue;
            }
            const double need = textNeed(c, r);
            if (f.ofNames && r > 0) {
                f.names = std::max(f.names, need);
                if (need > 0)
                    widths.push_back(need);
            } else {
                f.whole = std::max(f.whole, need);
            }
        }
        f.ordinary = widestOrdinaryName(widths);
    }
    applyFittedWidths();
}

namespace {
namespace THIS_FILE {

// The fewest characters a column of names is given, where a name is narrowed: a few letters
// and its "…", a beginning to read.
constexpr double kFewestCharacters = 5;

// Shares `amount` pixels among columns that can each take up to their `caps`: those that need
// less than an even share take what they need, the others share the rest evenly.
std::vector<int> shared(int amount, const std::vector<int> &caps)
{
    std::vector<size_t> order(caps.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return caps[a] < caps[b]; });
    std::vector<int> given(caps.size(), 0);
    int left = std::max(0, amount);
    for (size_t k = 0; k < order.size(); ++k) {
        const int share = left / int(order.size() - k);
        given[order[k]] = std::min(caps[order[k]], share);
        left -= given[order[k]];
    }
    return given;
}

} // namespace THIS_FILE
} // namespace

void GridView::applyFittedWidths()
{
    // Widths in whole pixels, as the view lays the columns out (applyLayout).
    const auto pixels = [](double characters) { return int(std::lround(characters * kPixelsPerChar)); };
    struct Column
    {
        int col = 0;
        int width = 0;               // pixels
        FittedColumn *fit = nullptr; // a column of names being fitted
        int least = 0, ordinary = 0, most = 0;
    };
    // A column the window gave a width of its own since is the window's again.
    for (auto it = m_fitted.begin(); it != m_fitted.end();)
        it = it->measured && m_grid.ColWidth(it.key()) != it->shown ? m_fitted.erase(it) : std::next(it);
    std::vector<Column> shown;
    std::vector<std::pair<int, double>> widths; // what the fitted columns take, in characters
    for (int c = 0; c <= m_grid.MaxCols(); ++c) {
        auto it = m_fitted.find(c);
        FittedColumn *fit = it != m_fitted.end() && it->measured ? &*it : nullptr;
        const bool inView = c > 0 ? !m_grid.isColHidden(c) && m_grid.ColWidth(c) > 0 : m_grid.DisplayRowHeaders();
        Column column{c, pixels(m_grid.ColWidth(c))};
        if (fit) {
            const double whole = fit->whole > 0 ? THIS_FILE::charactersFor(fit->whole) : 0;
            if (!fit->ofNames) {
                widths.emplace_back(c, std::max(whole, fit->base));
                column.width = pixels(widths.back().second);
            } else {
                // From what its heading and figures need, and a few letters of a name with its "…",
                // through what its names of ordinary length need, to every name whole and the
                // window's width.
                const auto characters = [](double width) { return width > 0 ? THIS_FILE::charactersFor(width) : 0; };
                const double need = std::max(whole, characters(fit->names));
                column.fit = fit;
                column.least = std::max(pixels(whole), pixels(std::min(need, THIS_FILE::kFewestCharacters)));
                column.ordinary = std::max(column.least, pixels(std::max(whole, characters(fit->ordinary))));
                column.most = std::max(column.ordinary, pixels(std::max(need, fit->base)));
            }
        }
        if (inView)
            shown.push_back(column);
        else if (column.fit)
            widths.emplace_back(c, column.most / kPixelsPerChar); // fitted for when it shows
    }

    // The names take what the other columns up to the last one kept in sight leave of the room,
    // step by step: those that do not yield as far as their ordinary names need, then those that
    // yield as far, then all of them up to every name whole.
    const int room = int(std::floor(roomForColumns()));
    const auto keptInSight = [&](bool withYielding) {
        size_t inSight = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].fit && (withYielding || !shown[i].fit->yielding))
                inSight = i + 1;
        return inSight == 0 ? 0 : std::min(shown.size(), inSight + size_t(std::max(0, m_figuresInSight)));
    };
    // What the columns before `inSight` leave to the names of `step`, the others of names taking
    // the widths they have.
    const auto leftFor = [&](size_t inSight, const std::vector<Column *> &step) {
        int amount = room;
        for (size_t i = 0; i < inSight; ++i)
            if (std::find(step.begin(), step.end(), &shown[i]) == step.end())
                amount -= shown[i].width;
        return amount;
    };
    // Gives the names of `step` what `amount` holds, from their widths `from` up to `to`: true
    // when every one reached it.
    const auto widen = [](std::vector<Column *> &step, int amount, int Column::*from, int Column::*to) {
        std::vector<int> caps;
        for (const Column *column : step) {
            caps.push_back(column->*to - column->*from);
            amount -= column->*from;
        }
        const std::vector<int> more = THIS_FILE::shared(amount, caps);
        bool reached = true;
        for (size_t i = 0; i < step.size(); ++i) {
            step[i]->width = step[i]->*from + more[i];
            reached = reached && more[i] == caps[i];
        }
        return reached;
    };
    std::vector<Column *> steady, yielding, all;
    for (Column &column : shown) {
        if (!column.fit)
            continue;
        column.width = column.least;
        (column.fit->yielding ? yielding : steady).push_back(&column);
        all.push_back(&column);
    }
    const size_t inSight = keptInSight(true);
    if (widen(steady, leftFor(keptInSight(false), steady), &Column::least, &Column::ordinary)
        && widen(yielding, leftFor(inSight, yielding), &Column::least, &Column::ordinary)) {
        for (Column *column : all)
            column->width = column->ordinary;
        widen(all, leftFor(inSight, all), &Column::ordinary, &Column::most);
    }
    // A column of names the others leave no room for on the first page is read where the user
    // scrolls to it: whole, up to the width of the view. One that yields starts at the frame
    // rather than show a part of its few letters there: the names before it take the room.
    int left = 0;
    Column *before = nullptr; // the last column of names that does not yield
    for (Column &column : shown) {
        if (column.fit && column.fit->yielding && before && left < room && left + column.width > room) {
            before->width += room - left;
            left = room;
        }
        if (column.fit && left >= room)
            column.width = std::min(column.most, std::max(column.least, room));
        if (column.fit && !column.fit->yielding)
            before = &column;
        left += column.width;
    }

    for (const Column &column : shown)
        if (column.fit)
            widths.emplace_back(column.col, column.width / kPixelsPerChar);
    for (const auto &[c, width] : widths) {
        FittedColumn &fit = m_fitted[c];
        if (width != fit.shown) {
            m_grid.setColWidth(c, width);
            fit.shown = m_grid.ColWidth(c);
        }
    }
}

double GridView::roomForColumns() const
{
    const int frame = 2 * frameWidth();
    const double room = width() - frame;
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAlwaysOff)
        return room;
    const int bar = verticalScrollBar()->sizeHint().width();
    if (policy == Qt::ScrollBarAlwaysOn)
        return room - bar;
    // The rows' height against what the viewport keeps for them, a horizontal bar under them.
    double free = height() - frame - horizontalScrollBar()->sizeHint().height();
    if (m_grid.DisplayColHeaders())
        free -= std::lround(m_grid.RowHeight(0) * pixelsPerPoint());
    for (int r = 1; r <= m_grid.MaxRows() && free >= 0; ++r)
        if (!m_grid.isRowHidden(r))
            free -= std::lround(m_grid.RowHeight(r) * pixelsPerPoint());
    return free < 0 ? room - bar : room;
}

void GridView::setRememberedColumnWidth(int col, double width)
{
    if (col < 0 || col > m_grid.MaxCols())
        return;
    // A width of 0 hides the column: nobody fits it.
    if (m_sizedByUser.contains(col) || width <= 0) {
        m_fitted.remove(col);
        m_grid.setColWidth(col, width);
        return;
    }
    FittedColumn &f = fittedColumn(col);
    f.measured = false;
    m_grid.setColWidth(col, width);
    f.shown = m_grid.ColWidth(col);
}

void GridView::applyLayout()
{
    THIS_FILE::guarded(m_syncing, [&] {
        horizontalHeader()->setVisible(m_grid.DisplayColHeaders());
        verticalHeader()->setVisible(m_grid.DisplayRowHeaders());
        verticalHeader()->setFixedWidth(int(std::lround(m_grid.ColWidth(0) * kPixelsPerChar)));
        horizontalHeader()->setFixedHeight(int(std::lround(m_grid.RowHeight(0) * pixelsPerPoint())));
        for (int c = 1; c <= m_grid.MaxCols(); ++c) {
            setColumnHidden(c - 1, m_grid.isColHidden(c));
            setColumnWidth(c - 1, int(std::lround(m_grid.ColWidth(c) * kPixelsPerChar)));
        }
        for (int r = 1; r <= m_grid.MaxRows(); ++r) {
            setRowHidden(r - 1, m_grid.isRowHidden(r));
            setRowHeight(r - 1, int(std::lround(m_grid.RowHeight(r) * pixelsPerPoint())));
        }
        clearSpans();
        for (const CellSpan &s : m_grid.spans())
            if (s.row >= 1 && s.col >= 1)
                setSpan(s.row - 1, s.col - 1, s.rows, s.cols);
        // The view's current cell follows the grid's without scrolling to it: the grid's top row
        // and left column say what the view shows, a restored grid's saved ones too.
        const QModelIndex active = m_model->index(m_grid.ActiveRow() - 1, m_grid.ActiveCol() - 1);
        if (active.isValid() && active != currentIndex()) {
            const bool follows = hasAutoScroll();
            setAutoScroll(false);
            selectionModel()->setCurrentIndex(active, QItemSelectionModel::NoUpdate);
            setAutoScroll(follows);
        }
        followScrollBars();
    });
    viewport()->update();
}

void GridView::followScrollBars()
{
    // Scrolling by whole rows and columns keeps the headers' offsets in pixels: widths and
    // heights set since would leave the view showing other columns and rows than the ones its
    // scroll bars stand at (a restored grid takes its saved widths after its saved position).
    const auto follow = [](QHeaderView *header, const QScrollBar *bar) {
        if (bar->maximum() > 0 && bar->value() == bar->maximum())
            header->setOffsetToLastSection();
        else
            header->setOffsetToSectionPosition(bar->value());
    };
    if (horizontalScrollMode() == ScrollPerItem)
        follow(horizontalHeader(), horizontalScrollBar());
    if (verticalScrollMode() == ScrollPerItem)
        follow(verticalHeader(), verticalScrollBar());
}

void GridView::followActiveCell(int col, int row)
{
    THIS_FILE::guarded(m_syncing, [&] {
        const QModelIndex index = m_model->index(row - 1, col - 1);
        if (index.isValid())
            setCurrentIndex(index);
    });
}

void GridView::followScroll(int topRow, int leftCol)
{
    THIS_FILE::guarded(m_syncing, [&] {
        m_model->refresh();
        applyLayout();
        const QModelIndex top = m_model->index(std::max(0, topRow - 1), std::max(0, leftCol - 1));
        if (!top.isValid())
            return;
        scrollTo(top, PositionAtTop);
        // The row stands at the top now; a column brought in from the right stands at the
        // right edge. From the far right it is brought in at the left edge, as far as the
        // columns after it fill the view.
        if (columnViewportPosition(top.column()) > 0) {
            horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
            scrollTo(top, PositionAtTop);
        }
    });
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    const int newCol = current.isValid() ? GridItemModel::gridCol(current) : -1;
    const int newRow = current.isValid() ? GridItemModel::gridRow(current) : -1;
    if (previous.isValid())
        emit LeaveCell(GridItemModel::gridCol(previous), GridItemModel::gridRow(previous), newCol, newRow);
    if (current.isValid())
        THIS_FILE::guarded(m_syncing, [&] { m_grid.setActiveCell(newCol, newRow); });
}

void GridView::setOperationMode(OperationMode mode)
{
    m_mode = mode;
    const bool cells = mode == CellMode || mode == BlockMode;
    setSelectionBehavior(cells ? SelectItems : SelectRows);
    setSelectionMode(mode == MultiRowMode ? ExtendedSelection
                     : mode == BlockMode  ? ContiguousSelection
                                          : SingleSelection);
}

CellBlock GridView::selectionBlock() const
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return {};
        const int col = GridItemModel::gridCol(current), row = GridItemModel::gridRow(current);
        return {col, row, col, row};
    }
    CellBlock block{INT_MAX, INT_MAX, 0, 0};
    for (const QItemSelectionRange &range : selection) {
        block.col1 = std::min(block.col1, range.left() + 1);
        block.row1 = std::min(block.row1, range.top() + 1);
        block.col2 = std::max(block.col2, range.right() + 1);
        block.row2 = std::max(block.row2, range.bottom() + 1);
    }
    return block;
}

void GridView::setWholeGridDrag(bool on)
{
    m_wholeGridDrag = on;
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    // The right button is the drag's: it leaves the marked block as it is.
    if (m_wholeGridDrag && event->button() == Qt::RightButton) {
        m_rightPressPos = event->position().toPoint();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    m_pressedIndex = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // A drop-down cell opens its list at the first click, not only once it is the current
    // cell; after the click has been reported, which the windows act on first.
    const QModelIndex index = indexAt(event->position().toPoint());
    const QPersistentModelIndex premuta = std::exchange(m_pressedIndex, QPersistentModelIndex());
    if (event->button() == Qt::LeftButton && index.isValid() && index == premuta && state() != EditingState
        && m_grid.cell(GridItemModel::gridCol(index), GridItemModel::gridRow(index)).fmt().type == CellType::ComboBox
        && (m_model->flags(index) & Qt::ItemIsEditable))
        edit(index);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_wholeGridDrag || event->buttons() != Qt::RightButton) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if ((event->position().toPoint() - m_rightPressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(new GridDragData(this));
    drag->exec(Qt::MoveAction);
}

namespace {
namespace THIS_FILE {

GridView *gridSource(const QMimeData *data)
{
    const auto *grid = qobject_cast<const GridDragData *>(data);
    return grid ? grid->source() : nullptr;
}

} // namespace THIS_FILE
} // namespace

void GridView::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_wholeGridDrag && THIS_FILE::gridSource(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GridView::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_wholeGridDrag && THIS_FILE::gridSource(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GridView::dropEvent(QDropEvent *event)
{
    GridView *source = THIS_FILE::gridSource(event->mimeData());
    if (!m_wholeGridDrag || !source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit GridDropped(source, event->position().toPoint());
}

bool GridView::IsRowSelected(int row) const
{
    return row >= 1 && selectionModel()->isRowSelected(row - 1, QModelIndex());
}

std::vector<int> GridView::selectedRows() const
{
    std::vector<int> rows;
    for (int r = 1; r <= m_model->rowCount(); ++r)
        if (IsRowSelected(r))
            rows.push_back(r);
    return rows;
}

std::pair<int, int> GridView::cellAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid())
        return {-1, -1};
    return {GridItemModel::gridCol(index), GridItemModel::gridRow(index)};
}

bool GridView::headingShortened(int col, int row) const
{
    const bool ofColumn = row == 0;
    if (ofColumn == (col == 0) || col < 0 || row < 0 || col > m_grid.MaxCols() || row > m_grid.MaxRows())
        return false;
    const QString text = m_grid.GetText(col, row);
    if (text.trimmed().isEmpty())
        return false;
    QHeaderView *header = ofColumn ? horizontalHeader() : verticalHeader();
    const QVariant font = ofColumn ? m_model->headerData(col - 1, Qt::Horizontal, Qt::FontRole)
                                   : m_model->headerData(row - 1, Qt::Vertical, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The row headings' width as the grid gives it, even before the view has caught up with it.
    const int room = ofColumn ? columnWidth(col - 1) : int(std::lround(m_grid.ColWidth(0) * kPixelsPerChar));
    return widest + 2 * margin > room;
}

bool GridView::headerShortened(int col) const
{
    return col > 0 && headingShortened(col, 0);
}

bool GridView::cellShortened(int col, int row) const
{
    if (col < 1 || row < 1 || col > m_grid.MaxCols() || row > m_grid.MaxRows())
        return false;
    // The width the grid gives the column, as the view lays it out (applyLayout), even before
    // the view has caught up with a change of it; a span takes the view's whole rectangle.
    double room = m_grid.spanAt(col, row) ? visualRect(m_model->index(row - 1, col - 1)).width()
                                          : std::lround(m_grid.ColWidth(col) * kPixelsPerChar);
    if (m_grid.cell(col, row).fmt().type == CellType::ComboBox && m_grid.isEditable(col, row))
        room -= kListArrowWidth;
    return !textFits(m_grid, col, row, room, viewport(), CellPaintOptions{});
}

bool GridView::showTipAt(int col, int row, const QPoint &globalPos)
{
    QString text;
    bool show = true;
    if (m_tipHandler)
        m_tipHandler(col, row, text, show);
    // A heading or a cell shortened to its room shows its whole text as its tip, whatever the
    // handler says of the other tips.
    const bool heading = row == 0 || col == 0;
    if ((!show || text.isEmpty()) && (heading ? headingShortened(col, row) : cellShortened(col, row))) {
        text = heading ? m_grid.GetText(col, row) : m_grid.shownText(col, row);
        show = true;
    }
    if (!show || text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalPos, text, viewport());
    return true;
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const auto [col, row] = cellAt(help->pos());
        if (col > 0)
            showTipAt(col, row, help->globalPos());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

QList<int> GridView::columnsSizedByUser() const
{
    QList<int> cols = m_sizedByUser.values();
    std::sort(cols.begin(), cols.end());
    return cols;
}

void GridView::setColumnsSizedByUser(const QList<int> &cols)
{
    m_sizedByUser = QSet<int>(cols.begin(), cols.end());
    for (int col : cols)
        m_fitted.remove(col);
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    // A column resized while a button is down on the headers is the user's doing.
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_headerPressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_headerPressed = false;
    }
    // Tips of the column headers and the row headers: the same handler, with row 0 or column 0.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int section = horizontalHeader()->logicalIndexAt(help->pos());
        if (section >= 0)
            showTipAt(section + 1, 0, help->globalPos());
        return true;
    }
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int section = verticalHeader()->logicalIndexAt(help->pos());
        if (section >= 0)
            showTipAt(0, section + 1, help->globalPos());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace qvr::grid
