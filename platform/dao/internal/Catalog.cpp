/*
 * Keeps the descriptions of tables, fields, indexes, relations and stored queries in plain qvr_*
 * tables of the database attached under an alias, and reads them back into a Catalog. Reading goes
 * through one small helper that builds the SELECTs, so loading a single object gives the same
 * result as loading everything. The writers change only those rows: a Catalog already in memory
 * stays as it was until its holder updates it or loads again. Several writers run more than one
 * statement and none of their SQL opens a transaction, so a caller who needs all or nothing must
 * put one around them.
 */
#include "platform/dao/internal/Catalog.h"

#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/TextOrder.h"

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// Scans from the front and returns the first match, or nullptr. The pointer goes into the list
// itself, so it holds only while the list is neither changed nor destroyed.
template <class T>
const T *findByName(const QList<T> &list, const QString &name)
{
    for (const T &item : list)
        if (sameName(item.name, name))
            return &item;
    return nullptr;
}

} // namespace THIS_FILE
} // namespace

const TableMeta *Catalog::table(const QString &name) const
{
    return THIS_FILE::findByName(tables, name);
}

// `position` is both a hint and a result. If it still points at the named table the scan is saved;
// a stale or out-of-range value just costs a full scan. With a hint of 5 and the table now at 2,
// the call returns that table and leaves 2 for the next call.
const TableMeta *Catalog::table(const QString &name, int &position) const
{
    if (position >= 0 && position < tables.size() && sameName(tables.at(position).name, name))
        return &tables.at(position);
    // The caller's variable is the loop counter, so a match leaves the found index in it without a
    // further assignment.
    for (position = 0; position < tables.size(); ++position)
        if (sameName(tables.at(position).name, name))
            return &tables.at(position);
    // After a failed scan the counter equals the list's size; -1 marks the table as not found, and
    // the next call then skips the hint.
    position = -1;
    return nullptr;
}

const RelationMeta *Catalog::relation(const QString &name) const
{
    return THIS_FILE::findByName(relations, name);
}

const QueryMeta *Catalog::query(const QString &name) const
{
    return THIS_FILE::findByName(queries, name);
}

