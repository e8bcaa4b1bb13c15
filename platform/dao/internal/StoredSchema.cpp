#include "platform/dao/internal/StoredSchema.h"

#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/SchemaSql.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite's own objects of the file, names case-folded: its tables with their columns, and
// its indexes.
struct Stored
{
    QHash<QString, QSet<QString>> columns;
    QSet<QString> indexes;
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
        c.prepare(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type = 'index'").arg(quoteId(alias)));
    while (st.step())
        stored.indexes.insert(st.text(0).toCaseFolded());
    return stored;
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

QString restoreMissingIndexes(Connection &c, FileState &file)
{
    const THIS_FILE::Stored stored = THIS_FILE::readStored(c, file.alias);
    QStringList missing;
    QStringList names;
    for (const TableMeta &t : c.catalog(file).tables) {
        const auto columns = stored.columns.constFind(t.name.toCaseFolded());
        if (t.isLink() || columns == stored.columns.constEnd())
            continue;
        for (const IndexMeta &ix : t.indexes) {
            const bool columnsThere = std::all_of(ix.fields.cbegin(), ix.fields.cend(), [&](const IndexFieldMeta &f) {
                return columns->contains(f.name.toCaseFolded());
            });
            if (!columnsThere || stored.indexes.contains(physicalIndexName(t.name, ix.name).toCaseFolded()))
                continue;
            for (const QString &sql : createIndexSql(file.alias, t, ix)) {
                missing << sql;
                names << ix.name;
            }
        }
    }
    if (missing.isEmpty())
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
    op.commit();
    return {};
}

} // namespace qvr::dao::internal
