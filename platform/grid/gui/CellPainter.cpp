/*
 * Draws one grid cell at a time with a QPainter and measures cell texts with the same fonts, side
 * padding and name breaking, so that room worked out from the measurements suits what is painted
 * later. A cell is painted in two passes: its background and grid lines, then its content with the
 * borders on top. Text may get a wider rectangle than its cell, found by overflowRect; the
 * backgrounds of the neighbours it runs over must then be painted first, or they would cover it.
 * Fonts, colours and shown texts go through shared helpers, and the only state kept between calls
 * is a small cache of decoded pictures.
 */
#include "platform/grid/gui/CellPainter.h"

#include "platform/grid/gui/GridPicture.h"
#include "platform/grid/gui/NameLines.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Decoded pictures, by the hash of their bytes: a roster printout shows the same few shirts
// on many rows.
const QImage *decodedPicture(const QByteArray &bytes)
{
    // Each picture counts as one, so at most 64 stay. The cache owns the images: a returned
    // pointer holds only until a later insert pushes its image out, so callers must not keep it.
    static QCache<QByteArray, QImage> cache(64);
    const QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    if (QImage *image = cache.object(key))
        return image;
    auto *image = new QImage(QImage::fromData(bytes));
    // Bytes that give no picture are not remembered; they are decoded again at the next call, and
    // the caller gets null.
    if (image->isNull()) {
        delete image;
        return nullptr;
    }
    // The cache takes ownership here, so the pointer is looked up again rather than used after
    // being handed over.
    cache.insert(key, image);
    return cache.object(key);
}

bool isHeader(int col, int row)
{
    return col == 0 || row == 0;
}

QString headerShown(const Grid &grid, int col, int row, const CellPaintOptions &options)
{
    return options.ownHeaderTexts ? grid.GetText(col, row) : grid.headerText(col, row);
}

// The text the cell draws: its header's, its own, or none for a cell of another kind.
QString textShown(const Grid &grid, int col, int row, const CellPaintOptions &options)
{
    // Headers come first, as in paintCellContent: a cell in row 0 or column 0 draws text whatever
    // its type says.
    if (isHeader(col, row))
        return headerShown(grid, col, row, options);
    const CellType type = grid.cell(col, row).fmt().type;
    if (type == CellType::Picture || type == CellType::CheckBox || type == CellType::Button)
        return {};
    return grid.shownText(col, row);
}

// Whether the text wraps on paper as a name does (NameLines.h): a name's text of one line.
bool wrapsAsName(const Grid &grid, int col, int row, const QString &text)
{
    return printedName(grid, col, row) && !text.contains(u'\n');
}

// Each line of the text as much of it as `width` holds, ending in "…" when it is cut.
QString elided(const QString &text, const QFontMetricsF &metrics, double width)
{
    // Lines are shortened one by one because a single elision over the whole text would not keep
    // each line to the width.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(u'\n');
}

// A text joined from two names as much of each name as its share of `width` holds, each ending
// in "…" when it is cut: the shorter name whole where it takes no more than half the room, the
// other name the rest. Too narrow for the joint and a letter of each, it is shortened as one.
QString elidedJoined(const QString &text, const Cell &cell, const QFontMetricsF &metrics, double width)
{
    // The joint is cut out by position: with jointAt 5 and jointLength 3, characters 0 to 4 are
    // the first name, 5 to 7 the joint, and the second name starts at 8.
    const QString first = text.left(cell.jointAt);
    const QString joint = text.mid(cell.jointAt, cell.jointLength);
    const QString second = text.mid(cell.jointAt + cell.jointLength);
    const double names = width - metrics.horizontalAdvance(joint);
    if (names < 2 * metrics.horizontalAdvance(QStringLiteral("W…")))
        return metrics.elidedText(text, Qt::ElideRight, width);
    // With 100 left for the names, a first name of 30 leaves 70 to a second of 90. When both want
    // more than 50, each gets 50.
    double roomFirst = names / 2, roomSecond = names / 2;
    if (const double w = metrics.horizontalAdvance(first); w < roomFirst)
        roomSecond = names - w;
    else if (const double w2 = metrics.horizontalAdvance(second); w2 < roomSecond)
        roomFirst = names - w2;
    return metrics.elidedText(first, Qt::ElideRight, roomFirst) + joint
           + metrics.elidedText(second, Qt::ElideRight, roomSecond);
}

