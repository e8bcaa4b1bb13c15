#pragma once
// The grid file: a whole grid saved to disk and loaded back, as the window-state snapshots
// (".ss3"), the statistics query files (".ord", ".vis", ".int") and the saved query results
// use it. The format is JSON, one object with the sizes, the distinct cell formats, the
// cells that differ from their column's format, spans and settings. Loading checks the file
// fully before it touches the grid, so a damaged file changes nothing.
#include <QByteArray>
#include <QString>

namespace qvr::grid {

class Grid;

class GridFile
{
public:
    static QByteArray save(const Grid &grid, bool dataOnly);
    // False and `error` when the bytes are not a grid file; the grid is then unchanged.
    static bool load(Grid &grid, const QByteArray &bytes, QString *error);

    // Writes a file through a temporary one, so an interrupted write leaves the old file.
    static bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error);
};

} // namespace qvr::grid
