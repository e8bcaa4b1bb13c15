/*
 * Tokenizes the whole text first, then parses it by recursive descent into a Statement tree. All
 * the parse methods share one cursor into the token list, m_pos, and each leaves it on the first
 * token it did not use. Expressions pass through one method per precedence level, from parseOr
 * down to parsePrimary, and come back to the top through parentheses, function arguments and
 * subqueries. A shared depth counter bounds that recursion. Errors leave as exceptions built by
 * the functions of JetSqlErrors.h, so no half-built tree is returned.
 */
#include "platform/dao/JetSqlParser.h"

#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlLexer.h"

#include <QSet>

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

// Words that end an expression or a name list; any other word can name a table, a column
// or an alias, which is how Jet lets "Desc", "Default" or "Position" stand bare.
bool isReserved(const QString &word)
{
    // Entries must be upper case, because the lookup converts the word to upper case first. Adding
    // a word here stops it from being used as a bare table name, column or alias. DESC, PERCENT
    // and INDEXED are not in the set, so the methods that read them as keywords have to test for
    // them in the right place.
    static const QSet<QString> reserved = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IS"), QStringLiteral("IN"),
        QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("NULL"), QStringLiteral("TRUE"),
        QStringLiteral("FALSE"), QStringLiteral("EXISTS"), QStringLiteral("ON"), QStringLiteral("JOIN"),
        QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("OUTER"),
        QStringLiteral("AS"), QStringLiteral("ORDER"), QStringLiteral("GROUP"), QStringLiteral("BY"),
        QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("SET"), QStringLiteral("INTO"),
        QStringLiteral("VALUES"), QStringLiteral("MOD"), QStringLiteral("XOR"), QStringLiteral("EQV"),
        QStringLiteral("IMP"), QStringLiteral("DISTINCT"), QStringLiteral("DISTINCTROW"), QStringLiteral("TOP"),
        QStringLiteral("ALL"), QStringLiteral("ANY"), QStringLiteral("SOME"), QStringLiteral("PARAMETERS"),
        QStringLiteral("TRANSFORM"), QStringLiteral("PIVOT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
        QStringLiteral("DELETE"),
    };
    return reserved.contains(word.toUpper());
}

// Reserved words that are also functions when a "(" follows.
bool isFunctionWord(const QString &word)
{
    // Left(x, 2) is a call although LEFT also starts a LEFT JOIN. The other reserved words stay
    // refused, so "MOD (" in the place of an operand is a syntax error and not a function named
    // MOD.
    return !isReserved(word) || word.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0;
}

ExprPtr makeExpr(ExprKind kind, QString text = {})
{
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->text = std::move(text);
    return e;
}

