/*
 * Runs Jet SQL on SQLite behind the public handles, which hold a shared pointer to an
 * implementation object and throw 3420 from most calls when it is empty or, for a database,
 * closed. A statement goes from translateJetSqlFor, which takes its translation from a cache and
 * converts the parameter values, to prepareBound, which prepares and binds it on the workspace's
 * connection, and is then stepped by the caller. Names in it are resolved by locateTable and
 * locateQuery, in the database's own file first and then in the others of the connection. A cached
 * translation holds for one value of the connection's generation counter, which catalogChanged
 * moves on. Databases on one workspace share its connection, and with it the transaction levels
 * and the cache.
 */
#include "platform/dao/Database.h"

#include "platform/dao/internal/DefaultValue.h"
#include "platform/dao/internal/EngineIndexes.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/RecordsetImpl.h"
#include "platform/dao/internal/SchemaSql.h"
#include "platform/dao/internal/StoredSchema.h"

#include <sqlite3.h>

namespace qvr::dao {

namespace internal {

// ---------------------------------------------------------------- DatabaseImpl

void DatabaseImpl::checkOpen() const
{
    if (!open)
        throw jetError(jet::kObjectInvalid);
}

// Both steps are needed: the file's definitions count as not loaded, and the new generation makes
// cached translations stale, since these were made from names and column types that may have
// changed.
void DatabaseImpl::catalogChanged() const
{
    file->catalog.loaded = false;
    conn->bumpGeneration();
}

// Links are passed over, in this file as in the others, because the caller needs the file that
// stores the rows. A name found nowhere gives an empty LocatedTable, which tests false. The table
// pointer reaches into the catalog, so use it before anything changes the schema.
LocatedTable DatabaseImpl::locateTable(const QString &name) const
{
    checkOpen();
    if (const TableMeta *t = conn->catalog(*file).table(name); t && !t->isLink())
        return LocatedTable{file, t};
    // When several other files hold a table of this name, the first in the connection's list wins.
    for (const auto &other : conn->files()) {
        if (other == file)
            continue;
        if (const TableMeta *t = conn->catalog(*other).table(name); t && !t->isLink())
            return LocatedTable{other, t};
    }
    return {};
}

// Searches in the same order as locateTable, so a query of this file hides one of the same name
// elsewhere. Null when no file has it.
const QueryMeta *DatabaseImpl::locateQuery(const QString &name) const
{
    checkOpen();
    if (const QueryMeta *q = conn->catalog(*file).query(name))
        return q;
    for (const auto &other : conn->files())
        if (other != file)
            if (const QueryMeta *q = conn->catalog(*other).query(name))
                return q;
    return nullptr;
}

// A second call does nothing, so one database gives up its hold on the file once, however many
// copies of its handle are closed. The flag goes down before the release: from then on checkOpen
// refuses every use.
void DatabaseImpl::close()
{
    if (!open)
        return;
    open = false;
    conn->releaseFile(file);
}

// ---------------------------------------------------------------- translation

std::optional<QString> EngineSchema::storedQuerySql(const QString &name) const
{
    if (const QueryMeta *q = m_db.locateQuery(name))
        return q->sql;
    return std::nullopt;
}

// An unknown table gives no value at all, which the translator can tell from a table with an empty
// list of columns.
std::optional<QStringList> EngineSchema::tableColumns(const QString &name) const
{
    const LocatedTable t = m_db.locateTable(name);
    if (!t)
        return std::nullopt;
    QStringList columns;
    for (const FieldMeta &f : t.table->fields)
        columns << f.name;
    return columns;
}

// 0 stands for an unknown table as well as an unknown column.
int EngineSchema::columnType(const QString &table, const QString &column) const
{
    const LocatedTable t = m_db.locateTable(table);
    if (!t)
        return 0;
    const FieldMeta *f = t.table->field(column);
    return f ? f->type : 0;
}

QString EngineSchema::tableSchema(const QString &table) const
{
    const LocatedTable t = m_db.locateTable(table);
    return t ? t.file->alias : QString();
}

// Three answers: the physical name for an index that SQLite stores as such; no value for one that
// is the table's rowid, which has no index of its own to name; and the name as given when the
// table or index is unknown.
std::optional<QString> EngineSchema::indexSqlName(const QString &table, const QString &index) const
{
    const LocatedTable t = m_db.locateTable(table);
    if (!t)
        return index;
    for (const IndexMeta &ix : t.table->indexes)
        if (sameName(ix.name, index))
            return indexIsRowid(*t.table, ix) ? std::nullopt : std::optional<QString>(physicalIndexName(t.table->name, ix.name));
    return index;
}

// Compares whole words after trimming and upper-casing, except for the text types, which go by
// their beginning so that a length may follow: "Text (50)" gives dbText. INTEGER is the long type
// here, while SHORT and SMALLINT give dbInteger. A word not listed gives 0, the same as no
// declaration.
int jetTypeFromParameterType(const QString &typeText)
{
    const QString t = typeText.trimmed().toUpper();
    if (t == QLatin1String("BIT") || t == QLatin1String("BOOLEAN") || t == QLatin1String("YESNO") || t == QLatin1String("LOGICAL"))
        return dbBoolean;
    if (t == QLatin1String("BYTE") || t == QLatin1String("INTEGER1"))
        return dbByte;
    if (t == QLatin1String("SHORT") || t == QLatin1String("SMALLINT") || t == QLatin1String("INTEGER2"))
        return dbInteger;
    if (t == QLatin1String("LONG") || t == QLatin1String("INT") || t == QLatin1String("INTEGER") || t == QLatin1String("INTEGER4")
        || t == QLatin1String("COUNTER") || t == QLatin1String("AUTOINCREMENT"))
        return dbLong;
    if (t == QLatin1String("CURRENCY") || t == QLatin1String("MONEY"))
        return dbCurrency;
    if (t == QLatin1String("SINGLE") || t == QLatin1String("IEEESINGLE") || t == QLatin1String("REAL") || t == QLatin1String("FLOAT4"))
        return dbSingle;
    if (t == QLatin1String("DOUBLE") || t == QLatin1String("IEEEDOUBLE") || t == QLatin1String("FLOAT") || t == QLatin1String("NUMBER")
        || t == QLatin1String("FLOAT8"))
        return dbDouble;
    if (t == QLatin1String("DATETIME") || t == QLatin1String("DATE") || t == QLatin1String("TIME"))
        return dbDate;
    if (t.startsWith(QLatin1String("TEXT")) || t.startsWith(QLatin1String("CHAR")) || t.startsWith(QLatin1String("VARCHAR"))
        || t == QLatin1String("STRING") || t == QLatin1String("ALPHANUMERIC"))
        return dbText;
    if (t == QLatin1String("MEMO") || t == QLatin1String("LONGTEXT") || t == QLatin1String("NOTE"))
        return dbMemo;
    if (t == QLatin1String("LONGBINARY") || t == QLatin1String("OLEOBJECT") || t == QLatin1String("BINARY"))
        return dbLongBinary;
    return 0;
}

} // namespace internal

namespace {
namespace THIS_FILE {

// A translation as the cache keeps it, with what binding its parameters needs worked out once:
// each parameter's name case-folded and the type its PARAMETERS clause declares (0 when none).
struct TranslationForBinding : SqlTranslation
{
    // The two lists run parallel to `parameters`: entry i of each belongs to parameter i, and
    // translateJetSqlFor reads them by that index. Folding lets a parameter written ANNO find its
    // declaration as Anno; of two declarations that fold alike, the last one counts.
    explicit TranslationForBinding(SqlTranslation t) : SqlTranslation(std::move(t))
    {
        QHash<QString, int> declared;
        for (const auto &p : declaredParameters)
            declared.insert(p.first.toCaseFolded(), internal::jetTypeFromParameterType(p.second));
        for (const QString &name : parameters) {
            foldedParameters << name.toCaseFolded();
            parameterTypes << declared.value(foldedParameters.last(), 0);
        }
    }
    QStringList foldedParameters;
    QList<int> parameterTypes;
};

} // namespace THIS_FILE
} // namespace

namespace internal {

// A text that fails to translate is cached too, with its error, so running it again in the same
// schema state costs no new translation. Entries are made here as TranslationForBinding, which is
// what allows translateJetSqlFor to cast the result back to that type.
std::shared_ptr<const SqlTranslation> cachedTranslation(const DatabaseImpl &db, const QString &jetSql, bool rowIds,
                                                        bool checkedLoops)
{
    // Record layers run the same texts over and over: each is translated once per schema state.
    Connection &conn = db.c();
    // Whatever can change the result is part of the key: the database, whose own names come first,
    // and both options. With rowIds and checkedLoops set, the text follows the alias, \x1f, "+"
    // and "!".
    const QString key = db.alias() + (rowIds ? QStringLiteral("\x1f+") : QStringLiteral("\x1f-"))
        + (checkedLoops ? QStringLiteral("!") : QString()) + jetSql;
    // Bounds the cache by emptying it whole: it grows to 2001 entries, and the next new text
    // clears it first. Translations still in use live on through their shared pointers.
    if (conn.translations().size() > 2000 && !conn.translations().contains(key))
        conn.translations().clear();
    // For a new key this puts in an empty entry, whose null translation fails the test below.
    Connection::CachedTranslation &cached = conn.translations()[key];
    if (cached.translation && cached.generation == conn.generation())
        return std::static_pointer_cast<const SqlTranslation>(cached.translation);
    const EngineSchema schema(db);
    JetSqlOptions options;
    options.rowIds = rowIds;
    options.checkedLoops = checkedLoops;
    auto made = std::make_shared<const THIS_FILE::TranslationForBinding>(translateJetSql(jetSql, schema, options));
    // Stored by key and not through `cached`: the translator calls back into the database through
    // `schema`, and the reference could dangle if that changed the cache.
    conn.translations()[key] = {conn.generation(), made};
    return made;
}

// Throws for a translation that failed and for parameters without a value, so a caller that gets a
// result has one value for each parameter, in the translation's order.
BoundJetSql translateJetSqlFor(const DatabaseImpl &db, const QString &jetSql, const ParameterLookup &parameterValue, bool rowIds,
                               bool checkedLoops)
{
    BoundJetSql bound;
    const auto t = std::static_pointer_cast<const THIS_FILE::TranslationForBinding>(
        cachedTranslation(db, jetSql, rowIds, checkedLoops));
    bound.translation = t;
    if (!t->ok) {
        // A failure without a number counts as a syntax error (3075), and one without a text gets
        // the number's description, with the whole statement as its argument.
        const int number = t->errorNumber ? t->errorNumber : jet::kSyntaxError;
        throw DaoError(number, t->error.isEmpty() ? jetDescription(number, jetSql) : t->error);
    }
    // Looked up by their case-folded names, as the values are kept.
    int missing = 0;
    bound.values.reserve(t->parameters.size());
    for (qsizetype i = 0; i < t->parameters.size(); ++i) {
        // An empty `parameterValue` is allowed and answers for no parameter; Execute passes one,
        // so there each parameter counts as missing.
        const std::optional<Variant> v = parameterValue ? parameterValue(t->foldedParameters[i]) : std::nullopt;
        if (!v)
            ++missing;
        bound.values << (v ? convertLeniently(*v, t->parameterTypes[i]) : Variant());
    }
    // Thrown after the loop, not at the first gap, so that the error can give the full count: with
    // two of three parameters unanswered it says 2.
    if (missing > 0)
        throw jetError(jet::kTooFewParameters, QString::number(missing));
    return bound;
}

// SQLite numbers parameters from 1 and the list from 0, hence i + 1. The smaller of the two counts
// is used, so no value is bound to a parameter the statement lacks; a parameter left unbound reads
// as NULL.
Statement prepareBound(DatabaseImpl &db, const QString &jetSql, const QString &sql, const QList<Variant> &values)
{
    Statement st = db.c().prepareUser(sql, jetSql);
    const int n = std::min(int(values.size()), st.parameterCount());
    for (int i = 0; i < n; ++i)
        st.bind(i + 1, values[i]);
    return st;
}

} // namespace internal

// ---------------------------------------------------------------- Database

namespace {
namespace THIS_FILE {

// The gate the methods of Database pass through before they touch the engine. An empty handle and
// a closed database give the same error, 3420.
internal::DatabaseImpl &impl(const std::shared_ptr<internal::DatabaseImpl> &p)
{
    if (!p)
        throw jetError(jet::kObjectInvalid);
    p->checkOpen();
    return *p;
}

// A lone name, not SQL text: no blanks outside brackets.
bool isPlainName(const QString &source)
{
    // Brackets are tested first because a name inside them may hold blanks: [Serie A] is a name,
    // while Serie A without them is taken as SQL text. An empty source is no name either and goes
    // to the translator.
    QString s = source.trimmed();
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return true;
    return !s.isEmpty() && !s.contains(QLatin1Char(' ')) && !s.contains(QLatin1Char('\t')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r'));
}

QString unbracket(const QString &name)
{
    QString s = name.trimmed();
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        s = s.mid(1, s.size() - 2);
    return s;
}

} // namespace THIS_FILE
} // namespace

QString Database::Name() const
{
    return THIS_FILE::impl(m_impl).file->path;
}

// Does not throw for an empty or closed handle, so it can be asked of any.
bool Database::isOpen() const
{
    return m_impl && m_impl->open;
}

// Copies of a handle share one implementation, so closing one closes them all. A handle from
// another OpenDatabase of the same file has its own and stays open.
void Database::Close()
{
    if (m_impl)
        m_impl->close();
}

// A plain name is tried as a table, then as a stored query; everything else is SQL text.
// Parameters get no values here, so a text that asks for some has to be opened through a QueryDef.
Recordset Database::OpenRecordset(const QString &source, int type, int options)
{
    Q_UNUSED(options);
    internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    if (THIS_FILE::isPlainName(source)) {
        const QString name = THIS_FILE::unbracket(source);
        const internal::TableMeta *own = db.catalog().table(name);
        // A link may bear another name than the table it stands for, so the search goes by its
        // source name. A table of another file is found without a link too.
        const internal::LocatedTable located = db.locateTable(own && own->isLink() ? own->sourceTableName : name);
        if (located) {
            // A table of this file opens table-type; a linked one, as a dynaset.
            const bool local = own && !own->isLink();
            if (type == 0)
                type = local ? dbOpenTable : dbOpenDynaset;
            // Asked for by the caller, a table-type recordset opens on a linked table as well: it
            // is given the file that stores the table, not this one.
            if (type == dbOpenTable)
                return Recordset(internal::openTableRecordset(m_impl, located.file, located.table->name));
            return Recordset(internal::openQueryRecordset(
                m_impl, QStringLiteral("SELECT * FROM [%1]").arg(located.table->name), type, {}));
        }
        // Reached when no table has the name, so a table hides a query called the same.
        if (db.locateQuery(name)) {
            QueryDef q = QueryDefs()[name];
            return q.OpenRecordset(type == 0 ? dbOpenDynaset : type, options);
        }
        throw jetError(jet::kInputTableNotFound, name);
    }
    return Recordset(internal::openQueryRecordset(m_impl, source, type, {}));
}

void Database::Execute(const QString &jetSql, int options)
{
    Q_UNUSED(options);
    internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    const internal::BoundJetSql bound = internal::translateJetSqlFor(db, jetSql, {});
    // Tested before the statement is prepared, so a SELECT is refused without being run.
    if (bound.translation->returnsRows)
        throw jetError(jet::kCannotExecuteSelect);
    internal::Statement st = internal::prepareBound(db, jetSql, bound.translation->sql, bound.values);
    // One step runs an action statement to its end. The count is read at once, before another
    // statement on the connection can replace it; when the step throws, recordsAffected keeps its
    // earlier value.
    st.step();
    db.recordsAffected = st.changes();
}

void Database::ExecuteFilling(const QString &jetSql, const QString &table)
{
    internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    internal::Connection &c = db.c();
    const QString schema = internal::quoteId(db.alias());
    // SQLite stores an index's text from "CREATE INDEX " on, without the file it lives in: the
    // same text made again in the same file gives back the very same definition.
    static const QString kCreate = QStringLiteral("CREATE INDEX ");
    // Filled in step: definitions[i] is the stored text of the index names[i].
    QStringList names;
    QStringList definitions;
    {
        // The 13 characters compared are "CREATE INDEX " with its last blank, which leaves out
        // CREATE UNIQUE INDEX and SQLite's automatic indexes, whose sql is NULL. The statement
        // lives in a block of its own because SQLite refuses to drop an index while a statement is
        // still reading.
        internal::Statement st =
            c.prepare(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
                                     "COLLATE NOCASE AND substr(sql, 1, 13) = 'CREATE INDEX ' ORDER BY rowid")
                          .arg(schema));
        st.bindText(1, table);
        while (st.step()) {
            names << st.text(0);
            definitions << st.text(1);
        }
    }
    if (names.isEmpty()) {
        Execute(jetSql);
        return;
    }
    // One level holds the drops, the statement and the rebuilding. The commit is inside the try
    // because a commit that fails leaves its level open, and the rollback must end it.
    c.beginTrans();
    try {
        for (const QString &name : names)
            c.exec(QStringLiteral("DROP INDEX %1.%2").arg(schema, internal::quoteId(name)));
        Execute(jetSql);
        // Puts the file's alias back into the stored text: with alias X, CREATE INDEX a ON t(c)
        // becomes CREATE INDEX X.a ON t(c), with X quoted. Without it SQLite would look for the
        // table in its main file.
        for (const QString &definition : definitions)
            c.exec(kCreate + schema + QLatin1Char('.') + definition.mid(kCreate.size()));
        c.commitTrans();
    } catch (...) {
        c.rollback();
        throw;
    }
}

void Database::AddEngineIndexes(const QList<EngineIndex> &indexes)
{
    internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    if (db.file->readOnly)
        return;
    internal::addMissingEngineIndexes(db.c(), db.alias(), db.catalog().tables, indexes);
}

// Looks in the file that stores the table, which need not be this one. An unknown table gives
// false.
bool Database::HasEngineIndex(const EngineIndex &index) const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    const internal::LocatedTable t = db.locateTable(QLatin1String(index.table));
    return t && internal::hasEngineIndex(*db.conn, *t.file, QLatin1String(index.name));
}

