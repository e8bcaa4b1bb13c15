// Expressions: Jet's operators, literals and functions in SQLite terms. Every compound
// expression is written in parentheses, so Jet's precedence never meets SQLite's. A chain of
// operators of one level (a OR b OR c, a & b & c, a + b - c) is written as one flat run, and
// chains of Not, of unary minus and of IIf in an IIf's arm are folded: SQLite's parser has a
// small fixed stack, and each nested parenthesis, function or CASE uses some of it.
#include "platform/dao/JetFunctions.h"
#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlTranslator.h"

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

const QString kCollate = QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation);

SqlExpr numeric(QString text)
{
    SqlExpr e;
    e.text = std::move(text);
    e.isNumeric = true;
    return e;
}

SqlExpr textExpr(QString text)
{
    SqlExpr e;
    e.text = std::move(text);
    return e;
}

SqlExpr conditionExpr(QString text)
{
    SqlExpr e;
    e.text = std::move(text);
    e.isCondition = true;
    return e;
}

// Text compared without a column on either side would compare by code; Jet compares all
// text case-insensitively, so the comparison gets the text collation explicitly.
bool needsCollation(const SqlExpr &a, const SqlExpr &b)
{
    return !a.isColumn && !b.isColumn && !(a.isNumeric && b.isNumeric);
}

QString functionCall(const char *name, std::initializer_list<QString> args)
{
    QStringList list;
    for (const QString &arg : args)
        list << arg;
    return QLatin1String(name) + u'(' + list.join(QLatin1String(", ")) + u')';
}

// Jet's & as JETCONCAT calls of at most kConcatArguments terms each (SQLite limits the
// arguments of a function); a longer chain nests one call per kConcatArguments terms.
QString concatenation(const QStringList &terms)
{
    constexpr int kConcatArguments = 100;
    QString text = QLatin1String("JETCONCAT(") + terms.mid(0, kConcatArguments).join(QLatin1String(", ")) + u')';
    for (qsizetype i = kConcatArguments; i < terms.size(); i += kConcatArguments - 1)
        text = QLatin1String("JETCONCAT(") + text + QLatin1String(", ")
            + terms.mid(i, kConcatArguments - 1).join(QLatin1String(", ")) + u')';
    return text;
}

bool isIIfCall(const Expr &e)
{
    return e.kind == ExprKind::Call && e.args.size() == 3 && e.text.compare(QLatin1String("IIF"), Qt::CaseInsensitive) == 0;
}

} // namespace THIS_FILE
} // namespace

SqlExpr Translator::value(const Expr &e, Scope &scope)
{
    SqlExpr result = expression(e, scope);
    if (result.isCondition)
        return THIS_FILE::numeric(QLatin1String("(-") + result.text + u')');
    return result;
}

SqlExpr Translator::comparison(const QString &op, const Expr &left, const Expr &right, Scope &scope)
{
    const SqlExpr l = value(left, scope);
    const SqlExpr r = value(right, scope);
    const QString rightText = THIS_FILE::needsCollation(l, r) ? r.text + THIS_FILE::kCollate : r.text;
    return THIS_FILE::conditionExpr(u'(' + l.text + u' ' + op + u' ' + rightText + u')');
}

// Not Not x and - - x: the operand is translated once and the operator written once or twice,
// which gives the same value as the whole chain (Not and ~ repeated twice are idempotent).
SqlExpr Translator::unaryChain(const Expr &e, Scope &scope)
{
    const bool isNot = e.text == QLatin1String("NOT");
    int count = 0;
    const Expr *operandExpr = &e;
    while (operandExpr->kind == ExprKind::Unary && (operandExpr->text == QLatin1String("NOT")) == isNot) {
        if (operandExpr->text != QLatin1String("+"))
            ++count;
        operandExpr = operandExpr->args[0].get();
    }
    const int times = count == 0 ? 0 : (count % 2 == 1 ? 1 : 2);
    if (isNot) {
        SqlExpr operand = expression(*operandExpr, scope);
        // Jet's Not on a number is bitwise: Not -1 is 0, Not 0 is -1, Not Null is Null.
        const bool logical = operand.isCondition;
        for (int i = 0; i < times; ++i)
            operand.text = (logical ? QLatin1String("(NOT ") : QLatin1String("(~")) + operand.text + u')';
        return logical ? THIS_FILE::conditionExpr(operand.text) : THIS_FILE::numeric(operand.text);
    }
    const SqlExpr operand = value(*operandExpr, scope);
    if (times == 0)
        return operand;
    QString text = operand.text;
    for (int i = 0; i < times; ++i)
        text = QLatin1String("(-") + text + u')';
    return THIS_FILE::numeric(text);
}

