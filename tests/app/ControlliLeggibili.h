#pragma once
// What a person sees of one window, checked control by control: every visible label, button,
// check box, option button, group title, tab, grid heading, list cell and text field shows
// its whole text inside the part of the control that is on the screen, but for names: a name
// in a grid cell, a grid heading or a list may end in "…" with its whole text as tip, and one
// in a text field shows its start; a list whose text is whole ends a longer one so too (it is
// narrowed for a moment to three quarters of its text and read again); a side bar's caption
// ends short of its top; no label's text runs into another control's; a label shows no stray
// "&"; and no visible text is in English.
// Each fault found is one Italian line naming the control and what it shows.
#include <QRect>
#include <QStringList>

class QWidget;

namespace qvr::test {

// The faults of the controls of `finestra` (a top-level window, or a view inside the main
// window's work area); controls of other windows it contains are left to those windows.
QStringList TestiNonLeggibili(QWidget *finestra);

// The visible texts of `finestra` that hold English: words of Qt's and the engine's and the
// network library's own messages that no Italian text has.
QStringList TestiInInglese(QWidget *finestra);

// The figures the visible grids of `finestra` draw shortened, ending in "…" ("68,8…", "-…"):
// a cut name can be guessed, a cut figure cannot. Columns the user sized by hand are left out.
QStringList NumeriAccorciati(QWidget *finestra);

// The text a caption shows: "&x" underlines x, "&&" shows one "&".
QString TestoMostrato(const QString &didascalia);

// The words of `testo` that only English has; empty when there is none.
QStringList ParoleInglesi(const QString &testo);

// The part of `controllo` that is on the screen: its rectangle cut by every container's, in
// the control's own coordinates.
QRect ParteVisibile(const QWidget *controllo);

} // namespace qvr::test