// The handle is checked in the first initializer, so a closed database throws before anything is
// registered. sqlite3_memory_used counts for the whole process, so the bound is held against the
// growth since this moment, whichever connection caused it.
StatementWatch::StatementWatch(const Database &database, StatementBounds bounds)
    : m_workspace(THIS_FILE::impl(database.m_impl).workspace)
    , m_bounds(std::move(bounds))
    , m_memoryAtStart(sqlite3_memory_used())
{
    m_clock.start();
    // The workspace keeps the address of a member, and SQLite below keeps `this`: the watch must
    // stay where it is, and its destructor has to take both back.
    m_workspace->rowsBeingRead = &m_rowsBeingRead;
    // About a thousandth of a second of the engine's work between two looks.
    constexpr int kSteps = 10000;
    // SQLite keeps one progress handler for a connection. A second watch would replace the first,
    // and its end would leave the first without a handler.
    if (sqlite3 *db = m_workspace->conn->db())
        sqlite3_progress_handler(db, kSteps, &StatementWatch::progress, this);
}

StatementWatch::~StatementWatch()
{
    m_workspace->rowsBeingRead = nullptr;
    if (sqlite3 *db = m_workspace->conn->db())
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
}

// SQLite calls this between steps of a statement, and an answer other than 0 interrupts it. The
// first bound passed is kept as the reason; later calls skip the checks and give the same answer.
int StatementWatch::progress(void *self)
{
    auto *watch = static_cast<StatementWatch *>(self);
    const StatementBounds &b = watch->m_bounds;
    if (watch->m_stopped == StatementStop::None) {
        // With 5 MB in use at the start, 7 MB now and 1.5 MB of copied rows, 3.5 MB is held
        // against the bound. There is no value that turns this bound off, whereas a timeMs of 0 or
        // less means no time limit and an empty `stop` is not asked.
        if (sqlite3_memory_used() - watch->m_memoryAtStart + watch->m_rowsBeingRead > b.memoryBytes)
            watch->m_stopped = StatementStop::Memory;
        else if (b.timeMs > 0 && watch->m_clock.hasExpired(b.timeMs))
            watch->m_stopped = StatementStop::Time;
        else if (b.stop && b.stop())
            watch->m_stopped = StatementStop::Asked;
    }
    // With m_interrupts false the answer is 0 even past a bound: the stop is just recorded in
    // m_stopped, for ExecuteFromOutside's loop checks to see.
    return watch->m_stopped != StatementStop::None && watch->m_interrupts ? 1 : 0;
}