namespace catalog {

// Expects a database without a catalog: the CREATE statements have no IF NOT EXISTS, so a second
// run on the same one fails.
void create(Connection &c, const QString &alias)
{
    const QString s = quoteId(alias);
    // The order and number of the columns matter beyond this statement: the INSERTs below name no
    // columns and bind ?1, ?2... by position, so a column added here needs its value there. NOCASE
    // on the key names makes "Teams" and "TEAMS" the same key, for ASCII letters only. The table
    // and field names inside relations are declared without it, so a query comparing those must
    // ask for it itself.
    c.exec(QStringLiteral(
               "CREATE TABLE %1.qvr_info (key TEXT PRIMARY KEY, value TEXT);"
               "INSERT INTO %1.qvr_info VALUES ('format', '1');"
               "CREATE TABLE %1.qvr_tables (name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, attributes INTEGER,"
               " connect TEXT, source_table TEXT, validation_rule TEXT, validation_text TEXT, seq INTEGER);"
               "CREATE TABLE %1.qvr_fields (table_name TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
               " type INTEGER, size INTEGER, attributes INTEGER, default_value TEXT, ordinal_position INTEGER,"
               " required INTEGER, allow_zero_length INTEGER, validation_rule TEXT, validation_text TEXT, seq INTEGER,"
               " PRIMARY KEY (table_name, name));"
               "CREATE TABLE %1.qvr_indexes (table_name TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
               " is_primary INTEGER, is_unique INTEGER, is_required INTEGER, ignore_nulls INTEGER, clustered INTEGER,"
               " seq INTEGER, PRIMARY KEY (table_name, name));"
               "CREATE TABLE %1.qvr_index_fields (table_name TEXT NOT NULL COLLATE NOCASE, index_name TEXT NOT NULL COLLATE NOCASE,"
               " position INTEGER, name TEXT, attributes INTEGER, PRIMARY KEY (table_name, index_name, position));"
               "CREATE TABLE %1.qvr_relations (name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, table_name TEXT,"
               " foreign_table TEXT, attributes INTEGER, seq INTEGER);"
               "CREATE TABLE %1.qvr_relation_fields (relation_name TEXT NOT NULL COLLATE NOCASE, position INTEGER,"
               " name TEXT, foreign_name TEXT, PRIMARY KEY (relation_name, position));"
               "CREATE TABLE %1.qvr_queries (name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, sql TEXT, seq INTEGER);")
               .arg(s));
    textOrder::record(c, alias);
}

// Asks sqlite_master and not qvr_info itself, because a SELECT on a missing table would already
// fail when prepared. The count gives one row either way, 0 when there is no catalog.
bool present(Connection &c, const QString &alias)
{
    Statement st = c.prepare(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = 'qvr_info'").arg(quoteId(alias)));
    return st.step() && st.int64(0) > 0;
}

namespace {
namespace THIS_FILE {

// Only the alias is quoted; `table` goes into the SQL as it is, so it must be one of the fixed
// catalog names.
QString tableOf(const QString &alias, const char *table)
{
    return quoteId(alias) + QLatin1Char('.') + QLatin1String(table);
}

// The catalog's rows of every object, or of the one named `only` (as stored) when it is not
// empty: what a whole reading gives for that object.
struct Reading
{
    // These are references: the connection and both strings must outlive the Reading.
    Connection &c;
    const QString &alias;
    const QString &only;

    Statement select(const QString &columns, const char *table, const char *nameColumn, const char *order) const
    {
        // The columns passed as `nameColumn` are declared NOCASE, so the filter finds a name
        // written in another ASCII case too.
        const QString filter = only.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = ?1").arg(QLatin1String(nameColumn));
        // The four texts go in with one arg() call, which replaces all markers in a single pass;
        // chained calls could take a "%3" inside an alias for a marker.
        Statement st = c.prepare(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                                     .arg(columns, THIS_FILE::tableOf(alias, table), filter, QLatin1String(order)));
        // The parameter ?1 exists only when the filter was added, so it is bound under the same
        // condition.
        if (!only.isEmpty())
            st.bindText(1, only);
        return st;
    }

    QList<TableMeta> tables() const;
    QList<RelationMeta> relations() const;
    QList<QueryMeta> queries() const;
};

// Builds the tables first, then hangs fields, indexes and index fields on them in separate passes.
// The order of the passes is fixed: a field or index needs its table in the list, and an index
// field needs its index.
QList<TableMeta> Reading::tables() const
{
    QList<TableMeta> tables;
    {
        Statement st = select(QStringLiteral("name, attributes, connect, source_table, validation_rule, validation_text"),
                              "qvr_tables", "name", "seq");
        while (st.step()) {
            TableMeta t;
            t.name = st.text(0);
            t.attributes = int(st.int64(1));
            t.connect = st.text(2);
            t.sourceTableName = st.text(3);
            t.validationRule = st.text(4);
            t.validationText = st.text(5);
            tables.append(t);
        }
    }
    // Maps the case-folded name to a place in the list. The list does not grow after this point,
    // so the places stay right while the rows below are handed out.
    QHash<QString, int> tableAt;
    for (int i = 0; i < tables.size(); ++i)
        tableAt.insert(tables[i].name.toCaseFolded(), i);
    // The rows of fields and indexes come table by table: a name like the row before's is
    // looked up once.
    QString lastName;
    int lastAt = -1;
    // Remembers just the last name and its answer, -1 included. The order of the rows affects only
    // how often the hash is asked, not the result.
    const auto tableIndex = [&](const QString &name) {
        if (name != lastName) {
            lastName = name;
            lastAt = tableAt.value(name.toCaseFolded(), -1);
        }
        return lastAt;
    };
    {
        Statement st = select(QStringLiteral("table_name, name, type, size, attributes, default_value, ordinal_position,"
                                             " required, allow_zero_length, validation_rule, validation_text, seq"),
                              "qvr_fields", "table_name", "seq");
        while (st.step()) {
            const int at = tableIndex(st.text(0));
            // A row whose table is not in the list is passed over; without this check -1 would be
            // used as an index.
            if (at < 0)
                continue;
            FieldMeta f;
            f.name = st.text(1);
            f.type = int(st.int64(2));
            f.size = int(st.int64(3));
            f.attributes = int(st.int64(4));
            f.defaultValue = st.text(5);
            f.ordinalPosition = int(st.int64(6));
            f.required = st.int64(7) != 0;
            f.allowZeroLength = st.int64(8) != 0;
            f.validationRule = st.text(9);
            f.validationText = st.text(10);
            // The field's number is kept in memory, unlike that of tables and indexes, because
            // writing the fields back stores it again as it stands.
            f.seq = int(st.int64(11));
            tables[at].fields.append(f);
        }
    }
    {
        // Indexes are numbered from 1 within their table, so rows of different tables can share a
        // seq and come mixed. Only the order inside one table counts, and appending keeps it.
        Statement st = select(QStringLiteral("table_name, name, is_primary, is_unique, is_required, ignore_nulls, clustered"),
                              "qvr_indexes", "table_name", "seq");
        while (st.step()) {
            const int at = tableIndex(st.text(0));
            if (at < 0)
                continue;
            IndexMeta ix;
            ix.name = st.text(1);
            ix.primary = st.int64(2) != 0;
            ix.unique = st.int64(3) != 0;
            ix.required = st.int64(4) != 0;
            ix.ignoreNulls = st.int64(5) != 0;
            ix.clustered = st.int64(6) != 0;
            tables[at].indexes.append(ix);
        }
    }
    {
        // Sorting by position restores the order of the fields in the index key: an index on
        // Season, then Team, was stored as positions 0 and 1.
        Statement st = select(QStringLiteral("table_name, index_name, name, attributes"), "qvr_index_fields", "table_name",
                              "position");
        while (st.step()) {
            const int at = tableIndex(st.text(0));
            if (at < 0)
                continue;
            // The index is looked up by name among those of its own table, since index names are
            // unique only within a table. A row without its index is dropped.
            const int ix = tables[at].indexIndex(st.text(1));
            if (ix >= 0)
                tables[at].indexes[ix].fields.append(IndexFieldMeta{st.text(2), int(st.int64(3))});
        }
    }
    // Runs once all fields are attached. Indexes refer to their fields by name, so a new order of
    // the fields does not disturb them.
    for (TableMeta &t : tables)
        t.sortFields();
    return tables;
}

QList<RelationMeta> Reading::relations() const
{
    QList<RelationMeta> relations;
    {
        Statement st = select(QStringLiteral("name, table_name, foreign_table, attributes"), "qvr_relations", "name", "seq");
        while (st.step()) {
            RelationMeta r;
            r.name = st.text(0);
            r.table = st.text(1);
            r.foreignTable = st.text(2);
            r.attributes = int(st.int64(3));
            relations.append(r);
        }
    }
    {
        // Sorted by position over all relations, the rows give the first field pair of every
        // relation, then the second ones. Each pair is appended to its own relation, which
        // therefore gets its pairs in key order.
        Statement st = select(QStringLiteral("relation_name, name, foreign_name"), "qvr_relation_fields", "relation_name",
                              "position");
        while (st.step()) {
            for (RelationMeta &r : relations)
                if (sameName(r.name, st.text(0)))
                    r.fields.append(RelationFieldMeta{st.text(1), st.text(2)});
        }
    }
    return relations;
}

QList<QueryMeta> Reading::queries() const
{
    QList<QueryMeta> queries;
    Statement st = select(QStringLiteral("name, sql"), "qvr_queries", "name", "seq");
    while (st.step())
        queries.append(QueryMeta{st.text(0), st.text(1)});
    return queries;
}

} // namespace THIS_FILE
} // namespace

Catalog load(Connection &c, const QString &alias)
{
    // An empty name means no filter. It is a named local because the Reading only refers to it.
    const QString all;
    const THIS_FILE::Reading reading{c, alias, all};
    Catalog cat;
    cat.tables = reading.tables();
    cat.relations = reading.relations();
    cat.queries = reading.queries();
    return cat;
}

// Reads one table with its fields and indexes, and throws kItemNotFound when there is no such row.
// `name` must not be empty, as that would select every table.
TableMeta loadTable(Connection &c, const QString &alias, const QString &name)
{
    const QList<TableMeta> found = THIS_FILE::Reading{c, alias, name}.tables();
    if (found.isEmpty())
        throw jetError(jet::kItemNotFound, name);
    // The name is the primary key, so a filtered reading finds one table at most.
    return found.first();
}

RelationMeta loadRelation(Connection &c, const QString &alias, const QString &name)
{
    const QList<RelationMeta> found = THIS_FILE::Reading{c, alias, name}.relations();
    if (found.isEmpty())
        throw jetError(jet::kItemNotFound, name);
    return found.first();
}

QueryMeta loadQuery(Connection &c, const QString &alias, const QString &name)
{
    const QList<QueryMeta> found = THIS_FILE::Reading{c, alias, name}.queries();
    if (found.isEmpty())
        throw jetError(jet::kItemNotFound, name);
    return found.first();
}

namespace {
namespace THIS_FILE {

// Gives the number that puts a new row last: 1 for an empty table, 6 when the rows hold 1, 2 and
// 5. Gaps are not filled, but the highest number comes back into use once its row is deleted.
// `table` must have a seq column.
qint64 nextSeq(Connection &c, const QString &alias, const char *table)
{
    Statement st = c.prepare(QStringLiteral("SELECT coalesce(max(seq), 0) + 1 FROM %1").arg(THIS_FILE::tableOf(alias, table)));
    // An aggregate without GROUP BY gives a row even for an empty table, so there is always a
    // value to read.
    st.step();
    return st.int64(0);
}

// Only inserts, so rows of the same table still present would clash with the primary keys;
// replacing means deleting first.
void writeFieldsAndIndexes(Connection &c, const QString &alias, const TableMeta &t)
{
    // Creation order (seq) is kept: fields keep the order they were created in.
    Statement field = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")
                                    .arg(THIS_FILE::tableOf(alias, "qvr_fields")));
    for (const FieldMeta &f : t.fields) {
        field.bindText(1, t.name);
        field.bindText(2, f.name);
        field.bindInt(3, f.type);
        field.bindInt(4, f.size);
        field.bindInt(5, f.attributes);
        field.bindText(6, f.defaultValue);
        field.bindInt(7, f.ordinalPosition);
        field.bindInt(8, f.required);
        field.bindInt(9, f.allowZeroLength);
        field.bindText(10, f.validationRule);
        field.bindText(11, f.validationText);
        // Stored as the caller set it: nothing here numbers a new field.
        field.bindInt(12, f.seq);
        field.step();
        // The statement is prepared once and run for every field. A reset makes it ready to run
        // again but keeps the old bindings, which is why all twelve values are bound in each
        // round.
        field.reset();
    }
    Statement index = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                                    .arg(THIS_FILE::tableOf(alias, "qvr_indexes")));
    Statement indexField = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5)")
                                         .arg(THIS_FILE::tableOf(alias, "qvr_index_fields")));
    // Indexes are renumbered from their place in the list, so the order of t.indexes is the order
    // they are read back in.
    int seq = 0;
    for (const IndexMeta &ix : t.indexes) {
        index.bindText(1, t.name);
        index.bindText(2, ix.name);
        index.bindInt(3, ix.primary);
        index.bindInt(4, ix.unique);
        index.bindInt(5, ix.required);
        index.bindInt(6, ix.ignoreNulls);
        index.bindInt(7, ix.clustered);
        index.bindInt(8, ++seq);
        index.step();
        index.reset();
        for (int i = 0; i < ix.fields.size(); ++i) {
            indexField.bindText(1, t.name);
            indexField.bindText(2, ix.name);
            // The place in the list becomes the position, part of the primary key and the only
            // record of the order of the key's fields.
            indexField.bindInt(3, i);
            indexField.bindText(4, ix.fields[i].name);
            indexField.bindInt(5, ix.fields[i].attributes);
            indexField.step();
            indexField.reset();
        }
    }
}

