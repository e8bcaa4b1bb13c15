/*
 * Turns descriptions of tables, relations and queries into objects of an open database. The small
 * builders fill FieldLayout and IndexLayout values, table() completes their positions, and
 * CreaTabella either hands the result to the thread's collector or creates the table inside a
 * transaction. The three Crea routines turn a DaoError into false plus its description.
 */
#include "db/schema/TableLayout.h"

#include "db/schema/EngineIndexes.h"
#include "platform/dao/Dao.h"

namespace qvr::schema {

namespace {
namespace THIS_FILE {

FieldLayout field(const char *name, int type, int size, int attributes)
{
    FieldLayout f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    f.attributes = attributes;
    return f;
}

QStringList names(std::initializer_list<const char *> fields)
{
    QStringList list;
    for (const char *f : fields)
        list << QString::fromLatin1(f);
    return list;
}

// The collector CreaTabella hands its descriptions to on this thread; none while tables are made.
thread_local TableLayoutCollector *collector = nullptr;

} // namespace THIS_FILE
} // namespace

// Remembers the collector that was active, so that nested ones form a chain through m_outer.
TableLayoutCollector::TableLayoutCollector()
    : m_outer(THIS_FILE::collector)
{
    THIS_FILE::collector = this;
}

TableLayoutCollector::~TableLayoutCollector()
{
    // Right only if collectors end in reverse order of creation and on the thread that made them,
    // since the pointer is thread_local. Scoped local objects satisfy both.
    THIS_FILE::collector = m_outer;
}

bool FieldLayout::isText() const
{
    return type == dao::dbText || type == dao::dbMemo;
}

// Like the other modifiers, this changes the temporary it is called on and returns a reference to
// it. The chain has to be copied or moved into a FieldLayout within the same expression; a
// reference kept longer would dangle.
FieldLayout &&FieldLayout::def(const char *expression) &&
{
    defaultValue = QString::fromLatin1(expression);
    return std::move(*this);
}

FieldLayout &&FieldLayout::req() &&
{
    required = true;
    return std::move(*this);
}

FieldLayout &&FieldLayout::zeroLength() &&
{
    allowZeroLength = true;
    return std::move(*this);
}

FieldLayout &&FieldLayout::at(int position) &&
{
    ordinalPosition = position;
    return std::move(*this);
}

FieldLayout &&FieldLayout::copyOf(const char *source) &&
{
    copiedFrom = QString::fromLatin1(source);
    return std::move(*this);
}

FieldLayout boolean(const char *name) { return THIS_FILE::field(name, dao::dbBoolean, 1, dao::dbFixedField); }
FieldLayout byteField(const char *name) { return THIS_FILE::field(name, dao::dbByte, 1, dao::dbFixedField); }
FieldLayout integer(const char *name) { return THIS_FILE::field(name, dao::dbInteger, 2, dao::dbFixedField); }
FieldLayout longField(const char *name) { return THIS_FILE::field(name, dao::dbLong, 4, dao::dbFixedField); }
// Has the type and size of longField(); only the auto-increment attribute sets it apart.
FieldLayout counter(const char *name)
{
    return THIS_FILE::field(name, dao::dbLong, 4, dao::dbFixedField | dao::dbAutoIncrField);
}
FieldLayout dbl(const char *name) { return THIS_FILE::field(name, dao::dbDouble, 8, dao::dbFixedField); }
FieldLayout dateTime(const char *name) { return THIS_FILE::field(name, dao::dbDate, 8, dao::dbFixedField); }
FieldLayout text(const char *name, int maxLength) { return THIS_FILE::field(name, dao::dbText, maxLength, dao::dbVariableField); }
FieldLayout memo(const char *name) { return THIS_FILE::field(name, dao::dbMemo, 0, dao::dbVariableField); }
FieldLayout longBinary(const char *name) { return THIS_FILE::field(name, dao::dbLongBinary, 0, dao::dbVariableField); }

IndexLayout index(const char *name, std::initializer_list<const char *> fields)
{
    return {QString::fromLatin1(name), THIS_FILE::names(fields), false, false};
}

IndexLayout uniqueIndex(const char *name, std::initializer_list<const char *> fields)
{
    return {QString::fromLatin1(name), THIS_FILE::names(fields), false, true};
}

// Primary implies unique here, and CreaTabella derives Required from the primary flag.
IndexLayout primaryKey(std::initializer_list<const char *> fields)
{
    return {QStringLiteral("PrimaryKey"), THIS_FILE::names(fields), true, true};
}

TableLayout table(const char *name, QList<FieldLayout> fields, QList<IndexLayout> indexes)
{
    // A position given with at() also restarts the count after it: three fields of which the
    // second has at(5) get 1, 5 and 6. Nothing checks that an explicit position is still free.
    int next = 1;
    for (FieldLayout &f : fields) {
        if (f.ordinalPosition < 0)
            f.ordinalPosition = next;
        next = f.ordinalPosition + 1;
    }
    return {QString::fromLatin1(name), std::move(fields), std::move(indexes)};
}

bool CreaTabella(dao::Database &database, const TableLayout &spec, QString &errorText)
{
    // Answers true although no table exists, so code that runs under a collector cannot go on to
    // use the table.
    if (THIS_FILE::collector) {
        THIS_FILE::collector->tables << spec;
        return true;
    }
    try {
        dao::TableDef tableDef = database.CreateTableDef(spec.name);
        tableDef.SetAttributes(0);
        tableDef.SetConnect(QString());
        tableDef.SetSourceTableName(QString());
        tableDef.SetValidationRule(QString());
        tableDef.SetValidationText(QString());

        for (const FieldLayout &f : spec.fields) {
            dao::Field field = tableDef.CreateField(f.name, f.type, f.size);
            field.SetAttributes(f.attributes);
            field.SetDefaultValue(f.defaultValue);
            field.SetOrdinalPosition(f.ordinalPosition);
            field.SetRequired(f.required);
            field.SetValidationRule(QString());
            field.SetValidationText(QString());
            // AllowZeroLength is set for Text and Memo alone; on a field of another type the flag
            // in the description is ignored.
            if (f.isText())
                field.SetAllowZeroLength(f.allowZeroLength);
            tableDef.Fields().Append(field);
        }

        for (const IndexLayout &i : spec.indexes) {
            dao::Index index = tableDef.CreateIndex(i.name);
            index.SetClustered(false);
            index.SetPrimary(i.primary);
            index.SetUnique(i.unique);
            index.SetRequired(i.primary);
            index.SetIgnoreNulls(false);
            for (const QString &name : i.fields) {
                dao::Field indexField = index.CreateField(name);
                indexField.SetAttributes(0);
                index.Fields().Append(indexField);
            }
            tableDef.Indexes().Append(index);
        }

        // The only step that changes the file: before it the table is not there at all. The
        // engine's indexes of the table come with it.
        database.BeginTrans();
        // BeginTrans stands outside this block, so a transaction that did not start is not rolled
        // back. Table and engine indexes are committed together: if adding the indexes fails, the
        // table goes too.
        try {
            database.TableDefs().Append(tableDef);
            database.AddEngineIndexes(IndiciMotore());
            database.CommitTrans();
        } catch (...) {
            // An error from the rollback itself is suppressed, so that the rethrow passes on the
            // one that caused it. A DaoError then becomes a false result below; anything else
            // leaves the function.
            dao::onErrorResumeNext([&] { database.Rollback(); });
            throw;
        }
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

// Each relation joins a single pair of fields, so a key of several columns cannot be described
// this way. There is no transaction around the loop, and the collector is not consulted: the
// database is written even while one is alive.
bool CreaRelazioni(dao::Database &database, const QList<RelationLayout> &relations, QString &errorText)
{
    try {
        for (const RelationLayout &r : relations) {
            dao::Relation relation = database.CreateRelation(r.name, r.table, r.foreignTable, r.attributes);
            dao::Field field = relation.CreateField(r.field);
            field.SetForeignName(r.foreignField);
            relation.Fields().Append(field);
            database.Relations().Append(relation);
        }
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

// As with relations, a collector does not hold this back, and queries stored before a failure
// stay. An empty list gives true.
bool CreaQuery(dao::Database &database, const QList<QueryLayout> &queries, QString &errorText)
{
    try {
        // Created with its name, a query is stored at once; nothing else is set on it.
        for (const QueryLayout &q : queries)
            database.CreateQueryDef(q.name, q.sql);
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

} // namespace qvr::schema
