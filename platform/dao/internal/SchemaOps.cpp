// Schema changes on a stored database: each is all or nothing, and keeps the catalog and the
// SQLite objects in step.
#include "platform/dao/internal/DefaultValue.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/SchemaSql.h"

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// Two ranges rather than one because DAO's dbBinary lies between dbDate and dbText: it is refused,
// while dbLongBinary, between dbText and dbMemo, is accepted.
bool validType(int type)
{
    return (type >= dbBoolean && type <= dbDate) || (type >= dbText && type <= dbMemo);
}

[[noreturn]] void refuseName(const QString &name)
{
    throw jetError(jet::kInvalidArgument, JetDetail::InvalidName, name);
}

// Trimming serves the test alone: a name of nothing but blanks is refused, while one with blanks
// around it passes and is kept as given.
void checkName(const QString &name)
{
    if (name.trimmed().isEmpty())
        refuseName(name);
}

// The catalog's tables and SQLite's own take these names.
void checkTableName(const QString &name)
{
    checkName(name);
    if (name.startsWith(QLatin1String("qvr_"), Qt::CaseInsensitive) || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        refuseName(name);
}

// The engine runs queries that read and write rows; a stored data-definition query could
// never run, so it is refused when stored rather than when run.
void checkQueryText(const QString &sql)
{
    if (isDataDefinition(sql))
        throw jetError(jet::kNotSupported);
}

// Tables, links and queries share one set of names, so a new object of either kind must be looked
// up among both.
bool nameTaken(const Catalog &cat, const QString &name)
{
    return cat.table(name) || cat.query(name);
}

// Expects fields that completedField has been through: a Text field still at size 0 would fail the
// 1 to 255 test here. The whole table is tested after each change, so a field renamed onto
// another's name is caught too.
void checkFields(const TableMeta &t)
{
    for (int i = 0; i < t.fields.size(); ++i) {
        checkName(t.fields[i].name);
        if (!validType(t.fields[i].type))
            throw jetError(jet::kInvalidFieldType);
        if (t.fields[i].type == dbText && (t.fields[i].size < 1 || t.fields[i].size > 255))
            throw jetError(jet::kInvalidArgument);
        // Looking back only at earlier fields meets each pair once and never compares a field with
        // itself.
        for (int j = 0; j < i; ++j)
            if (sameName(t.fields[i].name, t.fields[j].name))
                throw jetError(jet::kFieldDefinedTwice);
    }
    checkDefaults(t);
}

// Takes the table with its fields already in place, since every index field is looked up among
// them. A new index is tested by adding it to a copy of the table and passing the whole copy.
void checkIndexes(const TableMeta &t)
{
    int primaries = 0;
    for (int i = 0; i < t.indexes.size(); ++i) {
        const IndexMeta &ix = t.indexes[i];
        checkName(ix.name);
        if (ix.fields.isEmpty())
            throw jetError(jet::kNoFieldDefined);
        for (const auto &f : ix.fields)
            if (!t.field(f.name))
                throw jetError(jet::kItemNotFound);
        // The count goes up only for a primary index, so any number of other indexes pass and the
        // second primary one throws.
        if (ix.primary && ++primaries > 1)
            throw jetError(jet::kPrimaryKeyExists);
        for (int j = 0; j < i; ++j)
            if (sameName(ix.name, t.indexes[j].name))
                throw jetError(jet::kIndexExists);
    }
}

// Gives a copy, not the catalog's own entry: callers go on using the old description after the
// catalog has been dropped or its lists edited, when a pointer into it could dangle.
TableMeta storedTable(DatabaseImpl &db, const QString &name)
{
    const TableMeta *t = db.catalog().table(name);
    if (!t)
        throw jetError(jet::kItemNotFound);
    return *t;
}

// Maps each field's new name, case-folded, to the old column its values come from. Callers adjust
// the map for their change: a deleted field's entry is taken out, a renamed field's entry gets the
// new key, and an added field simply has none.
QHash<QString, QString> identitySources(const TableMeta &t)
{
    QHash<QString, QString> sources;
    for (const FieldMeta &f : t.fields)
        sources.insert(f.name.toCaseFolded(), f.name);
    return sources;
}

// The common path for changes that the SQLite table itself must follow. The table and its catalog
// rows change inside one AtomicOp, and the catalog in memory is dropped only after the commit, so
// a failure on the way leaves neither half stored.
void rebuild(DatabaseImpl &db, const TableMeta &oldMeta, TableMeta newMeta, const QHash<QString, QString> &sources)
{
    newMeta.sortFields();
    Connection &c = db.c();
    AtomicOp op(c);
    rebuildTable(c, db.alias(), oldMeta, newMeta, sources, db.catalog().relations);
    catalog::replaceFieldsAndIndexes(c, db.alias(), newMeta);
    op.commit();
    db.catalogChanged();
}

// Tells whether adding or removing an index alters which fields refuse Null. An index can make its
// fields required, and that belongs to the column definitions, so the table must then be rebuilt;
// making or dropping the index alone would not do it.
bool notNullChanges(const TableMeta &before, const TableMeta &after)
{
    for (const FieldMeta &f : after.fields) {
        const bool nowRequired = f.required || after.fieldRequiredByIndex(f.name);
        const FieldMeta *old = before.field(f.name);
        // A field that was not there before counts as not required, so a new required field
        // reports a change.
        const bool wasRequired = old && (old->required || before.fieldRequiredByIndex(old->name));
        // Boolean fields are passed over: they hold False rather than Null, so being required
        // changes nothing for them.
        if (f.type != dbBoolean && nowRequired != wasRequired)
            return true;
    }
    return false;
}

} // namespace THIS_FILE
} // namespace

