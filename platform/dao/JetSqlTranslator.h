#pragma once
// The translation of a parsed Jet SQL text into SQLite text. It resolves every name against
// the tables and stored queries in scope (a name that resolves to no column is a parameter,
// as in Jet), expands stored queries used as tables into subqueries, gives output columns
// the names Jet gives them, and rewrites what SQLite lacks (joined UPDATE and DELETE, TOP
// with ties, Jet's operators and functions). The implementation is split by clause:
// JetSqlTranslator.cpp (names, parameters, sources), JetSqlTranslatorExpr.cpp,
// JetSqlTranslatorSelect.cpp and JetSqlTranslatorAction.cpp.
#include "platform/dao/JetSql.h"
#include "platform/dao/JetSqlAst.h"

#include <QHash>
#include <QSet>

#include <deque>

namespace qvr::dao::jetsql {

// One output column of a translated SELECT.
struct OutputColumn
{
    QString jetName;    // the name Jet gives the column: what callers read
    QString sqlName;    // its alias in the SQLite text (unique when the SELECT is a source)
    QString origin;     // the query whose select list formed a qualified name such as "T.c"
    QString baseTable;  // a table column passed through unchanged: its table and column
    QString baseColumn;
    int rowIdColumn = -1; // see SqlColumn
};

// A select-list column before Jet's naming rules give it its final name.
struct PendingColumn
{
    QString sql;              // the expression, collation included
    QString name;             // the alias, the column's name or ExprNNNN
    bool explicitName = false;
    bool fromColumn = false;  // a column of a source, passed through
    QString qualifier;        // that source's name
    QString origin;
    QString baseTable;
    QString baseColumn;
    int sourceId = 0;         // the source of a column passed through
};

struct TranslatedSelect
{
    QString sql;
    std::vector<OutputColumn> columns;
    QStringList rowIdTables;  // see SqlTranslation
};

// A table, stored query or subquery of a FROM clause.
struct Source
{
    enum class Kind { Table, Query, Derived };
    int id = 0;
    Kind kind = Kind::Table;
    QString name;         // how the text refers to it: its alias, else its name as written
    QString tableName;    // Table: the table's name as written
    QString indexSql;     // Table: " INDEXED BY ..." or " NOT INDEXED", as the text chose
    QString subquerySql;  // Query, Derived
    std::vector<OutputColumn> columns;

    const OutputColumn *findColumn(const QString &jetName) const;
};

// What one text declares: its PARAMETERS apply to names of that text only.
struct TextContext
{
    QString queryName;                 // the stored query being expanded; empty for the statement
    QHash<QString, QString> declared;  // lower-case name -> name as declared
};

struct Scope
{
    Scope *outer = nullptr;
    const TextContext *text = nullptr;
    std::vector<const Source *> sources; // in the order the FROM clause names them
    int aggregates = 0;                  // aggregate functions met in this SELECT's own clauses
};

// SQLite text of one expression and what is known of it.
struct SqlExpr
{
    QString text;
    bool isColumn = false;    // a plain column: its declared collation applies
    bool isCondition = false; // a comparison or logical result (1/0 in SQLite, -1/0 in Jet)
    bool isNumeric = false;   // never text, so no text collation is needed
    const Source *source = nullptr;
    const OutputColumn *column = nullptr;
};

struct JoinCondition
{
    QString sql;
    QSet<int> sources; // the sources it reads
};

// A FROM clause as a tree; leaves are sources.
struct JoinNode
{
    const Source *source = nullptr;
    JoinKind kind = JoinKind::Inner;
    std::unique_ptr<JoinNode> left, right;
    const Expr *onExpr = nullptr;
    std::vector<JoinCondition> on;

    void collectLeaves(QSet<int> &ids) const;
};

QString quoteIdentifier(const QString &name);
QString quoteString(const QString &value);
// A whole condition as a clause takes it (WHERE, HAVING): the parentheses around all of it
// go, as each level costs SQLite's parser stack.
QString withoutOuterParentheses(const QString &sql);
// A WHERE clause's condition with the check of its loop (either may be empty).
QString withLoopCheck(const QString &check, const QString &condition);

class Translator
{
public:
    explicit Translator(const JetSchema &schema) : m_schema(schema) {}

    SqlTranslation translate(const QString &jetSql, const JetSqlOptions &options);

    // Expressions (JetSqlTranslatorExpr.cpp). `expression` gives conditions as SQLite's 1/0;
    // `value` turns them into Jet's -1/0 for places that use them as values.
    SqlExpr expression(const Expr &e, Scope &scope);
    SqlExpr value(const Expr &e, Scope &scope);

