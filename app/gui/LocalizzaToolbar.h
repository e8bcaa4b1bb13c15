#pragma once
// The Italian texts of the menus Qt itself brings to the main window (TestiToolbar, numbered
// as the toolbar component of the original program numbered its own texts).
//
// Of the 61 texts only numbers 39 to 44 have a place on Qt: the window of every view, whose
// window menu and title-bar buttons read "Ripristina", "Sposta", "Ridimensiona", "Riduci a
// icona", "Ingrandisci", "Chiudi" (Qt's own Italian says "Minimizza", "Massimizza"). The
// others name what Qt's toolbars do not have: a dialog that customises the toolbars and their
// commands, toolbars that the user names, renames or deletes, menus that show the recently
// used commands first, and menu animations. Qt's toolbar menu lists the toolbars by their own
// Italian titles.
class QObject;

namespace qvr {

// Gives the views' windows the texts 39 to 44, in their window menu and in the tips of their
// title-bar buttons, for as long as `finestraPrincipale` lives. The "stay on top" entry keeps
// Qt's Italian text, as it has no number. Called once, as the main window is made, before
// any view opens.
void LocalizzaToolbar(QObject &finestraPrincipale);

} // namespace qvr
