#pragma once
// What the modal windows of the player archive and of the line-ups share: placement restored when they are made
// and saved when they are destroyed, the close box and Esc taken as the window's own cancel (they hide, so the caller still reads the result
// fields), key filters on their text boxes, and the help pages by context number.
#include "common/gui/GenericDialog.h"

#include <QDialog>

class QLineEdit;

namespace qvr {

class SmartDialogs;
namespace ui {
class Ui;
}

class FinestraArchivio : public QDialog
{
    Q_OBJECT
public:
    ~FinestraArchivio() override;

protected:
    FinestraArchivio(const QString &nome, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);

    // Called by the subclass once its controls are laid out.
    void ripristinaPosizione();
    // The close box and Esc: what the window's cancel does.
    virtual void chiusura() = 0;

    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    ui::Ui &m_ui;
    SmartDialogs &m_posizioni;
};

// Passes every typed character of the box through a key filter (common/KeyFilters.h); control
// keys (Enter, Tab, Backspace) always go through.
void FiltraTasti(QLineEdit *box, int (*filtro)(int));

// Opens the help page of a context number in the browser, or names the missing page.
void ApriGuidaArchivio(int contesto);

} // namespace qvr
