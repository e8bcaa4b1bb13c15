#pragma once
// Qt's own texts (the buttons of a question box, the colour, file, font and input dialogs,
// the context menu of a text box), and the numbers and dates its widgets write, in Italian,
// like every text of the program. Both programs, qvr and qvrload, set both right after their
// application object is made.
class QCoreApplication;

namespace qvr::ui {

// Loads Qt's Italian translation from Qt's translations folder (Debian's
// qt6-translations-l10n) and installs it on `app`. False when it is not there: Qt's texts
// then stay in English and the program goes on.
bool installQtTranslation(QCoreApplication &app);

// Makes Italian the locale every widget writes numbers and dates with (a spin box's decimal
// comma, a grid cell's number, a calendar's month names), whatever the system's locale is:
// the program's symbols are the Italian ones, and an English system must not show "6.50" or
// "December" beside the program's own "6,5" and Italian texts.
void useItalianNumbersAndDates();

} // namespace qvr::ui
