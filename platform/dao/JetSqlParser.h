#pragma once
// Jet SQL text to its parsed form. The grammar is Jet's: PARAMETERS clauses, nested
// parenthesised joins, [bracketed] names, keywords used as names where no keyword can stand
// (Giornata.Desc, a column list holding Default), a ";" closing a subquery, parenthesised
// UNION members, TOP, DISTINCTROW, DELETE * FROM, UPDATE over joins.
#include "platform/dao/JetSqlAst.h"

namespace qvr::dao::jetsql {

// Throws JetSqlError when the text is not a Jet SQL statement.
Statement parseJetSql(const QString &text);

} // namespace qvr::dao::jetsql
