#pragma once
// The style every window is drawn with: the system's own (or the one chosen with -style), but
// for what a drop-down list shows of its current entry. The system's style cuts a text longer
// than the box at its arrow, inside a letter; under this one the text ends in "…" where the box
// ends, and the box shows the whole text as its tip while it is shortened. An editable list is
// left as it is: its text stands in its field, which reads from its start.
//
// Both programs, and every test and benchmark program of windows, install it right after their
// application object is made (as they install Qt's Italian texts): every list of every window,
// Qt's own dialogs' included, is drawn so without the window having to ask for it.
#include <QString>

class QApplication;
class QComboBox;

namespace qvr::ui {

void installProgramStyle(QApplication &app);

// What `combo` shows of its current entry at its present width: the whole text, or its
// beginning ending in "…".
QString comboShownText(const QComboBox &combo);

} // namespace qvr::ui
