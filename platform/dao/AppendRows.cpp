/*
 * Appends many rows to one table through a single prepared INSERT. Field names are resolved to
 * column positions once; the caller's `rows` then receives a function to call once per row, with
 * the values in the order of `fields`. Each call builds a whole record, coerces and validates it,
 * then binds and runs the statement.
 */
#include "platform/dao/Database.h"

#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/RowWriter.h"

namespace qvr::dao {

void Database::AppendRows(const QString &table, const QStringList &fields, const std::function<void(const AppendRow &append)> &rows)
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    internal::DatabaseImpl &db = *m_impl;
    db.checkOpen();
    // The table a table-type recordset of the name would write: a link writes its source.
    const internal::TableMeta *own = db.catalog().table(table);
    const internal::LocatedTable located = db.locateTable(own && own->isLink() ? own->sourceTableName : table);
    if (!located)
        throw jetError(jet::kInputTableNotFound, table);
    internal::RowWriter writer(m_impl, located.file, located.table->name);
    QList<int> places;
    for (const QString &name : fields) {
        const QList<internal::FieldMeta> &all = writer.meta().fields;
        // Among columns ID, Nome, Data the name "nome" gives place 1.
        qsizetype place = 0;
        while (place < all.size() && all[place].name.compare(name, Qt::CaseInsensitive) != 0)
            ++place;
        if (place == all.size())
            throw jetError(jet::kItemNotFound, name);
        places << int(place);
    }

    // One flag per column of the table, not per entry of `fields`.
    QList<bool> given(writer.meta().fields.size(), false);
    for (const int place : places)
        given[place] = true;

    internal::Connection &c = writer.conn();
    QList<Variant> record;
    internal::Statement insert;
    // Starts at the largest value so that the first row finds another generation and prepares the
    // statement.
    quint64 preparedFor = ~quint64(0);
    // The function refers to this frame's locals, so it must not be kept after `rows` returns.
    rows([&](const QList<Variant> &values) {
        // The steps of AddNew, each field's value given, and Update.
        writer.newRecord(record, &given);
        // Each row needs at least as many values as `fields` has names; extra ones are not read.
        for (qsizetype i = 0; i < places.size(); ++i)
            record[places[i]] = writer.coerce(places[i], values.at(i));
        writer.validate(record, nullptr);
        // A change of schema meanwhile may have changed the table's columns.
        if (preparedFor != c.generation()) {
            insert = internal::Statement();
            // preparedFor changes only after this succeeds, so a prepare that throws is tried
            // again by the next call.
            insert = c.prepare(writer.shape().insertSql);
            preparedFor = c.generation();
        }
        // Parameters count from 1: record[0] goes to parameter 1.
        for (qsizetype i = 0; i < record.size(); ++i)
            insert.bind(int(i) + 1, record[i]);
        insert.step();
        insert.reset();
    });
}

} // namespace qvr::dao
