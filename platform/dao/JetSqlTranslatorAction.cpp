// INSERT, UPDATE and DELETE. SQLite updates and deletes in one table only, so Jet's joined
// forms pick their rows by rowid through a subquery over the whole join.
#include "platform/dao/Constants.h"
#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlTranslator.h"

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

const QString kTargetAlias = QStringLiteral("\"qvr_target\"");

QString whereClause(const QString &condition)
{
    return condition.isEmpty() ? QString() : QLatin1String(" WHERE ") + condition;
}

std::optional<QString> findName(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return std::nullopt;
}

// The types whose stored form can differ from the value written (see ValueRules.h).
bool convertsOnWrite(int type)
{
    return type == dbBoolean || type == dbByte || type == dbInteger || type == dbLong || type == dbCurrency
        || type == dbSingle || type == dbDouble || type == dbDate;
}

// A value holding a SELECT, computed row by row as SQLite writes, would read the rows the
// statement has already changed (a swap of two rows' values would copy one onto both).
bool readsThroughASelect(const Expr &expr)
{
    if (expr.select)
        return true;
    for (const ExprPtr &arg : expr.args) {
        if (arg && readsThroughASelect(*arg))
            return true;
    }
    return false;
}

} // namespace THIS_FILE
} // namespace

// What a column of `table` receives: the value as AddNew would store it in that column.
QString Translator::storedForm(const QString &table, const QString &column, const QString &valueSql) const
{
    const int type = m_schema.columnType(table, column);
    if (!THIS_FILE::convertsOnWrite(type))
        return valueSql;
    return QLatin1String("JETSTORE(") + valueSql + QLatin1String(", ") + QString::number(type) + u')';
}

// Without a column list, INSERT ... SELECT fills the columns whose names the SELECT's columns
// carry, as Jet does; VALUES without a list fills every column in order.
QString Translator::translateInsert(const Statement &statement, const TextContext &text)
{
    const std::optional<QStringList> tableColumns = m_schema.tableColumns(statement.target);
    if (!tableColumns) {
        if (m_schema.storedQuerySql(statement.target))
            throw notUpdatable();
        throw tableNotFound(statement.target);
    }
    QStringList targets;
    for (const QString &name : statement.targetColumns) {
        const std::optional<QString> column = THIS_FILE::findName(*tableColumns, name);
        if (!column)
            throw unknownInsertField(name);
        targets << *column;
    }

    QString source;
    if (!statement.select) {
        Scope scope{nullptr, &text, {}};
        QStringList values;
        for (const ExprPtr &e : statement.values)
            values << value(*e, scope).text;
        if (targets.isEmpty())
            targets = *tableColumns;
        if (values.size() != targets.size())
            throw valuesCount();
        for (qsizetype i = 0; i < values.size(); ++i)
            values[i] = storedForm(statement.target, targets[i], values[i]);
        source = QLatin1String("VALUES (") + values.join(QLatin1String(", ")) + u')';
    } else {
        // Translated as a source: its columns get distinct names, by which the outer SELECT
        // passes each through JETSTORE.
        const TranslatedSelect select = translateSelect(*statement.select, nullptr, text, true);
        if (targets.isEmpty()) {
            for (const OutputColumn &column : select.columns) {
                std::optional<QString> target = THIS_FILE::findName(*tableColumns, column.jetName);
                if (!target)
                    target = THIS_FILE::findName(*tableColumns, column.jetName.section(u'.', -1));
                if (!target)
                    throw unknownInsertField(column.jetName);
                targets << *target;
            }
        } else if (size_t(targets.size()) != select.columns.size()) {
            throw valuesCount();
        }
        QStringList values;
        bool converts = false;
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const QString column = QLatin1String("\"qvr_insert\".") + quoteIdentifier(select.columns[size_t(i)].sqlName);
            values << storedForm(statement.target, targets[i], column);
            converts = converts || values.back() != column;
        }
        source = converts ? QLatin1String("SELECT ") + values.join(QLatin1String(", ")) + QLatin1String(" FROM (")
                + select.sql + QLatin1String(") AS \"qvr_insert\"")
                          : select.sql;
    }
    QStringList quoted;
    for (const QString &target : targets)
        quoted << quoteIdentifier(target);
    return QLatin1String("INSERT INTO ") + tableSql(statement.target) + QLatin1String(" (")
        + quoted.join(QLatin1String(", ")) + QLatin1String(") ") + source;
}

