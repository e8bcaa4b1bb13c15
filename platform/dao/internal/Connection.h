#pragma once
// One SQLite connection: the engine side of a workspace.
//
// The connection's main database is an empty scratch file of its own, and every database file
// opened on the workspace is ATTACHed under an alias (f1, f2, ...). So any file can be closed
// without the others, tables of all open files resolve by name in one statement, and one
// transaction covers them all; the named scratch file is what lets SQLite commit across the
// attached files atomically (rollback journals plus a super-journal).
#include "platform/dao/DaoError.h"
#include "platform/dao/IndexesOutOfStep.h"
#include "platform/dao/StatementBounds.h"
#include "platform/dao/Variant.h"
#include "platform/dao/internal/Catalog.h"
#include "platform/dao/internal/FileStructure.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

namespace qvr::dao::internal {

class Connection;

// A prepared statement; cached ones go back to the connection's cache when this ends.
class Statement
{
public:
    Statement() = default;
    Statement(Connection *conn, sqlite3_stmt *stmt, bool cached);
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    sqlite3_stmt *get() const { return m_stmt; }
    void bind(int index1, const Variant &v);
    void bindText(int index1, const QString &s);
    void bindInt(int index1, qint64 i);
    int parameterCount() const;
    bool step();                               // true when a row is ready; throws on failure
    int changes() const;                       // rows changed by the last step
    int columnCount() const;
    QString columnName(int i) const;
    int declaredType(int i) const;             // the engine type a column is declared with, 0 if none
    bool isNull(int i) const;
    qint64 int64(int i) const;
    QString text(int i) const;
    Variant value(int i, int jetType) const;   // jetType 0 takes the stored kind
    // A value of a column of `jetType` as value() reads it, on any connection.
    static Variant valueOf(sqlite3_value *v, int jetType);
    void reset();

private:
    void release();
    Connection *m_conn = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_cached = false;
};

struct FileState
{
    QString alias;
    QString path;           // absolute
    int order = 0;          // attachment order: SQLite looks unqualified names up in it
    bool readOnly = false;
    int handles = 0;        // open Database handles on the file
    bool detachPending = false;
    QByteArray parkedStamp; // the file's state when its last handle closed (see Connection)
    // Made here, or found sound by the opening check: its state at a clean close is recorded
    // (see CleanClose), so the next opening can trust it.
    bool verified = false;
    // The opening check could not trust it: its indexes of text may be in another program's
    // order until they are built again (see Workspace::RebuildUntrustedTextIndexes).
    bool textIndexesUntrusted = false;
    // What the opening's full check found of the indexes (see indexMend::judge): those out of
    // step with their rows, when that is all it found, and the rows among theirs that no other
    // index bears out; those in another order, built again with the indexes of text, or with
    // those out of step.
    QList<IndexOutOfStep> indexesOutOfStep;
    QList<RowAgainstIndex> rowsOutOfStep;
    QStringList indexesInOtherOrder;
    Catalog catalog;        // loaded on demand
    // What the file's schema answered about the engine's own indexes (hasEngineIndex), by
    // index name: good while the schema's version (SQLite's schema cookie, moved by any
    // change to the schema, whoever makes it) is the one they were asked at.
    struct EngineIndexAnswers
    {
        qint64 schemaVersion = -1;
        QHash<QString, bool> present;
    } engineIndexes;
};

// A file whose last handle closes stays attached, parked, so that opening it again (the same
// league reopened, a file released around a copy) costs neither a new ATTACH, which makes
// SQLite parse the file's whole schema again, nor the preparing anew of every statement,
// which any ATTACH or DETACH forces. A parked file is out of the workspace: no lookup of the
// engine sees it. It is taken back only when nothing has changed it since (same file, size,
// time and change counter) and with the same access; any other opening first detaches the
// parked files.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return m_db; }

    // Opens (attaches) a file or takes one more handle on it. `create` makes a new file and
    // refuses an existing path (3204); otherwise a missing file is 3024. A file opened
    // `readOnly` first stays read-only for the handles opened on it later. A file made
    // `throwAway` is never flushed and keeps its journal in memory (dao::dbThrowAwayFile).
    std::shared_ptr<FileState> openFile(const QString &path, bool create, bool readOnly = false,
                                        bool throwAway = false);
    // Gives back one handle; the file is detached when none is left (after the transaction).
    void releaseFile(const std::shared_ptr<FileState> &file);
    const QList<std::shared_ptr<FileState>> &files() const { return m_files; }
    // True while a handle holds the file at `path` (a parked file is held by none).
    bool holdsFile(const QString &path) const;
    std::shared_ptr<FileState> fileByAlias(const QString &alias) const;

