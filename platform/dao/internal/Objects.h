#pragma once
// What the public handles point to.
#include "platform/dao/Database.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/internal/Connection.h"

#include <QHash>

#include <functional>
#include <memory>

namespace qvr::dao::internal {

struct DatabaseImpl;

struct WorkspaceImpl
{
    QString name;
    bool isDefault = false;
    std::shared_ptr<Connection> conn = std::make_shared<Connection>();
    QList<std::weak_ptr<DatabaseImpl>> databases;
    // While a StatementWatch lives: its count of the bytes that the rows a recordset is
    // reading from a statement hold so far. Those rows grow the process as fast as a sort
    // grows the engine, outside the engine's own count.
    qint64 *rowsBeingRead = nullptr;
};

struct EngineImpl
{
    QList<std::shared_ptr<WorkspaceImpl>> workspaces;
};

// A table found by name among the files open on a connection.
struct LocatedTable
{
    std::shared_ptr<FileState> file;
    const TableMeta *table = nullptr;
    explicit operator bool() const { return table != nullptr; }
};

struct DatabaseImpl : std::enable_shared_from_this<DatabaseImpl>
{
    std::shared_ptr<WorkspaceImpl> workspace;
    std::shared_ptr<Connection> conn;
    std::shared_ptr<FileState> file;
    bool open = true;
    int recordsAffected = 0;

