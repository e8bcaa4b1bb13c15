/*
 * Cuts a Jet SQL text into tokens in one pass from left to right. The first character of a token
 * decides its kind, and each branch moves the index past what it consumed before the token is
 * stored. Strings, bracketed names and date literals are decoded here, so later stages get their
 * values without delimiters or doubled quotes to undo. The first piece that fits no token ends the
 * pass with a thrown JetSqlError that quotes the text from there, and no partial list is returned.
 */
#include "platform/dao/JetSqlLexer.h"

#include "platform/dao/JetSqlErrors.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace qvr::dao::jetsql {

namespace {
namespace THIS_FILE {

// The text around an error, as Jet quotes it in its messages.
QString fragmentAt(const QString &text, int position)
{
    // At most 40 characters from the error onward; near the end of the text the piece is just
    // shorter.
    return text.mid(position, 40).trimmed();
}

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    // Digits and $ can continue a word but not begin one, so Left$ is a single word.
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

int twoDigitYear(int year, int digits)
{
    if (digits > 2)
        return year;
    // Two-digit years turn over at 30: 29 gives 2029 and 30 gives 1930. A three-digit year is kept
    // as written.
    return year < 30 ? 2000 + year : 1900 + year;
}

bool parseDatePart(const QString &part, QDate *date)
{
    const QStringList numbers = part.split(QRegularExpression(QStringLiteral("[/.-]")));
    if (numbers.size() != 3)
        return false;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = numbers[i].toInt(&ok);
        if (!ok || numbers[i].isEmpty() || numbers[i].size() > 4)
            return false;
    }
    int year, month, day;
    // A first part of four digits means year-month-day, so 2024-03-05 is 5 March. Otherwise the
    // order is month, day, year whatever the separator: 03/05/24 is also 5 March 2024.
    if (numbers[0].size() == 4) {
        year = values[0];
        month = values[1];
        day = values[2];
    } else {
        month = values[0];
        day = values[1];
        year = twoDigitYear(values[2], numbers[2].size());
    }
    *date = QDate(year, month, day);
    // QDate does the calendar check, so 2/30/2024 has three good numbers and still fails here.
    return date->isValid();
}

bool parseTimePart(const QString &part, const QString &meridian, double *fraction)
{
    const QStringList numbers = part.split(u':');
    if (numbers.size() < 2 || numbers.size() > 3)
        return false;
    // Seconds that are not written stay 0: 10:30 is 10:30:00.
    int values[3] = {0, 0, 0};
    for (int i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        values[i] = numbers[i].toInt(&ok);
        if (!ok || numbers[i].isEmpty() || numbers[i].size() > 2)
            return false;
    }
    int hours = values[0];
    if (!meridian.isEmpty()) {
        // With AM or PM the hour has to be on the 12-hour clock, so 13:00 PM and 0:30 AM are
        // refused.
        if (hours < 1 || hours > 12)
            return false;
        const bool pm = meridian.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        // The remainder turns 12 into 0 first: 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
        hours = hours % 12 + (pm ? 12 : 0);
    }
    if (hours > 23 || values[1] > 59 || values[2] > 59)
        return false;
    *fraction = (hours * 3600 + values[1] * 60 + values[2]) / 86400.0;
    return true;
}

} // namespace THIS_FILE
} // namespace

bool parseJetDateLiteral(const QString &inside, double *dayNumber)
{
    const QStringList words = inside.simplified().split(u' ', Qt::SkipEmptyParts);
    QString datePart, timePart, meridian;
    // Words are sorted by their form, not their place, so the time may come before the date. AM or
    // PM has to stand apart: 10:30AM is taken as a time and then fails as a number. A second word
    // of the same sort, as in 5 Jan 2024, is refused.
    for (const QString &word : words) {
        if (word.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0) {
            if (!meridian.isEmpty())
                return false;
            meridian = word;
        } else if (word.contains(u':')) {
            if (!timePart.isEmpty())
                return false;
            timePart = word;
        } else {
            if (!datePart.isEmpty())
                return false;
            datePart = word;
        }
    }
    if (datePart.isEmpty() && timePart.isEmpty())
        return false;
    if (!meridian.isEmpty() && timePart.isEmpty())
        return false;

    // Day 0 is 1899-12-30, so a time without a date is a bare fraction: #6:00# gives 0.25, and
    // #1/1/1900# gives 2.
    qint64 days = 0;
    if (!datePart.isEmpty()) {
        QDate date;
        if (!THIS_FILE::parseDatePart(datePart, &date))
            return false;
        days = date.toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    }
    double fraction = 0;
    if (!timePart.isEmpty() && !THIS_FILE::parseTimePart(timePart, meridian, &fraction))
        return false;
    // OLE day numbers before 1899-12-30 carry the time of day as a positive fraction after
    // a negative day count: 6 a.m. of 1899-12-29 is -1.25.
    *dayNumber = days >= 0 ? double(days) + fraction : double(days) - fraction;
    return true;
}