StatementStop Database::ExecuteFromOutside(const QString &jetSql, const StatementBounds &bounds)
{
    internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    internal::Connection &c = db.c();
    // The last argument asks for the translation with checks in its loops, which the cache keeps
    // apart from the one Execute uses. This comes before the level is opened, so a refused text
    // leaves nothing to roll back.
    const internal::BoundJetSql bound = internal::translateJetSqlFor(db, jetSql, {}, false, true);
    if (bound.translation->returnsRows)
        throw jetError(jet::kCannotExecuteSelect);
    // A level of its own, rolled back when a bound stopped the statement. The watch does not
    // interrupt the statement, which would roll back the caller's levels with it: it answers
    // the check of every loop of the statement, which ends it with an error SQLite undoes alone.
    c.beginTrans();
    StatementStop stopped = StatementStop::None;
    try {
        // The order of these locals matters: they go in reverse, the statement first, then the
        // loop check, which works from the watch's m_stopped, and the watch last. All three are
        // gone before the level is committed or rolled back.
        StatementWatch watch(*this, bounds);
        watch.m_interrupts = false;
        const internal::Connection::LoopStop loops(c, watch.m_stopped);
        internal::Statement st = internal::prepareBound(db, jetSql, bound.translation->sql, bound.values);
        try {
            st.step();
            db.recordsAffected = st.changes();
        } catch (const DaoError &) {
            // An error after a bound was passed is taken as the stop itself and becomes the return
            // value. With no bound passed it is the statement's own error and goes to the outer
            // catch, which rolls back and throws it on.
            if (watch.stopped() == StatementStop::None)
                throw;
        }
        // Copied out because the watch ends with this block.
        stopped = watch.stopped();
    } catch (...) {
        c.rollback();
        throw;
    }
    // Past a bound after the last check too: the statement ran longer than it may.
    if (stopped != StatementStop::None) {
        c.rollback();
        return stopped;
    }
    c.commitTrans();
    return StatementStop::None;
}