    Catalog &catalog(FileState &file);
    void invalidateCatalogs();

    Statement prepare(const QString &sql);      // the engine's own statements
    // Translated SQL of callers: may not change the schema. Errors name `callerText`, the
    // caller's own Jet SQL.
    Statement prepareUser(const QString &sql, const QString &callerText);
    void exec(const QString &sql);              // the engine's own, one or more statements

    int depth() const { return m_depth; }
    // A level begun while SQLite's transaction is ended (see transactionEnded) belongs to it.
    void beginTrans();
    // A level that cannot be committed (SQLite ended the transaction, or refused the commit)
    // throws and stays open: its owner rolls it back.
    void commitTrans();
    // Never fails once a level is open: the level ends whatever SQLite answers.
    void rollback();
    // True from the moment SQLite ended the transaction of the open levels itself (a full
    // disk, an I/O error, a damaged page met while writing: SQLite rolls the whole transaction
    // back and is in autocommit again) until the outermost level is rolled back. Meanwhile
    // every level is empty, and every statement that would write, and every commit, fails
    // with the error that ended it: nothing of the job runs outside the level its owner
    // believes open, and nothing is committed of it. Reads see the files at their last commit.
    bool transactionEnded() const { return m_ended.has_value(); }

    // A damaged file met here (SQLITE_CORRUPT) loses its record of a clean close at once,
    // and the damage listener is told (see setDamagedReadListener).
    DaoError error(int rc, const QString &context = {});
    // SQLite's quick integrity check of an attached file: empty when it finds nothing wrong,
    // otherwise its first finding.
    QString quickCheck(const QString &alias);
    // The check of an opening (see Database::OpeningCheck); `full` tells whether the full
    // check ran.
    QString openingCheck(const QString &alias, bool *full);
    // See Database::IndexesOutOfStep, Database::RowsOutOfStep and Database::RebuildIndexes.
    QList<IndexOutOfStep> indexesOutOfStep(const QString &alias) const;
    QList<RowAgainstIndex> rowsOutOfStep(const QString &alias) const;
    QString rebuildIndexes(const QString &alias, const QStringList &indexes);
    // See Workspace::RebuildUntrustedTextIndexes.
    QString rebuildUntrustedTextIndexes(const std::function<QString()> &alsoInTheTransaction);
    [[noreturn]] void fail(int rc, const QString &context = {});
    // Throws the error that ended the transaction, while it is ended (see transactionEnded).
    void refuseWritesOnceEnded() const;

    // The file was found damaged: no record of a clean close vouches for it any longer, so
    // its next opening checks it in full.
    void distrust(FileState &file);
    // See Workspace::OnDamagedRead.
    void setDamagedReadListener(std::function<void(const QString &path)> listener)
    {
        m_damagedRead = std::move(listener);
    }

    // Monotonic count of changes to schema or transaction state; recordsets use it to drop
    // what they cached about a table.
    quint64 generation() const { return m_generation; }
    // Rows the connection's statements have given so far.
    quint64 rowsRead() const { return m_rowsRead; }

    // While it lives, the loops of a statement translated with checked loops (JetSqlOptions)
    // end it with error 3059 once `stop` tells a bound stopped it.
    class LoopStop
    {
    public:
        LoopStop(Connection &c, const StatementStop &stop) : m_conn(c) { m_conn.m_loopStop = &stop; }
        ~LoopStop() { m_conn.m_loopStop = nullptr; }
        LoopStop(const LoopStop &) = delete;
        LoopStop &operator=(const LoopStop &) = delete;

    private:
        Connection &m_conn;
    };

    // Translations of Jet SQL already made, and other things derived from the schema (table
    // shapes, a text's parameters), valid while the schema stays as it was.
    struct CachedTranslation
    {
        quint64 generation = 0;
        std::shared_ptr<const void> translation;
    };
    QHash<QString, CachedTranslation> &translations() { return m_translations; }
    void bumpGeneration() { ++m_generation; }

