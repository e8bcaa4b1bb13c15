#pragma once
// The saved control state of a view window: every control writes what the user can see or
// has chosen in it (items and selection of lists, texts, captions, colours, check boxes and
// option buttons, the selected tab, a chart's 3-D view, picture positions, and a snapshot of
// each grid) into the window's own folder Winsave\F\n\, and reads it back into a reopened
// window while the window ignores its own events. The rules go by the type of each control,
// so the same two routines serve every kind of view.
//
// Files of window n: "n.ini" (one section per control, named by the control), "G.ss3" (the
// snapshot of grid G) and "C.imc" (the items of image combo C).
#include <QString>

class QProgressBar;

namespace qvr {

class VistaFinestra;

// `cartellaLega`: the league's folder Winsave\F; the window's folder is made in it. The
// progress bar, when given, moves on by 100 for the window. A failure to write raises
// (RuntimeError) and ends the saving.
void SalvaStatoControlli(VistaFinestra &finestra, const QString &cartellaLega, QProgressBar *barra);
// A key missing from the file takes its default; a missing item list gives an empty list.
void CaricaStatoControlli(VistaFinestra &finestra, const QString &cartellaLega, QProgressBar *barra);

// One record of an item list file: the four fields in the sequential-file "write" form
// (texts in double quotes, the indentation bare), and back.
QString RecordImmagineCombo(const QString &testo, const QString &chiave, const QString &immagine, int rientro);
// False at a record whose text is empty or that cannot be read.
bool LeggiRecordImmagineCombo(const QString &riga, QString &testo, QString &chiave, QString &immagine, int &rientro);

} // namespace qvr
