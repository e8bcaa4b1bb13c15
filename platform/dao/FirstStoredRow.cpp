#include "platform/dao/FirstStoredRow.h"

#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/internal/FirstRowPages.h"

namespace qvr::dao {

namespace {
namespace THIS_FILE {

std::optional<QList<Variant>> readOnEngine(const QString &path, const QString &table, const QStringList &columns,
                                           bool readOnly)
{
    DBEngine engine;
    Database db = engine.OpenDatabase(path, false, readOnly);
    std::optional<QList<Variant>> first;
    db.ReadStoredRows(table, columns, [&](const Row &row) {
        QList<Variant> values;
        for (int c = 0; c < row.columnCount(); ++c)
            values.append(row[c].value());
        first = std::move(values);
    }, 1);
    db.Close();
    return first;
}

} // namespace THIS_FILE
} // namespace

std::optional<QList<Variant>> ReadFirstStoredRow(const QString &path, const QString &table, const QStringList &columns)
{
    QList<Variant> values;
    switch (internal::readFirstRowUnderReadLock(path, table, columns, values)) {
    case internal::FirstRowReading::Row:
        return values;
    case internal::FirstRowReading::NoRow:
        return std::nullopt;
    case internal::FirstRowReading::NotPlain:
        break;
    case internal::FirstRowReading::UnfinishedCommit:
        // What every other opening of the file does first, under the file's locks: the commit
        // is rolled back from its journal, and the file holds again what it held before it.
        return THIS_FILE::readOnEngine(path, table, columns, false);
    }
    return THIS_FILE::readOnEngine(path, table, columns, true);
}

} // namespace qvr::dao
