#pragma once
// Drawing one cell of a grid: background, text, check box, button, picture and borders. The
// widget, the printout and the preview all draw through it, so a cell looks the same on the
// screen and on paper.
#include "platform/grid/Grid.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <vector>

class QPainter;
class QPaintDevice;

namespace qvr::grid {

// The room a cell leaves on each side of its text, in line widths.
inline constexpr double kCellPadding = 2.0;

struct CellPaintOptions
{
    // Font point sizes are multiplied by this: 1 on the screen; on a painter that works in
    // points on a device of D dots per inch, 72 / D, so a 10-point font stays 10 points.
    double fontScale = 1.0;
    // Line widths (borders, grid lines) in the painter's units.
    double lineWidth = 1.0;
    bool colour = true;        // false: everything in shades of grey
    bool gridLines = true;     // the light lines between cells (per GridShowHoriz/Vert)
    // Off where a neighbour's text runs on over the cell's right edge: the line would cross it.
    bool rightGridLine = true;
    bool selected = false;
    // On paper a text wider than its room is drawn smaller until it fits, never cut.
    bool shrinkToFit = false;
    // On paper a text wider than its room wraps at its blanks where the cell is tall enough
    // for its lines (the page layout makes it so: wrappedTextHeight); a word wider than the
    // room is still drawn smaller with shrinkToFit.
    bool wrap = false;
    // On the screen a text wider than its room ends in "…" where the room ends, so that a
    // shortened text never looks whole (the grid's tip then shows it whole).
    bool elide = false;
    // On paper the headers show only what the owner wrote into them: the column letters and
    // row numbers address cells on the screen.
    bool ownHeaderTexts = false;
};

QColor toQColor(Colour colour, bool inColour = true);
QFont cellFont(const Grid &grid, int col, int row, double fontScale = 1.0);

// `rect` is the cell (or the whole span); `textRect` the room its text may take, wider than
// `rect` when the text overflows into empty neighbours. A page paints every background
// first and every content (with the borders) after, so overflowing text and border lines
// are not covered by the neighbours.
void paintCellBackground(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                         const CellPaintOptions &options);
void paintCellContent(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
                      const QRectF &textRect, const CellPaintOptions &options);
void paintCell(QPainter &painter, const Grid &grid, int col, int row, const QRectF &rect,
               const CellPaintOptions &options);

// The width the text of (col, row) takes when drawn on `device`, its padding included; 0
// for a cell that shows no text (pictures, check boxes, buttons).
double textWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options);

// The width the widest word of the text of (col, row) takes, as textWidth measures it: the
// least room the text can wrap into, for a name as names wrap (NameLines.h). 0 for a cell that
// shows no text.
double longestWordWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options);

// The width a name of ordinary length takes of the longer names of (col, row), as textWidth
// measures it (ordinaryNameWidth, NameLines.h); 0 for a cell that is no name or holds none.
double ordinaryNameWidth(const Grid &grid, int col, int row, QPaintDevice *device, const CellPaintOptions &options);

// The height the text of (col, row) takes wrapped at its blanks in a room `width` wide, its
// padding included, as paintCellContent draws it with `wrap`. 0 for a cell that shows no text.
double wrappedTextHeight(const Grid &grid, int col, int row, double width, QPaintDevice *device,
                         const CellPaintOptions &options);

// Whether the text of (col, row) shows whole in a cell `width` wide, its padding included,
// drawn on `device`: each of its lines fits. A cell that shows no text always fits.
bool textFits(const Grid &grid, int col, int row, double width, QPaintDevice *device, const CellPaintOptions &options);

// The room for the text of (col, row) among `cols` (the columns laid out, left to right,
// with their x positions in `lefts` and widths in `widths`): the cell itself, or, with
// AllowCellOverflow, the cell stretched over the empty cells its text needs. A centred text
// keeps to its cell: run over the cells beside it, it would cross the cell's own lines.
// Text is measured as textWidth() measures it on `device`.
QRectF overflowRect(const Grid &grid, int col, int row, const QRectF &rect,
                    const std::vector<int> &cols, const std::vector<double> &lefts,
                    const std::vector<double> &widths, QPaintDevice *device, const CellPaintOptions &options);

} // namespace qvr::grid