SqlExpr Translator::binary(const Expr &e, Scope &scope)
{
    const QString &op = e.text;
    if (op == QLatin1String("AND") || op == QLatin1String("OR")) {
        QStringList terms;
        for (const ExprPtr &arg : e.args)
            terms << expression(*arg, scope).text;
        return THIS_FILE::conditionExpr(u'(' + terms.join(u' ' + op + u' ') + u')');
    }
    if (op == QLatin1String("&")) {
        QStringList terms;
        for (const ExprPtr &arg : e.args)
            terms << value(*arg, scope).text;
        return THIS_FILE::textExpr(THIS_FILE::concatenation(terms));
    }
    if (e.args.size() == 2) {
        if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<")
            || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
            return comparison(op, *e.args[0], *e.args[1], scope);
        }
        if (op == QLatin1String("\\") || op == QLatin1String("MOD") || op == QLatin1String("^")) {
            const SqlExpr l = value(*e.args[0], scope);
            const SqlExpr r = value(*e.args[1], scope);
            if (op == QLatin1String("\\"))
                return THIS_FILE::numeric(THIS_FILE::functionCall("JETIDIV", {l.text, r.text}));
            if (op == QLatin1String("MOD"))
                return THIS_FILE::numeric(THIS_FILE::functionCall("JETMOD", {l.text, r.text}));
            return THIS_FILE::numeric(THIS_FILE::functionCall("JETPOW", {l.text, r.text}));
        }
    }
    // + and - (or * and /), left to right in one flat run. Jet's / always divides as floating
    // point: a REAL first operand makes every step of the run floating point. Jet's + joins two
    // texts: that step closes the run so far into a JETADD call.
    const SqlExpr first = value(*e.args[0], scope);
    const bool divides = e.parts.contains(QStringLiteral("/"));
    QString run = divides ? QLatin1String("CAST(") + first.text + QLatin1String(" AS REAL)") : first.text;
    bool numericSoFar = first.isNumeric || divides;
    bool infix = false;
    for (size_t i = 1; i < e.args.size(); ++i) {
        const QString &step = e.parts.at(qsizetype(i - 1));
        const SqlExpr r = value(*e.args[i], scope);
        if (step == QLatin1String("+") && !numericSoFar && !r.isNumeric) {
            run = THIS_FILE::functionCall("JETADD", {infix ? u'(' + run + u')' : run, r.text});
            infix = false;
            numericSoFar = false;
        } else {
            run += u' ' + step + u' ' + r.text;
            infix = true;
            numericSoFar = true;
        }
    }
    return infix ? THIS_FILE::numeric(u'(' + run + u')') : THIS_FILE::textExpr(run);
}

