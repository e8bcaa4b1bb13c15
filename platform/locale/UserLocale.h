#pragma once
// Stand-in for the user's locale settings of the operating system (number symbols and date
// order), which the program reads and sets through the shared helpers (common/LocaleSeparators.h).
// Like the real service it is one setting for the whole process: what one caller sets, every
// reader sees. It starts with the program's own symbols, the ones the start-up requires:
// decimal symbol ",", digit grouping ".", dates day-month-year.
#include <QString>

namespace qvr::locale {

enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

QString decimalSymbol();
void setDecimalSymbol(const QString &symbol);

QString groupingSymbol();
void setGroupingSymbol(const QString &symbol);

DateOrder dateOrder();
void setDateOrder(DateOrder order);

// Back to the program's own symbols (for tests).
void resetToProgramSymbols();

} // namespace qvr::locale
