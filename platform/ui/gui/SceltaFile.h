#pragma once
// Qt's file chooser as an Italian user reads it: its list writes a folder's kind, a file's size
// and the time of its last change in Italian whatever the system's language (Qt writes them in
// the system's: "Folder", "18 Dec 2026"), and its column headings, longer in Italian, are whole
// and all on view, the name column giving up what the others need.
class QFileDialog;

namespace qvr::ui {

// To be called before the chooser is shown.
void PreparaSceltaFile(QFileDialog &dialogo);

} // namespace qvr::ui