double widestLine(const QString &text, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Fits the text in steps whose order matters: wrap if the row is tall enough, then shrink what is
// still too wide, then elide using the font that came out of the shrinking.
void paintText(QPainter &painter, const Grid &grid, int col, int row, const QRectF &textRect,
               const QString &text, const CellPaintOptions &options)
{
    if (text.isEmpty())
        return;
    const CellFormat &f = grid.cell(col, row).fmt();
    int flags = 0;
    // A header cell with no text of its own is centred; one that holds text follows its own
    // format.
    const int hAlign = isHeader(col, row) && grid.cell(col, row).text.isEmpty() ? AlignCenter : f.hAlign;
    flags |= hAlign == AlignRight ? Qt::AlignRight : hAlign == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= f.vAlign == AlignTop ? Qt::AlignTop : f.vAlign == AlignBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    QFont font = cellFont(grid, col, row, options.fontScale);
    const double pad = kCellPadding * options.lineWidth;
    const QRectF room = textRect.adjusted(pad, 0, -pad, 0);
    QString drawn = text;
    if ((options.wrap || options.shrinkToFit) && room.width() > 0) {
        // Measured for the painter's device, since the same point size takes a different number of
        // units on a screen and on a printer.
        const QFontMetricsF metrics(font, painter.device());
        double width = widestLine(text, metrics);
        if (options.wrap && width > room.width()) {
            // Wrapped where the row is tall enough for its lines: the page gave it their height.
            // A name breaks as names do, other texts at any blank.
            const bool name = THIS_FILE::wrapsAsName(grid, col, row, text);
            const QString wrapped = name ? nameLines(text, room.width(), metrics).join(u'\n') : text;
            const int wrapping = name ? 0 : int(Qt::TextWordWrap);
            // The very tall rectangle leaves the height free, and only the size of the result is
            // used: with bottom or centre alignment its position would lie far down.
            const QRectF lines =
                metrics.boundingRect(QRectF(room.topLeft(), QSizeF(room.width(), 1e6)), flags | wrapping, wrapped);
            // Half a unit of tolerance keeps rounding from rejecting a row that was given just the
            // height its lines need. If the lines do not fit, the text stays unwrapped and the
            // shrinking below sees its full width.
            if (lines.height() <= room.height() + 0.5) {
                flags |= wrapping;
                // The width is taken again after wrapping, because a single word can still be
                // wider than the room and then has to shrink.
                width = name ? widestLine(wrapped, metrics) : lines.width();
                drawn = wrapped;
            }
        }
        // A 12 point text 200 wide in a room of 100 becomes 12 × 100 / 200 × 0.98 = 5.88 points.
        // The 2 percent spare is there because glyph widths do not scale exactly with the font
        // size.
        if (options.shrinkToFit && width > room.width())
            font.setPointSizeF(font.pointSizeF() * room.width() / width * 0.98);
    }
    painter.setFont(font);
    painter.setPen(toQColor(f.fore, options.colour));
    QString shown = drawn;
    if (options.elide) {
        const QFontMetricsF metrics(font, painter.device());
        const Cell &cell = grid.cell(col, row);
        // The joint's position counts characters of the cell's stored text, so it is used only
        // when that very text is being drawn, on one line, and the joint lies inside it. A
        // negative jointAt means no joint.
        const bool joined = cell.jointAt >= 0 && cell.jointAt + cell.jointLength <= text.size() && text == cell.text
                            && !text.contains(u'\n');
        shown = !joined || metrics.horizontalAdvance(text) <= room.width()
                    ? elided(text, metrics, room.width())
                    : elidedJoined(text, cell, metrics, room.width());
    }
    painter.drawText(room, flags, shown);
}

void paintCheck(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                const CellPaintOptions &options)
{
    const CellFormat &f = grid.cell(col, row).fmt();
    // One unit stays free on each side and the box never exceeds 10 line widths: a 40 × 16 cell at
    // line width 1 gives min(38, 14, 10) = 10. A cell too small for any box draws none.
    const double side = std::min({rect.width() - 2, rect.height() - 2, 10.0 * options.lineWidth});
    if (side <= 0)
        return;
    double x = rect.center().x() - side / 2;
    if (f.hAlign == AlignLeft)
        x = rect.left() + kCellPadding * options.lineWidth;
    else if (f.hAlign == AlignRight)
        x = rect.right() - side - kCellPadding * options.lineWidth;
    const QRectF box(x, rect.center().y() - side / 2, side, side);
    painter.setPen(QPen(toQColor(colour::Black, options.colour), options.lineWidth));
    // A grey box shows that the cell cannot be changed: it must be locked and the grid protected,
    // as either alone leaves it white.
    painter.setBrush(f.locked && grid.Protect() ? QColor(224, 224, 224) : QColor(Qt::white));
    painter.drawRect(box);
    // Only the exact text "1" counts as ticked; an empty or any other text leaves the box empty.
    if (grid.GetText(col, row) == QLatin1String("1")) {
        QPen tick(toQColor(colour::Black, options.colour), options.lineWidth * 1.5);
        painter.setPen(tick);
        // Two strokes that meet at the same point: in a box of side 10 they go from (2, 5) to
        // (4.2, 7.5) and on to (8, 2.5).
        painter.drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.5),
                         QPointF(box.left() + side * 0.42, box.top() + side * 0.75));
        painter.drawLine(QPointF(box.left() + side * 0.42, box.top() + side * 0.75),
                         QPointF(box.left() + side * 0.8, box.top() + side * 0.25));
    }
    // The painter belongs to the caller, so the fill is taken off again, or later shapes drawn
    // with it would be filled too.
    painter.setBrush(Qt::NoBrush);
}

