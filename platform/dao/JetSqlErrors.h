/*
 * Pairs error numbers with their descriptions: each function returns a JetSqlError by value and
 * throws nothing itself, so the throw is written by the caller, as the lexer does. The
 * descriptions come from jetDescription, which is given the number alone, the number with a name,
 * or the number with a JetDetail and a piece of text. The jeterr constants are aliases of the
 * engine's numbers in the jet namespace, so a value is changed there and not here.
 */
#pragma once
// Jet's error numbers and descriptions for texts the translation cannot turn into SQLite.
// Callers test the numbers, and the shared error report shows the descriptions (their words
// are those of the engine's one table, DaoError.cpp).
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSqlAst.h"

namespace qvr::dao::jetsql {

namespace jeterr {
// Four functions below share this number (missing operator, string, date, argument count), so a
// test of the number alone cannot tell them apart; the description does.
inline constexpr int kSyntaxInExpression = jet::kSyntaxError;
// Some aliases differ in name from their jet originals, as here and in kTooComplex, so search for
// both names when tracing a number.
inline constexpr int kTableNotFound = jet::kInputTableNotFound;
inline constexpr int kAmbiguousField = jet::kAmbiguousField;
inline constexpr int kUndefinedFunction = jet::kUndefinedFunction;
inline constexpr int kCircularReference = jet::kCircularReference;
inline constexpr int kInvalidBracketing = jet::kInvalidBracketing;
inline constexpr int kUnknownInsertField = jet::kUnknownInsertField;
inline constexpr int kDeleteTableNeeded = jet::kDeleteTableNeeded;
inline constexpr int kInvalidStatement = jet::kInvalidStatement;
inline constexpr int kSyntaxInFrom = jet::kSyntaxInFrom;
inline constexpr int kSyntaxInInsert = jet::kSyntaxInInsert;
inline constexpr int kSyntaxInJoin = jet::kSyntaxInJoin;
inline constexpr int kSyntaxInOrderBy = jet::kSyntaxInOrderBy;
inline constexpr int kReservedWord = jet::kReservedWord;
inline constexpr int kCharactersAfterEnd = jet::kCharactersAfterEnd;
inline constexpr int kSyntaxInUpdate = jet::kSyntaxInUpdate;
inline constexpr int kNotUpdatable = jet::kNotUpdatableQuery;
inline constexpr int kNotSupported = jet::kNotSupported;
inline constexpr int kUnionColumns = jet::kUnionColumns;
inline constexpr int kTooComplex = jet::kQueryTooComplex;
inline constexpr int kValuesCount = jet::kValuesCount;
} // namespace jeterr

// The lexer throws this for a character that begins no token and for a number that runs into a
// letter, as in 12ab.
inline JetSqlError syntaxInExpression(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression, jetDescription(jet::kSyntaxError, JetDetail::MissingOperator, fragment)};
}

// Thrown for a string without its closing quote; the lexer's fragment then starts at the opening
// quote.
inline JetSqlError syntaxInString(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression, jetDescription(jet::kSyntaxError, JetDetail::SyntaxInString, fragment)};
}

// Covers both a # without a partner and a #...# whose inside is not a date or time.
inline JetSqlError syntaxInDate(const QString &fragment)
{
    return {jeterr::kSyntaxInExpression, jetDescription(jet::kSyntaxError, JetDetail::SyntaxInDate, fragment)};
}

// Takes the function's name, where the three functions above take a piece of the SQL text.
inline JetSqlError wrongArgumentCount(const QString &function)
{
    return {jeterr::kSyntaxInExpression, jetDescription(jet::kSyntaxError, JetDetail::WrongArgumentCount, function)};
}

inline JetSqlError tableNotFound(const QString &name)
{
    return {jeterr::kTableNotFound, jetDescription(jet::kInputTableNotFound, name)};
}

inline JetSqlError notAnIndex(const QString &name)
{
    // jeterr has no alias for this number, so code that tests for it has to use jet::kNotAnIndex.
    return {jet::kNotAnIndex, jetDescription(jet::kNotAnIndex, name)};
}

inline JetSqlError ambiguousField(const QString &name)
{
    return {jeterr::kAmbiguousField, jetDescription(jeterr::kAmbiguousField, name)};
}

inline JetSqlError undefinedFunction(const QString &name)
{
    return {jeterr::kUndefinedFunction, jetDescription(jeterr::kUndefinedFunction, name)};
}

inline JetSqlError circularReference(const QString &name)
{
    return {jeterr::kCircularReference, jetDescription(jeterr::kCircularReference, name)};
}

// The lexer throws this for an unclosed [, for an empty [] and for a second [ before the closing
// bracket.
inline JetSqlError invalidBracketing(const QString &fragment)
{
    return {jeterr::kInvalidBracketing, jetDescription(jeterr::kInvalidBracketing, fragment)};
}

inline JetSqlError unknownInsertField(const QString &name)
{
    return {jeterr::kUnknownInsertField, jetDescription(jeterr::kUnknownInsertField, name)};
}

inline JetSqlError deleteTableNeeded()
{
    return {jeterr::kDeleteTableNeeded, jetDescription(jeterr::kDeleteTableNeeded)};
}

inline JetSqlError invalidStatement()
{
    return {jeterr::kInvalidStatement, jetDescription(jeterr::kInvalidStatement)};
}

inline JetSqlError syntaxInFrom()
{
    return {jeterr::kSyntaxInFrom, jetDescription(jeterr::kSyntaxInFrom)};
}

inline JetSqlError syntaxInInsert()
{
    return {jeterr::kSyntaxInInsert, jetDescription(jeterr::kSyntaxInInsert)};
}

inline JetSqlError syntaxInJoin()
{
    return {jeterr::kSyntaxInJoin, jetDescription(jeterr::kSyntaxInJoin)};
}

inline JetSqlError syntaxInOrderBy()
{
    return {jeterr::kSyntaxInOrderBy, jetDescription(jeterr::kSyntaxInOrderBy)};
}

inline JetSqlError reservedWord()
{
    return {jeterr::kReservedWord, jetDescription(jeterr::kReservedWord)};
}

inline JetSqlError charactersAfterEnd()
{
    return {jeterr::kCharactersAfterEnd, jetDescription(jeterr::kCharactersAfterEnd)};
}

inline JetSqlError syntaxInUpdate()
{
    return {jeterr::kSyntaxInUpdate, jetDescription(jeterr::kSyntaxInUpdate)};
}

inline JetSqlError notUpdatable()
{
    return {jeterr::kNotUpdatable, jetDescription(jeterr::kNotUpdatable)};
}

// Jet SQL that Jet itself accepts but this engine does not run; `what` names the construct.
inline JetSqlError notSupported(const QString &what)
{
    return {jeterr::kNotSupported, jetDescription(jet::kNotSupported, JetDetail::UnsupportedConstruct, what)};
}

inline JetSqlError unionColumns()
{
    return {jeterr::kUnionColumns, jetDescription(jeterr::kUnionColumns)};
}

// Nesting deeper than the engine follows (parentheses, subqueries, functions within functions).
inline JetSqlError tooComplex()
{
    // kTooComplex and jet::kQueryTooComplex are one value, so number and description agree; keep
    // the two arguments in step when changing any of these functions.
    return {jeterr::kTooComplex, jetDescription(jet::kQueryTooComplex)};
}

inline JetSqlError valuesCount()
{
    return {jeterr::kValuesCount, jetDescription(jeterr::kValuesCount)};
}

} // namespace qvr::dao::jetsql