void deleteFieldsAndIndexes(Connection &c, const QString &alias, const QString &table)
{
    // These are the catalog tables with a table_name column that describe parts of a table.
    // Another one of that sort has to be added here, or its rows would outlive the table.
    for (const char *catalogTable : {"qvr_fields", "qvr_indexes", "qvr_index_fields"}) {
        Statement st = c.prepare(QStringLiteral("DELETE FROM %1 WHERE table_name = ?1").arg(THIS_FILE::tableOf(alias, catalogTable)));
        st.bindText(1, table);
        st.step();
    }
}

} // namespace THIS_FILE
} // namespace

void insertTable(Connection &c, const QString &alias, const TableMeta &t)
{
    Statement st = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)").arg(THIS_FILE::tableOf(alias, "qvr_tables")));
    st.bindText(1, t.name);
    st.bindInt(2, t.attributes);
    st.bindText(3, t.connect);
    st.bindText(4, t.sourceTableName);
    st.bindText(5, t.validationRule);
    st.bindText(6, t.validationText);
    // The number is taken before the row is inserted, so the new table comes after all the
    // existing ones.
    st.bindInt(7, THIS_FILE::nextSeq(c, alias, "qvr_tables"));
    st.step();
    THIS_FILE::writeFieldsAndIndexes(c, alias, t);
}