// Brings a field to the form in which it is stored and compared. Sizes follow from the type
// whatever the caller gave; only Text keeps its own. A Long given with size 0 or 10 comes out with
// 4, a Text given with 0 comes out with 50, and a Text given with 300 stays 300 for checkFields to
// refuse.
FieldMeta completedField(FieldMeta f)
{
    switch (f.type) {
    case dbBoolean:
    case dbByte:
        f.size = 1;
        break;
    case dbInteger:
        f.size = 2;
        break;
    case dbLong:
    case dbSingle:
        f.size = 4;
        break;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        f.size = 8;
        break;
    case dbText:
        if (f.size == 0)
            f.size = 50;
        break;
    // Memo and long binary values have no fixed length, so their size is 0. A type the engine does
    // not know also lands here and is refused later by checkFields.
    default:
        f.size = 0;
        break;
    }
    // Only attributes left at 0 are filled in. A caller that sets any flag must give the whole
    // set, including whether the field is fixed or variable.
    if (f.attributes == 0)
        f.attributes = (f.type == dbText || f.type == dbMemo || f.type == dbLongBinary) ? dbVariableField : dbFixedField;
    // The flag means nothing outside text fields. Clearing it keeps a stray setting from making
    // two otherwise equal fields compare as different in replaceFields.
    if (!f.isText())
        f.allowZeroLength = false;
    return f;
}

namespace {
namespace THIS_FILE {

// The opening of a league makes and removes links by the dozen, and a new file is made of
// dozens of tables, relations and queries: an object added (or a link taken out) is put into
// the catalog already read, as the file now holds it, rather than have the whole catalog read
// again after each.
void catalogEdited(DatabaseImpl &db, const std::function<void(Catalog &)> &change)
{
    // With no catalog in memory there is nothing to edit; the next reader loads it from the file
    // with the change already in it.
    if (!db.file->catalog.loaded) {
        db.catalogChanged();
        return;
    }
    try {
        change(db.file->catalog);
    } catch (const DaoError &) {
        // The change itself is stored: the catalog is read whole next time it is needed.
        db.catalogChanged();
        return;
    }
    // Shapes and other things derived from the schema are kept with the generation they were made
    // under. Editing the catalog in place must move that number on, or derivedFromSchema would go
    // on handing out the old ones.
    db.c().bumpGeneration();
}

} // namespace THIS_FILE
} // namespace

