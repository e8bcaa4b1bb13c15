#pragma once
// A structural check of a database file that reads a small part of it: the header, the page
// count against the file's size, the free-page list, and the upper part of every b-tree (its
// root and interior pages, each with its cells in bounds and its children inside the file,
// down to one leaf under each lowest interior page). It finds a damaged header, a file cut
// short or grown, and a damaged root or interior page; a damaged leaf needs the full check.
//
// It reads the file itself, never SQLite's cache, so a file changed on disk is seen as it is.
#include <QList>
#include <QString>

namespace qvr::dao::internal {

// A b-tree of the file: its root page, and whether it is an index (rows without their own
// integer key) or a table.
struct BTreeRoot
{
    quint32 page = 0;
    bool index = false;
};

// Empty when nothing is wrong, otherwise the first finding. `roots` are the b-trees the
// file's schema names besides the schema's own (page 1).
QString checkFileStructure(const QString &path, const QList<BTreeRoot> &roots);

} // namespace qvr::dao::internal