std::vector<Token> tokenizeJetSql(const QString &text)
{
    std::vector<Token> tokens;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token token;
        token.position = i;
        if (THIS_FILE::isWordStart(c)) {
            int end = i + 1;
            while (end < n && THIS_FILE::isWordPart(text[end]))
                ++end;
            // Keywords get no kind of their own here; whoever reads the tokens compares the text.
            token.kind = TokenKind::Word;
            token.text = text.mid(i, end - i);
            i = end;
        } else if (c == u'[') {
            // The name ends at the first ], with no way to escape one; spaces inside the brackets
            // are kept.
            const int close = text.indexOf(u']', i + 1);
            if (close < 0)
                throw invalidBracketing(THIS_FILE::fragmentAt(text, i));
            token.kind = TokenKind::Name;
            token.text = text.mid(i + 1, close - i - 1);
            if (token.text.isEmpty() || token.text.contains(u'['))
                throw invalidBracketing(THIS_FILE::fragmentAt(text, i));
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            QString value;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == c) {
                    // A doubled quote stands for one: 'it''s' gives it's. The other kind of quote
                    // needs no doubling, and the scan has to look ahead before it takes a quote as
                    // the end.
                    if (j + 1 < n && text[j + 1] == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += text[j++];
            }
            if (!closed)
                throw syntaxInString(THIS_FILE::fragmentAt(text, i));
            token.kind = TokenKind::String;
            token.text = value;
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            int end = i;
            while (end < n && text[end].isDigit())
                ++end;
            if (end < n && text[end] == u'.') {
                ++end;
                while (end < n && text[end].isDigit())
                    ++end;
            }
            if (end < n && (text[end] == u'e' || text[end] == u'E')) {
                int exponent = end + 1;
                if (exponent < n && (text[exponent] == u'+' || text[exponent] == u'-'))
                    ++exponent;
                // The exponent is taken only when a digit follows, so 1e+5 is one number. In 1e
                // the scan stops before the e, and the check below then refuses it.
                if (exponent < n && text[exponent].isDigit()) {
                    end = exponent;
                    while (end < n && text[end].isDigit())
                        ++end;
                }
            }
            if (end < n && THIS_FILE::isWordStart(text[end]))
                throw syntaxInExpression(THIS_FILE::fragmentAt(text, i));
            token.kind = TokenKind::Number;
            token.text = text.mid(i, end - i);
            i = end;
        } else if (c == u'#') {
            const int close = text.indexOf(u'#', i + 1);
            // parseJetDateLiteral writes the day number straight into the token, while the text
            // keeps its # signs.
            if (close < 0 || !parseJetDateLiteral(text.mid(i + 1, close - i - 1), &token.date))
                throw syntaxInDate(THIS_FILE::fragmentAt(text, i));
            token.kind = TokenKind::Date;
            token.text = text.mid(i, close - i + 1);
            i = close + 1;
        } else {
            static const QString twoCharacters[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            static const QString oneCharacter = QStringLiteral("(),.;*+-/\\^&=<>");
            token.kind = TokenKind::Symbol;
            // Two-character symbols are tried first; otherwise <= would come out as < and =. A
            // space between the characters does separate them.
            for (const QString &symbol : twoCharacters) {
                if (QStringView(text).mid(i, 2) == symbol) {
                    token.text = symbol;
                    break;
                }
            }
            if (token.text.isEmpty()) {
                if (!oneCharacter.contains(c))
                    throw syntaxInExpression(THIS_FILE::fragmentAt(text, i));
                token.text = QString(c);
            }
            i += token.text.size();
        }
        tokens.push_back(std::move(token));
    }
    // The closing token has an empty text, the default kind and the position of the text's end, so
    // even an empty text yields one token.
    Token end;
    end.position = n;
    tokens.push_back(end);
    return tokens;
}

} // namespace qvr::dao::jetsql