SqlExpr Translator::expression(const Expr &e, Scope &scope)
{
    const TranslationDepth depth(*this);
    switch (e.kind) {
    case ExprKind::Null:
        return THIS_FILE::numeric(QStringLiteral("NULL"));
    case ExprKind::Boolean:
    case ExprKind::Number:
        return THIS_FILE::numeric(e.text);
    case ExprKind::String:
        return THIS_FILE::textExpr(quoteString(e.text));
    case ExprKind::Date:
        return THIS_FILE::numeric(QString::number(e.number, 'g', 17));
    case ExprKind::Name:
        return nameReference(e.parts, scope);
    case ExprKind::Star:
        throw syntaxInExpression(QStringLiteral("*"));
    case ExprKind::Unary:
        return unaryChain(e, scope);
    case ExprKind::Binary:
        return binary(e, scope);
    case ExprKind::IsNull: {
        const SqlExpr operand = value(*e.args[0], scope);
        return THIS_FILE::conditionExpr(u'(' + operand.text + (e.negated ? QLatin1String(" IS NOT NULL)") : QLatin1String(" IS NULL)")));
    }
    case ExprKind::Between: {
        SqlExpr x = value(*e.args[0], scope);
        const SqlExpr low = value(*e.args[1], scope);
        const SqlExpr high = value(*e.args[2], scope);
        if (THIS_FILE::needsCollation(x, low) && THIS_FILE::needsCollation(x, high))
            x.text += THIS_FILE::kCollate;
        return THIS_FILE::conditionExpr(u'(' + x.text + (e.negated ? QLatin1String(" NOT") : QString()) + QLatin1String(" BETWEEN ")
                             + low.text + QLatin1String(" AND ") + high.text + u')');
    }
    case ExprKind::InList: {
        SqlExpr x = value(*e.args[0], scope);
        QStringList items;
        bool allNumeric = x.isNumeric;
        for (size_t i = 1; i < e.args.size(); ++i) {
            const SqlExpr item = value(*e.args[i], scope);
            allNumeric = allNumeric && item.isNumeric;
            items << item.text;
        }
        if (!x.isColumn && !allNumeric)
            x.text += THIS_FILE::kCollate;
        return THIS_FILE::conditionExpr(u'(' + x.text + (e.negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN ("))
                             + items.join(QLatin1String(", ")) + QLatin1String("))"));
    }
    case ExprKind::InSelect: {
        SqlExpr x = value(*e.args[0], scope);
        const TranslatedSelect sub = translateSelect(*e.select, &scope, *scope.text, false);
        if (!x.isColumn && !x.isNumeric)
            x.text += THIS_FILE::kCollate;
        return THIS_FILE::conditionExpr(u'(' + x.text + (e.negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN ("))
                             + sub.sql + QLatin1String("))"));
    }
    case ExprKind::Like: {
        const SqlExpr x = value(*e.args[0], scope);
        const SqlExpr pattern = value(*e.args[1], scope);
        const QString match = THIS_FILE::functionCall("JETLIKE", {x.text, pattern.text});
        return THIS_FILE::conditionExpr(e.negated ? QLatin1String("(NOT ") + match + u')' : match);
    }
    case ExprKind::Exists: {
        const TranslatedSelect sub = translateSelect(*e.select, &scope, *scope.text, false);
        return THIS_FILE::conditionExpr(QLatin1String("EXISTS (") + sub.sql + u')');
    }
    case ExprKind::Subquery: {
        const TranslatedSelect sub = translateSelect(*e.select, &scope, *scope.text, false);
        return THIS_FILE::textExpr(u'(' + sub.sql + u')');
    }
    case ExprKind::Call:
        return call(e, scope);
    }
    throw syntaxInExpression(e.text);
}

// IIf(a, x, IIf(b, y, z)) is one CASE WHEN a THEN x WHEN b THEN y ELSE z END; an IIf in the
// true arm, IIf(a, IIf(b, y, z), x), is CASE WHEN a IS NOT TRUE THEN x WHEN b ... (a Null test
// takes the false arm, as in Jet). Only an IIf in the test itself nests.
SqlExpr Translator::iifChain(const Expr &e, Scope &scope)
{
    QString cases;
    bool numericResult = true;
    const Expr *current = &e;
    for (;;) {
        const TranslationDepth depth(*this);
        const SqlExpr test = expression(*current->args[0], scope);
        const Expr &whenTrue = *current->args[1];
        const Expr &whenFalse = *current->args[2];
        if (THIS_FILE::isIIfCall(whenFalse) || !THIS_FILE::isIIfCall(whenTrue)) {
            const SqlExpr v = value(whenTrue, scope);
            numericResult = numericResult && v.isNumeric;
            cases += QLatin1String(" WHEN ") + test.text + QLatin1String(" THEN ") + v.text;
            if (THIS_FILE::isIIfCall(whenFalse)) {
                current = &whenFalse;
                continue;
            }
            const SqlExpr otherwise = value(whenFalse, scope);
            numericResult = numericResult && otherwise.isNumeric;
            SqlExpr result;
            result.text = QLatin1String("(CASE") + cases + QLatin1String(" ELSE ") + otherwise.text + QLatin1String(" END)");
            result.isNumeric = numericResult;
            return result;
        }
        const SqlExpr v = value(whenFalse, scope);
        numericResult = numericResult && v.isNumeric;
        cases += QLatin1String(" WHEN (") + test.text + QLatin1String(") IS NOT TRUE THEN ") + v.text;
        current = &whenTrue;
    }
}

// Jet's functions that the program's SQL uses. Aggregates map to SQLite's own; the others to
// SQLite's where they behave alike, else to the JET* functions of registerJetFunctions.
SqlExpr Translator::call(const Expr &e, Scope &scope)
{
    QString name = e.text.toUpper();
    if (name.endsWith(u'$')) // Left$, Mid$, ... are the text-only forms of the same functions
        name.chop(1);
    const int argc = int(e.args.size());
    const auto requireArgs = [&](int min, int max) {
        if (argc < min || argc > max)
            throw wrongArgumentCount(e.text);
    };
    const auto arg = [&](int i) { return value(*e.args[size_t(i)], scope).text; };

    static const QStringList aggregates{QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"),
                                        QStringLiteral("MIN"), QStringLiteral("MAX")};
    if (aggregates.contains(name))
        ++scope.aggregates;
    if (name == QLatin1String("COUNT")) {
        requireArgs(1, 1);
        if (e.args[0]->kind == ExprKind::Star && e.args[0]->parts.isEmpty())
            return THIS_FILE::numeric(QStringLiteral("count(*)"));
        return THIS_FILE::numeric(THIS_FILE::functionCall("count", {arg(0)}));
    }
    if (name == QLatin1String("SUM") || name == QLatin1String("AVG")) {
        requireArgs(1, 1);
        return THIS_FILE::numeric(name.toLower() + u'(' + arg(0) + u')');
    }
    if (name == QLatin1String("MIN") || name == QLatin1String("MAX")) {
        requireArgs(1, 1);
        SqlExpr operand = value(*e.args[0], scope);
        SqlExpr result;
        result.text = name.toLower() + u'(' + operand.text + u')';
        result.isNumeric = operand.isNumeric;
        return result;
    }
    if (name == QLatin1String("IIF")) {
        requireArgs(3, 3);
        return iifChain(e, scope);
    }
    if (name == QLatin1String("NZ")) {
        // In a query Nz with one argument gives the zero-length string for Null.
        requireArgs(1, 2);
        const SqlExpr operand = value(*e.args[0], scope);
        if (argc == 1)
            return THIS_FILE::textExpr(THIS_FILE::functionCall("COALESCE", {operand.text, QStringLiteral("''")}));
        const SqlExpr fallback = value(*e.args[1], scope);
        SqlExpr result;
        result.text = THIS_FILE::functionCall("COALESCE", {operand.text, fallback.text});
        result.isNumeric = operand.isNumeric && fallback.isNumeric;
        return result;
    }
    if (name == QLatin1String("ISNULL")) {
        requireArgs(1, 1);
        return THIS_FILE::conditionExpr(u'(' + arg(0) + QLatin1String(" IS NULL)"));
    }

    struct Mapping
    {
        const char *jet;
        const char *sqlite;
        int minArgs;
        int maxArgs;
        bool isNumeric;
    };
    static const Mapping mappings[] = {
        {"INT", "JETINT", 1, 1, true},      {"FIX", "JETFIX", 1, 1, true},
        {"ABS", "abs", 1, 1, true},         {"SGN", "JETSGN", 1, 1, true},
        {"VAL", "JETVAL", 1, 1, true},      {"LEN", "JETLEN", 1, 1, true},
        {"LEFT", "JETLEFT", 2, 2, false},   {"RIGHT", "JETRIGHT", 2, 2, false},
        {"MID", "JETMID", 2, 3, false},     {"UCASE", "JETUCASE", 1, 1, false},
        {"LCASE", "JETLCASE", 1, 1, false}, {"TRIM", "trim", 1, 1, false},
        {"LTRIM", "ltrim", 1, 1, false},    {"RTRIM", "rtrim", 1, 1, false},
    };
    for (const Mapping &mapping : mappings) {
        if (name != QLatin1String(mapping.jet))
            continue;
        requireArgs(mapping.minArgs, mapping.maxArgs);
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args << arg(i);
        SqlExpr result;
        result.text = QLatin1String(mapping.sqlite) + u'(' + args.join(QLatin1String(", ")) + u')';
        result.isNumeric = mapping.isNumeric;
        return result;
    }
    if (name == QLatin1String("INSTR")) {
        // InStr([start,] text, sought [, compare]): compare 0 is binary, otherwise as text.
        requireArgs(2, 4);
        if (argc == 2)
            return THIS_FILE::numeric(THIS_FILE::functionCall("JETINSTR", {QStringLiteral("1"), arg(0), arg(1), QStringLiteral("1")}));
        if (argc == 3)
            return THIS_FILE::numeric(THIS_FILE::functionCall("JETINSTR", {arg(0), arg(1), arg(2), QStringLiteral("1")}));
        return THIS_FILE::numeric(THIS_FILE::functionCall("JETINSTR", {arg(0), arg(1), arg(2), arg(3)}));
    }
    // Jet functions that no statement of the program uses: refused by name rather than
    // reported as unknown.
    static const QStringList unsupported{
        QStringLiteral("FIRST"), QStringLiteral("LAST"), QStringLiteral("STDEV"), QStringLiteral("STDEVP"),
        QStringLiteral("VAR"), QStringLiteral("VARP"), QStringLiteral("FORMAT"), QStringLiteral("CSTR"),
        QStringLiteral("CLNG"), QStringLiteral("CINT"), QStringLiteral("CDBL"), QStringLiteral("CBOOL"),
        QStringLiteral("CBYTE"), QStringLiteral("CSNG"), QStringLiteral("CCUR"), QStringLiteral("CDATE"),
        QStringLiteral("CVAR"), QStringLiteral("DATE"), QStringLiteral("NOW"), QStringLiteral("TIME"),
        QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"), QStringLiteral("HOUR"),
        QStringLiteral("MINUTE"), QStringLiteral("SECOND"), QStringLiteral("WEEKDAY"), QStringLiteral("DATESERIAL"),
        QStringLiteral("DATEADD"), QStringLiteral("DATEDIFF"), QStringLiteral("DATEPART"), QStringLiteral("DATEVALUE"),
        QStringLiteral("TIMESERIAL"), QStringLiteral("ROUND"), QStringLiteral("SQR"), QStringLiteral("EXP"),
        QStringLiteral("LOG"), QStringLiteral("SPACE"), QStringLiteral("STRING"), QStringLiteral("STRCOMP"),
        QStringLiteral("REPLACE"), QStringLiteral("CHR"), QStringLiteral("ASC"), QStringLiteral("STR"),
        QStringLiteral("HEX"), QStringLiteral("OCT"), QStringLiteral("ISNUMERIC"), QStringLiteral("ISDATE"),
        QStringLiteral("SWITCH"), QStringLiteral("CHOOSE"), QStringLiteral("DLOOKUP")};
    if (unsupported.contains(name))
        throw notSupported(QStringLiteral("la funzione ") + e.text);
    throw undefinedFunction(e.text);
}

} // namespace qvr::dao::jetsql