    void checkOpen() const;
    Connection &c() const { checkOpen(); return *conn; }
    const QString &alias() const { return file->alias; }
    Catalog &catalog() const { checkOpen(); return conn->catalog(*file); }
    void catalogChanged() const;
    // This file first, then the other files of the workspace; links are skipped.
    LocatedTable locateTable(const QString &name) const;
    const QueryMeta *locateQuery(const QString &name) const;
    void close();
};

// What the translator needs, answered from the catalogs of the workspace's files.
class EngineSchema : public JetSchema
{
public:
    explicit EngineSchema(const DatabaseImpl &db) : m_db(db) {}
    std::optional<QString> storedQuerySql(const QString &name) const override;
    std::optional<QStringList> tableColumns(const QString &name) const override;
    int columnType(const QString &table, const QString &column) const override;
    QString tableSchema(const QString &table) const override;
    std::optional<QString> indexSqlName(const QString &table, const QString &index) const override;

private:
    const DatabaseImpl &m_db;
};

using ParameterLookup = std::function<std::optional<Variant>(const QString &)>;

// Jet SQL translated for a database, with the values of its parameters in binding order
// (3061 when some have none; each value converted to the type its PARAMETERS clause gives).
struct BoundJetSql
{
    std::shared_ptr<const SqlTranslation> translation;   // the cached one, shared
    QList<Variant> values;
};
// The translation of `jetSql` for a database, made once per schema state (failed ones too).
// `rowIds` and `checkedLoops` as JetSqlOptions has them.
std::shared_ptr<const SqlTranslation> cachedTranslation(const DatabaseImpl &db, const QString &jetSql, bool rowIds,
                                                        bool checkedLoops = false);
BoundJetSql translateJetSqlFor(const DatabaseImpl &db, const QString &jetSql, const ParameterLookup &parameterValue,
                               bool rowIds = false, bool checkedLoops = false);
// Prepares translated SQL (callers' SQL may read and write rows, never the schema) and binds.
// An error names the caller's `jetSql`, never the translation.
Statement prepareBound(DatabaseImpl &db, const QString &jetSql, const QString &sql, const QList<Variant> &values);

int jetTypeFromParameterType(const QString &typeText);

// The names of a collection (tables, relations, queries) in case-insensitive order, made
// again only when the connection's schema state changed: loops that walk a collection by
// position ask for them once per item.
class SortedNames
{
public:
    template <class Items>
    const QStringList &of(const Connection &c, const Items &items)
    {
        if (m_generation != c.generation() || !m_valid) {
            m_names.clear();
            for (const auto &item : items)
                m_names << item.name;
            std::sort(m_names.begin(), m_names.end(),
                      [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            m_generation = c.generation();
            m_valid = true;
        }
        return m_names;
    }

private:
    QStringList m_names;
    quint64 m_generation = 0;
    bool m_valid = false;
};

struct FieldState
{
    FieldMeta meta;              // the definition while it is built
    QString foreignName;         // relation fields
    std::shared_ptr<DatabaseImpl> db; // set once the field is in a stored table
    QString table;
    bool readOnly = false;       // a field of a stored index or relation
    // Where the field and its table stood when last found: a walk over a table's fields asks
    // each for its name, which would otherwise search the catalog and the table every time.
    mutable int position = -1;
    mutable int tablePosition = -1;

    static FieldMeta of(const Field &f);                 // what a Field handle stands for
    static std::shared_ptr<FieldState> stateOf(const Field &f);
    static Field handle(std::shared_ptr<FieldState> state);

    bool stored() const { return db != nullptr; }
    FieldMeta current() const;   // the stored definition, or the one being built
    void change(const std::function<void(FieldMeta &)> &edit);
};

struct IndexState
{
    IndexMeta meta;
    QList<Field> fields;
    std::shared_ptr<DatabaseImpl> db;
    QString table;

    bool stored() const { return db != nullptr; }
    IndexMeta current() const;
    void checkBuilding() const;  // a stored index cannot change (3219)
    static std::shared_ptr<IndexState> stateOf(const Index &i);
    static Index handle(std::shared_ptr<IndexState> state);
};

struct TableDefState
{
    TableMeta meta;
    QList<Field> fields;
    QList<Index> indexes;
    std::shared_ptr<DatabaseImpl> db;
    mutable int position = -1; // where the catalog held it when last read

    bool stored() const { return db != nullptr; }
    TableMeta current() const;   // stored: read from the catalog (3420 when it is gone)
    TableMeta assemble() const;  // the definition being built, its fields and indexes included
    void bindStored(const std::shared_ptr<DatabaseImpl> &database);
    static std::shared_ptr<TableDefState> stateOf(const TableDef &t);
    static TableDef handle(std::shared_ptr<TableDefState> state);
};

struct RelationState
{
    RelationMeta meta;
    QList<Field> fields;
    std::shared_ptr<DatabaseImpl> db;

    bool stored() const { return db != nullptr; }
    RelationMeta current() const;
    RelationMeta assemble() const;
    static std::shared_ptr<RelationState> stateOf(const Relation &r);
    static Relation handle(std::shared_ptr<RelationState> state);
};

struct QueryDefState : std::enable_shared_from_this<QueryDefState>
{
    std::shared_ptr<DatabaseImpl> db;
    QString name;                // empty for a temporary query
    QString sql;
    bool stored = false;
    bool open = true;
    QStringList parameterNames;  // as the translation asks for them
    QList<int> parameterTypes;
    QString analysedSql;         // the text parameterNames were found in, and the schema state
    quint64 analysedGeneration = 0;
    QStringList parameterFolded;     // parameterNames case-folded
    QHash<QString, int> parameterAt; // the first parameter of each case-folded name
    QHash<QString, int> parameterAtExact;   // and of each name as written: most lookups
    QHash<QString, Variant> values;  // by case-folded name
    int recordsAffected = 0;

    void analyse();              // fills the parameter names from the translation
    // The place of the parameter in parameterNames (brackets and letter case aside), or -1.
    int indexOf(const QString &parameterName) const;
    Parameter parameter(int index);
    std::optional<Variant> valueOf(const QString &name) const;
    static std::shared_ptr<QueryDefState> stateOf(const QueryDef &q);
    static QueryDef handle(std::shared_ptr<QueryDefState> state);
};

// Schema changes on a stored database (SchemaOps.cpp).
void appendTable(DatabaseImpl &db, TableMeta meta);
void deleteTable(DatabaseImpl &db, const QString &name);
void changeTableProperties(DatabaseImpl &db, const QString &name, const std::function<void(TableMeta &)> &edit);
void appendField(DatabaseImpl &db, const QString &table, FieldMeta field);
// Several new fields, or several stored fields given new definitions, in one rebuild.
void appendFields(DatabaseImpl &db, const QString &table, const QList<FieldMeta> &fields);
void replaceFields(DatabaseImpl &db, const QString &table, const QList<FieldMeta> &fields);
void deleteField(DatabaseImpl &db, const QString &table, const QString &field);
void alterField(DatabaseImpl &db, const QString &table, const QString &field, const std::function<void(FieldMeta &)> &edit);
void appendIndex(DatabaseImpl &db, const QString &table, IndexMeta index);
void deleteIndex(DatabaseImpl &db, const QString &table, const QString &index);
void appendRelation(DatabaseImpl &db, RelationMeta relation);
void deleteRelation(DatabaseImpl &db, const QString &name);
void storeQuery(DatabaseImpl &db, const QString &name, const QString &sql);
void changeQuerySql(DatabaseImpl &db, const QString &name, const QString &sql);
void deleteQuery(DatabaseImpl &db, const QString &name);

// A field definition completed with the engine's defaults for its type (sizes, attributes).
FieldMeta completedField(FieldMeta f);

} // namespace qvr::dao::internal
