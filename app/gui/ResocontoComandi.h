#pragma once
// What the main window offers for the open league, in one line of text, so that a test that
// starts the real program can read it from the program's output:
//   "QVR-COMANDI-LEGA|<window shown: 1 or 0>|<competitions in the combo>|<selected competition>|<toolbars shown,
//    by name, joined by ','>|<id>=<asked><enabled>;..."
// for every league and competition command, each state as 1 or 0 (asked: the state the
// league asks for; enabled: what the user can click).
#include <QString>

namespace qvr {

class frmQVR2000;

QString ResocontoComandiLega(frmQVR2000 &finestra);

} // namespace qvr
