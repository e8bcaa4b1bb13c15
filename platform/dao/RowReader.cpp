/*
 * Hands the rows of a query or a table to a callback, one at a time, straight from a stepped
 * SQLite statement. The readers at the end prepare a statement and pass it to RowReading::read,
 * which takes the column types once, builds a single Row over the statement and calls back after
 * each step. That Row never changes: its RowValues look at whatever row the statement stands on,
 * so what is to be kept must be copied inside the callback. The accessors decide by the storage
 * class of the value together with the type of its column.
 */
#include "platform/dao/RowReader.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/internal/Objects.h"

#include <sqlite3.h>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// Type 0 passes with the integer types, so an integer stored in such a column is taken as it
// stands.
bool isWholeNumberType(int type)
{
    return type == 0 || type == dbByte || type == dbInteger || type == dbLong;
}

// The fast paths of the accessors below, one per result type: what value() gives for a
// stored value of the column's type, where it gives it unchanged; std::nullopt otherwise.

std::optional<qint64> wholeAsStored(sqlite3_value *v, int type)
{
    // Both sides must agree: an integer 5 in a dbDouble column gives std::nullopt here, and
    // toLongLong() then goes through value().
    if (sqlite3_value_type(v) == SQLITE_INTEGER && isWholeNumberType(type))
        return sqlite3_value_int64(v);
    return std::nullopt;
}

std::optional<double> numberAsStored(sqlite3_value *v, int type)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        // An integer 3 in a dbLong column returns here; in a dbDouble column it falls through and
        // comes out as 3.0.
        if (isWholeNumberType(type))
            return double(sqlite3_value_int64(v));
        [[fallthrough]];
    case SQLITE_FLOAT:
        // Type 0 needs the float check again because integers reach this line too by falling
        // through.
        if (type == dbSingle || type == dbDouble || (type == 0 && sqlite3_value_type(v) == SQLITE_FLOAT))
            return sqlite3_value_double(v);
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<bool> boolAsStored(sqlite3_value *v, int type)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        if (isWholeNumberType(type))
            return sqlite3_value_int64(v) != 0;
        [[fallthrough]];
    case SQLITE_FLOAT:
        // Any number but zero is true, so -1 and 1 read alike.
        if (type == dbBoolean)
            return sqlite3_value_double(v) != 0;
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

// Each accessor takes the stored value itself where value() would hold it unchanged, and
// asks value() otherwise, so that both always agree.

bool RowValue::isNull() const
{
    return sqlite3_column_type(m_row.m_statement.get(), m_column) == SQLITE_NULL;
}

Variant RowValue::value() const
{
    return m_row.m_statement.value(m_column, m_row.m_types[m_column]);
}

qint64 RowValue::toLongLong() const
{
    sqlite3_value *v = sqlite3_column_value(m_row.m_statement.get(), m_column);
    // Null is settled before the fast path, as wholeAsStored() gives the same std::nullopt for a
    // Null as for a text.
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return 0;
    if (const auto n = THIS_FILE::wholeAsStored(v, m_row.m_types[m_column]))
        return *n;
    return value().toLongLong();
}

double RowValue::toDouble() const
{
    sqlite3_value *v = sqlite3_column_value(m_row.m_statement.get(), m_column);
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return 0.0;
    if (const auto d = THIS_FILE::numberAsStored(v, m_row.m_types[m_column]))
        return *d;
    return value().toDouble();
}

bool RowValue::toBool() const
{
    // A Null counts as false; toBoolUnlessNull() is for callers that must tell the two apart.
    return toBoolUnlessNull().value_or(false);
}

std::optional<qint64> RowValue::storedWholeNumber() const
{
    return THIS_FILE::wholeAsStored(sqlite3_column_value(m_row.m_statement.get(), m_column), m_row.m_types[m_column]);
}

std::optional<double> RowValue::storedNumber() const
{
    return THIS_FILE::numberAsStored(sqlite3_column_value(m_row.m_statement.get(), m_column), m_row.m_types[m_column]);
}