// This and the checks below run on the shared connection; the alias tells it which of the attached
// files is meant.
QString Database::QuickCheck() const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return db.c().quickCheck(db.alias());
}

QString Database::OpeningCheck(bool *fullCheck) const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return db.c().openingCheck(db.alias(), fullCheck);
}

QList<IndexOutOfStep> Database::IndexesOutOfStep() const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return db.c().indexesOutOfStep(db.alias());
}

QList<RowAgainstIndex> Database::RowsOutOfStep() const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return db.c().rowsOutOfStep(db.alias());
}

QString Database::RebuildIndexes(const QStringList &indexes)
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return db.c().rebuildIndexes(db.alias(), indexes);
}

QList<StoredTable> Database::StoredSchema() const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return internal::storedSchema(db.c(), *db.file);
}

QList<StoredTable> Database::DefinedSchema() const
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    return internal::definedSchema(db.c(), *db.file);
}

void Database::MarkDamaged()
{
    const internal::DatabaseImpl &db = THIS_FILE::impl(m_impl);
    db.c().distrust(*db.file);
}

// The count belongs to the implementation object: copies of this handle see it, another
// OpenDatabase of the same file does not.
int Database::RecordsAffected() const
{
    return THIS_FILE::impl(m_impl).recordsAffected;
}

