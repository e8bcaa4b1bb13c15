#pragma once
// The database engine: DBEngine, Workspace and Database.
//
// A workspace is one SQLite connection; every database opened on it is attached to that
// connection, so one transaction covers them all and the tables of each are reachable by name
// from the others (a league file and its player archive opened on the default workspace see
// each other's tables as if linked). Opening a file that is open already gives one more handle
// on it; the file closes with its last handle. Transactions nest (savepoints); a file holds a
// rollback journal, so a commit across files is atomic. A second workspace is a separate
// connection, for another league's files.
//
// Paths may be relative (to the current folder) and may use "\" as separator.
// Every operation reports failure by throwing DaoError (see DaoError.h).
#include "platform/dao/Constants.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/EngineIndex.h"
#include "platform/dao/IndexesOutOfStep.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Schema.h"
#include "platform/dao/StatementBounds.h"
#include "platform/dao/Variant.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qvr::dao {

namespace internal {
struct DatabaseImpl;
struct WorkspaceImpl;
struct EngineImpl;
} // namespace internal

// A table of a file as SQLite stores it (Database::StoredSchema), or as the file's definitions
// describe it (Database::DefinedSchema): its name and the fields and indexes of its
// definition, by name.
struct StoredTable
{
    QString name;
    QStringList fields;
    QStringList indexes;
};

class Database
{
public:
    Database() = default;

    QString Name() const;                   // the file's absolute path
    bool isNothing() const { return !m_impl; }
    bool isOpen() const;
    void Close();

    TableDefCollection TableDefs() const;   // tables and links, by name
    QueryDefCollection QueryDefs() const;
    RelationCollection Relations() const;

    TableDef CreateTableDef(const QString &name = {}, int attributes = 0, const QString &sourceTable = {},
                            const QString &connect = {});
    // With a name the query is stored at once (3012 when the name is taken).
    QueryDef CreateQueryDef(const QString &name = {}, const QString &jetSql = {});
    Relation CreateRelation(const QString &name = {}, const QString &table = {}, const QString &foreignTable = {},
                            int attributes = 0);

    // A table name opens table-type by default, a stored query or SQL text a dynaset.
    Recordset OpenRecordset(const QString &source, int type = 0, int options = 0);
    // The columns of a table stored in this file, row by row in storage order (the order of a
    // table-type recordset without an index), read straight from the statement (RowReader.h)
    // with the values a forward-only recordset over the same columns gives; at most `limit`
    // rows when it is not negative. Nothing of the file's catalog is read: for a quick look
    // into many files, as the quick loader's four settings of each league file.
    void ReadStoredRows(const QString &table, const QStringList &columns, const EachRow &eachRow, int limit = -1);
    // Adds rows to `table` as AddNew and Update add them: defaults, auto-increment numbers,
    // the value rules, Required fields, and the same errors. `rows` is called once, with the
    // function that adds one row: its values go to `fields`, in that order. Without a recordset
    // and through one statement kept for every row, for loading many rows at once, where a
    // recordset's work per row costs more than writing the row (3078 for an unknown table,
    // 3265 for an unknown field).
    using AppendRow = std::function<void(const QList<Variant> &values)>;
    void AppendRows(const QString &table, const QStringList &fields, const std::function<void(const AppendRow &append)> &rows);
    // Runs an action query (3065 for a SELECT); a text that asks for parameters fails with 3061.
    void Execute(const QString &jetSql, int options = 0);
    int RecordsAffected() const;
    // Execute for a statement that adds many rows to `table` of this file at once: the table's
    // plain (not unique) indexes are set aside while it runs and built again afterwards, from
    // their stored definitions, which SQLite does from sorted keys far faster than entry by
    // entry. Unique indexes stay, so a duplicate is refused as by Execute. All or nothing: on
    // failure the table and its indexes are as they were.
    void ExecuteFilling(const QString &jetSql, const QString &table);

    // Runs an action query that came from outside the program (a line of a file another user
    // sent) under `bounds`, in a transaction level of its own inside the caller's. SQLite
    // cannot interrupt a write without rolling back the whole transaction of the workspace,
    // levels its caller holds included; so every loop of the statement checks the bounds, and
    // one past them ends the statement with an error that undoes it alone. The answer says
    // which bound stopped it (nothing changed then: the level is rolled back); an engine error
    // of the statement throws, as Execute does, and changes nothing either.
    StatementStop ExecuteFromOutside(const QString &jetSql, const StatementBounds &bounds);