    // SELECT (JetSqlTranslatorSelect.cpp).
    TranslatedSelect translateSelect(const Select &select, Scope *outer, const TextContext &text, bool asSource);

private:
    struct ColumnHit
    {
        const Source *source = nullptr;
        const OutputColumn *column = nullptr;
    };

    // Names, parameters and sources (JetSqlTranslator.cpp).
    TextContext registerText(const Statement &statement, const QString &queryName);
    ColumnHit findColumn(const QStringList &parts, Scope &scope) const;
    SqlExpr nameReference(const QStringList &parts, Scope &scope);
    SqlExpr columnReference(const Source &source, const OutputColumn &column);
    QString parameterReference(const QString &name);
    const Source *addNamedSource(const FromItem &item);
    const Source *addDerivedSource(const Select &select, const QString &alias, const TextContext &text);
    const TranslatedSelect &storedQuery(const QString &name, const QString &jetSql);
    QString tableSql(const QString &table) const;   // quoted, in the file that holds it
    QString sourceSql(const Source &source) const;
    // JetSqlOptions::checkedLoops: the check of a loop that reads these columns, or over
    // these sources (a column of each); empty when loops are not checked.
    QString loopCheck(const QStringList &columns) const;
    QString loopCheck(const std::vector<const Source *> &sources) const;

    // Expressions.
    SqlExpr binary(const Expr &e, Scope &scope);
    SqlExpr unaryChain(const Expr &e, Scope &scope);
    SqlExpr iifChain(const Expr &e, Scope &scope);
    SqlExpr call(const Expr &e, Scope &scope);
    SqlExpr comparison(const QString &op, const Expr &left, const Expr &right, Scope &scope);

    // SELECT and FROM.
    TranslatedSelect translateCore(const SelectCore &core, Scope *outer, const TextContext &text, bool asSource);
    std::unique_ptr<JoinNode> buildFrom(const FromItem &item, Scope &scope);
    std::unique_ptr<JoinNode> buildFromList(const std::vector<FromItemPtr> &items, Scope &scope);
    std::unique_ptr<JoinNode> buildFromTree(const FromItem &item, Scope &scope);
    void emitJoinConditions(JoinNode &node, Scope &scope);
    void normalizeJoins(std::unique_ptr<JoinNode> &node);
    QString joinSql(const JoinNode &node) const;
    std::vector<OutputColumn> nameColumns(std::vector<PendingColumn> &pending, const Scope &scope,
                                          const TextContext &text, bool asSource) const;

    // Action queries (JetSqlTranslatorAction.cpp).
    QString translateInsert(const Statement &statement, const TextContext &text);
    QString translateUpdate(const Statement &statement, const TextContext &text);
    QString translateDelete(const Statement &statement, const TextContext &text);
    QString storedForm(const QString &table, const QString &column, const QString &valueSql) const;

    const JetSchema &m_schema;
    std::deque<Source> m_sources;                     // stable addresses for scopes
    QStringList m_parameters;                         // ?1, ?2, ... in order of first use
    QHash<QString, int> m_parameterIndex;             // lower-case name -> 1-based index
    QList<QPair<QString, QString>> m_declared;        // every PARAMETERS entry met
    QHash<QString, QString> m_declaredSpelling;       // lower-case name -> as declared
    QHash<QString, TranslatedSelect> m_storedQueries; // lower-case name -> expansion
    QSet<QString> m_expanding;                        // stored queries being expanded
    QHash<int, QString> m_qualifierOverride;          // source id -> qualifier to write instead
    bool m_wantRowIds = false;                        // for the statement's own SELECT only
    bool m_checkedLoops = false;                      // JetSqlOptions::checkedLoops
    std::vector<QSet<int> *> m_captures;              // collectors of the sources read
    int m_depth = 0;                                  // expressions and SELECTs being translated

    friend class SourceCapture;
    friend class TranslationDepth;
};

// One level of the translator's recursion. The parser bounds the nesting of one text; stored
// queries that use stored queries add their own, so the translator keeps a bound of its own
// ("Query is too complex"), well before the stack would run out.
class TranslationDepth
{
public:
    explicit TranslationDepth(Translator &translator);
    ~TranslationDepth() { --m_translator.m_depth; }
    TranslationDepth(const TranslationDepth &) = delete;
    TranslationDepth &operator=(const TranslationDepth &) = delete;

private:
    Translator &m_translator;
};

// Collects the ids of the sources that the expressions translated during its life read.
class SourceCapture
{
public:
    SourceCapture(Translator &translator, QSet<int> &ids) : m_translator(translator)
    {
        m_translator.m_captures.push_back(&ids);
    }
    ~SourceCapture() { m_translator.m_captures.pop_back(); }
    SourceCapture(const SourceCapture &) = delete;
    SourceCapture &operator=(const SourceCapture &) = delete;

private:
    Translator &m_translator;
};

} // namespace qvr::dao::jetsql
