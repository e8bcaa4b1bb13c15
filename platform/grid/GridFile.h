#pragma once
// The grid file: a whole grid saved to disk and loaded back, as the window-state snapshots
// (".ss3"), the statistics query files (".ord", ".vis", ".int") and the saved query results
// use it. The format is JSON, one object with the sizes, the distinct cell formats, the
// cells that differ from their column's format, spans and settings. Loading checks the file
// fully before it touches the grid, so a damaged file changes nothing.
#include <QByteArray>
#include <QString>

#include <functional>

namespace qvr::grid {

class Grid;

class GridFile
{
public:
    static QByteArray save(const Grid &grid, bool dataOnly);
    // False and `error` when the bytes are not a grid file; the grid is then unchanged. A
    // reader of files from others names the sizes it takes (`sizeAccepted`, given the rows
    // and the columns the file declares): a file declaring any other is refused before the
    // grid is built, so a few bytes cannot ask for a grid of hundreds of megabytes.
    static bool load(Grid &grid, const QByteArray &bytes, QString *error,
                     const std::function<bool(int maxRows, int maxCols)> &sizeAccepted = {});

    // Writes a file through a temporary one, so an interrupted write leaves the old file.
    static bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error);
};

} // namespace qvr::grid