    // SQLite's quick check of the file: every page readable and every table and index well
    // formed (not that each index matches its table). Empty when it finds nothing wrong,
    // otherwise what it found first. Reads only: a damaged file is left as it is.
    QString QuickCheck() const;
    // The check of an opening, before anything is written to the file: the quick check in
    // full, unless the file is in the very state it was last closed in, cleanly, by a
    // workspace that had checked or made it; then a structural check of its header, free
    // pages and upper b-tree pages, whose findings the full check then judges. A file in
    // which a check found damage gets SQLite's full check instead, until it finds the file
    // whole (see IndexesOutOfStep). Empty when the file is sound. `fullCheck`, when given, tells whether the full check ran. From a
    // sound opening until a clean close the file has no record, so a program killed in
    // between leaves the full check to the next opening. A read that a lock, the disk or memory
    // refuses throws its DaoError (IsRefusedRead, FileCheck.h): it finds nothing in the file.
    QString OpeningCheck(bool *fullCheck = nullptr) const;
    // A file in which a check found damage (FileCheck.h: MarkDamagedAsItIs, or a damaged page
    // read) gets SQLite's full check at every opening, every finding of it read, until it finds
    // the file whole. Where the pages read well, an index that holds exactly its table's rows in
    // another order (another program's order of texts) is no damage: the opening check finds the
    // file sound and Workspace::RebuildUntrustedTextIndexes builds it again. An index out of step
    // with its rows (an entry lost, one too many, one whose values are not its row's) is: these
    // are the indexes, when that is all the check found; empty otherwise (nothing found, or
    // damage of another kind, which no rebuild mends).
    QList<IndexOutOfStep> IndexesOutOfStep() const;
    // Of the rows of IndexesOutOfStep, those whose values no other index bears out, with the
    // value the table holds and the one the index held.
    QList<RowAgainstIndex> RowsOutOfStep() const;
    // Builds `indexes` again from their rows, and the indexes the check found in another order,
    // for an opening that found them out of step (IndexesOutOfStep), before anything else writes
    // the file; in one transaction, committed only when the full check then finds the file
    // whole, which is then sound as if the opening check had found nothing. Empty when mended,
    // else what the check still finds or the rows a unique index built again refuses: the file
    // is then as it was. A write the disk or another program refuses (a lock, a full disk, an
    // I/O error) throws its DaoError, and the file is as it was and keeps its record.
    QString RebuildIndexes(const QStringList &indexes);
    // The tables of the file (links left out) with their fields and indexes, as far as SQLite
    // holds what the file's definitions describe: another program can drop a table or a
    // column of the file and leave its definition. A table SQLite does not store is left
    // out, and so is a field that is no column of its table. An index SQLite lacks is listed
    // all the same: the indexes of a file opened unchecked are built again with its indexes
    // of text (Workspace::RebuildUntrustedTextIndexes).
    QList<StoredTable> StoredSchema() const;
    // The tables the file's definitions describe (links left out), in their order, each with
    // every field and index of its definition: what StoredSchema gives when SQLite lacks
    // nothing. Read from the definitions as they are already held, for the comparison of a
    // file opened unchecked, where TableDefs costs a lookup for each property read.
    QList<StoredTable> DefinedSchema() const;
    // The caller found the file damaged (a table it needs is missing): no record of a clean
    // close vouches for it any longer, so its next opening checks it in full.
    void MarkDamaged();

    // Makes each of the engine's indexes (EngineIndex.h) that this file's tables lack, on a
    // table of this file that has every column the index names, in one transaction; nothing
    // is written when none is missing, nor to a file opened read-only.
    void AddEngineIndexes(const QList<EngineIndex> &indexes);
    // Whether the file that stores the index's table, as this database reaches it (its own
    // table or the one a link of it names), holds the index. The file's schema is looked
    // through once; later calls only check that its schema has not changed since (by this
    // connection or another program), so a reader may ask at every read.
    bool HasEngineIndex(const EngineIndex &index) const;

    // Rows added, changed or deleted by the statements of this database's workspace since its
    // connection opened, as SQLite counts them (what a rollback undoes is not taken off): the
    // same count twice means nothing was written through the workspace in between.
    qint64 ChangesSoFar() const;
    // Rows the statements of the workspace have given so far: for the tests and benchmarks
    // that compare the reading work of two runs.
    qint64 RowsReadSoFar() const;

    // The workspace's transactions.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    friend class Workspace;
    friend class StatementWatch;
    friend class StatementPlans;
    explicit Database(std::shared_ptr<internal::DatabaseImpl> impl) : m_impl(std::move(impl)) {}
    std::shared_ptr<internal::DatabaseImpl> m_impl;
};

// While it lives, every statement that runs on the database's workspace is held within the
// bounds: now and then (every few thousand steps of the engine, so a few hundred times a
// second on a long statement) it asks `stop`, looks at the clock and at the memory the
// statement takes (the engine's, and the rows a recordset opened on it copies while it reads
// them); past a bound the statement ends at once with error 3059. Meant for reads: SQLite
// rolls back the whole transaction of a write it stops (Database::ExecuteFromOutside runs
// writes safely, with a watch that only tells its statement's checks when to stop).
// Watches do not nest; the last one made is the one that asks.
class StatementWatch
{
public:
    StatementWatch(const Database &database, StatementBounds bounds);
    ~StatementWatch();
    StatementWatch(const StatementWatch &) = delete;
    StatementWatch &operator=(const StatementWatch &) = delete;

