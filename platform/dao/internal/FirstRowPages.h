#pragma once
// The first row of one table read from a database file's own pages, without SQLite compiling
// the file's schema: a league file names some 340 tables, indexes and checks, and compiling
// them is nearly all the cost of opening it, while a reader of a few values of one table
// needs only the schema's rows and one path down that table's b-tree.
//
// It reads the form this program's files have (a rollback journal, tables with a rowid and a
// column list it can follow), with texts in UTF-16le as the program writes them or in another
// of SQLite's encodings, as a file reloaded by the shell holds them until the engine converts
// it, and answers only what it read in full: any other form, and anything out of order in the
// pages it reads, it leaves to the engine.
#include "platform/dao/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::dao::internal {

enum class FirstRowReading {
    Row,              // `values` holds the row
    NoRow,            // the table holds no row
    NotPlain,         // the engine must read it
    UnfinishedCommit, // a commit cut short left its journal: the engine must roll it back first
    ThroughWal,       // SQLite reads it through a WAL (WalMode.h), which the pages do not hold
};

// Reads the file at `path` under its read lock, on a connection of its own that compiles no
// schema, so that no commit changes the file meanwhile. `values` gets each of `columns`
// (found by name, case ignored) as the engine reads a column of its declared type; a Null that
// may stand for the rowid, and a column added after the row, are left to the engine.
// Throws 3049 (kCannotOpen) when a commit of another connection holds the file past the
// engine's wait, which the engine would only wait out again.
FirstRowReading readFirstRowUnderReadLock(const QString &path, const QString &table, const QStringList &columns,
                                          QList<Variant> &values);

// A column and the value a row holds there: a text (the same text, case and all) or a whole
// number.
struct StoredKey
{
    QString column;
    Variant value;

    // Whether a value read from the key's column is the key's.
    bool heldBy(const Variant &read) const
    {
        return value.kind() == Variant::Kind::Text
                   ? read.kind() == Variant::Kind::Text && read.toString() == value.toString()
                   : read.kind() == Variant::Kind::Integer && read.toLongLong() == value.toLongLong();
    }
};

// The same for the first row (the lowest rowid) whose `key` column holds the key's value, or
// the first row when `key` is null. Every row is read up to it: for a table of a few rows (the
// catalog's settings, a league's teams). NoRow when none holds it.
FirstRowReading readRowUnderReadLock(const QString &path, const QString &table, const QStringList &columns,
                                     const StoredKey *key, QList<Variant> &values);

} // namespace qvr::dao::internal