    // The next auto-increment number of a table, handed out once even before its row is saved.
    qint64 reserveCounter(const QString &alias, const QString &table);

private:
    friend class Statement;
    friend class AtomicOp;
    void ensureOpen(const QString &nearPath);
    void giveBack(sqlite3_stmt *stmt);
    void clearStatementCache();
    bool detachNow(const std::shared_ptr<FileState> &file);
    void detachPending();
    // A file whose last handle closed, between transactions: parked (see above).
    void park(const std::shared_ptr<FileState> &file);
    std::shared_ptr<FileState> takeParked(const QString &absolutePath, bool readOnly);
    void detachParked();
    void detachParkedBeforeOpenFiles();
    void forgetReservedCounters(const FileState &file);
    void removeUnusedJournal(const FileState &file);
    void removeSuperJournalsNoLongerNeeded();
    DaoError damagedFileError();
    // The rows the full check found out of step, their values as their fields declare them.
    QList<RowAgainstIndex> asDeclared(FileState &file, QList<RowAgainstIndex> rows);
    DaoError describe(int rc, const QString &context);
    // A transaction SQLite ended while levels were open, or whose commit failed: noted, so
    // that nothing more is written or committed in it (see transactionEnded).
    void noteEndedTransaction(const DaoError &cause);
    // The engine's own transaction statements, never refused; SQLite's answer.
    int control(const QString &sql);
    // A file this connection checked or made, closed with nothing left to write.
    void recordCleanClose(FileState &file, const QByteArray &stamp);

    // The catalogs of files this connection closed, each with the stamp the file had then:
    // a file opened again unchanged (same change counter in its header, size and time) takes
    // its catalog back instead of reading it anew. Any commit, by anyone, changes the stamp.
    struct ClosedCatalog
    {
        QByteArray stamp;
        Catalog catalog;
    };
    QHash<QString, ClosedCatalog> m_closedCatalogs;
    // The b-trees each file's schema named, by path, with the file's state then: a file in the
    // same state has the same schema (any change to it changes the state).
    struct TreeRoots
    {
        QByteArray stamp;
        QList<BTreeRoot> roots;
    };
    QHash<QString, TreeRoots> m_treeRoots;
    // The digest of each file's bytes when it last passed the quick check, by path.
    QHash<QString, size_t> m_checkedClean;
    static int authorize(void *self, int action, const char *a, const char *b, const char *dbName, const char *trigger);
    static void checkLoop(sqlite3_context *context, int argc, sqlite3_value **argv);

    sqlite3 *m_db = nullptr;
    QString m_scratchPath;
    // Super-journals of programs that are gone, kept at the start because a journal they list
    // was still there (see removeSuperJournalsNoLongerNeeded).
    QStringList m_staleSuperJournals;
    QList<std::shared_ptr<FileState>> m_files;
    QList<std::shared_ptr<FileState>> m_parked;
    int m_nextAlias = 1;
    int m_depth = 0;
    std::optional<DaoError> m_ended;    // see transactionEnded
    QList<quint64> m_generationAtBegin; // by transaction level
    bool m_restricted = false;
    quint64 m_generation = 0;
    quint64 m_rowsRead = 0;
    const StatementStop *m_loopStop = nullptr;   // see LoopStop
    std::function<void(const QString &path)> m_damagedRead;
    QHash<QString, sqlite3_stmt *> m_cache;
    QHash<QString, qint64> m_reservedCounters;
    // The last number handed out, while this connection's write transaction is the one it was
    // handed out in: the next one of the same table needs no look at its sequence unless a
    // statement changed something since other than the row saved with that number.
    struct LastCounter
    {
        QString alias;
        QString table;
        QString key;
        qint64 value = 0;
        qint64 totalChanges = 0;
        qint64 lastInsert = 0;
        quint64 endedTransactions = 0;
        quint64 generation = 0;
    };
    std::optional<LastCounter> m_lastCounter;
    // Commits and rollbacks of whole transactions seen on this connection, counted by hooks.
    quint64 m_endedTransactions = 0;
    QHash<QString, CachedTranslation> m_translations;
    QSet<sqlite3_stmt *> m_inUse;
};

// One engine operation of several statements, all or nothing (a savepoint).
class AtomicOp
{
public:
    explicit AtomicOp(Connection &c);
    ~AtomicOp();
    void commit();

private:
    Connection &m_conn;
    bool m_done = false;
};

// The engine type a column is declared with (see SchemaSql), 0 when unknown.
int jetTypeFromDeclaration(const char *decl);

// How long a connection waits for a file that another one is writing.
inline constexpr int kBusyWaitMs = 5000;

// The URI SQLite opens the file at `absolutePath` by, in access `mode` ("ro", "rw" or "rwc").
QString fileUri(const QString &absolutePath, const char *mode);

} // namespace qvr::dao::internal
