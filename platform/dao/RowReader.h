#pragma once
// Reading a query's rows once, forward, straight from the statement: for readers of many rows
// that copy each value into rows of their own. A recordset keeps every value of every row as
// a Variant and finds each field by name or place; here each value is taken from the
// statement when asked, as the row is stepped to, and nothing is kept.
//
// Every value reads exactly as the same field of a forward-only recordset over the same text
// gives it: value() is that Variant, and toInt() and the others are value().toInt() and so
// on, taken without making the Variant where the stored value allows it.
#include "platform/dao/Variant.h"

#include <functional>
#include <optional>

namespace qvr::dao {

namespace internal {
class Statement;
}

class Row;

// One column of the current row.
class RowValue
{
public:
    bool isNull() const;
    Variant value() const;
    // The number value() holds, taken with one call into the statement, for the values stored
    // as that number; std::nullopt for any other (Null, a text, a date...): ask value().
    std::optional<qint64> storedWholeNumber() const;
    std::optional<double> storedNumber() const;
    // toBool(), std::nullopt for a Null.
    std::optional<bool> toBoolUnlessNull() const;
    qint64 toLongLong() const;
    int toInt() const { return int(toLongLong()); }
    double toDouble() const;
    bool toBool() const;
    QString toString() const;

private:
    friend class Row;
    RowValue(const Row &row, int column) : m_row(row), m_column(column) {}
    const Row &m_row;
    int m_column;
};

// The row a reader has stepped to; valid only inside the call that receives it.
class Row
{
public:
    int columnCount() const { return m_columns; }
    RowValue operator[](int column) const { return RowValue(*this, column); }
    // The row's place in its table's storage order, for a row read by
    // QueryDef::ReadRowsWithStoragePlace: ascending along the stored rows.
    qint64 storagePlace() const;

private:
    friend class RowValue;
    friend struct RowReading;
    Row(internal::Statement &statement, const int *types, int columns, int placeColumn)
        : m_statement(statement), m_types(types), m_columns(columns), m_placeColumn(placeColumn)
    {
    }
    internal::Statement &m_statement;
    const int *m_types;     // each column's engine type, as the recordset would take it
    int m_columns;
    int m_placeColumn;      // the statement's column of the storage place, -1 when not read
};

using EachRow = std::function<void(const Row &)>;

} // namespace qvr::dao