// A link gets catalog rows alone, while a stored table gets its SQLite table, its indexes and its
// catalog rows in one AtomicOp. All the checks come before the first write.
void appendTable(DatabaseImpl &db, TableMeta meta)
{
    THIS_FILE::checkTableName(meta.name);
    Connection &c = db.c();
    // The error tells what holds the name: kObjectExists for a query, kTableExists for a table or
    // link.
    if (THIS_FILE::nameTaken(db.catalog(), meta.name))
        throw jetError(db.catalog().query(meta.name) ? jet::kObjectExists : jet::kTableExists, meta.name);
    if (meta.isLink()) {
        meta.attributes |= dbAttachedTable;
        // The fields and indexes of a link are not kept here, whatever the caller filled in. This
        // is also why later field operations on a link find no field.
        meta.fields.clear();
        meta.indexes.clear();
        AtomicOp op(c);
        catalog::insertTable(c, db.alias(), meta);
        op.commit();
        THIS_FILE::catalogEdited(db, [&](Catalog &cat) { cat.tables.append(meta); });
        return;
    }
    if (meta.fields.isEmpty())
        throw jetError(jet::kNoFieldDefined);
    // Numbers are given before sortFields, so seq keeps the order in which the caller listed the
    // fields even if sorting moves them.
    for (int i = 0; i < meta.fields.size(); ++i) {
        meta.fields[i] = completedField(meta.fields[i]);
        meta.fields[i].seq = i + 1;
    }
    THIS_FILE::checkFields(meta);
    THIS_FILE::checkIndexes(meta);
    meta.sortFields();

    AtomicOp op(c);
    c.exec(createTableSql(db.alias(), meta, meta.name));
    for (const IndexMeta &ix : meta.indexes)
        for (const QString &sql : createIndexSql(db.alias(), meta, ix))
            c.exec(sql);
    catalog::insertTable(c, db.alias(), meta);
    op.commit();
    // The entry is read back from the file, so the catalog in memory matches what a full read
    // would give.
    THIS_FILE::catalogEdited(db, [&](Catalog &cat) { cat.tables.append(catalog::loadTable(c, db.alias(), meta.name)); });
}

void deleteTable(DatabaseImpl &db, const QString &name)
{
    const TableMeta t = THIS_FILE::storedTable(db, name);
    // Either end of a relation holds the table, so relations must be deleted first. This also
    // covers a relation of a table with itself.
    for (const RelationMeta &r : db.catalog().relations)
        if (sameName(r.table, t.name) || sameName(r.foreignTable, t.name))
            throw jetError(jet::kUsedInRelationship);
    Connection &c = db.c();
    AtomicOp op(c);
    // A link has no SQLite table of its own; only its catalog rows go.
    if (!t.isLink())
        c.exec(QStringLiteral("DROP TABLE %1.%2").arg(quoteId(db.alias()), quoteId(t.name)));
    catalog::deleteTable(c, db.alias(), t.name);
    op.commit();
    // No relation names the table (see above), so its own rows were all the catalog held of
    // it: the catalog already read just loses it, for a stored table as for a link.
    THIS_FILE::catalogEdited(db, [&](Catalog &cat) {
        cat.tables.removeIf([&](const TableMeta &other) { return sameName(other.name, t.name); });
    });
}

// `edit` works on a copy, so a refused change or a failed write leaves the catalog in memory
// untouched. Only catalog rows are written: nothing set here reaches the SQLite table.
void changeTableProperties(DatabaseImpl &db, const QString &name, const std::function<void(TableMeta &)> &edit)
{
    TableMeta t = THIS_FILE::storedTable(db, name);
    const QString oldName = t.name;
    edit(t);
    // The second comparison is exact, so even a change of letter case alone counts as a rename and
    // is refused.
    if (!sameName(oldName, t.name) || oldName != t.name)
        throw jetError(jet::kInvalidOperation); // renaming a stored table is not offered
    // A table with a connect string carries the flag even when `edit` left it out.
    if (!t.connect.isEmpty())
        t.attributes |= dbAttachedTable;
    Connection &c = db.c();
    AtomicOp op(c);
    catalog::updateTableProperties(c, db.alias(), t);
    op.commit();
    db.catalogChanged();
}

