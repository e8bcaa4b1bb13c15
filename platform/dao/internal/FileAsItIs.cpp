#include "platform/dao/internal/FileAsItIs.h"

#include "platform/dao/Constants.h"
#include "platform/dao/internal/CheckRead.h"
#include "platform/dao/internal/Meta.h"
#include "platform/dao/internal/SchemaReadBound.h"

#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace qvr::dao::internal::asItIs {

namespace {
namespace THIS_FILE {

// The text is fetched before its length, because sqlite3_column_text16 may convert the value and
// the byte count must be that of the UTF-16 form. Two bytes make one QChar. An SQL NULL gives a
// null QString.
QString textOf(sqlite3_stmt *st, int column)
{
    const void *p = sqlite3_column_text16(st, column);
    return p ? QString(static_cast<const QChar *>(p), sqlite3_column_bytes16(st, column) / 2) : QString();
}

QString errorOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Every row of `sql`, its columns as texts; nullopt, with SQLite's words in `error`, when
// it does not run to its end.
std::optional<QList<QStringList>> rows(sqlite3 *db, const char *sql, QString &error)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = errorOf(db);
        // After a failed prepare the statement is null, and finalizing null does nothing.
        sqlite3_finalize(st);
        return std::nullopt;
    }
    QList<QStringList> all;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << textOf(st, c);
        all << row;
    }
    // The message is taken before the statement is finalized, while it still belongs to the failed
    // step. Rows already gathered are dropped, so a caller never takes part of a result for the
    // whole. On success `error` is left as it was.
    if (rc != SQLITE_DONE)
        error = errorOf(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? std::optional(all) : std::nullopt;
}

} // namespace THIS_FILE
} // namespace