void paintButton(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                 const CellPaintOptions &options)
{
    const CellFormat &f = grid.cell(col, row).fmt();
    // Set in by one unit so that the face does not lie on the cell's edges, where paintBorders
    // draws.
    const QRectF face = rect.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(toQColor(colour::Grey, options.colour), options.lineWidth));
    painter.setBrush(toQColor(f.buttonColour, options.colour));
    painter.drawRect(face);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(cellFont(grid, col, row, options.fontScale));
    painter.setPen(toQColor(f.fore, options.colour));
    painter.drawText(face, Qt::AlignCenter, f.buttonText);
}

void paintPicture(QPainter &painter, const CellFormat &f, const QRectF &rect, const CellPaintOptions &options)
{
    const QImage *image = f.picture.isEmpty() ? nullptr : decodedPicture(f.picture);
    if (!image)
        return;
    // Grey has no transparency: what is see-through turns the white of the paper first.
    const QImage shown = options.colour ? *image : onWhite(*image).convertToFormat(QImage::Format_Grayscale8);
    // Starts from the picture's pixels taken as painter units; with neither stretch nor keep-scale
    // set this size stays, even if it is larger than the cell.
    QSizeF size = shown.size();
    if (f.pictStretch && !f.pictMaintainScale) {
        size = rect.size();
    } else if (f.pictStretch || f.pictMaintainScale) {
        // Keep the proportions; grow or shrink to the cell when stretching, only shrink
        // when keeping the scale.
        size.scale(rect.size(), Qt::KeepAspectRatio);
        // Undoes a growth when only the scale is kept. In a 100 × 100 cell, a 40 × 20 picture is
        // first scaled to 100 × 50 and goes back to 40 × 20, while one of 200 × 100 stays shrunk
        // to 100 × 50.
        if (!f.pictStretch && (shown.width() < size.width()))
            size = shown.size();
    }
    QPointF at = rect.topLeft();
    if (f.pictCenter)
        at = rect.center() - QPointF(size.width() / 2, size.height() / 2);
    // The clip cuts a picture larger than its cell. It replaces the caller's clip, which the
    // restore brings back along with the render hint.
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(at, size), shown);
    painter.restore();
}

void paintBorders(QPainter &painter, const CellFormat &f, const QRectF &rect, const CellPaintOptions &options)
{
    // The order left, right, top, bottom must match the indexes of CellFormat::borders, as the
    // loop pairs the two by position.
    const QLineF edges[4] = {
        QLineF(rect.topLeft(), rect.bottomLeft()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.bottomLeft(), rect.bottomRight())};
    for (size_t s = 0; s < 4; ++s) {
        const Border &b = f.borders[s];
        // Style 0 or below means no line; 2 is dashed, 3 dotted, and any other positive value
        // solid.
        if (b.style <= 0)
            continue;
        QPen pen(toQColor(b.colour, options.colour), options.lineWidth);
        pen.setStyle(b.style == 2 ? Qt::DashLine : b.style == 3 ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(edges[s]);
    }
}

} // namespace THIS_FILE
} // namespace