// Each call rebuilds the table; for several fields, one call of appendFields does it once.
void appendField(DatabaseImpl &db, const QString &table, FieldMeta field)
{
    appendFields(db, table, {field});
}

// Adds all the fields in a single rebuild, so one bad field means none is added.
void appendFields(DatabaseImpl &db, const QString &table, const QList<FieldMeta> &fields)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    if (oldMeta.isLink())
        throw jetError(jet::kInvalidOperation);
    TableMeta newMeta = oldMeta;
    // Numbering goes on from the highest seq, not from the count, because deleteField leaves gaps.
    // With 1, 2 and 4 left, the next field gets 5; the count would give 4 a second time.
    int seq = 0;
    for (const FieldMeta &f : oldMeta.fields)
        seq = std::max(seq, f.seq);
    for (FieldMeta field : fields) {
        // The test runs against the growing copy, so a name repeated within `fields` is caught as
        // well as one already in the table.
        if (newMeta.fieldIndex(field.name) >= 0)
            throw jetError(jet::kFieldDefinedTwice);
        field = completedField(field);
        field.seq = ++seq;
        newMeta.fields.append(field);
    }
    THIS_FILE::checkFields(newMeta);
    // Rows already stored hold Null in the new fields (a Boolean holds False).
    THIS_FILE::rebuild(db, oldMeta, newMeta, THIS_FILE::identitySources(oldMeta));
}

// Sets the properties of several stored fields with at most one rebuild. Fields are matched by
// name, so this cannot rename one, and fields not listed stay as they are.
void replaceFields(DatabaseImpl &db, const QString &table, const QList<FieldMeta> &fields)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    if (oldMeta.isLink())
        throw jetError(jet::kInvalidOperation);
    TableMeta newMeta = oldMeta;
    for (const FieldMeta &given : fields) {
        const int at = oldMeta.fieldIndex(given.name);
        if (at < 0)
            throw jetError(jet::kItemNotFound);
        const FieldMeta &before = oldMeta.fields[at];
        FieldMeta after = completedField(given);
        // The stored spelling and seq win over the given ones; otherwise a different letter case
        // or an unset seq would look like a change and force a rebuild.
        after.name = before.name;
        after.seq = before.seq;
        // As a property set on a stored field: the kind stays, a Text field may change its size.
        if (after.type != before.type || after.attributes != before.attributes
            || (after.size != before.size && before.type != dbText))
            throw jetError(jet::kInvalidOperation);
        newMeta.fields[at] = after;
    }
    // Rebuilding copies the table, so a call that changes nothing stops here without writing.
    if (newMeta.fields == oldMeta.fields)
        return;
    THIS_FILE::checkFields(newMeta);
    THIS_FILE::rebuild(db, oldMeta, newMeta, THIS_FILE::identitySources(oldMeta));
}

// A field named by an index or a relation cannot go; those must be deleted first. The rest of the
// table is then rebuilt without it.
void deleteField(DatabaseImpl &db, const QString &table, const QString &field)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    const int at = oldMeta.fieldIndex(field);
    if (at < 0)
        throw jetError(jet::kItemNotFound);
    for (const IndexMeta &ix : oldMeta.indexes)
        if (ix.covers(field))
            throw jetError(jet::kFieldInIndex);
    // Each side is matched with its own name: `name` belongs to the primary table and
    // `foreignName` to the foreign one. A field of the same name in the other table does not block
    // the deletion.
    for (const RelationMeta &r : db.catalog().relations)
        for (const auto &rf : r.fields)
            if ((sameName(r.table, table) && sameName(rf.name, field)) || (sameName(r.foreignTable, table) && sameName(rf.foreignName, field)))
                throw jetError(jet::kFieldInIndex);
    TableMeta newMeta = oldMeta;
    newMeta.fields.removeAt(at);
    // A table must keep at least one field, as appendTable requires.
    if (newMeta.fields.isEmpty())
        throw jetError(jet::kInvalidOperation);
    QHash<QString, QString> sources = THIS_FILE::identitySources(oldMeta);
    sources.remove(field.toCaseFolded());
    THIS_FILE::rebuild(db, oldMeta, newMeta, sources);
}

