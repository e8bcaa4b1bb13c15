#include "platform/dao/FirstStoredRow.h"

#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/internal/FirstRowPages.h"
#include "platform/dao/internal/Meta.h"
#include "platform/dao/internal/PlainConnection.h"
#include "platform/dao/internal/SchemaReadBound.h"

#include <QDir>

#include <sqlite3.h>

#include <memory>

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

// The row read through the WAL that holds the file's last commits, on a connection of
// SQLite's own that leaves the file, its WAL and the WAL's index as they are: the pages hold
// only what was written into the file, and an engine's opening would take the file out of WAL
// mode (or refuse it, opened read-only). Each value as the engine reads a column of its
// declared type.
std::optional<QList<Variant>> readThroughWal(const QString &path, const QString &table, const QStringList &columns,
                                             const internal::StoredKey *key)
{
    const QString native = QDir::toNativeSeparators(path);
    internal::PlainConnection c;
    if (!c.open(path, SQLITE_OPEN_READWRITE).isEmpty())
        throw jetError(jet::kCannotOpen, native);
    using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
    const auto prepare = [&](const QByteArray &sql) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(c.db(), sql.constData(), int(sql.size()), &st, nullptr);
        return Prepared(st, &sqlite3_finalize);
    };
    {
        // The first statement reads the schema, within an opening's bound, once it holds the
        // file's lock (or the wait for a commit of another connection has passed).
        const internal::SchemaReadBound bound(c.db());
        const Prepared catalog = prepare("SELECT count(*) FROM sqlite_schema WHERE name = 'qvr_info'");
        if (!catalog || sqlite3_step(catalog.get()) != SQLITE_ROW)
            throw jetError(jet::kCannotOpen, native);
        // The engine's own mark of its files.
        if (sqlite3_column_int(catalog.get(), 0) == 0)
            throw jetError(jet::kUnrecognizedFormat, native);
    }
    QStringList read;
    for (const QString &column : columns)
        read << internal::quoteId(column);
    if (key)
        read << internal::quoteId(key->column);
    const Prepared st = prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid%3")
                                    .arg(read.join(QStringLiteral(", ")), internal::quoteId(table),
                                         key ? QString() : QStringLiteral(" LIMIT 1"))
                                    .toUtf8());
    if (!st)
        throw jetError(jet::kCannotOpen, native);
    const auto valueAt = [&](int column) {
        return internal::Statement::valueOf(
            sqlite3_column_value(st.get(), column),
            internal::jetTypeFromDeclaration(sqlite3_column_decltype(st.get(), column)));
    };
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (key && !key->heldBy(valueAt(int(columns.size()))))
            continue;
        QList<Variant> values;
        for (int column = 0; column < int(columns.size()); ++column)
            values << valueAt(column);
        return values;
    }
    if (rc != SQLITE_DONE)
        throw jetError(jet::kCannotOpen, native);
    return std::nullopt;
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
        case internal::FirstRowReading::ThroughWal:
            return readThroughWal(path, table, columns, key);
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