QColor toQColor(Colour colour, bool inColour)
{
    if (!inColour) {
        // qGray weighs the channels by how bright they look, green most and blue least, so pure
        // red (255, 0, 0) turns into 87 rather than a third of 255.
        const int grey = qGray(redOf(colour), greenOf(colour), blueOf(colour));
        return QColor(grey, grey, grey);
    }
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

QFont cellFont(const Grid &grid, int col, int row, double fontScale)
{
    const CellFormat &f = grid.cell(col, row).fmt();
    QFont font(grid.fontNameAt(col, row));
    // The floor of 1 point is applied before the scale, because Qt refuses a size of zero or less;
    // a stored size of 0 at scale 0.6 gives 0.6 points.
    font.setPointSizeF(std::max(1.0, grid.fontSizeAt(col, row)) * fontScale);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

void paintCellBackground(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                         const CellPaintOptions &options)
{
    const CellFormat &f = grid.cell(col, row).fmt();
    QColor back = toQColor(f.back, options.colour);
    // White in a header counts as no colour chosen and turns light grey; a header with any other
    // background keeps it.
    if (THIS_FILE::isHeader(col, row) && f.back == colour::White)
        back = QColor(224, 224, 224);
    // Darkens the cell's own colour instead of replacing it, so coloured cells stay
    // distinguishable when selected: a grey of 230 becomes 200.
    if (options.selected)
        back = back.darker(115);
    painter.fillRect(rect, back);

    if (options.gridLines) {
        painter.setPen(QPen(QColor(192, 192, 192), options.lineWidth * 0.5));
        // Both the grid's setting and the caller's option must allow the vertical line, so a
        // caller can leave it out for a single cell, such as one whose text runs on to the right.
        if (grid.GridShowVert() && options.rightGridLine)
            painter.drawLine(rect.topRight(), rect.bottomRight());
        if (grid.GridShowHoriz())
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
}

// `rect` is the cell itself and places pictures, boxes, buttons and borders; `textRect` places
// only the text and may reach over empty neighbours. Nothing is clipped to the cell here, which is
// left to the caller.
void paintCellContent(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                      const QRectF &textRect, const CellPaintOptions &options)
{
    const CellFormat &f = grid.cell(col, row).fmt();
    if (THIS_FILE::isHeader(col, row)) {
        THIS_FILE::paintText(painter, grid, col, row, textRect, THIS_FILE::headerShown(grid, col, row, options), options);
        THIS_FILE::paintBorders(painter, f, rect, options);
        return;
    }
    switch (f.type) {
    case CellType::Picture:
        THIS_FILE::paintPicture(painter, f, rect, options);
        break;
    case CellType::CheckBox:
        THIS_FILE::paintCheck(painter, grid, col, row, rect, options);
        break;
    case CellType::Button:
        // A button that is not shown leaves just the background and the borders, not its text.
        if (grid.buttonShown(col, row))
            THIS_FILE::paintButton(painter, grid, col, row, rect, options);
        break;
    default:
        THIS_FILE::paintText(painter, grid, col, row, textRect, grid.shownText(col, row), options);
    }
    // Borders last: the neighbours' backgrounds would cover half of each line.
    THIS_FILE::paintBorders(painter, f, rect, options);
}

// For a cell drawn by itself: the text gets the cell's own rectangle and the clip holds it there,
// so it never runs over a neighbour.
void paintCell(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
               const CellPaintOptions &options)
{
    paintCellBackground(painter, grid, col, row, rect, options);
    painter.save();
    painter.setClipRect(rect);
    paintCellContent(painter, grid, col, row, rect, rect, options);
    painter.restore();
}

double textWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options)
{
    const QString text = THIS_FILE::textShown(grid, col, row, options);
    // An empty text asks for nothing, not even the padding, so empty cells do not widen a column.
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(cellFont(grid, col, row, options.fontScale), device);
    return metrics.horizontalAdvance(text) + 2 * kCellPadding * options.lineWidth;
}

double longestWordWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options)
{
    const QString text = THIS_FILE::textShown(grid, col, row, options);
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(cellFont(grid, col, row, options.fontScale), device);
    // A name is not split at every blank, so its least width comes from the rules that nameLines
    // breaks by, not from its longest word.
    if (THIS_FILE::wrapsAsName(grid, col, row, text))
        return leastNameWidth(text, metrics) + 2 * kCellPadding * options.lineWidth;
    double widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest + 2 * kCellPadding * options.lineWidth;
}

double ordinaryNameWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options)
{
    const QString text = THIS_FILE::textShown(grid, col, row, options);
    // Zero tells the caller that the cell has no say in the width of a column of names: it is
    // empty, not a name, or a name of several lines.
    if (text.isEmpty() || !THIS_FILE::wrapsAsName(grid, col, row, text))
        return 0;
    const double width = ordinaryNameWidth(text, QFontMetricsF(cellFont(grid, col, row, options.fontScale), device));
    return width > 0 ? width + 2 * kCellPadding * options.lineWidth : 0;
}

