#pragma once
// Jet's error numbers and descriptions for texts the translation cannot turn into SQLite.
// Callers test the numbers, and the shared error report shows the descriptions.
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSqlAst.h"

namespace qvr::dao::jetsql {

namespace jeterr {
inline constexpr int kSyntaxInExpression = jet::kSyntaxError;
inline constexpr int kTableNotFound = jet::kInputTableNotFound;
inline constexpr int kAmbiguousField = 3079;
inline constexpr int kUndefinedFunction = 3085;
inline constexpr int kCircularReference = 3103;
inline constexpr int kInvalidBracketing = 3126;
inline constexpr int kUnknownInsertField = 3127;
inline constexpr int kDeleteTableNeeded = 3128;
inline constexpr int kInvalidStatement = 3129;
inline constexpr int kSyntaxInFrom = 3131;
inline constexpr int kSyntaxInInsert = 3134;
inline constexpr int kSyntaxInJoin = 3135;
inline constexpr int kSyntaxInOrderBy = 3138;
inline constexpr int kReservedWord = 3141;
inline constexpr int kCharactersAfterEnd = 3142;
inline constexpr int kSyntaxInUpdate = 3144;
inline constexpr int kNotUpdatable = 3073;
inline constexpr int kNotSupported = jet::kNotSupported;
inline constexpr int kUnionColumns = 3307;
inline constexpr int kTooComplex = jet::kQueryTooComplex;
inline constexpr int kValuesCount = 3346;
} // namespace jeterr

inline JetSqlError syntaxInExpression(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression,
            QStringLiteral("Syntax error (missing operator) in query expression '%1'.").arg(fragment)};
}

inline JetSqlError syntaxInString(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression,
            QStringLiteral("Syntax error in string in query expression '%1'.").arg(fragment)};
}

inline JetSqlError syntaxInDate(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression,
            QStringLiteral("Syntax error in date in query expression '%1'.").arg(fragment)};
}

inline JetSqlError wrongArgumentCount(const QString &function)
{
    return {jeterr::kSyntaxInExpression,
            QStringLiteral("Wrong number of arguments used with function in query expression '%1'.").arg(function)};
}

inline JetSqlError tableNotFound(const QString &name)
{
    return {jeterr::kTableNotFound, jetDescription(jet::kInputTableNotFound, name)};
}

inline JetSqlError ambiguousField(const QString &name)
{
    return {jeterr::kAmbiguousField,
            QStringLiteral("The specified field '%1' could refer to more than one table listed in the "
                           "FROM clause of your SQL statement.").arg(name)};
}

inline JetSqlError undefinedFunction(const QString &name)
{
    return {jeterr::kUndefinedFunction, QStringLiteral("Undefined function '%1' in expression.").arg(name)};
}

inline JetSqlError circularReference(const QString &name)
{
    return {jeterr::kCircularReference, QStringLiteral("Circular reference caused by '%1'.").arg(name)};
}

inline JetSqlError invalidBracketing(const QString &fragment)
{
    return {jeterr::kInvalidBracketing, QStringLiteral("Invalid bracketing of name '%1'.").arg(fragment)};
}

inline JetSqlError unknownInsertField(const QString &name)
{
    return {jeterr::kUnknownInsertField,
            QStringLiteral("The INSERT INTO statement contains the following unknown field name: '%1'. "
                           "Make sure you have typed the name correctly, and try the operation again.").arg(name)};
}

inline JetSqlError deleteTableNeeded()
{
    return {jeterr::kDeleteTableNeeded, QStringLiteral("Specify the table containing the records you want to delete.")};
}

inline JetSqlError invalidStatement()
{
    return {jeterr::kInvalidStatement,
            QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.")};
}

inline JetSqlError syntaxInFrom()
{
    return {jeterr::kSyntaxInFrom, QStringLiteral("Syntax error in FROM clause.")};
}

inline JetSqlError syntaxInInsert()
{
    return {jeterr::kSyntaxInInsert, QStringLiteral("Syntax error in INSERT INTO statement.")};
}

inline JetSqlError syntaxInJoin()
{
    return {jeterr::kSyntaxInJoin, QStringLiteral("Syntax error in JOIN operation.")};
}

inline JetSqlError syntaxInOrderBy()
{
    return {jeterr::kSyntaxInOrderBy, QStringLiteral("Syntax error in ORDER BY clause.")};
}

inline JetSqlError reservedWord()
{
    return {jeterr::kReservedWord,
            QStringLiteral("The SELECT statement includes a reserved word or an argument name that is misspelled "
                           "or missing, or the punctuation is incorrect.")};
}

inline JetSqlError charactersAfterEnd()
{
    return {jeterr::kCharactersAfterEnd, QStringLiteral("Characters found after end of SQL statement.")};
}

inline JetSqlError syntaxInUpdate()
{
    return {jeterr::kSyntaxInUpdate, QStringLiteral("Syntax error in UPDATE statement.")};
}

inline JetSqlError notUpdatable()
{
    return {jeterr::kNotUpdatable, QStringLiteral("Operation must use an updateable query.")};
}

// Jet SQL that Jet itself accepts but this engine does not run; `what` names the construct.
inline JetSqlError notSupported(const QString &what)
{
    return {jeterr::kNotSupported,
            QStringLiteral("Operation is not supported for this type of object: %1.").arg(what)};
}

inline JetSqlError unionColumns()
{
    return {jeterr::kUnionColumns,
            QStringLiteral("The number of columns in the two selected tables or queries of a union query do not match.")};
}

// Nesting deeper than the engine follows (parentheses, subqueries, functions within functions).
inline JetSqlError tooComplex()
{
    return {jeterr::kTooComplex, jetDescription(jet::kQueryTooComplex)};
}

inline JetSqlError valuesCount()
{
    return {jeterr::kValuesCount, QStringLiteral("Number of query values and destination fields are not the same.")};
}

} // namespace qvr::dao::jetsql