// SQLite keeps this total for the connection, so writes to the workspace's other files raise it
// too.
qint64 Database::ChangesSoFar() const
{
    return sqlite3_total_changes64(THIS_FILE::impl(m_impl).c().db());
}

qint64 Database::RowsReadSoFar() const
{
    return qint64(THIS_FILE::impl(m_impl).c().rowsRead());
}

// The level belongs to the connection, not to this database: a commit or rollback through another
// database of the workspace, or through the Workspace, ends it just as well.
void Database::BeginTrans()
{
    THIS_FILE::impl(m_impl).c().beginTrans();
}

void Database::CommitTrans()
{
    THIS_FILE::impl(m_impl).c().commitTrans();
}

void Database::Rollback()
{
    THIS_FILE::impl(m_impl).c().rollback();
}

// ---------------------------------------------------------------- Workspace

namespace {
namespace THIS_FILE {

// A workspace has no closed state to test, unlike a database: an empty handle is all that is
// refused.
internal::WorkspaceImpl &impl(const std::shared_ptr<internal::WorkspaceImpl> &p)
{
    if (!p)
        throw jetError(jet::kObjectInvalid);
    return *p;
}

// Makes a new implementation object at each call, even for a path that is open already. It holds
// the workspace strongly, so the connection outlives a dropped Workspace handle, while the
// workspace holds it weakly; strong pointers both ways would keep both alive for good.
std::shared_ptr<internal::DatabaseImpl> openOn(const std::shared_ptr<internal::WorkspaceImpl> &ws, const QString &path,
                                               bool create, bool readOnly = false, bool throwAway = false)
{
    auto db = std::make_shared<internal::DatabaseImpl>();
    db->workspace = ws;
    db->conn = ws->conn;
    // Throws when the file cannot be opened, before the workspace has listed the database.
    db->file = ws->conn->openFile(path, create, readOnly, throwAway);
    // Entries of databases whose last handle is gone are cleared here, so the list does not grow
    // with each opening.
    ws->databases.removeIf([](const std::weak_ptr<internal::DatabaseImpl> &w) { return w.expired(); });
    ws->databases.append(db);
    return db;
}

} // namespace THIS_FILE
} // namespace

