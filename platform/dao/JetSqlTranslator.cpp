/*
 * Turns a parsed Jet statement into SQL for SQLite, with the result columns and the parameters it
 * needs. The statement's own text is registered first, then its tables become Source entries, and
 * names are resolved against the scopes that list those sources. Stored queries are parsed,
 * translated and put in as subqueries, while parameters from all the texts share one numbering. A
 * JetSqlError thrown anywhere below is turned into an error result in translate().
 */
#include "platform/dao/JetSqlTranslator.h"

#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlParser.h"

#include <memory>

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

// The parse of a stored query's text. A statement that uses stored queries expands them anew
// each time it is translated, and texts that carry values of their own (an id list, say) are
// translated anew each time they run: the stored queries' texts stay the same, so each is
// parsed once. Parsing reads nothing but the text, and the trees are never changed.
std::shared_ptr<const Statement> parsedStoredQuery(const QString &jetSql)
{
    // One cache per thread, so no lock is needed. The key is the query's text and not its name, so
    // an edited query simply misses the cache.
    thread_local QHash<QString, std::shared_ptr<const Statement>> parsed;
    if (const auto found = parsed.constFind(jetSql); found != parsed.constEnd())
        return found.value();
    // Keeps the cache from growing without end. Clearing it in the middle of a translation does no
    // harm: a caller still walking a tree holds its own shared pointer to it.
    if (parsed.size() >= 256)
        parsed.clear();
    // A text that does not parse throws here, before the insert, so failures are not cached.
    auto statement = std::make_shared<const Statement>(parseJetSql(jetSql));
    parsed.insert(jetSql, statement);
    return statement;
}

} // namespace THIS_FILE
} // namespace

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString quoteString(const QString &value)
{
    QString quoted = value;
    // Doubling must come before the NUL replacement, which adds quotes that have to stay single. A
    // value of a, NUL, b becomes ('a' || char(0) || 'b'), and the parentheses keep it one operand
    // wherever it is put.
    quoted.replace(u'\'', QLatin1String("''"));
    // SQLite stops reading SQL text at a NUL: a NUL of the value is written as char(0).
    if (quoted.contains(QChar(u'\0')))
        return QLatin1String("('") + quoted.replace(QChar(u'\0'), QLatin1String("' || char(0) || '")) + QLatin1String("')");
    return u'\'' + quoted + u'\'';
}

QString withoutOuterParentheses(const QString &sql)
{
    if (!sql.startsWith(u'(') || !sql.endsWith(u')'))
        return sql;
    int depth = 0;
    QChar quote;
    // Counts parentheses outside quotes, so ')' in a string does not close anything. In ((a) OR
    // (b)) the depth goes 1, 2, 1, 2, 1 and reaches 0 only at the last character, so the outer
    // pair is removed; just one pair is removed per call.
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar(); // a doubled quote closes and opens again: the same to the count
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')' && --depth == 0 && i != sql.size() - 1)
            return sql; // the first parenthesis closes before the end: (a) OR (b)
    }
    return sql.mid(1, sql.size() - 2);
}

QString withLoopCheck(const QString &check, const QString &condition)
{
    // Either part may be empty, and then the other is returned alone. Without the parentheses
    // around the condition, check AND a OR b would let b pass whatever the check gave.
    if (check.isEmpty() || condition.isEmpty())
        return check.isEmpty() ? condition : check;
    return check + QLatin1String(" AND (") + condition + u')';
}

