#include "platform/dao/internal/IndexMend.h"

#include "platform/dao/internal/CheckRead.h"
#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/Meta.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace qvr::dao::internal::indexMend {

namespace {
namespace THIS_FILE {

// Runs `sql` with the texts `parameters` bound in order, handing each row to `row`, which
// returns false to stop there; false when it does not run to its end or to a stop. A read the
// disk, a lock or memory refuses throws its DaoError: it says nothing of the file.
bool eachRow(sqlite3 *db, const QString &sql, const QStringList &parameters,
             const std::function<bool(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *prepared = nullptr;
    const int prepare = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &prepared, nullptr);
    // Finalized however it ends, a row's handler that throws included: a statement left
    // running would keep the file locked and refuse its detaching.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> st(prepared, &sqlite3_finalize);
    if (prepare != SQLITE_OK) {
        throwIfTheCheckCouldNotRead(db);
        return false;
    }
    for (int i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text16(st.get(), i + 1, parameters[i].utf16(), int(parameters[i].size() * 2), SQLITE_TRANSIENT);
    int rc = SQLITE_ROW;
    bool stopped = false;
    while (!stopped && (rc = sqlite3_step(st.get())) == SQLITE_ROW)
        stopped = !row(st.get());
    if (stopped || rc == SQLITE_DONE)
        return true;
    throwIfTheCheckCouldNotRead(db);
    return false;
}

QString textOf(sqlite3_stmt *st, int column)
{
    const void *p = sqlite3_column_text16(st, column);
    return p ? QString(static_cast<const QChar *>(p), sqlite3_column_bytes16(st, column) / 2) : QString();
}

// The first column of each row of `sql` as a text; nullopt when it does not run to its end.
std::optional<QStringList> names(sqlite3 *db, const QString &sql, const QStringList &parameters)
{
    QStringList all;
    const bool done = eachRow(db, sql, parameters, [&all](sqlite3_stmt *st) {
        all << textOf(st, 0);
        return true;
    });
    return done ? std::optional(all) : std::nullopt;
}

// A value as the file holds it, its kind and its bytes: two values are the same value exactly
// when their keys are equal (a text that differs in the case of a letter only is another text
// here, not for the text order).
QByteArray keyOf(sqlite3_stmt *st, int column)
{
    const int type = sqlite3_column_type(st, column);
    QByteArray key(1, char(type));
    switch (type) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(st, column);
        key.append(reinterpret_cast<const char *>(&v), sizeof v);
        break;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, column);
        key.append(reinterpret_cast<const char *>(&v), sizeof v);
        break;
    }
    case SQLITE_TEXT:
        key.append(static_cast<const char *>(sqlite3_column_text16(st, column)), sqlite3_column_bytes16(st, column));
        break;
    case SQLITE_BLOB:
        key.append(static_cast<const char *>(sqlite3_column_blob(st, column)), sqlite3_column_bytes(st, column));
        break;
    default:
        break;
    }
    return key;
}

// The value a key holds.
Variant valueOf(const QByteArray &key)
{
    if (key.isEmpty())
        return {};
    const QByteArray bytes = key.mid(1);
    switch (int(key[0])) {
    case SQLITE_INTEGER: {
        qint64 v = 0;
        std::memcpy(&v, bytes.constData(), sizeof v);
        return Variant(static_cast<long long>(v));
    }
    case SQLITE_FLOAT: {
        double v = 0;
        std::memcpy(&v, bytes.constData(), sizeof v);
        return Variant(v);
    }
    case SQLITE_TEXT:
        return Variant(QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2));
    case SQLITE_BLOB:
        return Variant(bytes);
    default:
        return {};
    }
}

// An index of the file, as its table and the columns it holds by name, in its order.
struct IndexShape
{
    QString name;
    QString table;
    QStringList columns;
    // Its entries can be set beside its table's rows column by column: it holds no computed
    // key and an entry for every row (no WHERE), on a table of numbered rows.
    bool comparable = false;
};