Database Workspace::CreateDatabase(const QString &path, const QString &locale, int options)
{
    Q_UNUSED(locale);
    return Database(THIS_FILE::openOn(m_impl, path, true, false, (options & dbThrowAwayFile) != 0));
}

Database Workspace::OpenDatabase(const QString &path, bool exclusive, bool readOnly, const QString &connect)
{
    Q_UNUSED(exclusive);
    Q_UNUSED(connect);
    return Database(THIS_FILE::openOn(m_impl, path, false, readOnly));
}

void Workspace::BeginTrans()
{
    THIS_FILE::impl(m_impl).conn->beginTrans();
}

void Workspace::CommitTrans()
{
    THIS_FILE::impl(m_impl).conn->commitTrans();
}

void Workspace::Rollback()
{
    THIS_FILE::impl(m_impl).conn->rollback();
}

int Workspace::TransactionDepth() const
{
    return THIS_FILE::impl(m_impl).conn->depth();
}

bool Workspace::TransactionEnded() const
{
    return THIS_FILE::impl(m_impl).conn->transactionEnded();
}

bool Workspace::HoldsFile(const QString &path) const
{
    return THIS_FILE::impl(m_impl).conn->holdsFile(path);
}

QString Workspace::RebuildUntrustedTextIndexes(const std::function<QString()> &alsoInTheTransaction)
{
    return THIS_FILE::impl(m_impl).conn->rebuildUntrustedTextIndexes(alsoInTheTransaction);
}