// UPDATE over a join writes one table, the one its SET names. A value that reads only that
// table is computed on the row itself; one that reads the other tables comes from the join row
// of the updated row (Jet also takes one of them when several match). Every value is read
// from the tables as they were before the statement: where a value reads other rows (a
// SELECT, or another table of a join) all of them are computed first, by an UPDATE ... FROM
// over the rows to write, which SQLite reads whole before it writes the first one.
QString Translator::translateUpdate(const Statement &statement, const TextContext &text)
{
    Scope scope{nullptr, &text, {}};
    const std::unique_ptr<JoinNode> from = buildFromTree(*statement.source, scope);

    const Source *target = nullptr;
    std::vector<const OutputColumn *> columns;
    for (const auto &assignment : statement.assignments) {
        const ColumnHit hit = findColumn(assignment.first->parts, scope);
        if (!hit.source || hit.source->kind != Source::Kind::Table || (target && target != hit.source))
            throw notUpdatable();
        target = hit.source;
        columns.push_back(hit.column);
    }
    const QString condition = statement.where ? expression(*statement.where, scope).text : QString();

    std::vector<QString> values;
    bool readsOtherRows = false;
    for (const auto &assignment : statement.assignments) {
        QSet<int> reads;
        {
            SourceCapture capture(*this, reads);
            values.push_back(value(*assignment.second, scope).text);
        }
        reads.remove(target->id);
        readsOtherRows = readsOtherRows || !reads.isEmpty() || THIS_FILE::readsThroughASelect(*assignment.second);
    }

    QStringList assignments;
    if (readsOtherRows) {
        const QString fromSql = from->source ? sourceSql(*target) : joinSql(*from);
        QStringList computed{quoteIdentifier(target->name) + QLatin1String(".rowid AS \"qvr_rowid\"")};
        for (size_t i = 0; i < columns.size(); ++i) {
            const QString name = QStringLiteral("qvr_value%1").arg(i);
            computed << values[i] + QLatin1String(" AS ") + quoteIdentifier(name);
            assignments << quoteIdentifier(columns[i]->sqlName) + QLatin1String(" = ")
                    + storedForm(target->tableName, columns[i]->sqlName, QLatin1String("\"qvr_new\".") + quoteIdentifier(name));
        }
        const QString newRowId = QStringLiteral("\"qvr_new\".\"qvr_rowid\"");
        return QLatin1String("UPDATE ") + tableSql(target->tableName) + QLatin1String(" AS ") + THIS_FILE::kTargetAlias
            + QLatin1String(" SET ") + assignments.join(QLatin1String(", ")) + QLatin1String(" FROM (SELECT ")
            + computed.join(QLatin1String(", ")) + QLatin1String(" FROM ") + fromSql
            + THIS_FILE::whereClause(withLoopCheck(loopCheck(scope.sources), condition)) + QLatin1String(") AS \"qvr_new\"")
            + THIS_FILE::whereClause(withLoopCheck(loopCheck({THIS_FILE::kTargetAlias + QLatin1String(".rowid"), newRowId}),
                                        THIS_FILE::kTargetAlias + QLatin1String(".rowid = ") + newRowId));
    }

    if (from->source) {
        for (size_t i = 0; i < columns.size(); ++i)
            assignments << quoteIdentifier(columns[i]->sqlName) + QLatin1String(" = ")
                    + storedForm(target->tableName, columns[i]->sqlName, values[i]);
        return QLatin1String("UPDATE ") + sourceSql(*target) + QLatin1String(" SET ")
            + assignments.join(QLatin1String(", ")) + THIS_FILE::whereClause(withLoopCheck(loopCheck(scope.sources), condition));
    }

    // Over a join, values that read only the updated row: computed on the row itself.
    m_qualifierOverride.insert(target->id, QStringLiteral("qvr_target"));
    for (size_t i = 0; i < columns.size(); ++i) {
        assignments << quoteIdentifier(columns[i]->sqlName) + QLatin1String(" = ")
                + storedForm(target->tableName, columns[i]->sqlName, value(*statement.assignments[i].second, scope).text);
    }
    m_qualifierOverride.remove(target->id);
    return QLatin1String("UPDATE ") + tableSql(target->tableName) + QLatin1String(" AS ") + THIS_FILE::kTargetAlias
        + QLatin1String(" SET ") + assignments.join(QLatin1String(", "))
        + THIS_FILE::whereClause(withLoopCheck(loopCheck({THIS_FILE::kTargetAlias + QLatin1String(".rowid")}),
                                    THIS_FILE::kTargetAlias + QLatin1String(".rowid IN (SELECT ") + quoteIdentifier(target->name)
                                        + QLatin1String(".rowid FROM ") + joinSql(*from)
                                        + THIS_FILE::whereClause(withLoopCheck(loopCheck(scope.sources), condition)) + u')'));
}

// DELETE over a join deletes from the table its "T.*" names; Jet asks for that name when the
// FROM clause holds more than one table.
QString Translator::translateDelete(const Statement &statement, const TextContext &text)
{
    Scope scope{nullptr, &text, {}};
    const std::unique_ptr<JoinNode> from = buildFromTree(*statement.source, scope);

    const Source *target = statement.deleteTargets.isEmpty() ? from->source : nullptr;
    for (const QString &name : statement.deleteTargets) {
        const Source *named = nullptr;
        for (const Source *source : scope.sources) {
            if (source->name.compare(name, Qt::CaseInsensitive) == 0)
                named = source;
        }
        if (!named || (target && target != named))
            throw deleteTableNeeded();
        target = named;
    }
    if (!target)
        throw deleteTableNeeded();
    if (target->kind != Source::Kind::Table)
        throw notUpdatable();

    const QString condition = statement.where ? expression(*statement.where, scope).text : QString();
    const QString checked = withLoopCheck(loopCheck(scope.sources), condition);
    if (from->source)
        return QLatin1String("DELETE FROM ") + sourceSql(*target) + THIS_FILE::whereClause(checked);
    return QLatin1String("DELETE FROM ") + tableSql(target->tableName)
        + THIS_FILE::whereClause(withLoopCheck(loopCheck(QStringList{QStringLiteral("rowid")}),
                                    QLatin1String("rowid IN (SELECT ") + quoteIdentifier(target->name)
                                        + QLatin1String(".rowid FROM ") + joinSql(*from) + THIS_FILE::whereClause(checked) + u')'));
}

} // namespace qvr::dao::jetsql
