#include "platform/dao/internal/FileAsItIs.h"

#include "platform/dao/Constants.h"
#include "platform/dao/internal/Meta.h"
#include "platform/dao/internal/SchemaReadBound.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace qvr::dao::internal::asItIs {

namespace {
namespace THIS_FILE {

QString textOf(sqlite3_stmt *st, int column)
{
    const void *p = sqlite3_column_text16(st, column);
    return p ? QString(static_cast<const QChar *>(p), sqlite3_column_bytes16(st, column) / 2) : QString();
}

QString errorOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Every row of `sql`, its columns as texts; nullopt, with SQLite's words in `error`, when
// it does not run to its end.
std::optional<QList<QStringList>> rows(sqlite3 *db, const char *sql, QString &error)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = errorOf(db);
        sqlite3_finalize(st);
        return std::nullopt;
    }
    QList<QStringList> all;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << textOf(st, c);
        all << row;
    }
    if (rc != SQLITE_DONE)
        error = errorOf(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? std::optional(all) : std::nullopt;
}

// A 64-bit value spread over all its bits (splitmix64's finish), so that sums of them collide
// no more than chance allows.
quint64 spread(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A value as a hash that does not depend on the b-tree it was read from: a real with an
// integral value gives its integer's, as SQLite compares them equal.
quint64 valueHash(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return spread(quint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (d == std::floor(d) && d >= -9.2e18 && d <= 9.2e18)
            return spread(quint64(qint64(d)));
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        return spread(bits ^ 0x5265616cULL);
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The bytes as stored, in the file's encoding: both b-trees hold the same.
        const void *bytes = sqlite3_value_blob(v);
        const int size = sqlite3_value_bytes(v);
        const size_t seed = sqlite3_value_type(v) == SQLITE_TEXT ? 0x54657874U : 0x426c6f62U;
        return spread(quint64(qHashBits(bytes, size_t(size), seed)));
    }
    default:
        return 0x4e756c6c4e756c6cULL;
    }
}

// qvr_rows_sum(value, ...): the rows' count and the sum of a hash of each row's values in order, as
// "sum:count". A sum does not depend on the order the rows are read in, so a table's rows and an
// index's entries read each in its own order give the same when they hold the same rows.
void rowsSumStep(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    auto *sum = static_cast<quint64 *>(sqlite3_aggregate_context(context, 2 * sizeof(quint64)));
    if (!sum) {
        sqlite3_result_error_nomem(context);
        return;
    }
    quint64 row = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < argc; ++i)
        row = spread(row + valueHash(argv[i]));
    sum[0] += row;
    ++sum[1];
}

