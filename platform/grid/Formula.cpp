/*
 * Turns formula text into a tree of nodes, computes the tree for a given cell and writes it back
 * as text. Parsing stores relative references as offsets from the holding cell, so evaluating,
 * writing and remapping must be given that cell's position to find which cells are meant. These
 * three walk the tree by recursion, which is why the parser limits how deep a tree may grow. An
 * empty result means no value, and it passes upward from an operand to the whole formula.
 */
#include "platform/grid/Formula.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qvr::grid {

// Letters count as base-26 digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28. Case does
// not matter, and the three-letter limit keeps the result at 18278 ("ZZZ") or below.
int columnFromLetters(const QString &letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int col = 0;
    for (QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < u'A' || up > u'Z')
            return 0;
        col = col * 26 + (up.unicode() - u'A' + 1);
    }
    return col;
}

QString lettersFromColumn(int col)
{
    QString letters;
    while (col > 0) {
        // The digits have no zero, hence the - 1 before dividing: 28 gives 27 % 26 = 1, "B", and
        // then 27 / 26 = 1, "A", for "AB". A column of 0 or less gives an empty text.
        const int digit = (col - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        col = (col - 1) / 26;
    }
    return letters;
}

namespace {
namespace THIS_FILE {

// Nesting the parser follows (parentheses, signs, SUM within SUM, and each operator of a
// chain, as each adds a level to the tree that evaluation walks): far above any formula a
// window writes, far below what would exhaust the stack on a file someone crafted.
constexpr int kMaxNesting = 500;

// Recursive-descent parser over the formula text:
//   expr   := term (("+" | "-") term)*
//   term   := factor (("*" | "/") factor)*
//   factor := "-" factor | "+" factor | number | ref | "(" expr ")" | SUM "(" args ")"
//   args   := arg ("," | ";") arg ...     arg := ref ":" ref | expr
class Parser
{
public:
    // The text is held by reference and must outlive the parser. (col, row) is the cell that will
    // hold the formula, the origin of its relative references.
    Parser(const QString &text, int col, int row) : m_text(text), m_col(col), m_row(row) {}

    bool parse(FormulaExpr::Node &root, QString &error)
    {
        skipBlanks();
        if (peek() == u'=')
            ++m_pos;
        if (!parseExpr(root))
            return fail(error);
        skipBlanks();
        // parseExpr stops at the first thing it cannot continue with, so "A1 B1" ends after "A1"
        // and is refused here rather than read in part.
        if (m_pos != m_text.size()) {
            m_error = QStringLiteral("testo in più alla posizione %1").arg(m_pos + 1);
            return fail(error);
        }
        return true;
    }

private:
    // Levels of nesting held by one parsing step, given back when the step ends.
    class Nesting
    {
    public:
        explicit Nesting(Parser &parser) : m_parser(parser) {}
        ~Nesting() { m_parser.m_depth -= m_levels; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

        // A level is counted here and in the parser together, and in neither when the limit is
        // hit, so the destructor gives back exactly what this step took, on failing returns as
        // well.
        bool deeper()
        {
            if (m_parser.m_depth >= kMaxNesting) {
                m_parser.m_error = QStringLiteral("formula troppo annidata");
                return false;
            }
            ++m_parser.m_depth;
            ++m_levels;
            return true;
        }

    private:
        Parser &m_parser;
        int m_levels = 0;
    };

    bool fail(QString &error)
    {
        error = m_error.isEmpty() ? QStringLiteral("formula non valida") : m_error;
        return false;
    }
    // Moves past blanks as well as looking, so callers can step over the character with one
    // ++m_pos. At the end it gives a null character, which matches no operator or bracket.
    QChar peek()
    {
        skipBlanks();
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // The left side grows as operators are read, which makes a chain group to the left: "8-3-2"
    // becomes (8-3)-2 = 3. parseTerm does the same one step tighter, so "2+3*4" adds 2 to a
    // finished 3*4.
    bool parseExpr(FormulaExpr::Node &out)
    {
        Nesting nesting(*this);
        if (!nesting.deeper() || !parseTerm(out))
            return false;
        for (;;) {
            const QChar op = peek();
            if (op != u'+' && op != u'-')
                return true;
            if (!nesting.deeper())
                return false;
            ++m_pos;
            FormulaExpr::Node rhs;
            if (!parseTerm(rhs))
                return false;
            out = binary(op == u'+' ? FormulaExpr::Node::Add : FormulaExpr::Node::Subtract,
                         std::move(out), std::move(rhs));
        }
    }

    bool parseTerm(FormulaExpr::Node &out)
    {
        Nesting nesting(*this);
        if (!parseFactor(out))
            return false;
        for (;;) {
            const QChar op = peek();
            if (op != u'*' && op != u'/')
                return true;
            if (!nesting.deeper())
                return false;
            ++m_pos;
            FormulaExpr::Node rhs;
            if (!parseFactor(rhs))
                return false;
            out = binary(op == u'*' ? FormulaExpr::Node::Multiply : FormulaExpr::Node::Divide,
                         std::move(out), std::move(rhs));
        }
    }

    bool parseFactor(FormulaExpr::Node &out)
    {
        const QChar ch = peek();
        Nesting nesting(*this);
        if ((ch == u'-' || ch == u'+' || ch == u'(') && !nesting.deeper())
            return false;
        // A sign applies to the next factor alone, so "-2*3" is (-2)*3 and "--2" nests two
        // negations. A plus leaves no node in the tree.
        if (ch == u'-' || ch == u'+') {
            ++m_pos;
            FormulaExpr::Node inner;
            if (!parseFactor(inner))
                return false;
            if (ch == u'+') {
                out = std::move(inner);
            } else {
                out = FormulaExpr::Node{FormulaExpr::Node::Negate, 0, {}, {}, {}};
                out.children.push_back(std::move(inner));
            }
            return true;
        }
        if (ch == u'(') {
            ++m_pos;
            if (!parseExpr(out))
                return false;
            if (peek() != u')') {
                m_error = QStringLiteral("manca una parentesi chiusa");
                return false;
            }
            ++m_pos;
            return true;
        }
        if (ch.isDigit() || ch == u'.' || ch == u',')
            return parseNumber(out);
        if (ch == u'$' || ch.isLetter()) {
            // SUM( ... ) or a reference.
            const int start = m_pos;
            QString word;
            while (m_pos < m_text.size() && m_text[m_pos].isLetter())
                word += m_text[m_pos++];
            // "SUM" is the function only with "(" after it. "SUM1" is the cell in column SUM, row
            // 1, so the position goes back and parseRef reads the letters afresh.
            if (word.compare(QStringLiteral("SUM"), Qt::CaseInsensitive) == 0 && peek() == u'(') {
                ++m_pos;
                return parseSum(out);
            }
            m_pos = start;
            FormulaExpr::Ref ref;
            if (!parseRef(ref))
                return false;
            out = FormulaExpr::Node{FormulaExpr::Node::Reference, 0, ref, {}, {}};
            return true;
        }
        m_error = QStringLiteral("carattere inatteso alla posizione %1").arg(m_pos + 1);
        return false;
    }

    bool parseNumber(FormulaExpr::Node &out)
    {
        QString digits;
        bool decimal = false;
        while (m_pos < m_text.size()) {
            const QChar ch = m_text[m_pos];
            if (ch.isDigit()) {
                digits += ch;
            } else if ((ch == u'.' || ch == u',') && !decimal) {
                // A comma right after a number inside SUM separates arguments; a decimal comma
                // is always followed by a digit.
                if (m_pos + 1 >= m_text.size() || !m_text[m_pos + 1].isDigit())
                    break;
                decimal = true;
                digits += u'.';
            } else {
                break;
            }
            ++m_pos;
        }
        // An exponent ("1e-05", "2.5E+20"): a letter E right after a number starts nothing
        // else, since a reference needs an operator before it.
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            // Reads ahead on a position of its own and commits it once a digit is found: in "2e"
            // the number ends at "2", and the "e" is left for parse to refuse as extra text.
            int pos = m_pos + 1;
            QString exponent = QStringLiteral("e");
            if (pos < m_text.size() && (m_text[pos] == u'+' || m_text[pos] == u'-'))
                exponent += m_text[pos++];
            if (pos < m_text.size() && m_text[pos].isDigit()) {
                while (pos < m_text.size() && m_text[pos].isDigit())
                    exponent += m_text[pos++];
                digits += exponent;
                m_pos = pos;
            }
        }
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok) {
            m_error = QStringLiteral("numero non valido");
            return false;
        }
        out = FormulaExpr::Node{FormulaExpr::Node::Number, value, {}, {}, {}};
        return true;
    }

    bool parseRef(FormulaExpr::Ref &ref)
    {
        skipBlanks();
        bool colAbs = false, rowAbs = false;
        if (m_pos < m_text.size() && m_text[m_pos] == u'$') {
            colAbs = true;
            ++m_pos;
        }
        QString letters;
        while (m_pos < m_text.size() && m_text[m_pos].isLetter())
            letters += m_text[m_pos++];
        if (m_pos < m_text.size() && m_text[m_pos] == u'$') {
            rowAbs = true;
            ++m_pos;
        }
        QString digits;
        while (m_pos < m_text.size() && m_text[m_pos].isDigit())
            digits += m_text[m_pos++];
        const int col = columnFromLetters(letters);
        const int row = digits.toInt();
        if (col == 0 || digits.isEmpty()) {
            m_error = QStringLiteral("riferimento di cella non valido");
            return false;
        }
        ref.colAbsolute = colAbs;
        ref.rowAbsolute = rowAbs;
        // "Q2" named from S2 (column 19, row 2) is stored as column 17 - 19 = -2 and row 2 - 2 =
        // 0, while "$Q$2" stores 17 and 2 as they are.
        ref.col = colAbs ? col : col - m_col;
        ref.row = rowAbs ? row : row - m_row;
        return true;
    }

    bool parseSum(FormulaExpr::Node &out)
    {
        out = FormulaExpr::Node{FormulaExpr::Node::Sum, 0, {}, {}, {}};
        // Starts just after the "(". "SUM()" has no arguments and evaluates to 0.
        if (peek() == u')') {
            ++m_pos;
            return true;
        }
        for (;;) {
            // A range is a reference followed by ":"; anything else is an expression.
            const int start = m_pos;
            FormulaExpr::Ref from;
            bool isRange = false;
            // Tries a range first, as the reference alone does not tell: "A1:A3" goes on with ":",
            // "A1+2" does not. If it is no range, the position goes back and the whole argument is
            // read as an expression.
            if (peek() == u'$' || peek().isLetter()) {
                if (parseRef(from) && peek() == u':') {
                    ++m_pos;
                    FormulaExpr::Ref to;
                    if (!parseRef(to))
                        return false;
                    out.children.push_back(
                        FormulaExpr::Node{FormulaExpr::Node::Range, 0, from, to, {}});
                    isRange = true;
                }
            }
            if (!isRange) {
                m_pos = start;
                // The trial may have left a message behind, as the inner SUM of "SUM(SUM(A1:A2))"
                // does, being no reference. It must not stand as the reason of a later failure.
                m_error.clear();
                FormulaExpr::Node arg;
                if (!parseExpr(arg))
                    return false;
                out.children.push_back(std::move(arg));
            }
            const QChar sep = peek();
            if (sep == u')') {
                ++m_pos;
                return true;
            }
            if (sep != u',' && sep != u';') {
                m_error = QStringLiteral("manca una parentesi chiusa");
                return false;
            }
            ++m_pos;
        }
    }

    // The operands become children[0], the left, and children[1], the right, the order eval and
    // write rely on. They are passed by value, so a caller can move its own `out` in and assign
    // the result to it.
    static FormulaExpr::Node binary(FormulaExpr::Node::Kind kind, FormulaExpr::Node lhs,
                                    FormulaExpr::Node rhs)
    {
        FormulaExpr::Node node{kind, 0, {}, {}, {}};
        node.children.push_back(std::move(lhs));
        node.children.push_back(std::move(rhs));
        return node;
    }

    const QString &m_text;
    int m_pos = 0;
    int m_col;
    int m_row;
    QString m_error;
    int m_depth = 0;
};

// Undoes what parseRef stored: offset -2 held in column 19 gives 17. The result is not bounded and
// can lie outside the grid, which is left to valueAt.
int resolveCol(const FormulaExpr::Ref &ref, int col) { return ref.colAbsolute ? ref.col : col + ref.col; }
int resolveRow(const FormulaExpr::Ref &ref, int row) { return ref.rowAbsolute ? ref.row : row + ref.row; }

std::optional<double> eval(const FormulaExpr::Node &node, int col, int row,
                           const std::function<double(int, int)> &valueAt)
{
    using N = FormulaExpr::Node;
    switch (node.kind) {
    case N::Number:
        return node.number;
    case N::Reference:
        return valueAt(resolveCol(node.from, col), resolveRow(node.from, row));
    case N::Range: {
        // A range outside SUM adds up its cells too.
        const int c1 = resolveCol(node.from, col), c2 = resolveCol(node.to, col);
        const int r1 = resolveRow(node.from, row), r2 = resolveRow(node.to, row);
        double sum = 0;
        // The corners may come in either order, as typed ("B5:B2" adds the same four cells as
        // "B2:B5") or when a "$" corner stays put while the relative one moves past it with the
        // holder.
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
            for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
                sum += valueAt(c, r);
        return sum;
    }
    case N::Negate: {
        const auto v = eval(node.children[0], col, row, valueAt);
        return v ? std::optional<double>(-*v) : std::nullopt;
    }
    case N::Sum: {
        double sum = 0;
        // One argument with no value leaves the whole sum without one, rather than counting as 0.
        for (const N &arg : node.children) {
            const auto v = eval(arg, col, row, valueAt);
            if (!v)
                return std::nullopt;
            sum += *v;
        }
        return sum;
    }
    case N::Add:
    case N::Subtract:
    case N::Multiply:
    case N::Divide: {
        const auto a = eval(node.children[0], col, row, valueAt);
        const auto b = eval(node.children[1], col, row, valueAt);
        if (!a || !b)
            return std::nullopt;
        switch (node.kind) {
        case N::Add: return *a + *b;
        case N::Subtract: return *a - *b;
        case N::Multiply: return *a * *b;
        default:
            if (*b == 0)
                return std::nullopt;
            return *a / *b;
        }
    }
    }
    return std::nullopt;
}

// Resolves against the holder's present position, so a formula typed as "Q2-R2" in row 2 and now
// held in row 7 is written "Q7-R7".
QString refText(const FormulaExpr::Ref &ref, int col, int row)
{
    QString out;
    if (ref.colAbsolute)
        out += u'$';
    out += lettersFromColumn(resolveCol(ref, col));
    if (ref.rowAbsolute)
        out += u'$';
    out += QString::number(resolveRow(ref, row));
    return out;
}

// Operator precedence, for writing parentheses back only where they are needed.
int precedence(const FormulaExpr::Node &node)
{
    switch (node.kind) {
    case FormulaExpr::Node::Add:
    case FormulaExpr::Node::Subtract: return 1;
    case FormulaExpr::Node::Multiply:
    case FormulaExpr::Node::Divide: return 2;
    // Ranks above * and / because the parser binds a sign to the next factor.
    case FormulaExpr::Node::Negate: return 3;
    default: return 4;
    }
}

// A constant with fifteen significant digits, written out in full: a file is read back by
// whatever loader the program has, and an exponent ("1e-05") is a form older ones refuse.
QString constantText(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(u'e'))
        return text;
    // The decimals keep fifteen significant digits: 2.5e-05 has magnitude -5, so 14 + 5 = 19
    // decimals, trimmed to "0.000025", while 2.5e+20 gets none. A zero does not get here, as its
    // text has no exponent, so the logarithm is finite.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    text = QString::number(value, 'f', std::max(0, 14 - magnitude));
    // Without a point the trailing zeros belong to the whole number, and chopping them would turn
    // 1e+20 into 1.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// The tree holds no parentheses, so they are worked out again from precedence, and the text can
// differ from what was typed: "(A1)+B1" comes back as "A1+B1".
QString write(const FormulaExpr::Node &node, int col, int row)
{
    using N = FormulaExpr::Node;
    switch (node.kind) {
    case N::Number: return constantText(node.number);
    case N::Reference: return refText(node.from, col, row);
    case N::Range: return refText(node.from, col, row) + u':' + refText(node.to, col, row);
    case N::Negate: {
        const QString inner = write(node.children[0], col, row);
        if (precedence(node.children[0]) < 3)
            return QStringLiteral("-(") + inner + u')';
        return u'-' + inner;
    }
    case N::Sum: {
        QStringList args;
        for (const N &arg : node.children)
            args << write(arg, col, row);
        return QStringLiteral("SUM(") + args.join(u',') + u')';
    }
    default: {
        const int p = precedence(node);
        QString lhs = write(node.children[0], col, row);
        QString rhs = write(node.children[1], col, row);
        if (precedence(node.children[0]) < p)
            lhs = u'(' + lhs + u')';
        // The right operand of - and / needs parentheses at equal precedence too.
        const bool strict = node.kind == N::Subtract || node.kind == N::Divide;
        // Without the stricter test "5-(3-1)" would be written "5-3-1", which is 1 instead of 3.
        // The left operand needs no such test, as a chain groups to the left by itself.
        if (precedence(node.children[1]) < p || (strict && precedence(node.children[1]) == p))
            rhs = u'(' + rhs + u')';
        const char16_t op = node.kind == N::Add ? u'+'
                            : node.kind == N::Subtract ? u'-'
                            : node.kind == N::Multiply ? u'*' : u'/';
        return lhs + QChar(op) + rhs;
    }
    }
}

} // namespace THIS_FILE
} // namespace

// Gives a null pointer on failure. `error` is written just then; after a success it keeps what it
// held.
std::shared_ptr<FormulaExpr> FormulaExpr::parse(const QString &text, int col, int row, QString *error)
{
    auto expr = std::make_shared<FormulaExpr>();
    THIS_FILE::Parser parser(text, col, row);
    QString message;
    if (!parser.parse(expr->m_root, message)) {
        if (error)
            *error = message;
        return nullptr;
    }
    return expr;
}

std::optional<double> FormulaExpr::evaluate(int col, int row,
                                            const std::function<double(int, int)> &valueAt) const
{
    const auto value = THIS_FILE::eval(m_root, col, row, valueAt);
    // Catches overflow, such as 1E300*1E300, so callers never get infinity or NaN.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

QString FormulaExpr::text(int col, int row) const
{
    return THIS_FILE::write(m_root, col, row);
}

namespace {
namespace THIS_FILE {

// Finds the cell named from the old holder, maps it, then takes the offset from the new holder.
// With a row inserted above row 3, a holder going from row 5 to 6 that names row 2 has offset -3;
// row 2 stays where it is, so the new offset is 2 - 6 = -4.
void remapNode(FormulaExpr::Node &node, int oldCol, int oldRow, int newCol, int newRow,
               const std::function<int(int)> &mapCol, const std::function<int(int)> &mapRow)
{
    auto remapRef = [&](FormulaExpr::Ref &ref) {
        const int col = mapCol(resolveCol(ref, oldCol));
        const int row = mapRow(resolveRow(ref, oldRow));
        ref.col = ref.colAbsolute ? col : col - newCol;
        ref.row = ref.rowAbsolute ? row : row - newRow;
    };
    if (node.kind == FormulaExpr::Node::Reference || node.kind == FormulaExpr::Node::Range) {
        remapRef(node.from);
        if (node.kind == FormulaExpr::Node::Range)
            remapRef(node.to);
    }
    for (FormulaExpr::Node &child : node.children)
        remapNode(child, oldCol, oldRow, newCol, newRow, mapCol, mapRow);
}

} // namespace THIS_FILE
} // namespace

std::shared_ptr<FormulaExpr> FormulaExpr::remapped(int oldCol, int oldRow, int newCol, int newRow,
                                                   const std::function<int(int)> &mapCol,
                                                   const std::function<int(int)> &mapRow) const
{
    // Cells hold formulas through shared pointers to const, so the tree is copied and the copy is
    // changed; other holders keep theirs.
    auto copy = std::make_shared<FormulaExpr>(*this);
    THIS_FILE::remapNode(copy->m_root, oldCol, oldRow, newCol, newRow, mapCol, mapRow);
    return copy;
}

} // namespace qvr::grid