// Changes one field in one of three ways: nothing when `edit` made no difference, catalog rows
// alone when the SQLite table is unaffected, or a full rebuild. A rename also carries the new name
// into indexes and relations.
void alterField(DatabaseImpl &db, const QString &table, const QString &field, const std::function<void(FieldMeta &)> &edit)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    const int at = oldMeta.fieldIndex(field);
    if (at < 0)
        throw jetError(jet::kItemNotFound);
    const FieldMeta before = oldMeta.fields[at];
    FieldMeta after = before;
    edit(after);
    // A property set to the value it has leaves the file as it is: the upgrade steps of every
    // opening set some properties unconditionally.
    if (after == before)
        return;
    if (after.type != before.type || after.attributes != before.attributes
        || (after.size != before.size && before.type != dbText))
        throw jetError(jet::kInvalidOperation);
    TableMeta newMeta = oldMeta;
    newMeta.fields[at] = after;
    THIS_FILE::checkFields(newMeta);

    QHash<QString, QString> sources = THIS_FILE::identitySources(oldMeta);
    const bool renamed = after.name != before.name;
    if (renamed) {
        sources.remove(before.name.toCaseFolded());
        // The new name points back to the old column. Renaming Nm to Title takes out nm and adds
        // title -> Nm, so the rebuilt Title column is filled from Nm.
        sources.insert(after.name.toCaseFolded(), before.name);
        for (IndexMeta &ix : newMeta.indexes)
            for (IndexFieldMeta &f : ix.fields)
                if (sameName(f.name, before.name))
                    f.name = after.name;
    }
    // Lists the properties that call for a rebuild. A property added to FieldMeta that affects the
    // SQLite table must be added here too, or changing it would update the catalog and leave the
    // table behind.
    const bool onlyCatalog = !renamed && after.size == before.size && after.ordinalPosition == before.ordinalPosition
        && after.required == before.required && after.allowZeroLength == before.allowZeroLength
        && after.defaultValue == before.defaultValue;
    Connection &c = db.c();
    if (onlyCatalog) {
        AtomicOp op(c);
        catalog::replaceFieldsAndIndexes(c, db.alias(), newMeta);
        op.commit();
        db.catalogChanged();
        return;
    }
    newMeta.sortFields();
    AtomicOp op(c);
    if (renamed) {
        // The relations name the field too; their triggers are made again from the new names.
        catalog::renameRelationField(c, db.alias(), oldMeta.name, before.name, after.name);
        // Dropped before the commit on purpose: the next db.catalog() call then reads the
        // relations with the new field name, inside the same operation. The old catalog would give
        // rebuildTable the old name.
        db.catalogChanged();
    }
    rebuildTable(c, db.alias(), oldMeta, newMeta, sources, db.catalog().relations);
    catalog::replaceFieldsAndIndexes(c, db.alias(), newMeta);
    op.commit();
    db.catalogChanged();
}

