/*
 * Compares a file's catalog with the objects SQLite really has, and makes again the indexes and
 * triggers that are gone. The names in sqlite_schema are read once into sets, and the catalog is
 * then walked against them; columns are asked for one by one. Repair first gathers all its
 * statements and only then runs them in one atomic operation, so a file that lacks nothing is not
 * written to, and a unique index that cannot be built leaves nothing half done.
 */
#include "platform/dao/internal/StoredSchema.h"

#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/SchemaSql.h"

#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite's own objects of the file: its tables, its indexes and its triggers, names
// case-folded. A column is looked up in the schema SQLite holds in memory, which costs far
// less than listing every table's columns.
struct Stored
{
    sqlite3 *db = nullptr;
    QByteArray alias;
    QSet<QString> tables;
    QSet<QString> indexes;
    QSet<QString> triggers;

    bool hasTable(const QString &table) const { return tables.contains(table.toCaseFolded()); }
    // Of a table hasTable found.
    bool hasColumn(const QString &table, const QString &column) const
    {
        return sqlite3_table_column_metadata(db, alias.constData(), table.toUtf8().constData(),
                                             column.toUtf8().constData(), nullptr, nullptr, nullptr, nullptr, nullptr)
               == SQLITE_OK;
    }
    bool hasColumns(const QString &table, const QStringList &columns) const
    {
        // The table is tested first because hasColumn relies on it. An empty column list is true
        // for any stored table.
        return hasTable(table) && std::all_of(columns.cbegin(), columns.cend(), [&](const QString &column) {
                   return hasColumn(table, column);
               });
    }
};

Stored readStored(Connection &c, const QString &alias)
{
    Stored stored{c.db(), alias.toUtf8(), {}, {}, {}};
    Statement st =
        c.prepare(QStringLiteral("SELECT type, name FROM %1.sqlite_schema WHERE type IN ('table', 'index', 'trigger')")
                      .arg(quoteId(alias)));
    while (st.step()) {
        const QString type = st.text(0);
        // The query lets through three types only, so what is neither table nor index is a
        // trigger; views never get here.
        QSet<QString> &names = type == QLatin1String("table")   ? stored.tables
                               : type == QLatin1String("index") ? stored.indexes
                                                                : stored.triggers;
        names.insert(st.text(1).toCaseFolded());
    }
    return stored;
}

// The statements that make again the triggers of each relation of the catalog that lacks one
// of them, between stored tables that have the relation's columns. A relation's triggers are
// made together, so one missing is made again as all of them are.
QStringList missingTriggersSql(const Catalog &catalog, const Stored &stored, const QString &alias)
{
    QStringList sql;
    for (const RelationMeta &r : catalog.relations) {
        const QStringList names = relationTriggerNames(r);
        // A relation that is not enforced has no names, and all_of is true for an empty list, so
        // it counts as complete.
        const bool complete = std::all_of(names.cbegin(), names.cend(), [&](const QString &name) {
            return stored.triggers.contains(name.toCaseFolded());
        });
        if (complete)
            continue;
        QStringList keys;
        QStringList foreignKeys;
        for (const RelationFieldMeta &f : r.fields) {
            keys << f.name;
            foreignKeys << f.foreignName;
        }
        if (!stored.hasColumns(r.table, keys) || !stored.hasColumns(r.foreignTable, foreignKeys))
            continue;
        // Some of the four may still be there, and CREATE TRIGGER fails on a name in use, so all
        // are dropped first.
        sql << dropRelationTriggerSql(alias, r) << relationTriggerSql(alias, r);
    }
    return sql;
}

} // namespace THIS_FILE
} // namespace

QList<StoredTable> storedSchema(Connection &c, FileState &file)
{
    const THIS_FILE::Stored stored = THIS_FILE::readStored(c, file.alias);
    QList<StoredTable> tables;
    for (const TableMeta &t : c.catalog(file).tables) {
        if (t.isLink() || !stored.hasTable(t.name))
            continue;
        StoredTable table{t.name, {}, {}};
        for (const FieldMeta &f : t.fields)
            if (stored.hasColumn(t.name, f.name))
                table.fields << f.name;
        // Indexes are listed from the catalog without asking whether SQLite has them, unlike the
        // fields above.
        for (const IndexMeta &ix : t.indexes)
            table.indexes << ix.name;
        tables << table;
    }
    return tables;
}

QList<StoredTable> definedSchema(Connection &c, FileState &file)
{
    // SQLite's own schema is not consulted, so a table or column that has been dropped is still
    // listed.
    QList<StoredTable> tables;
    for (const TableMeta &t : c.catalog(file).tables) {
        if (t.isLink())
            continue;
        StoredTable table{t.name, {}, {}};
        for (const FieldMeta &f : t.fields)
            table.fields << f.name;
        for (const IndexMeta &ix : t.indexes)
            table.indexes << ix.name;
        tables << table;
    }
    return tables;
}

QString restoreMissingIndexesAndTriggers(Connection &c, FileState &file)
{
    const THIS_FILE::Stored stored = THIS_FILE::readStored(c, file.alias);
    const Catalog &catalog = c.catalog(file);
    QStringList missing;
    // Runs in step with `missing`, so a statement that fails can be traced to its index's catalog
    // name.
    QStringList names;
    for (const TableMeta &t : catalog.tables) {
        if (t.isLink())
            continue;
        for (const IndexMeta &ix : t.indexes) {
            QStringList columns;
            for (const IndexFieldMeta &f : ix.fields)
                columns << f.name;
            if (!stored.hasColumns(t.name, columns)
                || stored.indexes.contains(physicalIndexName(t.name, ix.name).toCaseFolded()))
                continue;
            // An index that is the rowid is never found among the stored ones and so reaches this
            // loop, but createIndexSql gives no statement for it and it is not taken as missing.
            for (const QString &sql : createIndexSql(file.alias, t, ix)) {
                missing << sql;
                names << ix.name;
            }
        }
    }
    const QStringList triggers = THIS_FILE::missingTriggersSql(catalog, stored, file.alias);
    if (missing.isEmpty() && triggers.isEmpty())
        return {};
    AtomicOp op(c);
    for (int i = 0; i < missing.size(); ++i) {
        try {
            c.exec(missing[i]);
        } catch (const DaoError &e) {
            // Rows that repeat a key stop a unique index from being built. Returning before the
            // commit gives up the whole operation: if the second of three indexes fails, the first
            // is not kept either.
            if (e.number() == jet::kDuplicateKey)
                return names[i];
            throw;
        }
    }
    for (const QString &sql : triggers)
        c.exec(sql);
    op.commit();
    return {};
}

} // namespace qvr::dao::internal
