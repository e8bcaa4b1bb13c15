#pragma once
// What every recordset and row writer of a table needs from its definition: the fields, their
// parsed defaults, the statements that read and add rows, the recordset columns and their
// lookup by name. Building it costs more than a whole indexed read, and the record layers open
// the same tables again and again, so it is made once per table and shared while the
// connection's schema state stays the same (any schema change, transaction rollback, attach or
// detach starts a new state; each connection has its own).
#include "platform/dao/internal/DefaultValue.h"
#include "platform/dao/internal/Meta.h"

#include <QHash>
#include <QList>

#include <memory>

namespace qvr::dao::internal {

class Connection;
struct FileState;

struct ColumnInfo
{
    QString name;
    FieldMeta meta;         // the base field's definition, or the type the query gives
    int baseField = -1;     // position among the base table's fields; -1 for a computed column
};

// The columns of a recordset and their positions by name, letter case ignored (with two
// columns of one name, the first).
struct ColumnSet
{
    QList<ColumnInfo> columns;
    QHash<QString, int> byName;       // case-folded name -> column
    QHash<QString, int> byExactName;  // the names as written: most lookups, without folding

    explicit ColumnSet(QList<ColumnInfo> list = {});
    int find(const QString &name) const;   // -1 when missing
};

// A statement that moves a table-type recordset to a row: its text, and for each of its
// parameters the key part whose value it takes.
struct NavigationStatement
{
    QString sql;
    QList<int> parts;
};

struct TableShape
{
    TableMeta meta;
    QList<DefaultValue> defaults;  // by field
    QList<bool> requiredByIndex;   // by field: a required or primary index covers it
    QString qualifiedTable;        // "f1"."Table"
    QString selectList;            // rowid, then every field (long binaries as NULL: read on demand)
    QString insertSql;
    QString readSql;               // selectList of one row by rowid
    ColumnSet columns;             // a table-type recordset's columns: every field
    // The navigation statements of table-type recordsets, by index and the kind of move (with
    // its number of key parts and which of them are Null): filled as they are first asked for.
    mutable QHash<QString, NavigationStatement> navigation;
    // The statements that write a row's fields, by the positions of the fields they write:
    // filled as they are first asked for.
    mutable QHash<QList<int>, QString> updates;
};

// The shape of a stored table of `file` (3420 when there is no such table or it is a link).
std::shared_ptr<const TableShape> tableShape(Connection &c, FileState &file, const QString &table);

} // namespace qvr::dao::internal
