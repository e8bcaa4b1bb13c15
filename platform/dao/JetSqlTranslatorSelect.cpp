// SELECT: FROM clauses with Jet's nested joins, output columns named as Jet names them,
// TOP with ties, and UNION with parenthesised members.
#include "platform/dao/JetFunctions.h"
#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlTranslator.h"

#include <utility>

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

const QString kCollateText = QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation);

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::unique_ptr<JoinNode> makeJoin(JoinKind kind, std::unique_ptr<JoinNode> left, std::unique_ptr<JoinNode> right,
                                   std::vector<JoinCondition> on)
{
    auto node = std::make_unique<JoinNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    node->on = std::move(on);
    return node;
}

bool readsAny(const std::vector<JoinCondition> &conditions, const QSet<int> &ids)
{
    for (const JoinCondition &condition : conditions) {
        if (condition.sources.intersects(ids))
            return true;
    }
    return false;
}

} // namespace THIS_FILE
} // namespace

std::unique_ptr<JoinNode> Translator::buildFrom(const FromItem &item, Scope &scope)
{
    auto node = std::make_unique<JoinNode>();
    switch (item.kind) {
    case FromItem::Kind::Named:
        node->source = addNamedSource(item);
        break;
    case FromItem::Kind::Derived:
        node->source = addDerivedSource(*item.select, item.alias, *scope.text);
        break;
    case FromItem::Kind::Join:
        node->kind = item.join;
        node->left = buildFrom(*item.left, scope);
        node->right = buildFrom(*item.right, scope);
        node->onExpr = item.on.get();
        break;
    }
    if (node->source)
        scope.sources.push_back(node->source);
    return node;
}

// The comma-separated list of a FROM clause is a chain of joins without conditions; every
// source is in scope before any ON condition is read.
std::unique_ptr<JoinNode> Translator::buildFromList(const std::vector<FromItemPtr> &items, Scope &scope)
{
    std::unique_ptr<JoinNode> tree;
    for (const FromItemPtr &item : items) {
        std::unique_ptr<JoinNode> next = buildFrom(*item, scope);
        tree = tree ? THIS_FILE::makeJoin(JoinKind::Inner, std::move(tree), std::move(next), {}) : std::move(next);
    }
    if (tree) {
        emitJoinConditions(*tree, scope);
        normalizeJoins(tree);
    }
    return tree;
}

std::unique_ptr<JoinNode> Translator::buildFromTree(const FromItem &item, Scope &scope)
{
    std::unique_ptr<JoinNode> tree = buildFrom(item, scope);
    emitJoinConditions(*tree, scope);
    normalizeJoins(tree);
    return tree;
}

void Translator::emitJoinConditions(JoinNode &node, Scope &scope)
{
    if (node.source)
        return;
    emitJoinConditions(*node.left, scope);
    emitJoinConditions(*node.right, scope);
    if (node.onExpr) {
        JoinCondition condition;
        SourceCapture capture(*this, condition.sources);
        condition.sql = expression(*node.onExpr, scope).text;
        node.on.push_back(std::move(condition));
    }
}

// Jet writes joins nested to the right: A INNER JOIN (B INNER JOIN (C RIGHT JOIN D ON ..) ON ..)
// ON ... Right joins become left joins with their sides swapped, and nested joins are
// flattened into SQLite's left-to-right chain wherever that keeps their meaning, so SQLite
// plans them as plain joins instead of materialising the nested parts:
//   L JOIN (A JOIN B ON x) ON y       = (L JOIN A) JOIN B ON x AND y
//   L JOIN (A LEFT JOIN B ON x) ON y  = (L JOIN A ON y) LEFT JOIN B ON x   when y does not read B
// What cannot be flattened (a left join of a nested join) stays nested in parentheses.
void Translator::normalizeJoins(std::unique_ptr<JoinNode> &node)
{
    if (node->source)
        return;
    normalizeJoins(node->left);
    normalizeJoins(node->right);
    if (node->kind == JoinKind::Right) {
        std::swap(node->left, node->right);
        node->kind = JoinKind::Left;
    }
    while (node->kind == JoinKind::Inner && !node->right->source) {
        std::unique_ptr<JoinNode> right = std::move(node->right);
        if (right->kind == JoinKind::Inner) {
            std::vector<JoinCondition> conditions = std::move(right->on);
            for (JoinCondition &condition : node->on)
                conditions.push_back(std::move(condition));
            node->left = THIS_FILE::makeJoin(JoinKind::Inner, std::move(node->left), std::move(right->left), {});
            node->right = std::move(right->right);
            node->on = std::move(conditions);
            normalizeJoins(node->left);
            continue;
        }
        QSet<int> preserved;
        right->right->collectLeaves(preserved);
        if (THIS_FILE::readsAny(node->on, preserved)) {
            node->right = std::move(right);
            break;
        }
        node->left = THIS_FILE::makeJoin(JoinKind::Inner, std::move(node->left), std::move(right->left), std::move(node->on));
        node->kind = JoinKind::Left;
        node->right = std::move(right->right);
        node->on = std::move(right->on);
        normalizeJoins(node->left);
    }
}

