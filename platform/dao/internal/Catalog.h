#pragma once
// The catalog each file keeps of what SQLite cannot hold: the engine's properties of tables,
// fields, indexes and relations, and the stored queries with their text exactly as written.
// It lives in tables named qvr_* inside the file. User SQL reaches only the tables the catalog
// describes, so it neither reads nor changes these; no table of the user may take such a name.
#include "platform/dao/internal/Meta.h"

namespace qvr::dao::internal {

class Connection;

struct Catalog
{
    bool loaded = false;
    QList<TableMeta> tables;        // in creation order
    QList<RelationMeta> relations;  // in creation order
    QList<QueryMeta> queries;       // in creation order

    const TableMeta *table(const QString &name) const;
    // The same, looked for first where `position` says it was found last (and set there): a
    // handle that asks again and again finds its table at once, while a catalog changed in
    // between costs only the search.
    const TableMeta *table(const QString &name, int &position) const;
    const RelationMeta *relation(const QString &name) const;
    const QueryMeta *query(const QString &name) const;
};

namespace catalog {

// The catalog's own tables, made once in every new file.
void create(Connection &c, const QString &alias);
// True when the attached file carries a catalog (is one of the engine's files).
bool present(Connection &c, const QString &alias);
Catalog load(Connection &c, const QString &alias);
// One object as load() reads it, by the name it is stored under (3265 when there is none).
TableMeta loadTable(Connection &c, const QString &alias, const QString &name);
RelationMeta loadRelation(Connection &c, const QString &alias, const QString &name);
QueryMeta loadQuery(Connection &c, const QString &alias, const QString &name);

void insertTable(Connection &c, const QString &alias, const TableMeta &t);
void updateTableProperties(Connection &c, const QString &alias, const TableMeta &t);
// Replaces the fields and indexes of a table (after any change to them).
void replaceFieldsAndIndexes(Connection &c, const QString &alias, const TableMeta &t);
void deleteTable(Connection &c, const QString &alias, const QString &name);

void insertRelation(Connection &c, const QString &alias, const RelationMeta &r);
void deleteRelation(Connection &c, const QString &alias, const QString &name);
// Keeps relations in step with a renamed field.
void renameRelationField(Connection &c, const QString &alias, const QString &table,
                         const QString &oldName, const QString &newName);

void insertQuery(Connection &c, const QString &alias, const QueryMeta &q);
void updateQuery(Connection &c, const QString &alias, const QString &name, const QString &sql);
void deleteQuery(Connection &c, const QString &alias, const QString &name);

} // namespace catalog

} // namespace qvr::dao::internal
