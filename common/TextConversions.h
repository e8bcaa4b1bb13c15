#pragma once
// Small conversions between numbers, dates and the texts the windows and files show.
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace qvr {

// The number in decimal without blanks, "-" before a negative one.
QString IntToStr(qint16 number);
// The season label: 2006 gives "2006/2007".
QString FormatStagione(qint16 year);
// The number of calendar years between the date and `today` (not the completed years: a
// date of 31 December 1980 gives "26" on 1 January 2006). The text is read as a date in the
// user's locale (parseLocaleDate); a text that is not a date throws TypeMismatch.
QString CalcolaEta(const QString &date, const QDate &today = QDate::currentDate());
// The letter of a role code: 0 "P", 1 "D", 2 "C", any other "A".
QString LetteraRuolo(qint16 role);
// Every "," replaced by ".".
QString VirgolaInPunto(const QString &text);
// The text encoded for a URL query: letters, digits and :/.?=_-$(){}~& stay as they are, a
// blank becomes "+", every other character "%" and the two hexadecimal digits of its
// Windows-1252 code ("+" gives "%2B", a tab "%09", an e with grave accent "%E8"), so a
// whole query text can be given.
QString UrlEncode(const QString &text);

// A date written as the user's locale writes it: day, month and year (in the locale's date
// order) separated by "/", "-", "." or blanks, a year of two digits meaning 1930-2029; a
// first number of four digits is always the year (year-month-day). A time after the date is
// ignored. nullopt when the text is no valid date.
std::optional<QDate> parseLocaleDate(const QString &text);

} // namespace qvr
