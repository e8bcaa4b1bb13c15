#pragma once
// The Italian texts of the menus Qt itself brings to the main window (TestiToolbar, numbered
// as the toolbar component of the original program numbered its own texts).
//
// Of the 61 texts only numbers 39 to 44 have a place on Qt: the window menu of every view
// window ("Ripristina", "Sposta", "Ridimensiona", "Riduci a icona", "Ingrandisci", "Chiudi").
// The others name what Qt's toolbars do not have: a dialog that customises the toolbars and
// their commands, toolbars that the user names, renames or deletes, menus that show the
// recently used commands first, and menu animations. Qt's toolbar menu lists the toolbars by
// their own Italian titles.
class QMdiSubWindow;

namespace qvr {

// Gives the view window's system menu the texts 39 to 44; its "stay on top" entry keeps Qt's
// Italian text, as it has no number.
void LocalizzaMenuSistema(QMdiSubWindow &vista);

} // namespace qvr
