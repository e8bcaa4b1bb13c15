/*
 * Turns the catalog's tables, indexes and relations into SQLite statements, and rebuilds a table
 * when its definition changes. The builders only return text; rebuildTable runs it on the
 * connection, in an order where each step relies on the one before. Value rules become column
 * constraints and relations become triggers, and the checks and triggers carry their error number
 * in a text of the form qvr:number:argument. Index and trigger names follow from the catalog's
 * names alone, so an object can be found, dropped and made again without a record of it.
 */
#include "platform/dao/internal/SchemaSql.h"

#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/DefaultValue.h"
#include "platform/dao/internal/EngineIndexes.h"
#include "platform/dao/internal/ValueRules.h"

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite reports a failed CHECK by its constraint's name, so the name carries the error number
// out. An empty argument still leaves the second colon in place.
QString check(int jetNumber, const QString &argument, const QString &condition)
{
    return QStringLiteral(" CONSTRAINT ") + quoteId(QStringLiteral("qvr:%1:%2").arg(jetNumber).arg(argument))
        + QStringLiteral(" CHECK (") + condition + QLatin1Char(')');
}

// Both ends are allowed: for a Byte, 0 and 255 pass and 256 fails. Null passes too, so only NOT
// NULL can refuse it.
QString rangeCheck(const QString &column, qint64 low, qint64 high)
{
    return check(jet::kConversionError, QString(), QStringLiteral("%1 BETWEEN %2 AND %3").arg(column).arg(low).arg(high));
}

// Text sorts after every number in SQLite, so a text that no conversion turned into a number
// fails these comparisons as one out of range does; Null passes, as it passes any CHECK.
QString realRangeCheck(const QString &column, const char *low, const char *high)
{
    return check(jet::kConversionError, QString(),
                 QStringLiteral("%1 >= %2 AND %1 <= %3").arg(column, QLatin1String(low), QLatin1String(high)));
}

// The description uses the catalog's table name, so it stays right when rebuildTable first creates
// the table under a work name.
QString columnDefinition(const TableMeta &t, const FieldMeta &f, bool counterIsRowid)
{
    const QString column = quoteId(f.name);
    const QString description = t.name + QLatin1Char('.') + f.name;
    QString def = column + QLatin1Char(' ') + columnTypeName(f);
    // SQLite takes AUTOINCREMENT only on a column declared exactly INTEGER, the name
    // columnTypeName gives a Long.
    if (counterIsRowid && f.isCounter())
        def += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");

    const DefaultValue d = parseDefaultValue(f.defaultValue, f.type, description);
    if (f.type == dbBoolean) {
        // A Boolean is never Null: a Null written to it becomes its default, False without one.
        def += QStringLiteral(" NOT NULL ON CONFLICT REPLACE DEFAULT ") + (d.none ? QStringLiteral("0") : d.sql);
    } else {
        // A field that an index needs filled gets the same NOT NULL as a Required one;
        // rebuildTable tells the two apart later by the field's own `required`.
        if (f.required || t.fieldRequiredByIndex(f.name))
            def += QStringLiteral(" NOT NULL");
        if (!d.none)
            def += QStringLiteral(" DEFAULT ") + d.sql;
    }
    if (f.isText())
        def += QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation);

    switch (f.type) {
    case dbBoolean:
        def += check(jet::kConversionError, QString(), QStringLiteral("%1 IN (0, -1)").arg(column));
        break;
    case dbCurrency:
        def += realRangeCheck(column, "-922337203685477.5808", "922337203685477.5807");
        break;
    case dbSingle:
        def += realRangeCheck(column, "-3.402823466e38", "3.402823466e38");
        break;
    case dbDouble:
        def += realRangeCheck(column, "-1.7976931348623157e308", "1.7976931348623157e308");
        break;
    case dbDate:
        // The end is excluded, so a date with a time of day late on the last day still passes.
        // Format 'f' writes the limits as plain digits, without an exponent.
        def += check(jet::kConversionError, QString(),
                     QStringLiteral("%1 >= %2 AND %1 < %3")
                         .arg(column, QString::number(kFirstOleDate, 'f', 0), QString::number(kEndOleDate, 'f', 0)));
        break;
    case dbByte:
        def += rangeCheck(column, 0, 255);
        break;
    case dbInteger:
        def += rangeCheck(column, -32768, 32767);
        break;
    case dbLong:
        def += rangeCheck(column, -2147483648LL, 2147483647LL);
        break;
    case dbText:
        // SQLite does not enforce the length in VARCHAR(n), so this check is what holds the size.
        def += check(jet::kFieldTooSmall, QString(), QStringLiteral("JETTEXTSIZE(%1) <= %2").arg(column).arg(f.size));
        break;
    default:
        break;
    }
    if (f.isText() && !f.allowZeroLength)
        def += check(jet::kZeroLengthString, description, QStringLiteral("JETTEXTSIZE(%1) > 0").arg(column));
    return def;
}

