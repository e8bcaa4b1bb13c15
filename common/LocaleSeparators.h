#pragma once
// The user's number symbols and date order, read and set through the locale stand-in
// (platform/locale/UserLocale.h). The program parses and writes numbers with "," as decimal
// sign and "." as digit grouping; the start-up checks and sets them.
#include <QString>
#include <QtGlobal>

namespace qvr {

// The decimal symbol, blanks cut (an empty text when none is set).
QString GetSeparatoreDecimale();
// The digit-grouping symbol, blanks cut: a blank as grouping symbol comes back empty.
QString GetSeparatoreMigliaia();
// Set the symbol to the trimmed text; the change holds for the whole program run.
void SetSeparatoreDecimale(const QString &symbol);
void SetSeparatoreMigliaia(const QString &symbol);
// 0 month-day-year, 1 day-month-year, 2 year-month-day.
qint16 GetOrdineData();
// The version family the start-up stores: 5, a current system of the NT family (nothing
// else reads it).
qint16 GetVersioneWindows();

} // namespace qvr