// Stored rows are only rewritten when the index changes which fields are required, as a primary
// key can; otherwise the index is added beside the table.
void appendIndex(DatabaseImpl &db, const QString &table, IndexMeta index)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    if (oldMeta.isLink())
        throw jetError(jet::kInvalidOperation);
    TableMeta newMeta = oldMeta;
    newMeta.indexes.append(index);
    THIS_FILE::checkIndexes(newMeta);
    if (THIS_FILE::notNullChanges(oldMeta, newMeta)) {
        THIS_FILE::rebuild(db, oldMeta, newMeta, THIS_FILE::identitySources(oldMeta));
        return;
    }
    Connection &c = db.c();
    AtomicOp op(c);
    for (const QString &sql : createIndexSql(db.alias(), newMeta, index))
        c.exec(sql);
    catalog::replaceFieldsAndIndexes(c, db.alias(), newMeta);
    op.commit();
    db.catalogChanged();
}

// Mirrors appendIndex: a rebuild when fields stop being required, else a plain drop.
void deleteIndex(DatabaseImpl &db, const QString &table, const QString &index)
{
    const TableMeta oldMeta = THIS_FILE::storedTable(db, table);
    const int at = oldMeta.indexIndex(index);
    if (at < 0)
        throw jetError(jet::kItemNotFound);
    TableMeta newMeta = oldMeta;
    const IndexMeta removed = newMeta.indexes.takeAt(at);
    if (THIS_FILE::notNullChanges(oldMeta, newMeta)) {
        THIS_FILE::rebuild(db, oldMeta, newMeta, THIS_FILE::identitySources(oldMeta));
        return;
    }
    Connection &c = db.c();
    AtomicOp op(c);
    // An index that the rowid stands in for was never made as a separate SQLite index, so only its
    // catalog rows are removed.
    if (!indexIsRowid(oldMeta, removed))
        c.exec(QStringLiteral("DROP INDEX IF EXISTS %1.%2").arg(quoteId(db.alias()), quoteId(physicalIndexName(oldMeta.name, removed.name))));
    catalog::replaceFieldsAndIndexes(c, db.alias(), newMeta);
    op.commit();
    db.catalogChanged();
}

// Both tables must be stored ones in this database. An enforced relation must also point at a
// unique key and hold for the rows already there; one that is not enforced skips both tests.
void appendRelation(DatabaseImpl &db, RelationMeta r)
{
    THIS_FILE::checkName(r.name);
    const Catalog &cat = db.catalog();
    if (cat.relation(r.name))
        throw jetError(jet::kObjectExists, r.name);
    const TableMeta *parent = cat.table(r.table);
    const TableMeta *child = cat.table(r.foreignTable);
    if (!parent || !child || parent->isLink() || child->isLink())
        throw jetError(jet::kItemNotFound);
    if (r.fields.isEmpty())
        throw jetError(jet::kNoFieldDefined, JetDetail::NoFieldForRelation);
    for (auto &f : r.fields) {
        const FieldMeta *pf = parent->field(f.name);
        const FieldMeta *cf = child->field(f.foreignName);
        if (!pf || !cf)
            throw jetError(jet::kItemNotFound);
        // Names are taken over in their stored spelling, so the SQL, the triggers and the catalog
        // rows agree whatever letter case the caller used.
        f.name = pf->name;
        f.foreignName = cf->name;
        // Only text against non-text is refused: Text with Memo or Long with Double passes, Text
        // with Long does not.
        if ((pf->type == dbText || pf->type == dbMemo) != (cf->type == dbText || cf->type == dbMemo))
            throw jetError(jet::kRelationFieldMismatch);
    }
    r.table = parent->name;
    r.foreignTable = child->name;

    Connection &c = db.c();
    if (r.enforced()) {
        // The referenced fields must be a unique key of the primary table.
        bool keyed = false;
        for (const IndexMeta &ix : parent->indexes) {
            // The index must have exactly as many fields as the relation, in any order. For a
            // relation on A and B, a unique index on B, A serves; one on A, B, C does not, since
            // it lets the pair A, B repeat.
            if (!(ix.unique || ix.primary) || ix.fields.size() != r.fields.size())
                continue;
            bool all = true;
            for (const auto &f : r.fields)
                all = all && ix.covers(f.name);
            keyed = keyed || all;
        }
        if (!keyed)
            throw jetError(jet::kNoUniqueIndexForRelation);
        // Rows already stored must keep the rule.
        QStringList childNotNull, match;
        for (const auto &f : r.fields) {
            // A Null in any of the foreign fields exempts the row, so only rows with all of them
            // filled need a match.
            childNotNull << QStringLiteral("c.%1 IS NOT NULL").arg(quoteId(f.foreignName));
            match << QStringLiteral("p.%1 = c.%2").arg(quoteId(f.name), quoteId(f.foreignName));
        }
        // Looks for one orphan: a foreign row holding 7 when no primary row has 7 gives a result,
        // and the relation is refused. LIMIT 1 stops at the first.
        Statement st = c.prepare(QStringLiteral("SELECT 1 FROM %1.%2 AS c WHERE %3 AND NOT EXISTS (SELECT 1 FROM %1.%4 AS p WHERE %5) LIMIT 1")
                                     .arg(quoteId(db.alias()), quoteId(r.foreignTable), childNotNull.join(QStringLiteral(" AND ")),
                                          quoteId(r.table), match.join(QStringLiteral(" AND "))));
        if (st.step())
            throw jetError(jet::kDataViolatesIntegrity, r.foreignTable);
    }
    AtomicOp op(c);
    for (const QString &sql : relationTriggerSql(db.alias(), r))
        c.exec(sql);
    catalog::insertRelation(c, db.alias(), r);
    op.commit();
    THIS_FILE::catalogEdited(db, [&](Catalog &cat) { cat.relations.append(catalog::loadRelation(c, db.alias(), r.name)); });
}