void Workspace::OnDamagedRead(std::function<void(const QString &path)> listener)
{
    THIS_FILE::impl(m_impl).conn->setDamagedReadListener(std::move(listener));
}

void Workspace::Close()
{
    internal::WorkspaceImpl &ws = THIS_FILE::impl(m_impl);
    // Comes before the rollbacks, so open levels of the default workspace are left alone too.
    if (ws.isDefault)
        return;
    // Open levels are undone, not committed, and before the files are let go. The loop ends
    // because each rollback closes one level, even when the engine reports trouble.
    if (ws.conn->depth() > 0) {
        while (ws.conn->depth() > 0)
            ws.conn->rollback();
    }
    // Handles still held by callers stay valid objects but are closed now: their next call gives
    // 3420. Databases already gone fail to lock and are skipped.
    for (const auto &weak : ws.databases)
        if (const auto db = weak.lock())
            db->close();
    ws.databases.clear();
}

// ---------------------------------------------------------------- DBEngine

DBEngine::DBEngine()
    : m_impl(std::make_shared<internal::EngineImpl>())
{
    // Appended first, the default workspace takes index 0, which CreateDatabase and OpenDatabase
    // of the engine rely on.
    auto ws = std::make_shared<internal::WorkspaceImpl>();
    ws->name = QStringLiteral("#Default Workspace#");
    ws->isDefault = true;
    m_impl->workspaces.append(ws);
}