void rowsSumFinal(sqlite3_context *context)
{
    const auto *sum = static_cast<const quint64 *>(sqlite3_aggregate_context(context, 0));
    const QByteArray text =
        sum ? QByteArray(QByteArray::number(sum[0], 16) + ':' + QByteArray::number(sum[1])) : QByteArray("0:0");
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

QString literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The values of `sql`'s first row, between spaces; nullopt when it does not run to its end.
std::optional<QString> value(sqlite3 *db, const QString &sql)
{
    QString error;
    const auto all = rows(db, sql.toUtf8().constData(), error);
    if (!all)
        return std::nullopt;
    return all->value(0).join(u' ');
}

// The terms of the list of keys of a CREATE INDEX statement, each without its ASC or DESC: an
// expression key is known by its text only. Empty when the list cannot be read.
QStringList keyTerms(const QString &sql)
{
    QStringList terms;
    QString term;
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'"' || c == u'\'' || c == u'`' || c == u'[') {
            // A quoted name or text, its quote doubled within it.
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype end = i + 1;
            while (end < sql.size()
                   && (sql.at(end) != close
                       || (close != u']' && end + 1 < sql.size() && sql.at(end + 1) == close && ++end)))
                ++end;
            if (depth > 0)
                term += sql.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == u'(' && depth++ == 0)
            continue;
        if (depth == 0)
            continue;
        if ((c == u')' && --depth == 0) || (c == u',' && depth == 1)) {
            static const QRegularExpression order(QStringLiteral("\\s+(ASC|DESC)\\s*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
            terms << term.trimmed().remove(order);
            term.clear();
            if (depth == 0)
                return terms;
            continue;
        }
        term += c;
    }
    return {};
}

// Whether the reading `sql` takes each value it passes on from the entries of the index `index`
// as they are, never from the table's rows (which the index would then not be compared with)
// nor worked out again: SQLite reads a key it computes from the index when the reading names
// it as the index does, and moves to the row only for a column the index lacks.
bool fromIndexAlone(sqlite3 *db, const QString &sql, const QString &index)
{
    QString error;
    const auto root = value(
        db,
        QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE type = 'index' AND name = %1").arg(literal(index)));
    const auto program = rows(db, (QStringLiteral("EXPLAIN ") + sql).toUtf8().constData(), error);
    if (!root || !program)
        return false;
    static const QSet<QString> steps = {
        QStringLiteral("Init"),     QStringLiteral("Null"),         QStringLiteral("OpenRead"),
        QStringLiteral("Rewind"),   QStringLiteral("DeferredSeek"), QStringLiteral("Column"),
        QStringLiteral("IdxRowid"), QStringLiteral("RealAffinity"), QStringLiteral("AggStep"),
        QStringLiteral("AggStep1"), QStringLiteral("Next"),         QStringLiteral("AggFinal"),
        QStringLiteral("Copy"),     QStringLiteral("SCopy"),        QStringLiteral("ResultRow"),
        QStringLiteral("Halt"),     QStringLiteral("Transaction"),  QStringLiteral("Goto"),
    };
    QString cursor;
    for (const QStringList &step : *program) {
        const QString &op = step.value(1);
        if (!steps.contains(op))
            return false;
        if (op == QLatin1String("OpenRead") && step.value(3) == *root)
            cursor = step.value(2);
        if ((op == QLatin1String("Column") || op == QLatin1String("IdxRowid"))
            && (cursor.isEmpty() || step.value(2) != cursor))
            return false;
    }
    return !cursor.isEmpty();
}

// Whether every index of the file holds its table's rows and no other, and no unique index two
// equal keys, proved by reading each index through once (its entries, which hold all they need)
// and each table once, compared as sums of the rows' hashes. SQLite's full check instead seeks
// every index for every row, several times as long in a league's tables of many indexes. False
// when a comparison differs or a reading fails, and for a file the readings cannot vouch for: an
// index of some rows only or of expressions, a table without rowids or with a column named as
// the rowid.
bool indexesProven(sqlite3 *db)
{
    if (sqlite3_create_function_v2(db, "qvr_rows_sum", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                   nullptr, nullptr, rowsSumStep, rowsSumFinal, nullptr)
        != SQLITE_OK)
        return false;
    // Every key of every index in one reading: a statement for each index would cost as much as
    // reading the indexes.
    QString error;
    const auto keys = rows(db,
                           "SELECT m.tbl_name, m.name, l.\"unique\", l.partial, t.wr, x.cid, x.name, x.coll, m.sql,"
                           " (SELECT count(*) FROM pragma_table_info(m.tbl_name) WHERE name COLLATE NOCASE"
                           " IN ('rowid', '_rowid_', 'oid'))"
                           " FROM sqlite_schema AS m JOIN pragma_table_list AS t ON t.schema = 'main'"
                           " AND t.name = m.tbl_name JOIN pragma_index_list(m.tbl_name) AS l ON l.name = m.name"
                           " JOIN pragma_index_xinfo(m.name) AS x ON x.key WHERE m.type = 'index'"
                           " ORDER BY m.tbl_name, m.name, x.seqno",
                           error);
    if (!keys)
        return false;
    struct Index
    {
        QString name;
        bool unique = false;
        bool computed = false;
        QStringList columns;
        QStringList notNull;
        QStringList grouped;
    };
    QMap<QString, QList<Index>> tables;
    QStringList terms;
    for (const QStringList &k : *keys) {
        // An index of some rows only, a table without rowids or with a column named as the rowid.
        if (k.value(3) != QLatin1String("0") || k.value(4) != QLatin1String("0") || k.value(9) != QLatin1String("0"))
            return false;
        QList<Index> &indexes = tables[k.value(0)];
        if (indexes.isEmpty() || indexes.last().name != k.value(1)) {
            indexes.append({k.value(1), k.value(2) != QLatin1String("0"), false, {}, {}, {}});
            terms = keyTerms(k.value(8));
        }
        Index &ix = indexes.last();
        QString column;
        if (k.value(5) == QLatin1String("-2")) {
            // An expression key is read from the index's entry when the reading names it as the
            // index does.
            if (ix.columns.size() >= terms.size())
                return false;
            column = QLatin1Char('(') + terms.at(ix.columns.size()) + QLatin1Char(')');
            ix.computed = true;
        } else {
            column = k.value(5) == QLatin1String("-1") ? QStringLiteral("rowid") : quoteId(k.value(6));
        }
        ix.columns << column;
        ix.notNull << column + QStringLiteral(" IS NOT NULL");
        ix.grouped << column + QStringLiteral(" COLLATE ") + quoteId(k.value(7));
    }
    for (auto t = tables.cbegin(); t != tables.cend(); ++t) {
        const QString table = quoteId(t.key());
        QStringList sums;
        QStringList entries;
        for (const Index &ix : *t) {
            const QString sum = QStringLiteral("qvr_rows_sum(%1, rowid)").arg(ix.columns.join(QStringLiteral(", ")));
            sums << sum;
            const QString entriesSql =
                QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3").arg(sum, table, quoteId(ix.name));
            // An index of columns holds all the reading asks for; a computed key must be seen read
            // from the entry, not worked out again from the row.
            if (ix.computed && !fromIndexAlone(db, entriesSql, ix.name))
                return false;
            const auto entry = value(db, entriesSql);
            if (!entry)
                return false;
            entries << *entry;
            if (!ix.unique)
                continue;
            // Keys with a NULL are never equal; the others compare in the index's own orders,
            // which its reading keeps, so equal keys lie side by side.
            const auto clash = value(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 INDEXED BY %2 WHERE %3 "
                                                        "GROUP BY %4 HAVING count(*) > 1 LIMIT 1)")
                                             .arg(table, quoteId(ix.name), ix.notNull.join(QStringLiteral(" AND ")),
                                                  ix.grouped.join(QStringLiteral(", "))));
            if (!clash || *clash != QLatin1String("0"))
                return false;
        }
        // One reading of the table gives the sums of every index.
        const auto tableSums =
            value(db, QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(sums.join(QStringLiteral(", ")), table));
        if (!tableSums || *tableSums != entries.join(u' '))
            return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

QString damage(sqlite3 *db, Check check)
{
    QString error;
    std::optional<QList<QStringList>> catalog;
    {
        // The first statement reads the schema; the quick check that follows checks every
        // row against its table's rules, which takes steps by the million in a season.
        const SchemaReadBound bound(db);
        // The engine's own mark of its files.
        catalog = THIS_FILE::rows(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'qvr_info'", error);
        if (bound.exceeded())
            return QStringLiteral("its schema took longer to read than any league's");
    }
    if (!catalog)
        return error;
    if (catalog->value(0).value(0).toInt() == 0)
        return QStringLiteral("no catalog of this program");
    auto findings = THIS_FILE::rows(db, "PRAGMA quick_check(1)", error);
    if (findings && check == Check::Full
        && (findings->value(0).value(0) != QLatin1String("ok") || !THIS_FILE::indexesProven(db))) {
        // SQLite's own words for what is wrong, which the record of the damage and the opening's
        // mend go by.
        error.clear();
        findings = THIS_FILE::rows(db, "PRAGMA integrity_check(1)", error);
    }
    if (!findings)
        return error;
    const QString finding = findings->value(0).value(0);
    return finding == QLatin1String("ok") ? QString() : finding;
}

void readSchema(sqlite3 *db, FileAsItIs &file, QString &error)
{
    file.defined.clear();
    file.stored.clear();
    const auto tables = THIS_FILE::rows(db, "SELECT name, attributes, connect FROM qvr_tables ORDER BY seq", error);
    const auto fields = THIS_FILE::rows(db, "SELECT table_name, name FROM qvr_fields ORDER BY seq", error);
    const auto columns = THIS_FILE::rows(
        db, "SELECT m.name, p.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS p WHERE m.type = 'table'",
        error);
    if (!tables || !fields || !columns)
        return;
    QHash<QString, qsizetype> definedAt;
    for (const QStringList &t : *tables) {
        const bool link = (t.value(1).toLongLong() & dbAttachedTable) != 0 || !t.value(2).isEmpty();
        if (link)
            continue;
        definedAt.insert(t.value(0).toCaseFolded(), file.defined.size());
        file.defined.append({t.value(0), {}, {}});
    }
    for (const QStringList &f : *fields) {
        const auto at = definedAt.constFind(f.value(0).toCaseFolded());
        if (at != definedAt.constEnd())
            file.defined[*at].fields << f.value(1);
    }
    QHash<QString, QSet<QString>> storedColumns;
    for (const QStringList &c : *columns)
        storedColumns[c.value(0).toCaseFolded()].insert(c.value(1).toCaseFolded());
    for (const StoredTable &t : file.defined) {
        const auto stored = storedColumns.constFind(t.name.toCaseFolded());
        if (stored == storedColumns.constEnd())
            continue;
        StoredTable table{t.name, {}, {}};
        for (const QString &field : t.fields)
            if (stored->contains(field.toCaseFolded()))
                table.fields << field;
        file.stored << table;
    }
}

QStringList missingParts(const FileAsItIs &file)
{
    QHash<QString, const StoredTable *> stored;
    for (const StoredTable &t : file.stored)
        stored.insert(t.name.toCaseFolded(), &t);
    QStringList missing;
    for (const StoredTable &t : file.defined) {
        const StoredTable *s = stored.value(t.name.toCaseFolded());
        if (!s) {
            missing << t.name;
            continue;
        }
        for (const QString &field : t.fields)
            if (!s->fields.contains(field, Qt::CaseInsensitive))
                missing << t.name + QLatin1Char('.') + field;
    }
    return missing;
}

QString brokenUniqueIndex(sqlite3 *db, const FileAsItIs &file)
{
    QString error;
    const auto fields =
        THIS_FILE::rows(db,
                        "SELECT i.table_name, i.name, f.name FROM qvr_indexes AS i"
                        " JOIN qvr_index_fields AS f ON f.table_name = i.table_name AND f.index_name = i.name"
                        " WHERE i.is_unique OR i.is_primary ORDER BY i.seq, i.table_name, i.name, f.position",
                        error);
    if (!fields)
        return error;
    struct Unique
    {
        QString table;
        QString index;
        QStringList fields;
    };
    QList<Unique> indexes;
    for (const QStringList &f : *fields) {
        if (indexes.isEmpty() || indexes.last().table != f.value(0) || indexes.last().index != f.value(1))
            indexes.append({f.value(0), f.value(1), {}});
        indexes.last().fields << f.value(2);
    }
    QHash<QString, const StoredTable *> stored;
    for (const StoredTable &t : file.stored)
        stored.insert(t.name.toCaseFolded(), &t);
    for (const Unique &ix : indexes) {
        const StoredTable *table = stored.value(ix.table.toCaseFolded());
        if (!table || !std::all_of(ix.fields.cbegin(), ix.fields.cend(), [&](const QString &field) {
                return table->fields.contains(field, Qt::CaseInsensitive);
            }))
            continue; // what is missing is said by missingParts
        QStringList columns;
        QStringList notNull;
        for (const QString &field : ix.fields) {
            columns << quoteId(field);
            notNull << quoteId(field) + QStringLiteral(" IS NOT NULL");
        }
        // Each column compares in its own order, the program's for a text. The file's own index,
        // when there is one, is passed over: its entries may lie in another program's order.
        const QByteArray sql =
            QStringLiteral("SELECT 1 FROM %1 NOT INDEXED WHERE %2 GROUP BY %3 HAVING count(*) > 1 LIMIT 1")
                .arg(quoteId(ix.table), notNull.join(QStringLiteral(" AND ")), columns.join(QStringLiteral(", ")))
                .toUtf8();
        const auto clash = THIS_FILE::rows(db, sql.constData(), error);
        if (!clash)
            return error;
        if (!clash->isEmpty())
            return ix.table + QLatin1Char('.') + ix.index;
    }
    return {};
}

QString refusal(const FileAsItIs &file)
{
    if (!file.damage.isEmpty())
        return file.damage;
    const QStringList missing = missingParts(file);
    if (!missing.isEmpty())
        return QStringLiteral("SQLite lacks what the catalog describes: ") + missing.join(QStringLiteral(", "));
    if (!file.brokenIndex.isEmpty())
        return QStringLiteral("rows break the unique index ") + file.brokenIndex;
    return {};
}

} // namespace qvr::dao::internal::asItIs
