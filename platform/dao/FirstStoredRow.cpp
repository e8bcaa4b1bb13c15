#include "platform/dao/FirstStoredRow.h"

#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/internal/FirstRowPages.h"
#include "platform/dao/internal/PlainConnection.h"

#include <QDir>

#include <sqlite3.h>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// The row read through an engine of its own, the file opened read-only: the first of `table`,
// or the first whose key column holds the key.
std::optional<QList<Variant>> readOnEngine(const QString &path, const QString &table, const QStringList &columns,
                                           const internal::StoredKey *key)
{
    DBEngine engine;
    Database db = engine.OpenDatabase(path, false, true);
    QStringList read = columns;
    if (key)
        read << key->column;
    std::optional<QList<Variant>> found;
    db.ReadStoredRows(
        table, read,
        [&](const Row &row) {
            if (found)
                return;
            if (key && !key->heldBy(row[int(columns.size())].value()))
                return;
            QList<Variant> values;
            for (int c = 0; c < int(columns.size()); ++c)
                values.append(row[c].value());
            found = std::move(values);
        },
        key ? -1 : 1);
    db.Close();
    return found;
}

std::optional<QList<Variant>> readRow(const QString &path, const QString &table, const QStringList &columns,
                                      const internal::StoredKey *key)
{
    QList<Variant> values;
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (internal::readRowUnderReadLock(path, table, columns, key, values)) {
        case internal::FirstRowReading::Row:
            return values;
        case internal::FirstRowReading::NoRow:
            return std::nullopt;
        case internal::FirstRowReading::NotPlain:
            return readOnEngine(path, table, columns, key);
        case internal::FirstRowReading::UnfinishedCommit:
            if (attempt == 0)
                RollBackUnfinishedCommit(path);
            break;
        }
    }
    // Rolled back, and still a commit to roll back: the file cannot be written here.
    throw jetError(jet::kCannotOpen, QDir::toNativeSeparators(path));
}

} // namespace THIS_FILE
} // namespace

void RollBackUnfinishedCommit(const QString &path)
{
    internal::PlainConnection c;
    // The first reading rolls the commit back, under the file's locks; a WAL beside the file
    // is read through and left as it is.
    QString error = c.open(path, SQLITE_OPEN_READWRITE);
    if (error.isEmpty())
        error = c.run("BEGIN; PRAGMA user_version; COMMIT;");
    if (!error.isEmpty())
        throw jetError(jet::kCannotOpen, QDir::toNativeSeparators(path));
}

std::optional<QList<Variant>> ReadFirstStoredRow(const QString &path, const QString &table, const QStringList &columns)
{
    return THIS_FILE::readRow(path, table, columns, nullptr);
}

std::optional<QList<Variant>> ReadStoredRowWithKey(const QString &path, const QString &table,
                                                   const QStringList &columns, const QString &keyColumn,
                                                   const Variant &key)
{
    const internal::StoredKey stored{keyColumn, key};
    return THIS_FILE::readRow(path, table, columns, &stored);
}

} // namespace qvr::dao
