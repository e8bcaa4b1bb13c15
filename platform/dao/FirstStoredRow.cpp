#include "platform/dao/FirstStoredRow.h"

#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/internal/FirstRowPages.h"

namespace qvr::dao {

namespace {

std::optional<QList<Variant>> readOnEngine(const QString &path, const QString &table, const QStringList &columns)
{
    DBEngine engine;
    Database db = engine.OpenDatabase(path, false, true);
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
    }
    return readOnEngine(path, table, columns);
}

} // namespace qvr::dao
