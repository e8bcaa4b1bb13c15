#pragma once
// Jet SQL to SQLite. Every path that runs SQL text (stored queries, Execute, recordsets
// opened from SQL) goes through translateJetSql; the stored text itself is never changed.
// Values never become SQL text: parameters stay parameters (?NNN) and are bound by the caller.
//
// What the SQLite text relies on: the functions and the JETTEXT collation of
// registerJetFunctions (JetFunctions.h) on the connection, every Text and Memo column declared
// COLLATE JETTEXT, Boolean columns holding -1/0, and tables with a rowid (joined UPDATE and
// DELETE select their rows by rowid).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::dao {

// What the translator needs to know about the database a text runs against. Names are
// looked up as the text writes them: implementations match them regardless of case, as Jet does.
class JetSchema
{
public:
    virtual ~JetSchema() = default;
    // The Jet text of a stored query, when `name` is one (queries can be used as tables).
    virtual std::optional<QString> storedQuerySql(const QString &name) const = 0;
    // The column names of a table (of either attached file), in their order, when `name` is one.
    virtual std::optional<QStringList> tableColumns(const QString &name) const = 0;
    // The engine type of a table's column (dbBoolean, dbLong, ... of Constants.h); 0 when
    // unknown. What INSERT and UPDATE write to a typed column is stored as AddNew would store it
    // (JETSTORE): True for any non-zero number given to a Boolean, and so on.
    virtual int columnType(const QString &table, const QString &column) const
    {
        Q_UNUSED(table);
        Q_UNUSED(column);
        return 0;
    }
    // The SQLite schema (attached file) that holds a table, so the statement names it there:
    // left unqualified, SQLite would take the first attached file with a table of that name,
    // which for two files of one layout is not always the file asked. Empty: leave it unqualified.
    virtual QString tableSchema(const QString &table) const
    {
        Q_UNUSED(table);
        return {};
    }
    // The SQLite name of the index `index` of a table, for "INDEXED BY": one of the table's
    // own indexes, by its name, or one of the engine's (see EngineIndex.h), by its name as it
    // is; nullopt when the table's index of that name is no SQLite index (the table's own key).
    virtual std::optional<QString> indexSqlName(const QString &table, const QString &index) const
    {
        Q_UNUSED(table);
        return index;
    }
};

// An output column of a row-returning statement.
struct SqlColumn
{
    QString name;        // as Jet names it (also the column's name in the SQLite text)
    QString baseTable;   // a table column passed through unchanged: its table and column;
    QString baseColumn;  // empty for expressions
    // With JetSqlOptions::rowIds: the index of the column that holds the rowid of the row this
    // column comes from, so the value can be written back; -1 when it cannot be.
    int rowIdColumn = -1;
};

struct JetSqlOptions
{
    // For an updatable dynaset: when the statement is a SELECT that Jet could update (one
    // SELECT without DISTINCT, GROUP BY, HAVING, aggregates or TOP), add after its output
    // columns one column per table it reads, holding that table's rowid (Null in a row an
    // outer join filled with Nulls).
    bool rowIds = false;
    // For a statement from outside the program: every loop over rows (each SELECT over tables,
    // the rows an UPDATE or DELETE goes over) also calls the engine's function kLoopCheck with
    // a column of each table it goes over, so SQLite calls it at each row of the innermost
    // loop. The engine stops such a statement at a bound through it, with an error SQLite
    // undoes by itself: an interrupt would roll back the whole transaction.
    bool checkedLoops = false;
};

// The engine's function of checkedLoops: 1, or an error once the statement is to stop.
inline constexpr const char *kLoopCheck = "QVRLOOPCHECK";

struct SqlTranslation
{
    bool ok = false;
    int errorNumber = 0; // Jet's error number when !ok (3075 syntax, 3078 no such table, ...)
    QString error;       // Jet's description of it, for the caller's error report
    QString sql;         // SQLite text; parameters appear as ?1, ?2, ...
    // parameters[i] is the Jet name (no brackets, as declared or as first written) bound to
    // ?(i+1); a name used several times, also inside stored queries used as tables, is one
    // parameter. Every ?N of `sql` is listed here and every name listed appears in `sql`.
    QStringList parameters;
    // Every PARAMETERS entry met, in order: the statement's own, then those of the stored
    // queries it uses (name and Jet type text: "Long", "Text", "Bit", ...). A declared name
    // that the text never uses is listed here but not in `parameters`: callers accept it by
    // name and bind nothing. Values are converted by these types (Bit: True is -1).
    QList<QPair<QString, QString>> declaredParameters;
    bool returnsRows = false; // a SELECT (or UNION); false for action queries
    QList<SqlColumn> columns; // when returnsRows: the output columns in order
    // With JetSqlOptions::rowIds: the tables of the rowid columns that follow `columns`, in
    // order (the rowid of rowIdTables[i] is column columns.size() + i); empty when none were added.
    QStringList rowIdTables;
};

SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &schema, const JetSqlOptions &options = {});

// The PARAMETERS clause of a text (name and Jet type text), read without resolving any table or
// query: what Jet lists as a stored query's parameters while the tables it reads cannot be
// reached. Empty when the text declares none or is not Jet SQL.
QList<QPair<QString, QString>> declaredJetParameters(const QString &jetSql);

// Whether a text is a data-definition statement (CREATE, ALTER, DROP ...), which the engine
// does not run.
bool isDataDefinition(const QString &jetSql);

} // namespace qvr::dao
