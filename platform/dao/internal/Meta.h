#pragma once
// Plain descriptions of the schema objects, as the catalog of a file holds them.
#include "platform/dao/Constants.h"

#include <QList>
#include <QString>

namespace qvr::dao::internal {

struct FieldMeta
{
    QString name;
    int type = dbText;
    int size = 0;
    int attributes = 0;
    QString defaultValue;      // the engine expression, kept as written
    int ordinalPosition = 0;
    bool required = false;
    bool allowZeroLength = false;
    QString validationRule;
    QString validationText;
    int seq = 0;               // creation order; breaks ties of equal ordinal positions

    bool isCounter() const { return type == dbLong && (attributes & dbAutoIncrField); }
    bool isText() const { return type == dbText || type == dbMemo; }
    bool operator==(const FieldMeta &) const = default;
};

struct IndexFieldMeta
{
    QString name;
    int attributes = 0; // dbDescending
};

struct IndexMeta
{
    QString name;
    bool primary = false;
    bool unique = false;
    bool required = false;
    bool ignoreNulls = false;
    bool clustered = false;
    QList<IndexFieldMeta> fields;

    bool covers(const QString &field) const;
};

struct TableMeta
{
    QString name;
    int attributes = 0;
    QString connect;
    QString sourceTableName;
    QString validationRule;
    QString validationText;
    QList<FieldMeta> fields;   // in column order: ordinal position, then creation order
    QList<IndexMeta> indexes;  // in creation order

    bool isLink() const { return (attributes & dbAttachedTable) || !connect.isEmpty(); }
    int fieldIndex(const QString &fieldName) const;          // -1 when missing
    const FieldMeta *field(const QString &fieldName) const;
    int indexIndex(const QString &indexName) const;
    const IndexMeta *index(const QString &indexName) const;
    int counterColumn() const;                                // -1 when the table has none
    bool fieldRequiredByIndex(const QString &fieldName) const;
    void sortFields();                                        // into column order
};

struct RelationFieldMeta
{
    QString name;         // field of the primary table
    QString foreignName;  // field of the foreign table
};

struct RelationMeta
{
    QString name;
    QString table;
    QString foreignTable;
    int attributes = 0;
    QList<RelationFieldMeta> fields;

    bool enforced() const { return !(attributes & dbRelationDontEnforce); }
};

struct QueryMeta
{
    QString name;
    QString sql;
};

bool sameName(const QString &a, const QString &b);
// "name" quoted for SQL, inner quotes doubled.
QString quoteId(const QString &name);
// 'text' quoted for SQL, inner quotes doubled.
QString quoteText(const QString &text);

} // namespace qvr::dao::internal