QString Translator::joinSql(const JoinNode &node) const
{
    if (node.source)
        return sourceSql(*node.source);
    QString sql = joinSql(*node.left);
    sql += node.kind == JoinKind::Left ? QLatin1String(" LEFT JOIN ") : QLatin1String(" INNER JOIN ");
    sql += node.right->source ? sourceSql(*node.right->source) : u'(' + joinSql(*node.right) + u')';
    if (!node.on.empty()) {
        QStringList conditions;
        for (const JoinCondition &condition : node.on)
            conditions << condition.sql;
        sql += QLatin1String(" ON ") + conditions.join(QLatin1String(" AND "));
    }
    return sql;
}

// Jet's names for output columns: the alias; else the column's own name, qualified with its
// source ("Fantasquadra_1.Nome") when two columns would share it; else Expr1000, Expr1001...
// by position. A name that a stored query qualified ("Fantasquadra.Nome") and whose qualifier
// is also a source of this SELECT gets that query's name in front
// ("TuttiIncontriSD.Fantasquadra.Nome"), so it cannot be read as that source's column.
std::vector<OutputColumn> Translator::nameColumns(std::vector<PendingColumn> &pending, const Scope &scope,
                                                  const TextContext &text, bool asSource) const
{
    for (PendingColumn &column : pending) {
        if (!column.fromColumn || column.explicitName || !column.name.contains(u'.'))
            continue;
        const QString prefix = column.name.section(u'.', 0, 0);
        for (const Source *source : scope.sources) {
            if (THIS_FILE::sameName(source->name, prefix)) {
                column.name = (column.origin.isEmpty() ? column.qualifier : column.origin) + u'.' + column.name;
                break;
            }
        }
    }
    QHash<QString, int> counts;
    for (const PendingColumn &column : pending)
        ++counts[column.name.toLower()];
    for (PendingColumn &column : pending) {
        if (column.fromColumn && !column.explicitName && counts.value(column.name.toLower()) > 1) {
            column.name = column.qualifier + u'.' + column.name;
            column.origin = text.queryName;
        }
    }
    std::vector<OutputColumn> columns;
    QSet<QString> sqlNames;
    for (const PendingColumn &column : pending) {
        OutputColumn out{column.name, column.name, column.origin, column.baseTable, column.baseColumn};
        if (asSource) {
            // SQLite needs distinct names to tell a subquery's columns apart.
            for (int k = 2; sqlNames.contains(out.sqlName.toLower()); ++k)
                out.sqlName = column.name + QStringLiteral("#%1").arg(k);
            sqlNames.insert(out.sqlName.toLower());
        }
        columns.push_back(out);
    }
    return columns;
}

