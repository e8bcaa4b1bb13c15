/*
 * Lets the placement memory read and change a live window: getters turn the widget's pixels into
 * twips, setters turn twips back into whole pixels. The constructor collects the push buttons and
 * tables once, and those lists fix the indexes that the button and grid methods take. The column
 * methods first ask whether the table is a GridView, which handles its own column widths, and
 * otherwise work on the plain table's headers.
 */
#include "common/gui/WidgetPlacement.h"

#include "platform/grid/gui/GridView.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Rounds to the nearest pixel, so a length that came from toTwips returns unchanged (101 pixels,
// 1515 twips, 101 again), while 100 twips become 7 pixels.
int toPixels(double twips)
{
    return int(std::lround(twips / WidgetPlacement::kTwipsPerPixel));
}

double toTwips(int pixels)
{
    return pixels * WidgetPlacement::kTwipsPerPixel;
}

QSize screenSize(const QWidget *w)
{
    // A widget without a screen takes the primary one; with no screen at all, a size of 1024 by
    // 768 stands in.
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace THIS_FILE
} // namespace

// findChildren also searches nested children, so the window's controls must exist by now: one
// added later gets no index.
WidgetPlacement::WidgetPlacement(QWidget *window)
    : m_window(window)
    , m_buttons(window->findChildren<QPushButton *>())
    , m_grids(window->findChildren<QTableView *>())
{
}

WidgetPlacement::WidgetPlacement(QWidget *window, const QString &caption)
    : WidgetPlacement(window)
{
    m_caption = caption;
}

QString WidgetPlacement::caption() const
{
    // Only a null caption gives way to the live title; one that is empty but not null is kept.
    return m_caption.isNull() ? m_window->windowTitle() : m_caption;
}

QString WidgetPlacement::formName() const
{
    if (!m_window->objectName().isEmpty())
        return m_window->objectName();
    // The class name without its namespace: qvr::frmClassifica -> frmClassifica.
    const QString className = QString::fromLatin1(m_window->metaObject()->className());
    // Without a colon lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
    return className.mid(className.lastIndexOf(u':') + 1);
}

// For a top-level window pos() includes the frame, while width() and height() leave it out.
double WidgetPlacement::left() const { return THIS_FILE::toTwips(m_window->pos().x()); }
double WidgetPlacement::top() const { return THIS_FILE::toTwips(m_window->pos().y()); }
double WidgetPlacement::width() const { return THIS_FILE::toTwips(m_window->width()); }
double WidgetPlacement::height() const { return THIS_FILE::toTwips(m_window->height()); }

int WidgetPlacement::windowState() const
{
    // Tested first because a window minimized while maximized can carry both flags; it then
    // reports 1.
    if (m_window->isMinimized())
        return 1;
    if (m_window->isMaximized())
        return 2;
    return 0;
}

bool WidgetPlacement::isSizeable() const
{
    return m_window->minimumSize() != m_window->maximumSize()
        && !m_window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

double WidgetPlacement::screenWidth() const { return THIS_FILE::toTwips(THIS_FILE::screenSize(m_window).width()); }
double WidgetPlacement::screenHeight() const { return THIS_FILE::toTwips(THIS_FILE::screenSize(m_window).height()); }

void WidgetPlacement::move(double left, double top)
{
    m_window->move(THIS_FILE::toPixels(left), THIS_FILE::toPixels(top));
}

void WidgetPlacement::setWidth(double width)
{
    m_window->resize(THIS_FILE::toPixels(width), m_window->height());
}

void WidgetPlacement::setHeight(double height)
{
    m_window->resize(m_window->width(), THIS_FILE::toPixels(height));
}

void WidgetPlacement::setWindowState(int state)
{
    // Other flags, such as full screen, survive; a state other than 1 or 2 just clears these two.
    Qt::WindowStates states = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1)
        states |= Qt::WindowMinimized;
    else if (state == 2)
        states |= Qt::WindowMaximized;
    m_window->setWindowState(states);
}

int WidgetPlacement::pushButtonCount() const { return int(m_buttons.size()); }
QString WidgetPlacement::pushButtonName(int index) const { return m_buttons[index]->objectName(); }
void WidgetPlacement::setPushButtonFlat(int index, bool flat) { m_buttons[index]->setFlat(flat); }

int WidgetPlacement::gridCount() const { return int(m_grids.size()); }
QString WidgetPlacement::gridName(int grid) const { return m_grids[grid]->objectName(); }

// A spreadsheet grid keeps its widths in its own units (characters), which is what the
// placement file stores for it; other table views store pixels.
int WidgetPlacement::gridColumnCount(int grid) const
{
    const QTableView *view = m_grids[grid];
    if (const auto *sheet = qobject_cast<const grid::GridView *>(view))
        return sheet->grid().MaxCols();
    return view->model() ? view->model()->columnCount() : 0;
}

double WidgetPlacement::gridColumnWidth(int grid, int column) const
{
    const QTableView *view = m_grids[grid];
    if (const auto *sheet = qobject_cast<const grid::GridView *>(view))
        return sheet->grid().ColWidth(column);
    // Column 0 is the row header, so column 3 here is column 2 of the model.
    if (column == 0)
        return view->verticalHeader()->width();
    return view->columnWidth(column - 1);
}

void WidgetPlacement::setGridColumnWidth(int grid, int column, double width)
{
    QTableView *view = m_grids[grid];
    if (auto *sheet = qobject_cast<grid::GridView *>(view)) {
        sheet->setRememberedColumnWidth(column, width);
        return;
    }
    if (column == 0)
        view->verticalHeader()->setFixedWidth(int(std::lround(width)));
    else
        view->setColumnWidth(column - 1, int(std::lround(width)));
}

QList<int> WidgetPlacement::gridColumnsSizedByUser(int grid) const
{
    const auto *sheet = qobject_cast<const grid::GridView *>(m_grids[grid]);
    // A plain table yields an empty list, and the setter below ignores it.
    return sheet ? sheet->columnsSizedByUser() : QList<int>();
}

void WidgetPlacement::setGridColumnsSizedByUser(int grid, const QList<int> &columns)
{
    if (auto *sheet = qobject_cast<grid::GridView *>(m_grids[grid]))
        sheet->setColumnsSizedByUser(columns);
}

} // namespace qvr
