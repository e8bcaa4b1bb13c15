#include "platform/dao/internal/EngineIndexes.h"

#include "platform/dao/internal/Connection.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite keeps an index's text from "CREATE INDEX " on, without the file it lives in.
const QString kCreateIndex = QStringLiteral("CREATE INDEX ");

bool fitsTable(const EngineIndex &ix, const TableMeta &t)
{
    return !t.isLink() && sameName(t.name, QLatin1String(ix.table)) && t.field(QLatin1String(ix.key))
        && std::all_of(ix.columns.cbegin(), ix.columns.cend(),
                       [&t](const char *column) { return t.field(QLatin1String(column)) != nullptr; });
}

QString createSql(const QString &alias, const EngineIndex &ix)
{
    QStringList columns{QStringLiteral("(%1 + 0)").arg(quoteId(QLatin1String(ix.key)))};
    for (const char *column : ix.columns)
        columns << quoteId(QLatin1String(column));
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
        .arg(quoteId(alias), quoteId(QLatin1String(ix.name)), quoteId(QLatin1String(ix.table)),
             columns.join(QStringLiteral(", ")));
}

} // namespace THIS_FILE
} // namespace

void addMissingEngineIndexes(Connection &c, const QString &alias, const QList<TableMeta> &tables,
                             const QList<EngineIndex> &indexes)
{
    QStringList missing;
    for (const EngineIndex &ix : indexes)
        if (!hasIndex(c, alias, QLatin1String(ix.name))
            && std::any_of(tables.cbegin(), tables.cend(), [&ix](const TableMeta &t) { return THIS_FILE::fitsTable(ix, t); }))
            missing << THIS_FILE::createSql(alias, ix);
    if (missing.isEmpty())
        return;
    AtomicOp op(c);
    for (const QString &sql : missing)
        c.exec(sql);
    op.commit();
}

bool hasIndex(Connection &c, const QString &alias, const QString &name)
{
    Statement st = c.prepare(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE")
                                 .arg(quoteId(alias)));
    st.bindText(1, name);
    return st.step();
}

bool hasEngineIndex(Connection &c, FileState &file, const QString &name)
{
    // One header field, against a look through the whole schema: a schema changed by this
    // connection or by another program since the answer was given asks again.
    Statement version = c.prepare(QStringLiteral("PRAGMA %1.schema_version").arg(quoteId(file.alias)));
    const qint64 now = version.step() ? version.int64(0) : -1;
    FileState::EngineIndexAnswers &answers = file.engineIndexes;
    if (answers.schemaVersion != now || now < 0) {
        answers.present.clear();
        answers.schemaVersion = now;
    }
    const QString key = name.toLower();
    const auto known = answers.present.constFind(key);
    if (known != answers.present.cend())
        return *known;
    const bool present = hasIndex(c, file.alias, name);
    answers.present.insert(key, present);
    return present;
}

QStringList engineIndexDefinitions(Connection &c, const QString &alias, const QString &table)
{
    Statement st = c.prepare(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE "
                                            "AND name LIKE 'qvr\\_%' ESCAPE '\\' AND substr(sql, 1, 13) = 'CREATE INDEX ' ORDER BY rowid")
                                 .arg(quoteId(alias)));
    st.bindText(1, table);
    QStringList definitions;
    while (st.step())
        definitions << st.text(0);
    return definitions;
}

void remakeEngineIndexes(Connection &c, const QString &alias, const QStringList &definitions)
{
    // SQLite takes a double-quoted name that is no column of the table for a text, and would
    // make the index on that text: a column gone with the rebuild must fail the index instead.
    int quotedTexts = 0;
    sqlite3_db_config(c.db(), SQLITE_DBCONFIG_DQS_DDL, -1, &quotedTexts);
    sqlite3_db_config(c.db(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    const auto restore = qScopeGuard([&] { sqlite3_db_config(c.db(), SQLITE_DBCONFIG_DQS_DDL, quotedTexts, nullptr); });
    for (const QString &definition : definitions) {
        try {
            c.exec(THIS_FILE::kCreateIndex + quoteId(alias) + QLatin1Char('.') + definition.mid(THIS_FILE::kCreateIndex.size()));
        } catch (const DaoError &e) {
            // A column it names went with the rebuild (SQLite's "no such column"): the index
            // goes with it, and every statement gives the same rows without it.
            if (e.number() != jet::kTooFewParameters)
                throw;
        }
    }
}

} // namespace qvr::dao::internal