QString damage(sqlite3 *db, Check check, std::optional<DaoError> *refused)
{
    // Writes only when the caller passed a place for it. An empty optional is written too, which
    // clears what an earlier use left there.
    const auto readRefused = [&](std::optional<DaoError> error) {
        if (refused)
            *refused = std::move(error);
    };
    QString error;
    // Declared outside the block so that the result outlives the bound, which must end before the
    // long check starts.
    std::optional<QList<QStringList>> catalog;
    {
        // The first statement reads the schema; the quick check that follows checks every
        // row against its table's rules, which takes steps by the million in a season.
        const SchemaReadBound bound(db);
        // The engine's own mark of its files.
        catalog = THIS_FILE::rows(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'qvr_info'", error);
        // Asked before the result is looked at, so that a schema over the bound is reported as
        // that and not in SQLite's words for a failed statement.
        if (bound.exceeded())
            return QStringLiteral("its schema took longer to read than any league's");
    }
    if (!catalog) {
        readRefused(readRefusedBy(db));
        return error;
    }
    // The count always comes as one row; 0 means that the file is sound enough to read but lacks
    // the catalog.
    if (catalog->value(0).value(0).toInt() == 0)
        return QStringLiteral("no catalog of this program");
    // The argument 1 ends the check at its first finding. A check that finds nothing answers with
    // the single row "ok".
    const auto findings =
        THIS_FILE::rows(db, check == Check::Full ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)", error);
    if (!findings) {
        readRefused(readRefusedBy(db));
        return error;
    }
    const QString finding = findings->value(0).value(0);
    readRefused(readRefusedIn(finding));
    return finding == QLatin1String("ok") ? QString() : finding;
}

void readSchema(sqlite3 *db, FileAsItIs &file, QString &error)
{
    // Both lists are emptied first, so a failed read leaves them empty and not holding an earlier
    // file's tables.
    file.defined.clear();
    file.stored.clear();
    const auto tables = THIS_FILE::rows(db, "SELECT name, attributes, connect FROM qvr_tables ORDER BY seq", error);
    const auto fields = THIS_FILE::rows(db, "SELECT table_name, name FROM qvr_fields ORDER BY seq", error);
    const auto columns = THIS_FILE::rows(
        db, "SELECT m.name, p.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS p WHERE m.type = 'table'",
        error);
    if (!tables || !fields || !columns)
        return;
    // Holds positions in `defined` and not pointers, since the list may move its items as it
    // grows. Names are case-folded, so "Orders" and "ORDERS" meet.
    QHash<QString, qsizetype> definedAt;
    for (const QStringList &t : *tables) {
        // A linked table keeps its rows elsewhere, so it has no stored table to compare with. Left
        // out here, it also has its fields passed over below, where no position is found for them.
        const bool link = (t.value(1).toLongLong() & dbAttachedTable) != 0 || !t.value(2).isEmpty();
        if (link)
            continue;
        definedAt.insert(t.value(0).toCaseFolded(), file.defined.size());
        file.defined.append({t.value(0), {}, {}});
    }
    for (const QStringList &f : *fields) {
        const auto at = definedAt.constFind(f.value(0).toCaseFolded());
        if (at != definedAt.constEnd())
            file.defined[*at].fields << f.value(1);
    }
    QHash<QString, QSet<QString>> storedColumns;
    for (const QStringList &c : *columns)
        storedColumns[c.value(0).toCaseFolded()].insert(c.value(1).toCaseFolded());
    for (const StoredTable &t : file.defined) {
        const auto stored = storedColumns.constFind(t.name.toCaseFolded());
        if (stored == storedColumns.constEnd())
            continue;
        // Takes the catalog's spelling and field order. A table that lacks some of its columns is
        // still listed, with the fields it has; a table SQLite does not store is not listed at
        // all.
        StoredTable table{t.name, {}, {}};
        for (const QString &field : t.fields)
            if (stored->contains(field.toCaseFolded()))
                table.fields << field;
        file.stored << table;
    }
}

QStringList missingParts(const FileAsItIs &file)
{
    // The pointers lead into `file.stored`, which stays unchanged while they are used.
    QHash<QString, const StoredTable *> stored;
    for (const StoredTable &t : file.stored)
        stored.insert(t.name.toCaseFolded(), &t);
    QStringList missing;
    for (const StoredTable &t : file.defined) {
        const StoredTable *s = stored.value(t.name.toCaseFolded());
        if (!s) {
            // A missing table is named once, without its fields: "Orders", against "Orders.City"
            // for a single lost column.
            missing << t.name;
            continue;
        }
        for (const QString &field : t.fields)
            if (!s->fields.contains(field, Qt::CaseInsensitive))
                missing << t.name + QLatin1Char('.') + field;
    }
    return missing;
}

QString brokenUniqueIndex(sqlite3 *db, const FileAsItIs &file)
{
    QString error;
    const auto fields =
        THIS_FILE::rows(db,
                        "SELECT i.table_name, i.name, f.name FROM qvr_indexes AS i"
                        " JOIN qvr_index_fields AS f ON f.table_name = i.table_name AND f.index_name = i.name"
                        " WHERE i.is_unique OR i.is_primary ORDER BY i.seq, i.table_name, i.name, f.position",
                        error);
    if (!fields)
        return error;
    struct Unique
    {
        QString table;
        QString index;
        QStringList fields;
    };
    QList<Unique> indexes;
    for (const QStringList &f : *fields) {
        // The query's order puts the fields of one index side by side, so a change of table or
        // index name begins a new entry. Rows for fields No and Line of one index make one entry
        // with two fields.
        if (indexes.isEmpty() || indexes.last().table != f.value(0) || indexes.last().index != f.value(1))
            indexes.append({f.value(0), f.value(1), {}});
        indexes.last().fields << f.value(2);
    }
    QHash<QString, const StoredTable *> stored;
    for (const StoredTable &t : file.stored)
        stored.insert(t.name.toCaseFolded(), &t);
    for (const Unique &ix : indexes) {
        const StoredTable *table = stored.value(ix.table.toCaseFolded());
        if (!table || !std::all_of(ix.fields.cbegin(), ix.fields.cend(), [&](const QString &field) {
                return table->fields.contains(field, Qt::CaseInsensitive);
            }))
            continue; // what is missing is said by missingParts
        QStringList columns;
        QStringList notNull;
        for (const QString &field : ix.fields) {
            columns << quoteId(field);
            // A unique index lets rows with a NULL repeat, but GROUP BY puts NULLs in one group.
            // Without this condition two rows with an empty key would count as a clash.
            notNull << quoteId(field) + QStringLiteral(" IS NOT NULL");
        }
        // Each column compares in its own order, the program's for a text. The file's own index,
        // when there is one, is passed over: its entries may lie in another program's order.
        const QByteArray sql =
            QStringLiteral("SELECT 1 FROM %1 NOT INDEXED WHERE %2 GROUP BY %3 HAVING count(*) > 1 LIMIT 1")
                .arg(quoteId(ix.table), notNull.join(QStringLiteral(" AND ")), columns.join(QStringLiteral(", ")))
                .toUtf8();
        // One returned row is enough: it stands for a group of at least two rows with equal keys.
        // With keys (1, A), (1, B), (1, A) the group (1, A) counts 2 and is found.
        const auto clash = THIS_FILE::rows(db, sql.constData(), error);
        if (!clash)
            return error;
        if (!clash->isEmpty())
            return ix.table + QLatin1Char('.') + ix.index;
    }
    return {};
}

QString refusal(const FileAsItIs &file)
{
    // Damage goes first, since the lists compared below are meant to be read only from a file
    // without it.
    if (!file.damage.isEmpty())
        return file.damage;
    const QStringList missing = missingParts(file);
    if (!missing.isEmpty())
        return QStringLiteral("SQLite lacks what the catalog describes: ") + missing.join(QStringLiteral(", "));
    if (!file.brokenIndex.isEmpty())
        return QStringLiteral("rows break the unique index ") + file.brokenIndex;
    return {};
}

} // namespace qvr::dao::internal::asItIs