void deleteRelation(DatabaseImpl &db, const QString &name)
{
    const RelationMeta *r = db.catalog().relation(name);
    if (!r)
        throw jetError(jet::kItemNotFound);
    // Copied because the triggers and the catalog rows are both removed by what it names, apart
    // from the catalog's own entry.
    const RelationMeta relation = *r;
    Connection &c = db.c();
    AtomicOp op(c);
    for (const QString &sql : dropRelationTriggerSql(db.alias(), relation))
        c.exec(sql);
    catalog::deleteRelation(c, db.alias(), relation.name);
    op.commit();
    db.catalogChanged();
}

// A query is a catalog row alone, with no SQLite object behind it, so the reserved table prefixes
// are not tested here.
void storeQuery(DatabaseImpl &db, const QString &name, const QString &sql)
{
    THIS_FILE::checkName(name);
    THIS_FILE::checkQueryText(sql);
    if (THIS_FILE::nameTaken(db.catalog(), name))
        throw jetError(jet::kObjectExists, name);
    Connection &c = db.c();
    AtomicOp op(c);
    catalog::insertQuery(c, db.alias(), QueryMeta{name, sql});
    op.commit();
    THIS_FILE::catalogEdited(db, [&](Catalog &cat) { cat.queries.append(catalog::loadQuery(c, db.alias(), name)); });
}

// The new text passes the same test as in storeQuery; otherwise a data-definition text could get
// in by way of a change.
void changeQuerySql(DatabaseImpl &db, const QString &name, const QString &sql)
{
    const QueryMeta *q = db.catalog().query(name);
    if (!q)
        throw jetError(jet::kItemNotFound);
    THIS_FILE::checkQueryText(sql);
    Connection &c = db.c();
    AtomicOp op(c);
    catalog::updateQuery(c, db.alias(), q->name, sql);
    op.commit();
    db.catalogChanged();
}

void deleteQuery(DatabaseImpl &db, const QString &name)
{
    const QueryMeta *q = db.catalog().query(name);
    if (!q)
        throw jetError(jet::kItemNotFound);
    // The stored spelling is used for the delete, not the caller's, which may differ in letter
    // case.
    const QString stored = q->name;
    Connection &c = db.c();
    AtomicOp op(c);
    catalog::deleteQuery(c, db.alias(), stored);
    op.commit();
    db.catalogChanged();
}

} // namespace qvr::dao::internal
