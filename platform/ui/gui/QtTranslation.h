#pragma once
// Qt's own texts (the buttons of a question box, the colour, file, font and input dialogs,
// the context menu of a text box) in Italian, like every text of the program. Both programs,
// qvr and qvrload, install it right after their application object is made.
class QCoreApplication;

namespace qvr::ui {

// Loads Qt's Italian translation from Qt's translations folder (Debian's
// qt6-translations-l10n) and installs it on `app`. False when it is not there: Qt's texts
// then stay in English and the program goes on.
bool installQtTranslation(QCoreApplication &app);

} // namespace qvr::ui
