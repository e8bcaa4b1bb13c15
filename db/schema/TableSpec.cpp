/*
 * Describes database tables as plain values and creates them, with their relations and queries,
 * through DAO. Small builders make field and index descriptions, chained setters adjust a field,
 * and table() numbers the fields and bundles the result. The three creating functions then turn
 * such descriptions into stored objects, reporting a DaoError as false plus its text. Tables have
 * to be stored before the relations that name them.
 */
#include "db/schema/TableSpec.h"

#include "platform/dao/Dao.h"

namespace qvr::schema {

namespace {

FieldSpec field(const char *name, int type, int size, int attributes)
{
    FieldSpec f;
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

} // namespace

bool FieldSpec::isText() const
{
    return type == dao::dbText || type == dao::dbMemo;
}

// The setters can be called only on a temporary and hand that same object back, so calls chain, as
// in text("Nome", 20).def("x").req(). Store the result in a value within the same expression: a
// reference kept to it would dangle.
FieldSpec &&FieldSpec::def(const char *expression) &&
{
    defaultValue = QString::fromLatin1(expression);
    return std::move(*this);
}

FieldSpec &&FieldSpec::req() &&
{
    required = true;
    return std::move(*this);
}

FieldSpec &&FieldSpec::zeroLength() &&
{
    allowZeroLength = true;
    return std::move(*this);
}

FieldSpec &&FieldSpec::at(int position) &&
{
    ordinalPosition = position;
    return std::move(*this);
}

FieldSpec boolean(const char *name) { return field(name, dao::dbBoolean, 1, dao::dbFixedField); }
FieldSpec byteField(const char *name) { return field(name, dao::dbByte, 1, dao::dbFixedField); }
FieldSpec integer(const char *name) { return field(name, dao::dbInteger, 2, dao::dbFixedField); }
FieldSpec longField(const char *name) { return field(name, dao::dbLong, 4, dao::dbFixedField); }
// A Long with the auto-increment flag added, so the engine numbers the rows.
FieldSpec counter(const char *name)
{
    return field(name, dao::dbLong, 4, dao::dbFixedField | dao::dbAutoIncrField);
}
FieldSpec dbl(const char *name) { return field(name, dao::dbDouble, 8, dao::dbFixedField); }
FieldSpec dateTime(const char *name) { return field(name, dao::dbDate, 8, dao::dbFixedField); }
FieldSpec text(const char *name, int maxLength) { return field(name, dao::dbText, maxLength, dao::dbVariableField); }
// Size 0 because a memo declares no greatest length, unlike text().
FieldSpec memo(const char *name) { return field(name, dao::dbMemo, 0, dao::dbVariableField); }
FieldSpec longBinary(const char *name) { return field(name, dao::dbLongBinary, 0, dao::dbVariableField); }

IndexSpec index(const char *name, std::initializer_list<const char *> fields)
{
    return {QString::fromLatin1(name), names(fields), false, false};
}

IndexSpec uniqueIndex(const char *name, std::initializer_list<const char *> fields)
{
    return {QString::fromLatin1(name), names(fields), false, true};
}

IndexSpec primaryKey(std::initializer_list<const char *> fields)
{
    return {QStringLiteral("PrimaryKey"), names(fields), true, true};
}

// A field with a negative position takes the one after the field before it, so an explicit
// position also shifts those that follow: unset, 5, unset become 1, 5, 6. Explicit positions are
// kept as given, even when they repeat or go backwards.
TableSpec table(const char *name, QList<FieldSpec> fields, QList<IndexSpec> indexes)
{
    int next = 1;
    for (FieldSpec &f : fields) {
        if (f.ordinalPosition < 0)
            f.ordinalPosition = next;
        next = f.ordinalPosition + 1;
    }
    return {QString::fromLatin1(name), std::move(fields), std::move(indexes)};
}

// errorText is written only on failure; an exception other than DaoError passes through to the
// caller.
bool CreaTabella(dao::Database &database, const TableSpec &spec, QString &errorText)
{
    try {
        dao::TableDef tableDef = database.CreateTableDef(spec.name);
        tableDef.SetAttributes(0);
        tableDef.SetConnect(QString());
        tableDef.SetSourceTableName(QString());
        tableDef.SetValidationRule(QString());
        tableDef.SetValidationText(QString());

        for (const FieldSpec &f : spec.fields) {
            dao::Field field = tableDef.CreateField(f.name, f.type, f.size);
            // Properties are set before the field is appended, because DAO makes several of them
            // read-only once it belongs to a collection.
            field.SetAttributes(f.attributes);
            field.SetDefaultValue(f.defaultValue);
            field.SetOrdinalPosition(f.ordinalPosition);
            field.SetRequired(f.required);
            field.SetValidationRule(QString());
            field.SetValidationText(QString());
            // AllowZeroLength applies to text and memo fields only, so it is not touched for other
            // types.
            if (f.isText())
                field.SetAllowZeroLength(f.allowZeroLength);
            tableDef.Fields().Append(field);
        }

        for (const IndexSpec &i : spec.indexes) {
            dao::Index index = tableDef.CreateIndex(i.name);
            index.SetClustered(false);
            index.SetPrimary(i.primary);
            index.SetUnique(i.unique);
            // Only the primary key makes its columns refuse Null. The other indexes accept it and,
            // with IgnoreNulls off, keep an entry for such rows.
            index.SetRequired(i.primary);
            index.SetIgnoreNulls(false);
            for (const QString &name : i.fields) {
                dao::Field indexField = index.CreateField(name);
                indexField.SetAttributes(0);
                index.Fields().Append(indexField);
            }
            tableDef.Indexes().Append(index);
        }

        // The only step that changes the file: before it the table is not there at all.
        database.TableDefs().Append(tableDef);
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

bool CreaRelazioni(dao::Database &database, const QList<RelationSpec> &relations, QString &errorText)
{
    try {
        for (const RelationSpec &r : relations) {
            dao::Relation relation = database.CreateRelation(r.name, r.table, r.foreignTable, r.attributes);
            dao::Field field = relation.CreateField(r.field);
            field.SetForeignName(r.foreignField);
            relation.Fields().Append(field);
            // Each relation is stored as it is appended, so when the third of five fails the first
            // two stay unless the caller's transaction undoes them. Each one joins a single pair
            // of fields.
            database.Relations().Append(relation);
        }
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

// Queries are stored one by one in list order; a failure stops the loop and leaves the earlier
// ones in place.
bool CreaQuery(dao::Database &database, const QList<QuerySpec> &queries, QString &errorText)
{
    try {
        // Created with its name, a query is stored at once; nothing else is set on it.
        for (const QuerySpec &q : queries)
            database.CreateQueryDef(q.name, q.sql);
        return true;
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        return false;
    }
}

} // namespace qvr::schema
