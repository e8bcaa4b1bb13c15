/*
 * Finds a table's fields and indexes by name, letter case ignored, and quotes names and texts for
 * SQL. Lookups scan the lists in order, so the first match wins, and the pointers they give point
 * into the table's own lists.
 */
#include "platform/dao/internal/Meta.h"

#include <algorithm>

namespace qvr::dao::internal {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString quoteId(const QString &name)
{
    QString q = name;
    // The name a"b becomes "a""b"; undoubled, its inner quote would end the identifier early.
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString quoteText(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

bool IndexMeta::covers(const QString &field) const
{
    return std::any_of(fields.begin(), fields.end(), [&](const IndexFieldMeta &f) { return sameName(f.name, field); });
}

int TableMeta::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, fieldName))
            return i;
    return -1;
}

const FieldMeta *TableMeta::field(const QString &fieldName) const
{
    const int i = fieldIndex(fieldName);
    // The pointer holds only while `fields` is neither changed nor sorted.
    return i < 0 ? nullptr : &fields[i];
}

int TableMeta::indexIndex(const QString &indexName) const
{
    for (int i = 0; i < indexes.size(); ++i)
        if (sameName(indexes[i].name, indexName))
            return i;
    return -1;
}

const IndexMeta *TableMeta::index(const QString &indexName) const
{
    const int i = indexIndex(indexName);
    return i < 0 ? nullptr : &indexes[i];
}

int TableMeta::counterColumn() const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].isCounter())
            return i;
    return -1;
}

bool TableMeta::fieldRequiredByIndex(const QString &fieldName) const
{
    // A primary index requires its fields even where its own `required` is false.
    return std::any_of(indexes.begin(), indexes.end(),
                       [&](const IndexMeta &ix) { return (ix.required || ix.primary) && ix.covers(fieldName); });
}

void TableMeta::sortFields()
{
    // Positions 2, 1, 1 with seq 0, 5, 3 end in the order of seq 3, 5, 0. Places that fieldIndex
    // gave before the sort may then name other fields.
    std::stable_sort(fields.begin(), fields.end(), [](const FieldMeta &a, const FieldMeta &b) {
        return a.ordinalPosition != b.ordinalPosition ? a.ordinalPosition < b.ordinalPosition : a.seq < b.seq;
    });
}

} // namespace qvr::dao::internal
