#include "platform/dao/internal/StoredSchema.h"

#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/SchemaSql.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite's own objects of the file, names case-folded: its tables with their columns, its
// indexes and its triggers.
struct Stored
{
    QHash<QString, QSet<QString>> columns;
    QSet<QString> indexes;
    QSet<QString> triggers;

    bool hasColumns(const QString &table, const QList<QString> &names) const
    {
        const auto stored = columns.constFind(table.toCaseFolded());
        return stored != columns.constEnd() && std::all_of(names.cbegin(), names.cend(), [&](const QString &name) {
                   return stored->contains(name.toCaseFolded());
               });
    }
};

Stored readStored(Connection &c, const QString &alias)
{
    Stored stored;
    {
        Statement st = c.prepare(
            QStringLiteral("SELECT m.name, p.name FROM %1.sqlite_schema AS m, pragma_table_info(m.name, ?1) AS p "
                           "WHERE m.type = 'table'")
                .arg(quoteId(alias)));
        st.bindText(1, alias);
        while (st.step())
            stored.columns[st.text(0).toCaseFolded()].insert(st.text(1).toCaseFolded());
    }
    Statement st =
        c.prepare(QStringLiteral("SELECT type, name FROM %1.sqlite_schema WHERE type IN ('index', 'trigger')")
                      .arg(quoteId(alias)));
    while (st.step())
        (st.text(0) == QLatin1String("index") ? stored.indexes : stored.triggers).insert(st.text(1).toCaseFolded());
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
        const auto columns = stored.columns.constFind(t.name.toCaseFolded());
        if (t.isLink() || columns == stored.columns.constEnd())
            continue;
        StoredTable table{t.name, {}, {}};
        for (const FieldMeta &f : t.fields)
            if (columns->contains(f.name.toCaseFolded()))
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
