#include "platform/dao/internal/IndexMend.h"

#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/Meta.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <functional>
#include <optional>

namespace qvr::dao::internal::indexMend {

namespace {
namespace THIS_FILE {

// As many findings as a few flipped bytes give, and few enough to read at once.
constexpr int kFindings = 100;

// Runs `sql` with the texts `parameters` bound in order, handing each row to `row`; false
// when it does not run to its end.
bool eachRow(Connection &c, const QString &sql, const QStringList &parameters,
             const std::function<void(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare16_v2(c.db(), sql.utf16(), int(sql.size() * 2), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    for (int i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text16(st, i + 1, parameters[i].utf16(), int(parameters[i].size() * 2), SQLITE_TRANSIENT);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        row(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// The rows of `sql`, each column's bytes; nullopt when it does not run to its end.
std::optional<QList<QList<QByteArray>>> rows(Connection &c, const QString &sql, const QStringList &parameters)
{
    QList<QList<QByteArray>> all;
    const bool done = eachRow(c, sql, parameters, [&all](sqlite3_stmt *st) {
        QList<QByteArray> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const void *bytes = sqlite3_column_blob(st, i);
            row << (bytes ? QByteArray(static_cast<const char *>(bytes), sqlite3_column_bytes(st, i)) : QByteArray());
        }
        all << row;
    });
    return done ? std::optional(all) : std::nullopt;
}

// The first column of each row of `sql` as a text; nullopt when it does not run to its end.
std::optional<QStringList> names(Connection &c, const QString &sql, const QStringList &parameters)
{
    QStringList all;
    const bool done = eachRow(c, sql, parameters, [&all](sqlite3_stmt *st) {
        const void *p = sqlite3_column_text16(st, 0);
        all << (p ? QString(static_cast<const QChar *>(p), sqlite3_column_bytes16(st, 0) / 2) : QString());
    });
    return done ? std::optional(all) : std::nullopt;
}

// The columns an index holds by name, in its order; its expressions left out.
QStringList columnsOf(Connection &c, const QString &alias, const QString &index)
{
    return names(c, QStringLiteral("SELECT name FROM pragma_index_info(?1, ?2) WHERE name IS NOT NULL ORDER BY seqno"),
                 {index, alias})
        .value_or(QStringList());
}

// The values of `columns` in the row `rowid` of `table`, as the index `index` holds them, or
// as the table does (`index` empty); nullopt when the index holds no entry of the row.
std::optional<QList<QByteArray>> values(Connection &c, const QString &alias, const QString &table, const QString &index,
                                        const QStringList &columns, const QString &rowid)
{
    // As blobs, the bytes the file holds: a text that differs in the case of a letter only is
    // another text here, not for the text order.
    QStringList selected;
    for (const QString &column : columns)
        selected << QStringLiteral("CAST(%1 AS BLOB)").arg(quoteId(column));
    // Read from the index alone: it holds every column asked for.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2.%3 %4 WHERE rowid = CAST(?1 AS INTEGER)")
            .arg(selected.join(QStringLiteral(", ")), quoteId(alias), quoteId(table),
                 index.isEmpty() ? QStringLiteral("NOT INDEXED") : QStringLiteral("INDEXED BY ") + quoteId(index));
    const auto found = rows(c, sql, {rowid});
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

} // namespace THIS_FILE
} // namespace

QStringList fullCheck(Connection &c, const QString &alias)
{
    const QString sql = QStringLiteral("PRAGMA %1.integrity_check(%2)").arg(quoteId(alias)).arg(THIS_FILE::kFindings);
    const std::optional<QStringList> findings = THIS_FILE::names(c, sql, {});
    if (!findings)
        return QStringList{QString::fromUtf8(sqlite3_errmsg(c.db()))};
    if (*findings == QStringList{QStringLiteral("ok")})
        return {};
    return *findings;
}

QStringList outOfStep(Connection &c, const QString &alias, const QStringList &findings)
{
    // SQLite's words for an index that does not match its table: a row it lacks, and a count
    // of entries other than the table's rows.
    static const QRegularExpression missing(QStringLiteral("^row (-?\\d+) missing from index (.+)$"));
    static const QRegularExpression count(QStringLiteral("^wrong # of entries in index (.+)$"));
    QStringList indexes;
    QMultiHash<QString, QString> rowsMissing; // index -> rowid
    for (const QString &finding : findings) {
        if (const auto m = missing.match(finding); m.hasMatch()) {
            rowsMissing.insert(m.captured(2), m.captured(1));
            if (!indexes.contains(m.captured(2)))
                indexes << m.captured(2);
        } else if (const auto n = count.match(finding); n.hasMatch()) {
            if (!indexes.contains(n.captured(1)))
                indexes << n.captured(1);
        } else {
            return {};
        }
    }
    const QString schema =
        QStringLiteral("SELECT tbl_name FROM %1.sqlite_schema WHERE type = 'index' AND name = ?1").arg(quoteId(alias));
    const QString siblings =
        QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type = 'index' AND tbl_name = ?1 AND name <> ?2")
            .arg(quoteId(alias));
    for (const QString &index : indexes) {
        const auto table = THIS_FILE::names(c, schema, {index});
        if (!table || table->isEmpty())
            return {};
        const QString tableName = table->first();
        const QStringList columns = THIS_FILE::columnsOf(c, alias, index);
        const auto others = THIS_FILE::names(c, siblings, {tableName, index});
        if (!others)
            return {};
        for (const QString &rowid : rowsMissing.values(index)) {
            const auto row = THIS_FILE::values(c, alias, tableName, {}, columns, rowid);
            if (!row)
                return {};
            // An index holding no entry of the row lost it, or the row's number: the row is
            // not in question.
            const auto entry = THIS_FILE::values(c, alias, tableName, index, columns, rowid);
            if (!entry)
                continue;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (entry->value(i) == row->value(i))
                    continue;
                // The row and the index differ in this column: another index that holds the
                // row's very bytes for it, and that the check found in step with the row, bears
                // the row out.
                bool borneOut = false;
                for (const QString &name : *others) {
                    if (rowsMissing.contains(name, rowid) || !THIS_FILE::columnsOf(c, alias, name).contains(columns[i]))
                        continue;
                    const auto copy = THIS_FILE::values(c, alias, tableName, name, {columns[i]}, rowid);
                    if (copy && copy->value(0) == row->value(i)) {
                        borneOut = true;
                        break;
                    }
                }
                if (!borneOut)
                    return {};
            }
        }
    }
    return indexes;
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
        const QStringList left = fullCheck(c, alias);
        if (!left.isEmpty()) {
            rollBack();
            return left.first();
        }
        c.exec(QStringLiteral("COMMIT"));
    } catch (const DaoError &e) {
        rollBack();
        return e.description();
    }
    return {};
}

} // namespace qvr::dao::internal::indexMend
