#pragma once
// The description of a table, a relation or a stored query of the league file or the player
// archive, and the one routine that turns a table description into a table of an open
// database.
//
// Every table builder of both files (CreaTabellaAccoppiamento ... CreaTabellaTutti6) hands its
// description to CreaTabella, so all of them make their tables the same way: the table
// definition's properties, then each field with its properties in a fixed order, then each
// index, and the table appended to the database last. Until that last step nothing of the
// table is in the file, so a builder that fails leaves no part of its table behind.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::dao {
class Database;
}

namespace qvr::schema {

// One field. The size is what is passed to the engine at creation: the maximum length of a
// Text field, the byte width of the fixed types, 0 for Memo and Long Binary.
struct FieldLayout
{
    QString name;
    int type = 0;               // the engine's type code (dao::dbLong, dao::dbText, ...)
    int size = 0;
    int attributes = 0;         // 1 fixed, 2 variable, 17 auto-increment
    QString defaultValue;       // the expression as stored; empty: no default
    int ordinalPosition = -1;   // -1: the next after the field before (1 for the first)
    bool required = false;
    bool allowZeroLength = false; // set on every Text and Memo field, on no other
    // "Table.Field" of the league file or the archive whose values the program copies into
    // this field (a stored query's copy needs no mention: it is read from its text). A copy
    // must hold every value its source holds.
    QString copiedFrom;

    bool isText() const;

    // Modifiers, so that a table reads as a list: text("Nome", 60).required().
    FieldLayout &&def(const char *expression) &&;
    FieldLayout &&req() &&;
    FieldLayout &&zeroLength() &&;     // AllowZeroLength True
    FieldLayout &&at(int position) &&; // an ordinal position that is not the next one
    FieldLayout &&copyOf(const char *source) &&;
};

FieldLayout boolean(const char *name);
FieldLayout byteField(const char *name);
FieldLayout integer(const char *name);
FieldLayout longField(const char *name);
FieldLayout counter(const char *name);   // Long auto-increment
FieldLayout dbl(const char *name);
FieldLayout dateTime(const char *name);
FieldLayout text(const char *name, int maxLength);
FieldLayout memo(const char *name);
FieldLayout longBinary(const char *name);

// One index; Required always equals Primary, Clustered and IgnoreNulls are always off.
struct IndexLayout
{
    QString name;
    QStringList fields;         // in key order, all ascending
    bool primary = false;
    bool unique = false;
};

IndexLayout index(const char *name, std::initializer_list<const char *> fields);
IndexLayout uniqueIndex(const char *name, std::initializer_list<const char *> fields);
IndexLayout primaryKey(std::initializer_list<const char *> fields); // named "PrimaryKey"

struct TableLayout
{
    QString name;
    QList<FieldLayout> fields;    // in the order of creation
    QList<IndexLayout> indexes;   // in the order of creation (alphabetical by name)
};

// Fills in the ordinal positions left at -1 (each the one before plus 1, the first 1).
TableLayout table(const char *name, QList<FieldLayout> fields, QList<IndexLayout> indexes);

// A relation between the key of `table` and one field of `foreignTable`.
struct RelationLayout
{
    QString name;
    QString table;
    QString foreignTable;
    QString field;
    QString foreignField;
    int attributes = 0;
};

struct QueryLayout
{
    QString name;
    QString sql;                // the Jet SQL text, stored character for character
};

// Adds the described table to the database, by the table builder protocol. True when the
// table was appended; otherwise False with the engine's description of the error in
// `errorText`, which is left untouched on success. While a TableLayoutCollector lives on the
// calling thread, the description goes to it instead and the database is not touched.
bool CreaTabella(dao::Database &database, const TableLayout &spec, QString &errorText);

// The descriptions the table builders hand CreaTabella on this thread while it lives, in the
// order they are handed, with no table made: what a list of builders makes is read from their
// own descriptions, without a file (ExpectedTables.h). The innermost of nested ones collects.
class TableLayoutCollector
{
public:
    TableLayoutCollector();
    ~TableLayoutCollector();
    TableLayoutCollector(const TableLayoutCollector &) = delete;
    TableLayoutCollector &operator=(const TableLayoutCollector &) = delete;

    QList<TableLayout> tables;

private:
    TableLayoutCollector *m_outer;
};

// Adds the relations in order; stops at the first failure (False, with the engine's
// description in `errorText`), leaving the relations appended before it in the file.
bool CreaRelazioni(dao::Database &database, const QList<RelationLayout> &relations, QString &errorText);

// Stores the queries in order, each under its name; stops at the first failure in the same way.
bool CreaQuery(dao::Database &database, const QList<QueryLayout> &queries, QString &errorText);

} // namespace qvr::schema