// The name serves only to find the row, so this cannot rename a table. The seq stays, and with it
// the table's place; fields and indexes are not touched. A name that is not stored updates
// nothing.
void updateTableProperties(Connection &c, const QString &alias, const TableMeta &t)
{
    Statement st = c.prepare(QStringLiteral("UPDATE %1 SET attributes = ?2, connect = ?3, source_table = ?4,"
                                            " validation_rule = ?5, validation_text = ?6 WHERE name = ?1")
                                 .arg(THIS_FILE::tableOf(alias, "qvr_tables")));
    st.bindText(1, t.name);
    st.bindInt(2, t.attributes);
    st.bindText(3, t.connect);
    st.bindText(4, t.sourceTableName);
    st.bindText(5, t.validationRule);
    st.bindText(6, t.validationText);
    st.step();
}

// `t` must carry the full lists: whatever it lacks is gone afterwards. Deleting comes first
// because the new rows mostly have the same keys as the old ones.
void replaceFieldsAndIndexes(Connection &c, const QString &alias, const TableMeta &t)
{
    THIS_FILE::deleteFieldsAndIndexes(c, alias, t.name);
    THIS_FILE::writeFieldsAndIndexes(c, alias, t);
}

// Relations and stored queries that name the table are left in place; removing them is up to the
// caller.
void deleteTable(Connection &c, const QString &alias, const QString &name)
{
    Statement st = c.prepare(QStringLiteral("DELETE FROM %1 WHERE name = ?1").arg(THIS_FILE::tableOf(alias, "qvr_tables")));
    st.bindText(1, name);
    st.step();
    THIS_FILE::deleteFieldsAndIndexes(c, alias, name);
}