QString fieldList(const QList<RelationFieldMeta> &fields, bool foreign, const QString &prefix = {})
{
    QStringList parts;
    for (const auto &f : fields)
        parts << prefix + quoteId(foreign ? f.foreignName : f.name);
    return parts.join(QStringLiteral(", "));
}

// "a" = OLD."x" AND "b" = OLD."y"
QString matchCondition(const QList<RelationFieldMeta> &fields, bool leftForeign, const QString &rightPrefix)
{
    // With leftForeign false the condition finds the parent of a child row, with true the children
    // of a parent row. For a parent's ID linked to a child's TeamID: "ID" = NEW."TeamID" in the
    // first case, "TeamID" = OLD."ID" in the second.
    QStringList parts;
    for (const auto &f : fields)
        parts << quoteId(leftForeign ? f.foreignName : f.name) + QStringLiteral(" = ") + rightPrefix
                + quoteId(leftForeign ? f.name : f.foreignName);
    return parts.join(QStringLiteral(" AND "));
}

// A relation's triggers: a child inserted, a child updated, a parent deleted, a parent updated.
constexpr const char *kTriggerKinds[] = {"ci", "cu", "pd", "pu"};

// Relation R gets qvr$R$ci, qvr$R$cu and so on. Triggers already in a file are looked up and
// dropped by these names, so another form would leave the old ones working unseen.
QString triggerName(const RelationMeta &r, const char *kind)
{
    return QStringLiteral("qvr$") + r.name + QLatin1Char('$') + QLatin1String(kind);
}

// ABORT undoes the statement that fired the trigger and leaves the transaction open. The semicolon
// belongs to the text because it stands as a whole statement between BEGIN and END.
QString raise(int jetNumber, const QString &table)
{
    return QStringLiteral("SELECT RAISE(ABORT, ") + quoteText(QStringLiteral("qvr:%1:%2").arg(jetNumber).arg(table))
        + QStringLiteral(");");
}

} // namespace THIS_FILE
} // namespace

// SQLite picks a column's affinity from parts of these names: INT gives integer, CHAR and TEXT
// text, FLOA and DOUB real, BLOB none, and BOOLEAN, CURRENCY and DATETIME fall through to numeric.
// A new spelling can therefore change how values are stored and compared.
QString columnTypeName(const FieldMeta &f)
{
    switch (f.type) {
    case dbBoolean:
        return QStringLiteral("BOOLEAN");
    case dbByte:
        return QStringLiteral("TINYINT");
    case dbInteger:
        return QStringLiteral("SMALLINT");
    case dbLong:
        return QStringLiteral("INTEGER");
    case dbCurrency:
        return QStringLiteral("CURRENCY");
    case dbSingle:
        return QStringLiteral("FLOAT");
    case dbDouble:
        return QStringLiteral("DOUBLE");
    case dbDate:
        return QStringLiteral("DATETIME");
    case dbText:
        return QStringLiteral("VARCHAR(%1)").arg(f.size);
    case dbLongBinary:
        return QStringLiteral("BLOB");
    case dbMemo:
        return QStringLiteral("LONGTEXT");
    default:
        return QStringLiteral("BLOB");
    }
}

