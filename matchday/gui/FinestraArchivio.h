#pragma once
// What the modal windows of the player archive and of the line-ups share besides the dialog
// skeleton (common/gui/GenericDialog.h): a close box, a size of their own restored with the
// placement, the close box and Esc taken as the window's own cancel (they hide, so the caller
// still reads the answer), key filters on their text boxes, and the help pages by context
// number.
#include "common/gui/GenericDialog.h"

class QLineEdit;

namespace qvr {

class FinestraArchivio : public GenericDialog
{
    Q_OBJECT
protected:
    FinestraArchivio(const QString &nome, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);

    // Called by the subclass once its controls are laid out.
    void ripristinaPosizione();
    // The close box and Esc: what the window's cancel does; Annulla's answer unless the window
    // says otherwise.
    virtual void chiusura() { annulla(); }

    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    SmartDialogs &m_posizioni;
};

// Passes every typed character of the box through a key filter (common/KeyFilters.h); control
// keys (Enter, Tab, Backspace) always go through.
void FiltraTasti(QLineEdit *box, int (*filtro)(int));

// Opens the help page of a context number in the browser, or names the missing page.
void ApriGuidaArchivio(int contesto);

} // namespace qvr