std::optional<IndexShape> shapeOf(sqlite3 *db, const QString &schema, const QString &index)
{
    IndexShape shape;
    shape.name = index;
    const auto table = names(
        db,
        QStringLiteral("SELECT tbl_name FROM %1.sqlite_schema WHERE type = 'index' AND name = ?1").arg(quoteId(schema)),
        {index});
    if (!table || table->isEmpty())
        return std::nullopt;
    shape.table = table->first();
    bool computed = false;
    const bool read =
        eachRow(db, QStringLiteral("SELECT cid, name FROM pragma_index_xinfo(?1, ?2) WHERE key = 1 ORDER BY seqno"),
                {index, schema}, [&](sqlite3_stmt *st) {
                    if (sqlite3_column_int(st, 0) == -2)
                        computed = true;
                    else
                        shape.columns << textOf(st, 1);
                    return true;
                });
    const auto partial = names(db, QStringLiteral("SELECT partial FROM pragma_index_list(?1, ?2) WHERE name = ?3"),
                               {shape.table, schema, index});
    const auto rowid = names(db,
                             QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE name = ?1 AND type = 'table' "
                                            "AND sql LIKE '%WITHOUT ROWID%'")
                                 .arg(quoteId(schema)),
                             {shape.table});
    shape.comparable = read && !computed && !shape.columns.isEmpty() && partial && partial->value(0) == u"0" && rowid
                       && rowid->value(0) == u"0";
    return shape;
}

// An index read through beside its table's rows.
struct Comparison
{
    bool read = false;
    // Rows the index holds no entry of, or more than one.
    QSet<qint64> missing;
    // Entries of rows the table does not hold.
    int extra = 0;
    // Rows whose entry holds other values, by row: the columns (by their place in the index)
    // that differ, with the table's values and the entry's.
    struct Differing
    {
        QList<int> columns;
        QList<QByteArray> inTable;
        QList<QByteArray> inIndex;
    };
    QHash<qint64, Differing> differing;

    bool same() const { return read && missing.isEmpty() && extra == 0 && differing.isEmpty(); }
    // Whether the index holds the row's value of its column at `place`, as the table does.
    bool holds(qint64 row, int place) const
    {
        if (!read || missing.contains(row))
            return false;
        const auto d = differing.constFind(row);
        return d == differing.constEnd() || !d->columns.contains(place);
    }
};

// Every entry of the index, each row of its table, and what differs between the two. A full
// scan reads an index's pages in their order whatever the order of the keys in them.
Comparison compare(sqlite3 *db, const QString &schema, const IndexShape &index)
{
    Comparison result;
    if (!index.comparable)
        return result;
    QStringList selected;
    for (const QString &column : index.columns)
        selected << quoteId(column);
    const QString from = QStringLiteral("SELECT rowid, %1 FROM %2.%3 ")
                             .arg(selected.join(QStringLiteral(", ")), quoteId(schema), quoteId(index.table));
    const int n = int(index.columns.size());
    QHash<qint64, QList<QByteArray>> entries;
    const auto keys = [n](sqlite3_stmt *st) {
        QList<QByteArray> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << keyOf(st, i + 1);
        return row;
    };
    // Read from the index alone: it holds every column asked for.
    const bool indexRead =
        eachRow(db, from + QStringLiteral("INDEXED BY ") + quoteId(index.name), {}, [&](sqlite3_stmt *st) {
            const qint64 row = sqlite3_column_int64(st, 0);
            if (entries.contains(row))
                result.missing.insert(row);
            else
                entries.insert(row, keys(st));
            return true;
        });
    if (!indexRead)
        return result;
    const bool tableRead = eachRow(db, from + QStringLiteral("NOT INDEXED"), {}, [&](sqlite3_stmt *st) {
        const qint64 row = sqlite3_column_int64(st, 0);
        const auto entry = entries.constFind(row);
        if (entry == entries.constEnd()) {
            result.missing.insert(row);
            return true;
        }
        const QList<QByteArray> values = keys(st);
        Comparison::Differing d;
        for (int i = 0; i < n; ++i) {
            if (values[i] == entry->value(i))
                continue;
            d.columns << i;
            d.inTable << values[i];
            d.inIndex << entry->value(i);
        }
        if (!d.columns.isEmpty())
            result.differing.insert(row, d);
        entries.erase(entry);
        return true;
    });
    result.extra = int(entries.size());
    result.read = tableRead;
    return result;
}

// SQLite's words for an index that does not match its table: a row it lacks, and a count of
// entries other than the table's rows. The index they name; empty for any other finding.
QString indexNamed(const QString &finding)
{
    static const QRegularExpression missing(QStringLiteral("^row -?\\d+ missing from index (.+)$"));
    static const QRegularExpression count(QStringLiteral("^wrong # of entries in index (.+)$"));
    if (const auto m = missing.match(finding); m.hasMatch())
        return m.captured(1);
    if (const auto m = count.match(finding); m.hasMatch())
        return m.captured(1);
    return {};
}

} // namespace THIS_FILE
} // namespace

QString firstFinding(sqlite3 *db, const QString &schema)
{
    const QString sql = QStringLiteral("PRAGMA %1.integrity_check(1)").arg(quoteId(schema));
    const std::optional<QStringList> findings = THIS_FILE::names(db, sql, {});
    if (!findings)
        return QString::fromUtf8(sqlite3_errmsg(db));
    throwIfAFindingIsAReadRefused(findings->value(0));
    return findings->value(0) == u"ok" ? QString() : findings->value(0);
}