QString createTableSql(const QString &alias, const TableMeta &t, const QString &physicalName)
{
    // Long binaries go last in the stored row: a value written in pieces then has nothing after
    // it, so SQLite never builds its record whole in memory. Every statement names its columns.
    QStringList columns;
    QStringList longBinaries;
    for (const FieldMeta &f : t.fields)
        (f.type == dbLongBinary ? longBinaries : columns) << THIS_FILE::columnDefinition(t, f, true);
    // Fields A (Text), B (long binary) and C (Long) are stored as A, C, B.
    columns << longBinaries;
    return QStringLiteral("CREATE TABLE ") + quoteId(alias) + QLatin1Char('.') + quoteId(physicalName) + QStringLiteral(" (")
        + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Index names are shared by all tables of a SQLite database, so the table's name in front lets two
// tables each have an index of the same name.
QString physicalIndexName(const QString &table, const QString &index)
{
    return table + QLatin1Char('$') + index;
}

// A descending index on the counter, or one with a second field, does not count as the rowid and
// gets a SQLite index of its own.
bool indexIsRowid(const TableMeta &t, const IndexMeta &ix)
{
    if (ix.fields.size() != 1 || (ix.fields[0].attributes & dbDescending))
        return false;
    const FieldMeta *f = t.field(ix.fields[0].name);
    return f && f->isCounter();
}

QStringList createIndexSql(const QString &alias, const TableMeta &t, const IndexMeta &ix)
{
    if (indexIsRowid(t, ix))
        return {};
    QStringList columns;
    for (const auto &f : ix.fields)
        columns << quoteId(f.name) + ((f.attributes & dbDescending) ? QStringLiteral(" DESC") : QString());
    // The alias goes on the index name only: SQLite takes no database name on the table after ON
    // and looks for it in the index's database.
    return {QStringLiteral("CREATE %1INDEX %2.%3 ON %4 (%5)")
                .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(), quoteId(alias),
                     quoteId(physicalIndexName(t.name, ix.name)), quoteId(t.name), columns.join(QStringLiteral(", ")))};
}

