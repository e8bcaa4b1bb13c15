#pragma once
// What the three generic dialogs share: fixed size, no window buttons (they close through
// their own buttons), placement restored when they are made and saved when they are
// destroyed, under the caption they were made with (callers give them titles of their own),
// the normal pointer when they are shown. Closing them only hides them, so the
// caller reads the result fields afterwards and destroys the box when it is done with it.
#include "common/gui/Named.h"

#include <QDialog>

namespace qvr {

class SmartDialogs;
namespace ui {
class Ui;
}

class GenericDialog : public QDialog
{
    Q_OBJECT
public:
    ~GenericDialog() override;

protected:
    GenericDialog(const QString &name, SmartDialogs &placement, ui::Ui &ui, QWidget *parent);

    // Called by the subclass once its controls are laid out.
    void restorePlacement();
    // Puts the cancelled answer into the result fields: the answer of a box closed by the
    // window-closing command or Esc instead of a button.
    virtual void setCancelledAnswer() = 0;

    ui::Ui &m_ui;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    SmartDialogs &m_placement;
    QString m_captionPlaced;
};

} // namespace qvr