Judgement judge(sqlite3 *db, const QString &schema)
{
    Judgement j;
    // Every finding, however many one index gives: a cap would hide the next index out of step.
    QStringList named;
    const QString sql = QStringLiteral("PRAGMA %1.integrity_check(%2)").arg(quoteId(schema)).arg(INT_MAX);
    const bool ran = THIS_FILE::eachRow(db, sql, {}, [&](sqlite3_stmt *st) {
        const QString finding = THIS_FILE::textOf(st, 0);
        if (finding == u"ok")
            return true;
        throwIfAFindingIsAReadRefused(finding);
        if (j.first.isEmpty())
            j.first = finding;
        const QString index = THIS_FILE::indexNamed(finding);
        if (index.isEmpty()) {
            j.damage = finding;
            return false;
        }
        if (!named.contains(index))
            named << index;
        return true;
    });
    if (!ran) {
        j.damage = QString::fromUtf8(sqlite3_errmsg(db));
        return j;
    }
    if (!j.damage.isEmpty())
        return j;

    QHash<QString, THIS_FILE::IndexShape> shapes;
    QHash<QString, THIS_FILE::Comparison> comparisons;
    for (const QString &index : named) {
        const auto shape = THIS_FILE::shapeOf(db, schema, index);
        if (!shape) {
            j.damage = j.first;
            return j;
        }
        shapes.insert(index, *shape);
        const THIS_FILE::Comparison c = THIS_FILE::compare(db, schema, *shape);
        comparisons.insert(index, c);
        if (c.same())
            j.otherOrder << index;
        else
            j.outOfStep.append({index, shape->table, shape->columns});
    }

    // A row out of step is borne out by another index of its table that holds the row's value
    // as the row does: one the check found in step, or one read through that agrees with it.
    const QString siblings =
        QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type = 'index' AND tbl_name = ?1").arg(quoteId(schema));
    QSet<QString> told;
    for (const IndexOutOfStep &outOfStep : std::as_const(j.outOfStep)) {
        const QString &index = outOfStep.name;
        // Copies: the shapes of the other indexes are added to the table as they are read.
        const THIS_FILE::IndexShape shape = shapes.value(index);
        const THIS_FILE::Comparison c = comparisons.value(index);
        const QStringList others = THIS_FILE::names(db, siblings, {shape.table}).value_or(QStringList());
        for (auto row = c.differing.cbegin(); row != c.differing.cend(); ++row) {
            for (qsizetype k = 0; k < row->columns.size(); ++k) {
                const QString &column = shape.columns[row->columns[k]];
                bool borneOut = false;
                for (const QString &other : others) {
                    if (other == index)
                        continue;
                    if (!shapes.contains(other)) {
                        if (const auto s = THIS_FILE::shapeOf(db, schema, other))
                            shapes.insert(other, *s);
                    }
                    const qsizetype place = shapes.value(other).columns.indexOf(column);
                    if (place < 0)
                        continue;
                    const auto compared = comparisons.constFind(other);
                    if (compared == comparisons.constEnd() || compared->holds(row.key(), int(place))) {
                        borneOut = true;
                        break;
                    }
                }
                const QString key = shape.table + u'\n' + QString::number(row.key()) + u'\n' + column;
                if (borneOut || told.contains(key))
                    continue;
                told.insert(key);
                j.rowsNotBorneOut.append({shape.table, row.key(), column, THIS_FILE::valueOf(row->inTable[k]),
                                          THIS_FILE::valueOf(row->inIndex[k])});
            }
        }
    }
    return j;
}

QString rebuild(Connection &c, const QString &alias, const QStringList &indexes)
{
    const auto rollBack = [&c] {
        if (!sqlite3_get_autocommit(c.db()))
            sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        c.invalidateCatalogs();
    };
    try {
        c.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString &index : indexes)
            c.exec(QStringLiteral("REINDEX %1.%2").arg(quoteId(alias), quoteId(index)));
        // Inside the transaction the check reads what the rebuild wrote.
        const QString left = firstFinding(c.db(), alias);
        if (!left.isEmpty()) {
            rollBack();
            return left;
        }
        c.exec(QStringLiteral("COMMIT"));
    } catch (const DaoError &e) {
        rollBack();
        // Two rows that a unique index built again cannot both hold: the rows are what they are.
        if (e.number() == jet::kDuplicateKey)
            return e.description();
        throw;
    }
    return {};
}

} // namespace qvr::dao::internal::indexMend
