/*
 * Turns a table's catalog entry into the SQL and name lookups its recordsets share. tableShape
 * asks for the shape kept under a key for the connection's schema state, and makeShape builds it
 * when needed. One walk over the fields fills the defaults, index flags, statement parts and
 * recordset columns, so they all follow the same field order. ColumnSet then answers lookups,
 * exact spelling first.
 */
#include "platform/dao/internal/TableShape.h"

#include "platform/dao/internal/SchemaCache.h"

#include <QStringList>

namespace qvr::dao::internal {

ColumnSet::ColumnSet(QList<ColumnInfo> list)
    : columns(std::move(list))
{
    // Runs backwards so that the first of several columns with one folded name is inserted last
    // and wins: with "Name" at 0 and "NAME" at 2 the entry ends as 0, and "NAME" gets no exact
    // entry.
    for (int i = int(columns.size()) - 1; i >= 0; --i)
        byName.insert(columns[i].name.toCaseFolded(), i);
    // Only the column a folded lookup would give, so both lookups agree.
    for (int i = 0; i < columns.size(); ++i)
        if (byName.value(columns[i].name.toCaseFolded()) == i)
            byExactName.insert(columns[i].name, i);
}

int ColumnSet::find(const QString &name) const
{
    const auto exact = byExactName.constFind(name);
    if (exact != byExactName.constEnd())
        return exact.value();
    return byName.value(name.toCaseFolded(), -1);
}

namespace {
namespace THIS_FILE {

std::shared_ptr<const TableShape> makeShape(Connection &c, FileState &file, const QString &table)
{
    const TableMeta *t = c.catalog(file).table(table);
    if (!t || t->isLink())
        throw jetError(jet::kObjectInvalid);
    auto shape = std::make_shared<TableShape>();
    shape->meta = *t;
    const TableMeta &meta = shape->meta;
    shape->qualifiedTable = quoteId(file.alias) + QLatin1Char('.') + quoteId(meta.name);
    QStringList columns{QStringLiteral("rowid")};
    QStringList names;
    QStringList params;
    QList<ColumnInfo> recordsetColumns;
    for (int i = 0; i < meta.fields.size(); ++i) {
        const FieldMeta &f = meta.fields[i];
        shape->defaults << parseDefaultValue(f.defaultValue, f.type, meta.name + QLatin1Char('.') + f.name);
        shape->requiredByIndex << meta.fieldRequiredByIndex(f.name);
        // NULL holds the place of a long binary, so field i stays at result column i + 1, after
        // rowid.
        columns << (f.type == dbLongBinary ? QStringLiteral("NULL") : quoteId(f.name));
        names << quoteId(f.name);
        // SQLite numbers parameters from 1, so field 0 binds to ?1.
        params << QStringLiteral("?%1").arg(i + 1);
        recordsetColumns << ColumnInfo{f.name, f, i};
    }
    shape->selectList = columns.join(QStringLiteral(", "));
    shape->insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(shape->qualifiedTable, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    shape->readSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(shape->selectList, shape->qualifiedTable);
    shape->columns = ColumnSet(recordsetColumns);
    return shape;
}

} // namespace THIS_FILE
} // namespace

std::shared_ptr<const TableShape> tableShape(Connection &c, FileState &file, const QString &table)
{
    // Aliases are never reused on a connection, so alias and name tell the table.
    const QString key = QStringLiteral("\x02" "table\x1f") + file.alias + QLatin1Char('\x1f') + table.toCaseFolded();
    // The key folds case, so "Orders" and "ORDERS" ask for the same shape.
    return derivedFromSchema<TableShape>(c, key, [&] { return THIS_FILE::makeShape(c, file, table); });
}

} // namespace qvr::dao::internal