const OutputColumn *Source::findColumn(const QString &jetName) const
{
    for (const OutputColumn &column : columns) {
        if (column.jetName.compare(jetName, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

TranslationDepth::TranslationDepth(Translator &translator) : m_translator(translator)
{
    constexpr int kMaxDepth = 600;
    // The parser's limit holds for a single text, but stored queries expanded inside one another
    // add their depths up, so the translation has its own count. The test comes before the
    // increment: when the constructor throws, no destructor runs to undo it.
    if (m_translator.m_depth >= kMaxDepth)
        throw tooComplex();
    ++m_translator.m_depth;
}

void JoinNode::collectLeaves(QSet<int> &ids) const
{
    // A node with a source is a leaf; any other node must have both children, since they are
    // followed without a test.
    if (source) {
        ids.insert(source->id);
        return;
    }
    left->collectLeaves(ids);
    right->collectLeaves(ids);
}

SqlTranslation Translator::translate(const QString &jetSql, const JetSqlOptions &options)
{
    SqlTranslation result;
    try {
        m_checkedLoops = options.checkedLoops;
        const Statement statement = parseJetSql(jetSql);
        // The main text is registered before any stored query it uses, so its spelling and type of
        // a parameter win over theirs.
        const TextContext text = registerText(statement, QString());
        switch (statement.kind) {
        case Statement::Kind::Select: {
            const Select &statementSelect = *statement.select;
            // Row ids are asked for only when the statement is one plain SELECT. A union or a
            // parenthesised member switches them off, whatever the options say.
            m_wantRowIds = options.rowIds && statementSelect.members.size() == 1 && statementSelect.orderBy.empty()
                && statementSelect.members.front().core;
            const TranslatedSelect select = translateSelect(*statement.select, nullptr, text, false);
            result.sql = select.sql;
            result.returnsRows = true;
            for (const OutputColumn &column : select.columns)
                result.columns.append({column.sqlName, column.baseTable, column.baseColumn, column.rowIdColumn});
            result.rowIdTables = select.rowIdTables;
            break;
        }
        case Statement::Kind::Insert:
            result.sql = translateInsert(statement, text);
            break;
        case Statement::Kind::Update:
            result.sql = translateUpdate(statement, text);
            break;
        case Statement::Kind::Delete:
            result.sql = translateDelete(statement, text);
            break;
        }
        result.parameters = m_parameters;
        result.declaredParameters = m_declared;
        result.ok = true;
    } catch (const JetSqlError &error) {
        // Starts from an empty result, so no partial SQL, columns or parameters go out with the
        // error.
        result = SqlTranslation();
        result.errorNumber = error.number;
        result.error = error.description;
    }
    return result;
}

TextContext Translator::registerText(const Statement &statement, const QString &queryName)
{
    TextContext text;
    text.queryName = queryName;
    for (const ParameterDecl &decl : statement.parameters) {
        // Parameter names are compared without regard to case. Each text keeps its own list of
        // declared names, while the shared list takes only the first declaration of a name.
        const QString key = decl.name.toLower();
        text.declared.insert(key, decl.name);
        if (!m_declaredSpelling.contains(key)) {
            m_declaredSpelling.insert(key, decl.name);
            m_declared.append({decl.name, decl.type});
        }
    }
    return text;
}

// Jet's resolution of a name: the innermost scope first; "T.c" is column c of source T, and
// a name with dots is also a column of that name (a stored query's column "GiocatoreA.ID").
Translator::ColumnHit Translator::findColumn(const QStringList &parts, Scope &scope) const
{
    const QString full = parts.join(u'.');
    for (Scope *s = &scope; s; s = s->outer) {
        // For a.b.c the first part is tried as the source and "b.c" as the column. If that source
        // lacks the column, the search goes on with the full dotted name, then with the next outer
        // scope.
        if (parts.size() >= 2) {
            const QString rest = parts.mid(1).join(u'.');
            for (const Source *source : s->sources) {
                if (source->name.compare(parts[0], Qt::CaseInsensitive) != 0)
                    continue;
                if (const OutputColumn *column = source->findColumn(rest))
                    return {source, column};
            }
        }
        ColumnHit hit;
        for (const Source *source : s->sources) {
            const OutputColumn *column = source->findColumn(full);
            if (!column)
                continue;
            // Two sources of one scope having the column makes the name ambiguous: a bare ID with
            // tables A and B that both hold it throws, while A.ID was already settled above. A
            // match in an inner scope hides the outer ones.
            if (hit.source && hit.source != source)
                throw ambiguousField(full);
            hit = {source, column};
        }
        if (hit.source)
            return hit;
    }
    return {};
}

// A name declared in the text's PARAMETERS, or that is no column in scope, is a parameter.
SqlExpr Translator::nameReference(const QStringList &parts, Scope &scope)
{
    const QString full = parts.join(u'.');
    // Declared names are tried first, so a declared parameter hides a column of the same name.
    // Only the PARAMETERS of the text the name stands in count here, not those of a query that
    // uses it.
    const auto declared = scope.text->declared.constFind(full.toLower());
    if (declared != scope.text->declared.constEnd()) {
        SqlExpr e;
        e.text = parameterReference(declared.value());
        return e;
    }
    const ColumnHit hit = findColumn(parts, scope);
    if (hit.source)
        return columnReference(*hit.source, *hit.column);
    SqlExpr e;
    e.text = parameterReference(full);
    return e;
}

SqlExpr Translator::columnReference(const Source &source, const OutputColumn &column)
{
    // Every capture that is open gets the source's id, not just the innermost one, so nested
    // captures each see the full set of sources used.
    for (QSet<int> *capture : m_captures)
        capture->insert(source.id);
    SqlExpr e;
    e.text = quoteIdentifier(m_qualifierOverride.value(source.id, source.name)) + u'.'
        + quoteIdentifier(column.sqlName);
    e.isColumn = true;
    e.source = &source;
    e.column = &column;
    return e;
}

QString Translator::parameterReference(const QString &name)
{
    const QString key = name.toLower();
    // Numbers start at 1, so the 0 that value() gives for an unknown key means "not seen yet".
    // [Da] used first becomes ?1, and a later [da] is ?1 again, so one bound value serves both.
    int index = m_parameterIndex.value(key);
    if (index == 0) {
        m_parameters.append(m_declaredSpelling.value(key, name));
        index = int(m_parameters.size());
        m_parameterIndex.insert(key, index);
    }
    return u'?' + QString::number(index);
}

const Source *Translator::addNamedSource(const FromItem &item)
{
    const QString &name = item.name;
    Source source;
    source.id = int(m_sources.size()) + 1;
    source.name = item.alias.isEmpty() ? name : item.alias;
    const bool choosesIndex = item.notIndexed || !item.indexedBy.isEmpty();
    // Tables are looked up before stored queries, so a table wins over a query of the same name.
    if (const std::optional<QStringList> columns = m_schema.tableColumns(name)) {
        source.kind = Source::Kind::Table;
        source.tableName = name;
        for (const QString &column : *columns)
            source.columns.push_back({column, column, QString(), name, column});
        if (item.notIndexed) {
            source.indexSql = QStringLiteral(" NOT INDEXED");
        } else if (!item.indexedBy.isEmpty()) {
            const std::optional<QString> index = m_schema.indexSqlName(name, item.indexedBy);
            if (!index)
                throw notAnIndex(item.indexedBy);
            source.indexSql = QStringLiteral(" INDEXED BY ") + quoteIdentifier(*index);
        }
    } else if (choosesIndex && m_schema.storedQuerySql(name)) {
        throw notAnIndex(item.indexedBy);
    } else if (const std::optional<QString> jetSql = m_schema.storedQuerySql(name)) {
        const TranslatedSelect &query = storedQuery(name, *jetSql);
        source.kind = Source::Kind::Query;
        source.subquerySql = query.sql;
        source.columns = query.columns;
    } else {
        throw tableNotFound(name);
    }
    m_sources.push_back(std::move(source));
    // SqlExpr and the scopes refer to sources by pointer, so entries of m_sources must keep their
    // address while others are added.
    return &m_sources.back();
}

const Source *Translator::addDerivedSource(const Select &select, const QString &alias, const TextContext &text)
{
    const TranslatedSelect translated = translateSelect(select, nullptr, text, true);
    Source source;
    source.id = int(m_sources.size()) + 1;
    source.kind = Source::Kind::Derived;
    // Without an alias the id makes up a name, such as qvr_subquery3 for id 3, because columns are
    // written with their source's name in front.
    source.name = alias.isEmpty() ? QStringLiteral("qvr_subquery%1").arg(source.id) : alias;
    source.subquerySql = translated.sql;
    source.columns = translated.columns;
    m_sources.push_back(std::move(source));
    return &m_sources.back();
}

// A stored query used as a table becomes a subquery; its parameters join the statement's
// by name. Each query is expanded once per statement.
const TranslatedSelect &Translator::storedQuery(const QString &name, const QString &jetSql)
{
    const QString key = name.toLower();
    const auto cached = m_storedQueries.constFind(key);
    if (cached != m_storedQueries.constEnd())
        return cached.value();
    // Catches a query that uses itself, directly or through others: with A using B and B using A,
    // "a" is still in the set when A is reached again. Without this the expansion would not end by
    // itself.
    if (m_expanding.contains(key))
        throw circularReference(name);
    m_expanding.insert(key);
    const std::shared_ptr<const Statement> statement = THIS_FILE::parsedStoredQuery(jetSql);
    if (statement->kind != Statement::Kind::Select)
        throw notSupported(QStringLiteral("una query di comando usata come tabella"));
    const TextContext text = registerText(*statement, name);
    TranslatedSelect translated = translateSelect(*statement->select, nullptr, text, true);
    m_expanding.remove(key);
    return m_storedQueries.insert(key, std::move(translated)).value();
}

QString Translator::tableSql(const QString &table) const
{
    const QString schema = m_schema.tableSchema(table);
    return schema.isEmpty() ? quoteIdentifier(table) : quoteIdentifier(schema) + u'.' + quoteIdentifier(table);
}

QString Translator::sourceSql(const Source &source) const
{
    if (source.kind == Source::Kind::Table) {
        // The comparison is exact, so an alias that differs from the table name only in case still
        // gets its AS. The index choice goes after the alias, where SQLite expects it.
        if (source.name == source.tableName)
            return tableSql(source.tableName) + source.indexSql;
        return tableSql(source.tableName) + QLatin1String(" AS ") + quoteIdentifier(source.name) + source.indexSql;
    }
    return u'(' + source.subquerySql + QLatin1String(") AS ") + quoteIdentifier(source.name);
}

QString Translator::loopCheck(const QStringList &columns) const
{
    if (!m_checkedLoops || columns.isEmpty())
        return {};
    return QLatin1String(kLoopCheck) + u'(' + columns.join(QLatin1String(", ")) + u')';
}

// A column of each source: SQLite evaluates a condition at the innermost loop of the tables it
// reads, so a check that read none would run once per row of the outermost loop only.
QString Translator::loopCheck(const std::vector<const Source *> &sources) const
{
    QStringList columns;
    for (const Source *source : sources) {
        const QString qualifier = quoteIdentifier(m_qualifierOverride.value(source->id, source->name));
        // Tables give their rowid; stored and derived queries have none to rely on, so their first
        // column is used. A source without columns adds nothing, and if no column is left the
        // check is empty, which withLoopCheck leaves out.
        if (source->kind == Source::Kind::Table)
            columns << qualifier + QLatin1String(".rowid");
        else if (!source->columns.empty())
            columns << qualifier + u'.' + quoteIdentifier(source->columns.front().sqlName);
    }
    return loopCheck(columns);
}

} // namespace qvr::dao::jetsql