// The operator is stored twice: text holds the first one, parts holds the full list that
// extendChain adds to. In the finished node parts[i] stands between args[i] and args[i + 1], so
// parts is one shorter than args.
ExprPtr makeBinary(const QString &op, ExprPtr left, ExprPtr right)
{
    auto e = makeExpr(ExprKind::Binary, op);
    e->parts << op;
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

// Adds `op right` to the chain `left` when `left` is a chain of this precedence level that the
// loop calling this built (`chain`), so a OR b OR c ... stays one node however long it is.
ExprPtr extendChain(bool &chain, const QString &op, ExprPtr left, ExprPtr right)
{
    // The first operator must make a new node even when left is already a Binary: in a * b + c,
    // left is the "*" node, and adding to it would lose the precedence. The flag also keeps the
    // grouping of (a OR b) OR c. After that a - b + c becomes parts "-", "+" with args a, b, c, to
    // be read from left to right.
    if (!chain) {
        chain = true;
        return makeBinary(op, std::move(left), std::move(right));
    }
    left->parts << op;
    left->args.push_back(std::move(right));
    return left;
}

// Nesting the parser follows before it gives up with "Query is too complex": far above what
// any real query needs (40 nested IIf, a dozen nested subqueries), far below what would
// exhaust the stack of the parser, the translator or SQLite.
constexpr int kMaxNesting = 200;

// Holds the state of one parse: the text, its tokens, the cursor and the nesting depth. It goes
// forward only and never backs up; where a choice needs more than the current token, it looks
// ahead through at().
class Parser
{
public:
    explicit Parser(const QString &text) : m_text(text), m_tokens(tokenizeJetSql(text)) {}

    Statement parseStatement()
    {
        Statement statement;
        // Parameter declarations stand before the statement proper and can come before any kind of
        // it, so they are taken first and the kind is chosen from what follows their semicolon.
        if (takeWord("PARAMETERS"))
            parseParameters(statement);
        if (isWord("SELECT") || isSymbol("(")) {
            statement.kind = Statement::Kind::Select;
            statement.select = parseSelectStatement();
        } else if (isWord("INSERT")) {
            parseInsert(statement);
        } else if (isWord("UPDATE")) {
            parseUpdate(statement);
        } else if (isWord("DELETE")) {
            parseDelete(statement);
        } else if (isWord("TRANSFORM")) {
            throw notSupported(QStringLiteral("TRANSFORM ... PIVOT"));
        } else {
            throw invalidStatement();
        }
        // One closing semicolon is optional. Anything after it is an error, so two statements in
        // one text are refused and the second is not silently dropped.
        takeSymbol(";");
        if (current().kind != TokenKind::End)
            throw charactersAfterEnd();
        return statement;
    }

private:
    // Counts levels of nesting for as long as it lives: one on entry (unless told otherwise),
    // one more each time a loop wraps what it has parsed so far in a new node.
    class Nesting
    {
    public:
        // Pass false for a loop that may wrap nothing: it then costs no level until it calls
        // deeper(). If deeper() throws from the constructor, the destructor does not run, and the
        // count is still right because nothing was added yet.
        explicit Nesting(int &depth, bool enter = true) : m_depth(depth)
        {
            if (enter)
                deeper();
        }
        // Gives back all the levels this object took, also when an exception passes through, so
        // sibling expressions start from the same depth.
        ~Nesting() { m_depth -= m_levels; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

        void deeper()
        {
            // The test comes before the increment, so level 200 is accepted and level 201 throws.
            // In a plain SELECT the statement takes one level and a column expression a second,
            // which leaves 198 for nested parentheses.
            if (m_depth >= kMaxNesting)
                throw tooComplex();
            ++m_depth;
            ++m_levels;
        }

    private:
        int &m_depth;
        int m_levels = 0;
    };

    // ---- tokens -------------------------------------------------------------------------
    const Token &at(int ahead = 0) const
    {
        // Looking past the end gives the last token, so callers can look one or two tokens ahead
        // without testing bounds. The list must hold at least one token: with none, size() - 1
        // would wrap around to a huge index.
        const size_t index = std::min(m_pos + size_t(ahead), m_tokens.size() - 1);
        return m_tokens[index];
    }
    const Token &current() const { return at(0); }
    bool isWord(const char *word, int ahead = 0) const
    {
        // Only a bare word matches: [Select] in brackets or 'select' in quotes has another token
        // kind and is never taken for a keyword.
        const Token &t = at(ahead);
        return t.kind == TokenKind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char *symbol, int ahead = 0) const
    {
        const Token &t = at(ahead);
        return t.kind == TokenKind::Symbol && t.text == QLatin1String(symbol);
    }
    bool takeWord(const char *word)
    {
        if (!isWord(word))
            return false;
        ++m_pos;
        return true;
    }
    bool takeSymbol(const char *symbol)
    {
        if (!isSymbol(symbol))
            return false;
        ++m_pos;
        return true;
    }
    // A name where a name must stand: a bracketed name, or any word when `anyWord` (after a
    // dot, in a column list, after AS), otherwise a word that is not reserved.
    bool isNameToken(int ahead, bool anyWord) const
    {
        const Token &t = at(ahead);
        return t.kind == TokenKind::Name || (t.kind == TokenKind::Word && (anyWord || !isReserved(t.text)));
    }
    // The error comes as a function, so it is built only on failure and each clause can report its
    // own message. The cursor moves only on success.
    QString takeName(bool anyWord, JetSqlError (*error)())
    {
        if (!isNameToken(0, anyWord))
            throw error();
        return m_tokens[m_pos++].text;
    }
    // The part of the text quoted in the error message: at most 40 characters from the current
    // token on, so call it before moving past the token at fault.
    QString fragment() const { return m_text.mid(current().position, 40).trimmed(); }
    [[noreturn]] void failExpression() const { throw syntaxInExpression(fragment()); }
    void expectSymbol(const char *symbol, JetSqlError (*error)())
    {
        if (!takeSymbol(symbol))
            throw error();
    }
    void expectExpressionSymbol(const char *symbol)
    {
        if (!takeSymbol(symbol))
            failExpression();
    }

    // ---- statements ---------------------------------------------------------------------
    void parseParameters(Statement &statement)
    {
        // For example PARAMETERS [Da] DateTime, [Nome] Text (50); gives the types "DateTime" and
        // "Text(50)". Every word after the name belongs to the type, which allows types of several
        // words, so only a size, a comma or the semicolon can end it.
        do {
            ParameterDecl decl;
            decl.name = takeName(false, &reservedWord);
            QStringList typeWords;
            while (current().kind == TokenKind::Word)
                typeWords << m_tokens[m_pos++].text;
            if (typeWords.isEmpty())
                throw reservedWord();
            decl.type = typeWords.join(u' ');
            if (takeSymbol("(")) {
                if (current().kind != TokenKind::Number)
                    throw reservedWord();
                decl.type += u'(' + m_tokens[m_pos++].text + u')';
                expectSymbol(")", &reservedWord);
            }
            statement.parameters.push_back(decl);
        } while (takeSymbol(","));
        // Here the semicolon is required, unlike the one at the end of a statement: it is what
        // separates the declarations from the statement.
        expectSymbol(";", &reservedWord);
    }

    void parseInsert(Statement &statement)
    {
        statement.kind = Statement::Kind::Insert;
        takeWord("INSERT");
        if (!takeWord("INTO"))
            throw syntaxInInsert();
        statement.target = takeName(false, &syntaxInInsert);
        if (isWord("IN"))
            throw notSupported(QStringLiteral("IN con un altro database"));
        // A parenthesis after the table opens either the column list or a parenthesised SELECT,
        // and the token after it decides. Column names may be any word, even a reserved one, since
        // no keyword can stand inside the list.
        if (isSymbol("(") && !isWord("SELECT", 1)) {
            ++m_pos;
            do
                statement.targetColumns << takeName(true, &syntaxInInsert);
            while (takeSymbol(","));
            expectSymbol(")", &syntaxInInsert);
        }
        // The number of values is not compared with the number of columns here, and without a
        // column list targetColumns stays empty.
        if (takeWord("VALUES")) {
            expectSymbol("(", &syntaxInInsert);
            do
                statement.values.push_back(parseExpression());
            while (takeSymbol(","));
            expectSymbol(")", &syntaxInInsert);
        } else if (isWord("SELECT") || isSymbol("(")) {
            statement.select = parseSelectStatement();
        } else {
            throw syntaxInInsert();
        }
    }

    void parseUpdate(Statement &statement)
    {
        statement.kind = Statement::Kind::Update;
        takeWord("UPDATE");
        // The tables to update are one join tree; a comma between tables is not accepted here,
        // unlike in the FROM of a SELECT.
        statement.source = parseJoin();
        if (!takeWord("SET"))
            throw syntaxInUpdate();
        do {
            if (!isNameToken(0, false))
                throw syntaxInUpdate();
            // The target is read as a name only. Through parseExpression, "a = 1" would be taken
            // whole as a comparison and no "=" would be left to find. The kind test refuses T.*,
            // which parseNameChain returns as a Star.
            ExprPtr target = parseNameChain();
            if (target->kind != ExprKind::Name || !takeSymbol("="))
                throw syntaxInUpdate();
            statement.assignments.emplace_back(std::move(target), parseExpression());
        } while (takeSymbol(","));
        if (takeWord("WHERE"))
            statement.where = parseExpression();
    }

    void parseDelete(Statement &statement)
    {
        statement.kind = Statement::Kind::Delete;
        takeWord("DELETE");
        takeWord("DISTINCTROW");
        if (!takeSymbol("*")) {
            // Takes targets such as a.*, b.* and keeps only the table names. Three tokens are
            // checked before any is taken, so for DELETE FROM t the loop ends at once, FROM being
            // reserved, and deleteTargets stays empty.
            while (isNameToken(0, false) && isSymbol(".", 1) && isSymbol("*", 2)) {
                statement.deleteTargets << m_tokens[m_pos].text;
                m_pos += 3;
                if (!takeSymbol(","))
                    break;
            }
        }
        if (!takeWord("FROM"))
            throw reservedWord();
        statement.source = parseJoin();
        if (takeWord("WHERE"))
            statement.where = parseExpression();
    }

    // ---- SELECT -------------------------------------------------------------------------
    SelectPtr parseSelectStatement()
    {
        // Nested subqueries and parenthesised UNION members come back through here, so each of
        // them counts as one level.
        const Nesting nesting(m_depth);
        auto select = std::make_unique<Select>();
        select->members.push_back(parseMember());
        while (takeWord("UNION")) {
            // One flag per UNION, so unionAll[i] belongs between members i and i + 1: A UNION ALL
            // B UNION C gives true, false.
            select->unionAll.push_back(takeWord("ALL"));
            select->members.push_back(parseMember());
        }
        // An ORDER BY written after the last member has already been read by parseCore as that
        // member's own, but it sorts the whole union, so it is moved up. With a single member it
        // stays in the core. A parenthesised last member has no core and keeps its own order
        // inside.
        if (select->members.size() > 1) {
            SelectCore *last = select->members.back().core.get();
            if (last)
                select->orderBy = std::move(last->orderBy);
        }
        // In a union this is reached after a parenthesised last member, as in A UNION (B) ORDER BY
        // x.
        if (isWord("ORDER")) {
            if (!select->orderBy.empty())
                throw syntaxInOrderBy();
            parseOrderBy(select->orderBy);
        }
        return select;
    }

    Select::Member parseMember()
    {
        Select::Member member;
        if (takeSymbol("(")) {
            member.nested = parseSelectStatement();
            takeSymbol(";");
            expectSymbol(")", &reservedWord);
        } else {
            member.core = parseCore();
        }
        return member;
    }

    std::unique_ptr<SelectCore> parseCore()
    {
        if (!takeWord("SELECT"))
            throw reservedWord();
        auto core = std::make_unique<SelectCore>();
        // The predicates may come in any order and together, as in DISTINCT TOP 5, so the loop
        // runs until a word is none of them.
        for (;;) {
            if (takeWord("ALL"))
                continue;
            if (takeWord("DISTINCT")) {
                core->distinct = true;
            } else if (takeWord("DISTINCTROW")) {
                core->distinctRow = true;
            } else if (takeWord("TOP")) {
                bool ok = false;
                // toLongLong refuses a fraction such as 2.5 and a number too large for 64 bits,
                // and a token that is no number leaves ok false, so all of these end in the same
                // error. TOP 0 passes.
                const qint64 n = current().kind == TokenKind::Number ? current().text.toLongLong(&ok) : 0;
                if (!ok || n < 0)
                    throw reservedWord();
                ++m_pos;
                core->top = n;
                core->topPercent = takeWord("PERCENT");
            } else {
                break;
            }
        }
        do
            core->items.push_back(parseSelectItem());
        while (takeSymbol(","));
        if (takeWord("INTO"))
            core->into = takeName(false, &reservedWord);
        // FROM is optional: SELECT 1 has an empty from list. With commas, each entry is a join
        // tree of its own.
        if (takeWord("FROM")) {
            do
                core->from.push_back(parseJoin());
            while (takeSymbol(","));
        }
        if (takeWord("WHERE"))
            core->where = parseExpression();
        if (isWord("GROUP")) {
            ++m_pos;
            if (!takeWord("BY"))
                throw reservedWord();
            do
                core->groupBy.push_back(parseExpression());
            while (takeSymbol(","));
        }
        if (takeWord("HAVING"))
            core->having = parseExpression();
        if (isWord("ORDER"))
            parseOrderBy(core->orderBy);
        return core;
    }

    SelectItem parseSelectItem()
    {
        SelectItem item;
        if (takeSymbol("*"))
            item.expr = makeExpr(ExprKind::Star);
        else
            item.expr = parseExpression();
        // An alias needs AS: in SELECT a b the word b is left unread and ends the statement with
        // an error. After AS any word will do, so AS Order is a valid alias, and a quoted string
        // is accepted too.
        if (takeWord("AS")) {
            if (current().kind == TokenKind::String)
                item.alias = m_tokens[m_pos++].text;
            else
                item.alias = takeName(true, &reservedWord);
        }
        return item;
    }

    void parseOrderBy(std::vector<OrderItem> &orderBy)
    {
        // The caller has checked that the current token is ORDER, so it is skipped without a test.
        ++m_pos; // ORDER
        if (!takeWord("BY"))
            throw syntaxInOrderBy();
        do {
            OrderItem item;
            item.expr = parseExpression();
            // DESC is not reserved, so in ORDER BY Desc DESC the first word is read as a column by
            // parseExpression and only the second one as the direction.
            if (takeWord("DESC"))
                item.descending = true;
            else
                takeWord("ASC");
            orderBy.push_back(std::move(item));
        } while (takeSymbol(","));
    }

    // ---- FROM ---------------------------------------------------------------------------
    FromItemPtr parseJoin()
    {
        const Nesting nesting(m_depth);
        FromItemPtr left = parseFromPrimary();
        // Joins group to the left: A INNER JOIN B ON x LEFT JOIN C ON y becomes Join(Join(A, B),
        // C). The right side is a single primary, so a join on the right needs parentheses.
        for (;;) {
            JoinKind kind;
            if (isWord("INNER") && isWord("JOIN", 1)) {
                kind = JoinKind::Inner;
                m_pos += 2;
            } else if (isWord("JOIN")) {
                kind = JoinKind::Inner;
                ++m_pos;
            } else if (isWord("LEFT") || isWord("RIGHT")) {
                kind = isWord("LEFT") ? JoinKind::Left : JoinKind::Right;
                ++m_pos;
                takeWord("OUTER");
                if (!takeWord("JOIN"))
                    throw syntaxInJoin();
            } else {
                break;
            }
            auto join = std::make_unique<FromItem>();
            join->kind = FromItem::Kind::Join;
            join->join = kind;
            join->left = std::move(left);
            join->right = parseFromPrimary();
            if (!takeWord("ON"))
                throw syntaxInJoin();
            join->on = parseExpression();
            left = std::move(join);
        }
        return left;
    }

    FromItemPtr parseFromPrimary()
    {
        if (isSymbol("(")) {
            ++m_pos;
            // Looks for a SELECT behind one or two parentheses to tell a derived table from a
            // grouped join such as (A INNER JOIN B ON x).
            if (isWord("SELECT") || (isSymbol("(") && isWord("SELECT", 1))) {
                auto derived = std::make_unique<FromItem>();
                derived->kind = FromItem::Kind::Derived;
                derived->select = parseSelectStatement();
                takeSymbol(";");
                expectSymbol(")", &syntaxInFrom);
                derived->alias = parseAlias();
                return derived;
            }
            FromItemPtr inner = parseJoin();
            expectSymbol(")", &syntaxInFrom);
            // The parentheses leave no node of their own; the shape of the returned tree keeps the
            // grouping.
            return inner;
        }
        auto named = std::make_unique<FromItem>();
        named->kind = FromItem::Kind::Named;
        named->name = takeName(false, &syntaxInFrom);
        if (isSymbol("."))
            throw syntaxInFrom();
        // INDEXED is not a reserved word, so without this test "t INDEXED BY i" would take INDEXED
        // as the alias of t. With an alias the choice comes after it, and the tests further down
        // read both forms.
        if (!isIndexChoice())
            named->alias = parseAlias();
        if (isWord("IN"))
            throw notSupported(QStringLiteral("IN con un altro database"));
        if (isWord("INDEXED") && isWord("BY", 1)) {
            m_pos += 2;
            named->indexedBy = takeName(true, &syntaxInFrom);
        } else if (isWord("NOT") && isWord("INDEXED", 1)) {
            m_pos += 2;
            named->notIndexed = true;
        }
        return named;
    }

    // "INDEXED BY" or "NOT INDEXED" after a table.
    bool isIndexChoice() const
    {
        return (isWord("INDEXED") && isWord("BY", 1)) || (isWord("NOT") && isWord("INDEXED", 1));
    }

    QString parseAlias()
    {
        if (takeWord("AS"))
            return takeName(true, &syntaxInFrom);
        if (isNameToken(0, false))
            return m_tokens[m_pos++].text;
        return {};
    }

    // ---- expressions, loosest binding first ---------------------------------------------
    ExprPtr parseExpression()
    {
        const Nesting nesting(m_depth);
        return parseOr();
    }

    ExprPtr parseOr()
    {
        ExprPtr left = parseAnd();
        bool chain = false;
        for (;;) {
            // Operands are read by the next tighter level, so a OR b AND c gives OR(a, AND(b, c)).
            if (takeWord("OR"))
                left = extendChain(chain, QStringLiteral("OR"), std::move(left), parseAnd());
            else if (isWord("XOR") || isWord("EQV") || isWord("IMP"))
                throw notSupported(current().text.toUpper());
            else
                return left;
        }
    }

    ExprPtr parseAnd()
    {
        ExprPtr left = parseNot();
        bool chain = false;
        while (takeWord("AND"))
            left = extendChain(chain, QStringLiteral("AND"), std::move(left), parseNot());
        return left;
    }

    ExprPtr parseNot()
    {
        // Binds looser than a comparison: NOT a = b means NOT (a = b). The NOT of a NOT LIKE b
        // never gets here, because parseComparison takes it after its left operand.
        if (takeWord("NOT")) {
            const Nesting nesting(m_depth);
            auto e = makeExpr(ExprKind::Unary, QStringLiteral("NOT"));
            e->args.push_back(parseNot());
            return e;
        }
        return parseComparison();
    }

    ExprPtr parseComparison()
    {
        ExprPtr left = parseConcat();
        Nesting wraps(m_depth, false);
        for (;;) {
            static const char *operators[] = {"=", "<>", "<", ">", "<=", ">="};
            const char *op = nullptr;
            // The lexer gives "<=" as one token and isSymbol compares whole tokens, so at most one
            // candidate matches and their order does not matter.
            for (const char *candidate : operators) {
                if (isSymbol(candidate))
                    op = candidate;
            }
            // Each turn that wraps left in a new node makes the tree one deeper, so the level is
            // taken before the node is built. a = b = c becomes (a = b) = c, two levels.
            if (op || isWord("IS") || isWord("BETWEEN") || isWord("IN") || isWord("LIKE") || isWord("NOT"))
                wraps.deeper();
            if (op) {
                ++m_pos;
                if (isWord("ANY") || isWord("ALL") || isWord("SOME"))
                    throw notSupported(QStringLiteral("ANY, SOME e ALL"));
                left = makeBinary(QLatin1String(op), std::move(left), parseConcat());
                continue;
            }
            if (takeWord("IS")) {
                auto e = makeExpr(ExprKind::IsNull);
                e->negated = takeWord("NOT");
                if (!takeWord("NULL"))
                    failExpression();
                e->args.push_back(std::move(left));
                left = std::move(e);
                continue;
            }
            bool negated = false;
            if (isWord("NOT") && (isWord("BETWEEN", 1) || isWord("IN", 1) || isWord("LIKE", 1))) {
                negated = true;
                ++m_pos;
            }
            if (takeWord("BETWEEN")) {
                auto e = makeExpr(ExprKind::Between);
                e->negated = negated;
                e->args.push_back(std::move(left));
                e->args.push_back(parseConcat());
                // The bounds are read by parseConcat, which does not know AND. So in x BETWEEN 1
                // AND 5 AND y the first AND separates the bounds, and the second is left for
                // parseAnd to join y.
                if (!takeWord("AND"))
                    failExpression();
                e->args.push_back(parseConcat());
                left = std::move(e);
            } else if (takeWord("IN")) {
                expectExpressionSymbol("(");
                ExprPtr e;
                if (isWord("SELECT") || (isSymbol("(") && isWord("SELECT", 1))) {
                    e = makeExpr(ExprKind::InSelect);
                    e->args.push_back(std::move(left));
                    e->select = parseSelectStatement();
                    takeSymbol(";");
                } else {
                    e = makeExpr(ExprKind::InList);
                    // The tested value is always args[0] and the list follows it: x IN (1, 2) has
                    // the args x, 1, 2. For InSelect the value is the only argument and the query
                    // is in select.
                    e->args.push_back(std::move(left));
                    do
                        e->args.push_back(parseExpression());
                    while (takeSymbol(","));
                }
                expectExpressionSymbol(")");
                e->negated = negated;
                left = std::move(e);
            } else if (takeWord("LIKE")) {
                auto e = makeExpr(ExprKind::Like);
                e->negated = negated;
                e->args.push_back(std::move(left));
                e->args.push_back(parseConcat());
                left = std::move(e);
            } else {
                return left;
            }
        }
    }

    ExprPtr parseConcat()
    {
        ExprPtr left = parseAdditive();
        bool chain = false;
        while (takeSymbol("&"))
            left = extendChain(chain, QStringLiteral("&"), std::move(left), parseAdditive());
        return left;
    }

    ExprPtr parseAdditive()
    {
        ExprPtr left = parseMod();
        bool chain = false;
        while (isSymbol("+") || isSymbol("-")) {
            const QString op = m_tokens[m_pos++].text;
            left = extendChain(chain, op, std::move(left), parseMod());
        }
        return left;
    }

    ExprPtr parseMod()
    {
        ExprPtr left = parseIntegerDivision();
        Nesting wraps(m_depth, false);
        while (takeWord("MOD")) {
            wraps.deeper();
            left = makeBinary(QStringLiteral("MOD"), std::move(left), parseIntegerDivision());
        }
        return left;
    }

    ExprPtr parseIntegerDivision()
    {
        ExprPtr left = parseMultiplicative();
        Nesting wraps(m_depth, false);
        while (takeSymbol("\\")) {
            wraps.deeper();
            left = makeBinary(QStringLiteral("\\"), std::move(left), parseMultiplicative());
        }
        return left;
    }

    ExprPtr parseMultiplicative()
    {
        ExprPtr left = parseUnary();
        bool chain = false;
        while (isSymbol("*") || isSymbol("/")) {
            const QString op = m_tokens[m_pos++].text;
            left = extendChain(chain, op, std::move(left), parseUnary());
        }
        return left;
    }

    // Unary minus binds looser than "^": -2^2 is -4, as in Jet.
    ExprPtr parseUnary()
    {
        if (isSymbol("-") || isSymbol("+")) {
            const Nesting nesting(m_depth);
            auto e = makeExpr(ExprKind::Unary, m_tokens[m_pos++].text);
            e->args.push_back(parseUnary());
            return e;
        }
        return parsePower();
    }

    ExprPtr parsePower()
    {
        ExprPtr left = parsePrimary();
        Nesting wraps(m_depth, false);
        // Powers group to the left: 2^3^2 is (2^3)^2, which is 64.
        while (takeSymbol("^")) {
            wraps.deeper();
            ExprPtr right;
            // A sign directly after "^" belongs to the exponent alone: 2^-1^2 is (2^-1)^2, which
            // is 0.25. Only one sign is accepted there.
            if (isSymbol("-") || isSymbol("+")) {
                right = makeExpr(ExprKind::Unary, m_tokens[m_pos++].text);
                right->args.push_back(parsePrimary());
            } else {
                right = parsePrimary();
            }
            left = makeBinary(QStringLiteral("^"), std::move(left), std::move(right));
        }
        return left;
    }

    ExprPtr parseSubqueryBody(ExprKind kind)
    {
        auto e = makeExpr(kind);
        e->select = parseSelectStatement();
        takeSymbol(";");
        expectExpressionSymbol(")");
        return e;
    }

    ExprPtr parsePrimary()
    {
        // The reference stays good while the cursor moves, because the token list does not change
        // after construction.
        const Token &t = current();
        switch (t.kind) {
        case TokenKind::Number: {
            auto e = makeExpr(ExprKind::Number, t.text);
            ++m_pos;
            return e;
        }
        case TokenKind::String: {
            auto e = makeExpr(ExprKind::String, t.text);
            ++m_pos;
            return e;
        }
        case TokenKind::Date: {
            auto e = makeExpr(ExprKind::Date, t.text);
            e->number = t.date;
            ++m_pos;
            return e;
        }
        case TokenKind::Name:
            return parseNameChain();
        case TokenKind::Word:
            if (takeWord("NULL"))
                return makeExpr(ExprKind::Null);
            // Jet's True is -1, not 1, so the numeric value is stored as text in the node.
            if (takeWord("TRUE"))
                return makeExpr(ExprKind::Boolean, QStringLiteral("-1"));
            if (takeWord("FALSE"))
                return makeExpr(ExprKind::Boolean, QStringLiteral("0"));
            if (isWord("EXISTS") && isSymbol("(", 1)) {
                m_pos += 2;
                return parseSubqueryBody(ExprKind::Exists);
            }
            // Must come before the reserved word test, which would refuse Left(...) and
            // Right(...). A bracketed name never becomes a call.
            if (isSymbol("(", 1) && isFunctionWord(t.text))
                return parseCall();
            if (isReserved(t.text))
                failExpression();
            return parseNameChain();
        case TokenKind::Symbol:
            if (isSymbol("(")) {
                if (isWord("SELECT", 1)) {
                    ++m_pos;
                    return parseSubqueryBody(ExprKind::Subquery);
                }
                ++m_pos;
                ExprPtr inner = parseExpression();
                expectExpressionSymbol(")");
                return inner;
            }
            failExpression();
        case TokenKind::End:
            failExpression();
        }
        failExpression();
    }

    ExprPtr parseCall()
    {
        auto e = makeExpr(ExprKind::Call, current().text);
        // The name is kept as it was written. Now() ends with no arguments, and Count(*) gets a
        // single Star argument.
        m_pos += 2; // name and "("
        if (takeSymbol(")"))
            return e;
        if (takeSymbol("*")) {
            e->args.push_back(makeExpr(ExprKind::Star));
        } else {
            do
                e->args.push_back(parseExpression());
            while (takeSymbol(","));
        }
        expectExpressionSymbol(")");
        return e;
    }

    // a, [a], a.b, [Q].[T].[c], T.*
    ExprPtr parseNameChain()
    {
        auto e = makeExpr(ExprKind::Name);
        // The caller must have checked that the current token is a name. [Q].[T].[c] gives three
        // parts; T.* gives a Star whose parts hold T, while a bare * has no parts at all.
        e->parts << m_tokens[m_pos++].text;
        while (isSymbol(".")) {
            if (isSymbol("*", 1)) {
                m_pos += 2;
                e->kind = ExprKind::Star;
                return e;
            }
            if (!isNameToken(1, true))
                failExpression();
            e->parts << m_tokens[m_pos + 1].text;
            m_pos += 2;
        }
        return e;
    }

    // Only a reference, used for error fragments: the text must outlive the parser, as it does in
    // parseJetSql.
    const QString &m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace THIS_FILE
} // namespace

Statement parseJetSql(const QString &text)
{
    THIS_FILE::Parser parser(text);
    return parser.parseStatement();
}

} // namespace qvr::dao::jetsql