TranslatedSelect Translator::translateCore(const SelectCore &core, Scope *outer, const TextContext &text, bool asSource)
{
    if (!core.into.isEmpty())
        throw notSupported(QStringLiteral("SELECT ... INTO"));
    if (core.topPercent)
        throw notSupported(QStringLiteral("TOP ... PERCENT"));
    const bool wantRowIds = std::exchange(m_wantRowIds, false);

    Scope scope{outer, &text, {}};
    const std::unique_ptr<JoinNode> from = buildFromList(core.from, scope);

    std::vector<PendingColumn> pending;
    for (const SelectItem &item : core.items) {
        if (item.expr->kind == ExprKind::Star) {
            const QString qualifier = item.expr->parts.join(u'.');
            bool found = qualifier.isEmpty();
            for (const Source *source : scope.sources) {
                if (!qualifier.isEmpty() && !THIS_FILE::sameName(source->name, qualifier))
                    continue;
                found = true;
                for (const OutputColumn &column : source->columns) {
                    pending.push_back({columnReference(*source, column).text, column.jetName, false, true,
                                       source->name, column.origin, column.baseTable, column.baseColumn, source->id});
                }
            }
            if (!found || scope.sources.empty())
                throw syntaxInExpression(qualifier.isEmpty() ? QStringLiteral("*") : qualifier + QLatin1String(".*"));
            continue;
        }
        const SqlExpr e = value(*item.expr, scope);
        PendingColumn column;
        column.sql = e.isColumn || e.isNumeric ? e.text : e.text + THIS_FILE::kCollateText;
        if (!item.alias.isEmpty()) {
            column.name = item.alias;
            column.explicitName = true;
            column.origin = text.queryName;
        } else if (e.isColumn) {
            column.name = e.column->jetName;
            column.fromColumn = true;
            column.qualifier = e.source->name;
            column.origin = e.column->origin;
        } else {
            column.name = QStringLiteral("Expr%1").arg(1000 + pending.size());
            column.origin = text.queryName;
        }
        if (e.isColumn) {
            column.baseTable = e.column->baseTable;
            column.baseColumn = e.column->baseColumn;
            column.sourceId = e.source->id;
        }
        pending.push_back(column);
    }
    TranslatedSelect result;
    result.columns = nameColumns(pending, scope, text, asSource);

    QString body;
    if (from)
        body += QLatin1String(" FROM ") + joinSql(*from);
    const QString condition = withLoopCheck(
        loopCheck(scope.sources), core.where ? withoutOuterParentheses(expression(*core.where, scope).text) : QString());
    if (!condition.isEmpty())
        body += QLatin1String(" WHERE ") + condition;
    if (!core.groupBy.empty()) {
        QStringList terms;
        for (const ExprPtr &term : core.groupBy) {
            const SqlExpr e = value(*term, scope);
            terms << (e.isColumn || e.isNumeric ? e.text : e.text + THIS_FILE::kCollateText);
        }
        body += QLatin1String(" GROUP BY ") + terms.join(QLatin1String(", "));
    }
    if (core.having)
        body += QLatin1String(" HAVING ") + withoutOuterParentheses(expression(*core.having, scope).text);

    QStringList orderTerms;
    QStringList orderExpressions; // without collation and direction, to match select items
    for (const OrderItem &item : core.orderBy) {
        const SqlExpr e = value(*item.expr, scope);
        orderExpressions << e.text;
        orderTerms << (e.isColumn || e.isNumeric ? e.text : e.text + THIS_FILE::kCollateText)
                + (item.descending ? QLatin1String(" DESC") : QString());
    }

    const QString head = core.distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ");
    QStringList namedItems, numberedItems, outerItems;
    for (size_t i = 0; i < pending.size(); ++i) {
        const QString slot = quoteIdentifier(QStringLiteral("qvr_c%1").arg(i + 1));
        namedItems << pending[i].sql + QLatin1String(" AS ") + quoteIdentifier(result.columns[i].sqlName);
        numberedItems << pending[i].sql + QLatin1String(" AS ") + slot;
        outerItems << slot + QLatin1String(" AS ") + quoteIdentifier(result.columns[i].sqlName);
    }
    // The rows of an updatable dynaset are written back through the rowids of its tables.
    if (wantRowIds && !core.distinct && core.groupBy.empty() && !core.having && !core.top && scope.aggregates == 0) {
        QHash<int, int> rowIdColumns;
        for (const Source *source : scope.sources) {
            if (source->kind != Source::Kind::Table)
                continue;
            rowIdColumns.insert(source->id, int(pending.size()) + int(result.rowIdTables.size()));
            namedItems << quoteIdentifier(source->name) + QLatin1String(".rowid AS ")
                    + quoteIdentifier(QStringLiteral("qvr_rowid%1").arg(result.rowIdTables.size() + 1));
            result.rowIdTables << source->tableName;
        }
        for (size_t i = 0; i < pending.size(); ++i) {
            if (!pending[i].baseTable.isEmpty())
                result.columns[i].rowIdColumn = rowIdColumns.value(pending[i].sourceId, -1);
        }
    }
    const QString orderClause = orderTerms.isEmpty() ? QString() : QLatin1String(" ORDER BY ") + orderTerms.join(QLatin1String(", "));

    if (!core.top) {
        result.sql = head + namedItems.join(QLatin1String(", ")) + body + orderClause;
        return result;
    }
    const QString limit = QString::number(*core.top);
    if (orderTerms.isEmpty()) {
        result.sql = head + namedItems.join(QLatin1String(", ")) + body + QLatin1String(" LIMIT ") + limit;
        return result;
    }
    // Jet's TOP n keeps the rows that tie with the n-th in the ORDER BY: exactly the rows whose
    // rank is at most n.
    const QString rankTail = QLatin1String(") WHERE \"qvr_rank\" <= ") + limit + QLatin1String(" ORDER BY \"qvr_rank\"");
    if (!core.distinct) {
        const QString inner = head + numberedItems.join(QLatin1String(", ")) + QLatin1String(", RANK() OVER (ORDER BY ")
            + orderTerms.join(QLatin1String(", ")) + QLatin1String(") AS \"qvr_rank\"") + body;
        result.sql = QLatin1String("SELECT ") + outerItems.join(QLatin1String(", ")) + QLatin1String(" FROM (") + inner + rankTail;
        return result;
    }
    // With DISTINCT the rank is taken over the distinct rows, so the ORDER BY must name
    // selected columns (Jet requires it too); otherwise TOP keeps exactly n rows.
    QStringList slotTerms;
    for (int k = 0; k < orderExpressions.size(); ++k) {
        int slot = -1;
        for (size_t i = 0; i < pending.size() && slot < 0; ++i) {
            if (pending[i].sql == orderExpressions[k] || pending[i].sql == orderExpressions[k] + THIS_FILE::kCollateText)
                slot = int(i);
        }
        if (slot < 0) {
            result.sql = head + namedItems.join(QLatin1String(", ")) + body + orderClause + QLatin1String(" LIMIT ") + limit;
            return result;
        }
        slotTerms << quoteIdentifier(QStringLiteral("qvr_c%1").arg(slot + 1))
                + (core.orderBy[size_t(k)].descending ? QLatin1String(" DESC") : QString());
    }
    const QString distinctRows = head + numberedItems.join(QLatin1String(", ")) + body;
    const QString ranked = QLatin1String("SELECT *, RANK() OVER (ORDER BY ") + slotTerms.join(QLatin1String(", "))
        + QLatin1String(") AS \"qvr_rank\" FROM (") + distinctRows + u')';
    result.sql = QLatin1String("SELECT ") + outerItems.join(QLatin1String(", ")) + QLatin1String(" FROM (") + ranked + rankTail;
    return result;
}