QStringList relationTriggerSql(const QString &alias, const RelationMeta &r)
{
    if (!r.enforced() || r.fields.isEmpty())
        return {};
    // Only the trigger's name takes the alias. SQLite refuses a database name on the table a
    // trigger's body changes, and finds the tables in the trigger's own database.
    const QString s = quoteId(alias) + QLatin1Char('.');
    const QString parent = quoteId(r.table);
    const QString child = quoteId(r.foreignTable);
    QStringList childNotNull;
    for (const auto &f : r.fields)
        childNotNull << QStringLiteral("NEW.") + quoteId(f.foreignName) + QStringLiteral(" IS NOT NULL");
    const QString parentMissing = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(parent, THIS_FILE::matchCondition(r.fields, false, QStringLiteral("NEW.")));
    const QString childRows = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(child, THIS_FILE::matchCondition(r.fields, true, QStringLiteral("OLD.")));
    QStringList keyChanged;
    // UPDATE OF fires when a column is merely named in SET, so the values are compared as well. IS
    // NOT also sees a change to or from Null, where <> would give Null and the trigger would not
    // fire.
    for (const auto &f : r.fields)
        keyChanged << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(quoteId(f.name));

    QStringList sql;
    // A child row needs its parent (a Null in the linked fields needs none).
    sql << QStringLiteral("CREATE TRIGGER %1%2 BEFORE INSERT ON %3 WHEN %4 AND %5 BEGIN %6 END")
               .arg(s, quoteId(THIS_FILE::triggerName(r, "ci")), child, childNotNull.join(QStringLiteral(" AND ")), parentMissing,
                    THIS_FILE::raise(jet::kRelatedRecordRequired, r.table));
    sql << QStringLiteral("CREATE TRIGGER %1%2 BEFORE UPDATE OF %3 ON %4 WHEN %5 AND %6 BEGIN %7 END")
               .arg(s, quoteId(THIS_FILE::triggerName(r, "cu")), THIS_FILE::fieldList(r.fields, true), child,
                    childNotNull.join(QStringLiteral(" AND ")), parentMissing, THIS_FILE::raise(jet::kRelatedRecordRequired, r.table));
    // Deleting a parent deletes its children, or is refused while it has some.
    if (r.attributes & dbRelationDeleteCascade)
        sql << QStringLiteral("CREATE TRIGGER %1%2 AFTER DELETE ON %3 BEGIN DELETE FROM %4 WHERE %5; END")
                   .arg(s, quoteId(THIS_FILE::triggerName(r, "pd")), parent, child, THIS_FILE::matchCondition(r.fields, true, QStringLiteral("OLD.")));
    else
        sql << QStringLiteral("CREATE TRIGGER %1%2 BEFORE DELETE ON %3 WHEN %4 BEGIN %5 END")
                   .arg(s, quoteId(THIS_FILE::triggerName(r, "pd")), parent, childRows, THIS_FILE::raise(jet::kRelatedRecordsExist, r.foreignTable));
    // Changing a parent's key carries the change to its children, or is refused while it has some.
    if (r.attributes & dbRelationUpdateCascade) {
        // This trigger must run after the update. When a parent's key goes from 5 to 9, updating
        // the children fires their own "cu" trigger, which looks for a parent with key 9; before
        // the update there would be none and the change would be refused.
        QStringList assignments;
        for (const auto &f : r.fields)
            assignments << quoteId(f.foreignName) + QStringLiteral(" = NEW.") + quoteId(f.name);
        sql << QStringLiteral("CREATE TRIGGER %1%2 AFTER UPDATE OF %3 ON %4 WHEN %5 BEGIN UPDATE %6 SET %7 WHERE %8; END")
                   .arg(s, quoteId(THIS_FILE::triggerName(r, "pu")), THIS_FILE::fieldList(r.fields, false), parent,
                        keyChanged.join(QStringLiteral(" OR ")), child, assignments.join(QStringLiteral(", ")),
                        THIS_FILE::matchCondition(r.fields, true, QStringLiteral("OLD.")));
    } else {
        // The brackets matter because AND binds tighter than OR: without them, changing the first
        // of two key fields would be refused even for a parent with no children.
        sql << QStringLiteral("CREATE TRIGGER %1%2 BEFORE UPDATE OF %3 ON %4 WHEN (%5) AND %6 BEGIN %7 END")
                   .arg(s, quoteId(THIS_FILE::triggerName(r, "pu")), THIS_FILE::fieldList(r.fields, false), parent,
                        keyChanged.join(QStringLiteral(" OR ")), childRows, THIS_FILE::raise(jet::kRelatedRecordsExist, r.foreignTable));
    }
    return sql;
}

QStringList relationTriggerNames(const RelationMeta &r)
{
    // This test has to match the one in relationTriggerSql, or the names would tell of triggers
    // that are never made.
    if (!r.enforced() || r.fields.isEmpty())
        return {};
    QStringList names;
    for (const char *kind : THIS_FILE::kTriggerKinds)
        names << THIS_FILE::triggerName(r, kind);
    return names;
}

QStringList dropRelationTriggerSql(const QString &alias, const RelationMeta &r)
{
    // Nothing here asks whether the relation is enforced, and IF EXISTS accepts a missing trigger,
    // so a set made in part, or not at all, is dropped without an error.
    QStringList sql;
    for (const char *kind : THIS_FILE::kTriggerKinds)
        sql << QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(quoteId(alias), quoteId(THIS_FILE::triggerName(r, kind)));
    return sql;
}

void checkDefaults(const TableMeta &t)
{
    // The parsed value is thrown away; the call matters for the error it raises.
    for (const FieldMeta &f : t.fields)
        parseDefaultValue(f.defaultValue, f.type, t.name + QLatin1Char('.') + f.name);
}