void insertRelation(Connection &c, const QString &alias, const RelationMeta &r)
{
    Statement st = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5)").arg(THIS_FILE::tableOf(alias, "qvr_relations")));
    st.bindText(1, r.name);
    st.bindText(2, r.table);
    st.bindText(3, r.foreignTable);
    st.bindInt(4, r.attributes);
    st.bindInt(5, THIS_FILE::nextSeq(c, alias, "qvr_relations"));
    st.step();
    Statement field = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4)").arg(THIS_FILE::tableOf(alias, "qvr_relation_fields")));
    // Each row holds one pair, the field of the table and the matching one of the foreign table,
    // with its place in the key counted from 0.
    for (int i = 0; i < r.fields.size(); ++i) {
        field.bindText(1, r.name);
        field.bindInt(2, i);
        field.bindText(3, r.fields[i].name);
        field.bindText(4, r.fields[i].foreignName);
        field.step();
        field.reset();
    }
}

void deleteRelation(Connection &c, const QString &alias, const QString &name)
{
    for (const char *table : {"qvr_relations", "qvr_relation_fields"}) {
        // The relation's name is called `name` in its own table and `relation_name` in the table
        // of its fields, so the column is chosen along with the table.
        Statement st = c.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1")
                                     .arg(THIS_FILE::tableOf(alias, table),
                                          qstrcmp(table, "qvr_relations") == 0 ? QStringLiteral("name") : QStringLiteral("relation_name")));
        st.bindText(1, name);
        st.step();
    }
}