std::optional<bool> RowValue::toBoolUnlessNull() const
{
    sqlite3_value *v = sqlite3_column_value(m_row.m_statement.get(), m_column);
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return std::nullopt;
    if (const auto b = THIS_FILE::boolAsStored(v, m_row.m_types[m_column]))
        return *b;
    return value().toBool();
}

QString RowValue::toString() const
{
    const int type = m_row.m_types[m_column];
    // The column type matters as well as the storage: text stored in a column of another type goes
    // through value().
    if ((type == 0 || type == dbText || type == dbMemo)
        && sqlite3_column_type(m_row.m_statement.get(), m_column) == SQLITE_TEXT)
        return m_row.m_statement.text(m_column);
    return value().toString();
}

qint64 Row::storagePlace() const
{
    if (m_placeColumn < 0)
        throw jetError(jet::kInvalidOperation);
    return sqlite3_column_int64(m_statement.get(), m_placeColumn);
}

struct RowReading
{
    static void read(internal::Statement &statement, int columns, const EachRow &eachRow, int placeColumn = -1)
    {
        // The types a forward-only recordset takes: those the columns are declared with.
        QList<int> types;
        // The Row below keeps a bare pointer into this list, so the list must outlive it and must
        // not change once the Row is made.
        types.reserve(columns);
        for (int i = 0; i < columns; ++i)
            types << statement.declaredType(i);
        const Row row(statement, types.constData(), columns, placeColumn);
        // Without rows the callback is never called; an exception from it ends the reading.
        while (statement.step())
            eachRow(row);
    }
};

void QueryDef::ReadRows(const EachRow &eachRow)
{
    auto s = internal::QueryDefState::stateOf(*this);
    const QString sql = SQL();
    const internal::BoundJetSql bound =
        internal::translateJetSqlFor(*s->db, sql, [s](const QString &name) { return s->valueOf(name); });
    const SqlTranslation &t = *bound.translation;
    // A statement that returns no rows is refused before it is prepared.
    if (!t.returnsRows)
        throw jetError(jet::kInvalidOperation);
    internal::Statement st = internal::prepareBound(*s->db, sql, t.sql, bound.values);
    RowReading::read(st, t.columns.isEmpty() ? st.columnCount() : int(t.columns.size()), eachRow);
}

void QueryDef::ReadRowsWithStoragePlace(const EachRow &eachRow)
{
    auto s = internal::QueryDefState::stateOf(*this);
    const QString sql = SQL();
    // The translation made for a dynaset: after the columns asked for, the rowid of each table.
    const internal::BoundJetSql bound = internal::translateJetSqlFor(
        *s->db, sql, [s](const QString &name) { return s->valueOf(name); }, true);
    const SqlTranslation &t = *bound.translation;
    // A join would bring several rowids and so no single place for a row; just one table is
    // accepted.
    if (!t.returnsRows || t.rowIdTables.size() != 1)
        throw jetError(jet::kInvalidOperation);
    internal::Statement st = internal::prepareBound(*s->db, sql, t.sql, bound.values);
    // The rowid follows the columns asked for: with three of them, 0 to 2 are values and 3 is the
    // place, which columnCount() leaves out.
    RowReading::read(st, int(t.columns.size()), eachRow, int(t.columns.size()));
}

void Database::ReadStoredRows(const QString &table, const QStringList &columns, const EachRow &eachRow, int limit)
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    QStringList quoted;
    for (const QString &column : columns)
        quoted << internal::quoteId(column);
    // The three texts go in with one arg() call, so a "%1" inside a column name is not taken for a
    // placeholder.
    QString sql =
        QStringLiteral("SELECT %1 FROM %2.%3 ORDER BY rowid")
            .arg(quoted.join(QStringLiteral(", ")), internal::quoteId(m_impl->alias()), internal::quoteId(table));
    // A negative limit reads all rows, 0 reads none.
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    internal::Statement st = m_impl->c().prepare(sql);
    RowReading::read(st, int(columns.size()), eachRow);
}

} // namespace qvr::dao