TranslatedSelect Translator::translateSelect(const Select &select, Scope *outer, const TextContext &text, bool asSource)
{
    const TranslationDepth depth(*this);
    if (select.members.size() == 1 && select.orderBy.empty()) {
        const Select::Member &member = select.members.front();
        return member.core ? translateCore(*member.core, outer, text, asSource)
                           : translateSelect(*member.nested, outer, text, asSource);
    }
    TranslatedSelect result;
    for (size_t i = 0; i < select.members.size(); ++i) {
        const Select::Member &member = select.members[i];
        const bool named = asSource && i == 0;
        const TranslatedSelect part = member.core ? translateCore(*member.core, outer, text, named)
                                                  : translateSelect(*member.nested, outer, text, named);
        if (i == 0)
            result.columns = part.columns;
        else if (part.columns.size() != result.columns.size())
            throw unionColumns();
        // SQLite takes no ORDER BY or LIMIT inside a UNION member, nor parentheses around one.
        const bool wrap = member.nested || member.core->top || !member.core->orderBy.empty();
        if (i > 0)
            result.sql += select.unionAll[i - 1] ? QLatin1String(" UNION ALL ") : QLatin1String(" UNION ");
        result.sql += wrap ? QLatin1String("SELECT * FROM (") + part.sql + u')' : part.sql;
    }
    // The ORDER BY of a union names columns of its first member.
    QStringList terms;
    for (const OrderItem &item : select.orderBy) {
        const Expr &e = *item.expr;
        QString term;
        if (e.kind == ExprKind::Number) {
            term = e.text;
        } else if (e.kind == ExprKind::Name) {
            const QString full = e.parts.join(u'.');
            for (const OutputColumn &column : result.columns) {
                if (THIS_FILE::sameName(column.jetName, full))
                    term = quoteIdentifier(column.sqlName);
            }
            for (const OutputColumn &column : result.columns) {
                if (term.isEmpty() && THIS_FILE::sameName(column.jetName, e.parts.last()))
                    term = quoteIdentifier(column.sqlName);
            }
        }
        if (term.isEmpty())
            throw syntaxInOrderBy();
        terms << term + (item.descending ? QLatin1String(" DESC") : QString());
    }
    if (!terms.isEmpty())
        result.sql += QLatin1String(" ORDER BY ") + terms.join(QLatin1String(", "));
    return result;
}

} // namespace qvr::dao::jetsql
