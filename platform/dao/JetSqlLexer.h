#pragma once
// Splits a Jet SQL text into tokens. Literals come out as values (a string without its
// quotes, a #date# as its OLE day number), so nothing of them is ever read as SQL again.
#include <QString>

#include <vector>

namespace qvr::dao::jetsql {

enum class TokenKind {
    Word,      // a bare word: keyword or name
    Name,      // a [bracketed] name, brackets removed
    String,    // '...' or "...", quotes removed and doubled quotes made single
    Number,    // as written
    Date,      // #...#
    Symbol,    // ( ) , . ; * + - / \ ^ & = <> < > <= >=
    End,
};

struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;
    double date = 0;   // Date: the OLE Automation day number
    int position = 0;  // offset of the token in the text
};

// Throws JetSqlError on an unterminated string or name, a bad date or an unknown character.
std::vector<Token> tokenizeJetSql(const QString &text);

// The OLE Automation day number of the inside of a #date# literal (Jet reads month/day/year,
// or year-month-day when the first number has four digits, with an optional time of day);
// false when it is not a valid date.
bool parseJetDateLiteral(const QString &inside, double *dayNumber);

} // namespace qvr::dao::jetsql