    // Which bound stopped a statement; None while none has.
    StatementStop stopped() const { return m_stopped; }

private:
    friend class Database;
    static int progress(void *self);

    std::shared_ptr<internal::WorkspaceImpl> m_workspace;
    StatementBounds m_bounds;
    QElapsedTimer m_clock;
    qint64 m_memoryAtStart = 0;
    qint64 m_rowsBeingRead = 0;
    StatementStop m_stopped = StatementStop::None;
    bool m_interrupts = true;
};

class Workspace
{
public:
    Workspace() = default;

    bool isNothing() const { return !m_impl; }

    // Makes a new, empty database file and opens it; an existing path is refused (3204). Its
    // commits are durable, unless `options` holds dbThrowAwayFile (Constants.h).
    Database CreateDatabase(const QString &path, const QString &locale = QString::fromLatin1(dbLangGeneral),
                            int options = 0);
    // Opens a database file shared, for reading and writing (3024 when missing, 3343 when it is
    // not a database of this engine).
    Database OpenDatabase(const QString &path, bool exclusive = false, bool readOnly = false,
                          const QString &connect = {});

    void BeginTrans();
    // 3034 without a transaction. A commit that fails leaves the level open for a rollback.
    void CommitTrans();
    // 3034 without a transaction; otherwise the level ends, whatever the engine meets.
    void Rollback();
    int TransactionDepth() const;
    // A full disk or an I/O error (or a damaged page met while writing) can make the engine
    // end the whole transaction itself, every open level with it. From then until the
    // outermost level is rolled back this is true: the levels are empty, every write and every
    // commit fails with the error that ended them, and reads see the files at their last
    // commit.
    bool TransactionEnded() const;
    // True while a database handle of this workspace holds the file open. A file that is to
    // be replaced on disk must not be held: the workspace would go on with the old one.
    bool HoldsFile(const QString &path) const;
    // After the opening checks of its files: a file found sound that the check had no record
    // of a clean close to trust by may have been written elsewhere, its indexes of text in
    // another program's order, so that a lookup of a name misses its row. Every such file
    // open on the workspace has them built again in this program's order and the order
    // recorded, all in one transaction; the indexes such a file describes and SQLite lacks
    // (another program dropped them) are built again in it too, and so are the indexes a full
    // check found in another order (see IndexesOutOfStep): such a file is checked in full again
    // before the commit, and its record of the damage goes after it. What
    // `alsoInTheTransaction` builds, when given (the caller's own repairs of those files), is
    // built in it too.
    // Empty when done or not needed; otherwise the path (as Database::Name gives it) of a
    // file found damaged by it: two rows that a unique index keeps apart are equal in this
    // order, or break an index built again; or the path `alsoInTheTransaction` returned (it
    // returns empty when done). Then nothing is written. A write the disk or another program
    // refuses (a lock, a full disk, an I/O error) throws its DaoError, and nothing is written
    // either: the files get the full check and this again at their next opening, as do files
    // opened read-only, which are left as they are. Files the check found damaged are left to
    // the caller.
    QString RebuildUntrustedTextIndexes(const std::function<QString()> &alsoInTheTransaction = {});
    // `listener` is called with the path (as Database::Name gives it) of each file that a
    // statement of the workspace found damaged (SQLite's "malformed"), once the file has lost
    // its record of a clean close: for whoever keeps something derived from the file between
    // two openings. It must not throw. An empty function stops the calls.
    void OnDamagedRead(std::function<void(const QString &path)> listener);

    // Closes the workspace's databases; the default workspace stays as it is, as it must keep
    // serving the databases open on it.
    void Close();

private:
    friend class DBEngine;
    explicit Workspace(std::shared_ptr<internal::WorkspaceImpl> impl) : m_impl(std::move(impl)) {}
    std::shared_ptr<internal::WorkspaceImpl> m_impl;
};

// The engine object: owned by the application context, never a global.
class DBEngine
{
public:
    DBEngine();
    ~DBEngine();

    Workspace Workspaces(int index) const;          // 0 is the default workspace
    Workspace Workspaces(const QString &name) const;
    Workspace CreateWorkspace(const QString &name, const QString &user = {}, const QString &password = {});
    void AppendWorkspace(const Workspace &workspace);

    Database CreateDatabase(const QString &path, const QString &locale = QString::fromLatin1(dbLangGeneral),
                            int options = 0);
    Database OpenDatabase(const QString &path, bool exclusive = false, bool readOnly = false,
                          const QString &connect = {});

private:
    std::shared_ptr<internal::EngineImpl> m_impl;
};

// Writes a compacted copy of the database at `source` into a new file at `destination` (3024
// when the source is missing, 3204 when the destination exists). The source is left as it
// was; on failure no destination file is left behind. Auto-increment counters keep their
// place, so no number is given twice, before or after a compaction.
void CompactDatabase(const QString &source, const QString &destination,
                     const QString &locale = {}, int options = 0);

} // namespace qvr::dao