DBEngine::~DBEngine() = default;

Workspace DBEngine::Workspaces(int index) const
{
    if (index < 0 || index >= m_impl->workspaces.size())
        throw jetError(jet::kItemNotFound);
    return Workspace(m_impl->workspaces[index]);
}

// Names compare without regard to case, as in AppendWorkspace, so at most one workspace can match
// a name that is not empty.
Workspace DBEngine::Workspaces(const QString &name) const
{
    for (const auto &ws : m_impl->workspaces)
        if (ws->name.compare(name, Qt::CaseInsensitive) == 0)
            return Workspace(ws);
    throw jetError(jet::kItemNotFound);
}

// The new workspace is not in the collection until AppendWorkspace puts it there; before that it
// lives through its handles and the databases opened on it.
Workspace DBEngine::CreateWorkspace(const QString &name, const QString &user, const QString &password)
{
    Q_UNUSED(user);
    Q_UNUSED(password);
    auto ws = std::make_shared<internal::WorkspaceImpl>();
    ws->name = name;
    return Workspace(ws);
}

void DBEngine::AppendWorkspace(const Workspace &workspace)
{
    if (workspace.isNothing())
        throw jetError(jet::kObjectInvalid);
    // Refuses the same workspace twice and a name already taken. Unnamed workspaces are compared
    // by identity alone, so several can be in the collection, to be reached by index.
    for (const auto &ws : m_impl->workspaces)
        if (ws == workspace.m_impl || (!workspace.m_impl->name.isEmpty() && ws->name.compare(workspace.m_impl->name, Qt::CaseInsensitive) == 0))
            throw jetError(jet::kAlreadyInCollection);
    m_impl->workspaces.append(workspace.m_impl);
}

Database DBEngine::CreateDatabase(const QString &path, const QString &locale, int options)
{
    return Workspaces(0).CreateDatabase(path, locale, options);
}

Database DBEngine::OpenDatabase(const QString &path, bool exclusive, bool readOnly, const QString &connect)
{
    return Workspaces(0).OpenDatabase(path, exclusive, readOnly, connect);
}

} // namespace qvr::dao
