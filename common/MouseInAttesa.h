#pragma once
// The hourglass pointer for the length of a scope: on from the moment the object is made, and
// put back as it was when the scope ends, however it ends (the last line, an early return, an
// exception). Scopes nest: an inner one ends leaving the outer one's hourglass on, where a
// MouseNormale would end them all.
//
//     MouseInAttesa attesa(ui);
//     ... the longer command ...
//
// A modal window the command opens waits for the user under the normal pointer by itself, and
// the hourglass comes back when it closes: the Qt ui service gives each modal window a pointer
// of its own (platform/ui/gui/QtUi.h). A function that shows a dialog holds a MouseInAttesa for
// its length, as every command does: the dialog's answer leaves the hourglass on
// (common/gui/GenericDialog.h) and the scope's end puts the pointer back.
//
// MouseAttesa and MouseNormale by hand are for the pointer that outlives a function: a window
// that puts the normal pointer back when it becomes active, the main window's shared end of
// every command, a dialog's answer. Such calls say why where they are made.
namespace qvr {

namespace ui {
class Ui;
}

class MouseInAttesa
{
public:
    explicit MouseInAttesa(ui::Ui &ui);
    ~MouseInAttesa();
    MouseInAttesa(const MouseInAttesa &) = delete;
    MouseInAttesa &operator=(const MouseInAttesa &) = delete;

    // The hourglass stays on when the scope ends, for the work of a caller that puts the
    // normal pointer back once it is done.
    void lasciaAlChiamante() { m_lasciato = true; }

private:
    ui::Ui &m_ui;
    bool m_eraInAttesa;
    bool m_lasciato = false;
};

// The normal pointer for the length of a scope inside a longer command, while the program waits
// for the user without a window of its own (the user works in another program); then the
// pointer is put back as it was. A window needs none: it has a pointer of its own.
//
//     {
//         MouseNormaleDurante modifica(ui);
//         avviato = eseguiEAttendi(programma, file);
//     }
class MouseNormaleDurante
{
public:
    explicit MouseNormaleDurante(ui::Ui &ui);
    ~MouseNormaleDurante();
    MouseNormaleDurante(const MouseNormaleDurante &) = delete;
    MouseNormaleDurante &operator=(const MouseNormaleDurante &) = delete;

private:
    ui::Ui &m_ui;
    bool m_eraInAttesa;
};

} // namespace qvr