void rebuildTable(Connection &c, const QString &alias, const TableMeta &oldMeta, const TableMeta &newMeta,
                  const QHash<QString, QString> &sources, const QList<RelationMeta> &relations)
{
    const QString s = quoteId(alias);
    // Triggers on the other table of a relation name this one in their bodies, so dropping this
    // table would not remove them and they would refer to a missing table during the rename. A
    // relation of the table with itself is taken once.
    QList<RelationMeta> touching;
    for (const RelationMeta &r : relations)
        if (sameName(r.table, oldMeta.name) || sameName(r.foreignTable, oldMeta.name))
            touching << r;
    for (const RelationMeta &r : touching)
        for (const QString &sql : dropRelationTriggerSql(alias, r))
            c.exec(sql);

    // Dropping the old table also deletes its row in sqlite_sequence, so the highest number given
    // out is read now; -1 means none was found.
    qint64 savedSeq = -1;
    {
        try {
            Statement st = c.prepare(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?1").arg(s));
            st.bindText(1, oldMeta.name);
            if (st.step())
                savedSeq = st.int64(0);
        } catch (const DaoError &) {
            // no table has an auto-increment field yet
        }
    }

    // The drop takes the table's indexes with it, so these definitions are read while they still
    // exist.
    const QStringList engineIndexes = engineIndexDefinitions(c, alias, oldMeta.name);
    const QString temporary = QStringLiteral("qvr$rebuild");
    c.exec(createTableSql(alias, newMeta, temporary));

    // The two lists run in step. For a new counter ID, a Name kept from the old Name and a new
    // Boolean Active, the targets are "ID", "Name", "Active" and the values rowid, "Name", 0.
    QStringList targets;
    QStringList values;
    const int newCounter = newMeta.counterColumn();
    // Without a counter the rowid is no named column, so it is copied explicitly and rows keep
    // their rowids; with one, the counter's value sets it.
    if (newCounter < 0) {
        targets << QStringLiteral("rowid");
        values << QStringLiteral("rowid");
    }
    for (int i = 0; i < newMeta.fields.size(); ++i) {
        const FieldMeta &f = newMeta.fields[i];
        targets << quoteId(f.name);
        // An old column that no new field names as its source is lost with the old table. A new
        // counter takes the old rowid, so the row with rowid 7 gets number 7.
        const QString source = sources.value(f.name.toCaseFolded());
        if (!source.isEmpty())
            values << quoteId(source);
        else if (i == newCounter)
            values << QStringLiteral("rowid");
        else if (f.type == dbBoolean)
            values << QStringLiteral("0"); // rows that were there read False, whatever the default
        else
            values << QStringLiteral("NULL");
    }
    try {
        c.exec(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %1.%5")
                   .arg(s, quoteId(temporary), targets.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                        quoteId(oldMeta.name)));
    } catch (const DaoError &e) {
        // Rows that break a new rule: the message names the table, not the work copy, and a
        // Null refused by a key is the key's error.
        QString description = e.description();
        if (e.number() == jet::kNullInRequiredField) {
            // Takes what stands between the work table's name with its dot and the next quote:
            // 'qvr$rebuild.Name' gives Name. This must come before the work name is replaced
            // below.
            const QString field = description.section(temporary + QLatin1Char('.'), 1).section(QLatin1Char('\''), 0, 0);
            if (const FieldMeta *f = newMeta.field(field); f && !f->required)
                throw jetError(jet::kNullInIndex);
        }
        description.replace(temporary, newMeta.name);
        throw DaoError(e.number(), description);
    }
    // The old table goes only once every row is copied, and before the rename, since both may have
    // the same name. Its index names become free for the new indexes too.
    c.exec(QStringLiteral("DROP TABLE %1.%2").arg(s, quoteId(oldMeta.name)));
    c.exec(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(s, quoteId(temporary), quoteId(newMeta.name)));
    for (const IndexMeta &ix : newMeta.indexes)
        for (const QString &sql : createIndexSql(alias, newMeta, ix))
            c.exec(sql);
    remakeEngineIndexes(c, alias, engineIndexes);
    for (const RelationMeta &r : touching)
        for (const QString &sql : relationTriggerSql(alias, r))
            c.exec(sql);
    if (savedSeq >= 0 && newCounter >= 0) {
        // The copy only counts the numbers still in rows. If 120 was given out and later deleted
        // and the highest row left is 100, max(100, 120) keeps 120 and the next row gets 121. The
        // rename has already moved the sequence row to the new name.
        Statement st = c.prepare(QStringLiteral("UPDATE %1.sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1").arg(s));
        st.bindText(1, newMeta.name);
        st.bindInt(2, savedSeq);
        st.step();
    }
}

} // namespace qvr::dao::internal