// Follows a field's new name into the relations, where its table can stand on either side. With
// Teams.Id related to Players.Id, renaming Id of Teams changes `name` only; `foreign_name` keeps
// Id, because the foreign table is Players. The rows of fields and indexes are not changed here.
void renameRelationField(Connection &c, const QString &alias, const QString &table, const QString &oldName,
                         const QString &newName)
{
    const QString rel = THIS_FILE::tableOf(alias, "qvr_relations");
    const QString fields = THIS_FILE::tableOf(alias, "qvr_relation_fields");
    // COLLATE NOCASE is written out because these columns are declared without it; a plain
    // comparison would miss a name stored in another case.
    Statement primary = c.prepare(QStringLiteral("UPDATE %1 SET name = ?3 WHERE name = ?2 COLLATE NOCASE AND relation_name IN"
                                                 " (SELECT name FROM %2 WHERE table_name = ?1 COLLATE NOCASE)").arg(fields, rel));
    primary.bindText(1, table);
    primary.bindText(2, oldName);
    primary.bindText(3, newName);
    primary.step();
    // Not an alternative to the first update: a table related to itself needs both. The two change
    // different columns and neither changes qvr_relations, so their order does not matter.
    Statement foreign = c.prepare(QStringLiteral("UPDATE %1 SET foreign_name = ?3 WHERE foreign_name = ?2 COLLATE NOCASE AND"
                                                 " relation_name IN (SELECT name FROM %2 WHERE foreign_table = ?1 COLLATE NOCASE)")
                                      .arg(fields, rel));
    foreign.bindText(1, table);
    foreign.bindText(2, oldName);
    foreign.bindText(3, newName);
    foreign.step();
}

void insertQuery(Connection &c, const QString &alias, const QueryMeta &q)
{
    Statement st = c.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3)").arg(THIS_FILE::tableOf(alias, "qvr_queries")));
    st.bindText(1, q.name);
    st.bindText(2, q.sql);
    st.bindInt(3, THIS_FILE::nextSeq(c, alias, "qvr_queries"));
    st.step();
}

// Replaces the text only; the query keeps its name and its place in the order. A name that is not
// stored changes nothing.
void updateQuery(Connection &c, const QString &alias, const QString &name, const QString &sql)
{
    Statement st = c.prepare(QStringLiteral("UPDATE %1 SET sql = ?2 WHERE name = ?1").arg(THIS_FILE::tableOf(alias, "qvr_queries")));
    st.bindText(1, name);
    st.bindText(2, sql);
    st.step();
}

void deleteQuery(Connection &c, const QString &alias, const QString &name)
{
    Statement st = c.prepare(QStringLiteral("DELETE FROM %1 WHERE name = ?1").arg(THIS_FILE::tableOf(alias, "qvr_queries")));
    st.bindText(1, name);
    st.step();
}

} // namespace catalog

} // namespace qvr::dao::internal