// Must break lines exactly as paintText does, with the same font, padding and name rule; if the
// two differ, a row given this height can be too low and its text is then painted unwrapped.
double wrappedTextHeight(const Grid &grid, int col, int row, double width, QPaintDevice *device,
                         const CellPaintOptions &options)
{
    const QString text = THIS_FILE::textShown(grid, col, row, options);
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(cellFont(grid, col, row, options.fontScale), device);
    // Kept to at least 1 so that a column narrower than its padding still gives a valid rectangle
    // to wrap in.
    const double room = std::max(1.0, width - 2 * kCellPadding * options.lineWidth);
    if (THIS_FILE::wrapsAsName(grid, col, row, text))
        return metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::AlignLeft, nameLines(text, room, metrics).join(u'\n'))
            .height();
    return metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text).height();
}

bool textFits(const Grid &grid, int col, int row, double width, QPaintDevice *device, const CellPaintOptions &options)
{
    const QString text = THIS_FILE::textShown(grid, col, row, options);
    if (text.isEmpty())
        return true;
    const QFontMetricsF metrics(cellFont(grid, col, row, options.fontScale), device);
    // Lines already broken in the text count one by one, so a text of several lines fits when its
    // widest line does.
    return THIS_FILE::widestLine(text, metrics) + 2 * kCellPadding * options.lineWidth <= width;
}

// `cols`, `lefts` and `widths` run in parallel, left to right as the columns are drawn. Neighbours
// are taken from that order and not from column numbers, so text can run on only over columns that
// are in the list.
QRectF overflowRect(const Grid &grid, int col, int row, const QRectF &rect, const std::vector<int> &cols,
                    const std::vector<double> &lefts, const std::vector<double> &widths,
                    QPaintDevice *device, const CellPaintOptions &options)
{
    const int align = grid.cell(col, row).fmt().hAlign;
    if (!grid.AllowCellOverflow() || THIS_FILE::isHeader(col, row) || grid.spanAt(col, row) || align == AlignCenter)
        return rect;
    const double needed = textWidth(grid, col, row, device, options);
    if (needed <= rect.width())
        return rect;

    const auto it = std::find(cols.begin(), cols.end(), col);
    if (it == cols.end())
        return rect;
    const size_t index = size_t(it - cols.begin());
    // A background colour or border does not stop the text; shown text, a span, a picture, a check
    // box or a visible button does.
    auto emptyCell = [&](size_t i) {
        const int c = cols[i];
        return grid.shownText(c, row).isEmpty() && !grid.spanAt(c, row)
               && grid.cell(c, row).fmt().type != CellType::Picture
               && grid.cell(c, row).fmt().type != CellType::CheckBox
               && !grid.buttonShown(c, row);
    };
    // Grows one whole column at a time until the text has room or a cell is in use. A left-aligned
    // text needing 150 in a column of 60, with empty columns of 50 beside it, grows to 110 and
    // then 160 and stops. If the second neighbour were in use it would stay at 110 and not get all
    // its room.
    QRectF out = rect;
    // Left-aligned text runs on to the right, right-aligned to the left.
    if (align == AlignLeft)
        for (size_t i = index + 1; i < cols.size() && out.width() < needed && emptyCell(i); ++i)
            out.setRight(lefts[i] + widths[i]);
    else
        for (size_t i = index; i-- > 0 && out.width() < needed && emptyCell(i);)
            out.setLeft(lefts[i]);
    return out;
}

} // namespace qvr::grid
