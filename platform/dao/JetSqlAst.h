#pragma once
// The parsed form of one Jet SQL text, shared by the parser and the translator. It keeps what
// the text says (names as written, nothing resolved yet): whether a name is a column or a
// parameter is decided by the translator, which knows the tables and queries in scope.
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qvr::dao::jetsql {

// A text that cannot be translated: Jet's error number and description.
struct JetSqlError
{
    int number = 0;
    QString description;
};

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

enum class ExprKind {
    Null,
    Boolean,   // text: "-1" or "0"
    Number,    // text: the literal as written
    String,    // text: the value
    Date,      // number: the OLE day number of a #date# literal
    Name,      // parts: a, a.b, a.b.c (column or parameter)
    Star,      // parts: the qualifier of T.*, empty for *
    Unary,     // text: "-", "+" or "NOT"; args[0]
    // A chain of operators of one precedence level, left to right: args[0] parts[0] args[1]
    // parts[1] args[2] ...; text is the first operator. Operators are in upper case. A chain
    // such as a OR b OR c is one node, so a long chain costs no depth.
    Binary,
    IsNull,    // negated; args[0]
    Between,   // negated; args: value, low, high
    InList,    // negated; args: value, items...
    InSelect,  // negated; args[0]; select
    Like,      // negated; args: value, pattern
    Exists,    // select
    Subquery,  // select (a single value)
    Call,      // text: the function name as written; args (a Star for Count(*))
};

struct Expr
{
    ExprKind kind = ExprKind::Null;
    QString text;
    QStringList parts;
    double number = 0;
    bool negated = false;
    std::vector<ExprPtr> args;
    SelectPtr select;
};

enum class JoinKind { Inner, Left, Right };

struct FromItem;
using FromItemPtr = std::unique_ptr<FromItem>;

struct FromItem
{
    enum class Kind { Named, Derived, Join } kind = Kind::Named;
    QString name;       // Named: the table or query as written
    QString alias;      // Named, Derived: empty when none was written
    // Named: the index the statement reads the table by ("INDEXED BY name"), or none at all
    // ("NOT INDEXED"): the engine's own clause, for the program's statements whose speed rests
    // on one index; a statement so written fails when the index is missing.
    QString indexedBy;
    bool notIndexed = false;
    SelectPtr select;   // Derived
    JoinKind join = JoinKind::Inner;
    FromItemPtr left, right;
    ExprPtr on;         // Join
};

struct SelectItem
{
    ExprPtr expr;       // a Star for * and T.*
    QString alias;      // empty when none was written
};

struct OrderItem
{
    ExprPtr expr;
    bool descending = false;
};

struct SelectCore
{
    bool distinct = false;
    bool distinctRow = false;
    std::optional<qint64> top;
    bool topPercent = false;
    std::vector<SelectItem> items;
    QString into;                       // SELECT ... INTO (make-table), refused
    std::vector<FromItemPtr> from;      // the comma-separated list
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    std::vector<OrderItem> orderBy;
};

// A SELECT, or a UNION of members; a member written in parentheses is a Select of its own.
struct Select
{
    struct Member
    {
        std::unique_ptr<SelectCore> core;
        SelectPtr nested;
    };
    std::vector<Member> members;
    std::vector<bool> unionAll;          // between member i and i+1
    std::vector<OrderItem> orderBy;      // of the whole union
};

struct ParameterDecl
{
    QString name;
    QString type;
};

struct Statement
{
    enum class Kind { Select, Insert, Update, Delete } kind = Kind::Select;
    std::vector<ParameterDecl> parameters;
    SelectPtr select;                    // Select, and Insert ... SELECT
    QString target;                      // Insert
    QStringList targetColumns;           // Insert, empty when none were written
    std::vector<ExprPtr> values;         // Insert ... VALUES
    FromItemPtr source;                  // Update, Delete
    std::vector<std::pair<ExprPtr, ExprPtr>> assignments; // Update: column name, value
    QStringList deleteTargets;           // Delete: the T of each T.*
    ExprPtr where;                       // Update, Delete
};

} // namespace qvr::dao::jetsql
