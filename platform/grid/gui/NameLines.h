#pragma once
// How a name wraps on paper (Grid::PrintNameCols, Grid::PrintNameRows). A text may hold several
// names: a match's two teams ("Casa - Fuori"), a player and his club or his teams
// ("Nome (Club)"). Once it is too wide for its room, each of its names starts a line of its own,
// so that a line breaks between two names before it breaks inside one and no name ends on the
// line of the next; a name of ordinary length (kOrdinaryNameLength characters) is never broken,
// a longer one breaks at its blanks, each of its lines as full as the room lets it be.
#include <QStringList>

class QFontMetricsF;

namespace qvr::grid {

class Grid;

// Whether the text of (col, row) is a name on paper: a cell below the headers in a row or a
// column of names.
bool printedName(const Grid &grid, int col, int row);

// The lines of `text` in a room `width` wide, as `metrics` measures them: the text itself where
// it fits. A name of ordinary length wider than the room still takes one line.
QStringList nameLines(const QString &text, double width, const QFontMetricsF &metrics);

// The least room the lines of `text` take: the width of its widest name of ordinary length and
// of the widest word of a longer one.
double leastNameWidth(const QString &text, const QFontMetricsF &metrics);

// The width of the first kOrdinaryNameLength characters of the longer names of `text` (0 where
// it has none): a column of names is never narrower than an ordinary name.
double ordinaryNameWidth(const QString &text, const QFontMetricsF &metrics);

} // namespace qvr::grid
