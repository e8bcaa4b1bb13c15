#pragma once
// What the full check of a file found of indexes out of step with their rows
// (Database::IndexesOutOfStep and Database::RowsOutOfStep), for the words the opening asks the
// person their rebuild in.
#include "platform/dao/Variant.h"

#include <QString>
#include <QStringList>

namespace qvr::dao {

// An index as SQLite knows it: its name, its table and the fields it holds, in its order
// (computed keys left out).
struct IndexOutOfStep
{
    QString name;
    QString table;
    QStringList fields;
};

// A row whose value in a field is not the one an index out of step holds for it, where no other
// index holds the row's value as the row does: whether the disk changed the row or the index
// cannot be told, and the rebuild of the index keeps the row's value.
struct RowAgainstIndex
{
    QString table;
    qint64 row = 0; // SQLite's number of the row: the table's counter, where it has one
    QString field;
    Variant inTable;
    Variant inIndex;
};

} // namespace qvr::dao
