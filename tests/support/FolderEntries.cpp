/*
 * Lists a folder with QDir, then drops the engine's own record by its exact name.
 */
#include "tests/support/FolderEntries.h"

namespace qvr::test {

QStringList entriesOf(const QString &folder, QDir::Filters kinds)
{
    QStringList entries = QDir(folder).entryList(kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    entries.removeAll(QStringLiteral(".qvr-chiusure"));
    return entries;
}

} // namespace qvr::test
