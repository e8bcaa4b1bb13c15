#pragma once
// The skeleton of the program's small modal dialogs, so that each writes only its own controls
// and checks:
// - fixed size, no window buttons (they close through their own buttons), placement restored
//   when they are made and saved when they are destroyed, under the caption they were made with
//   (callers give them titles of their own);
// - the answer buttons, OK and Annulla, with the help button when the box has a topic, in a
//   column or a row;
// - the two answers. Both hide the box, so the function that shows it reads it afterwards and
//   destroys it, and both leave the hourglass on for the caller's work. The close command and
//   Esc give Annulla's.
//
// A box waits for the user under the normal pointer without doing anything for it: the ui
// service gives each modal window a pointer of its own (platform/ui/gui/QtUi.h). The function
// that shows a box holds a MouseInAttesa for its length, whose end puts back the pointer the
// answer left (CONTRIBUTING.md, "The wait cursor").
#include "common/MouseInAttesa.h"
#include "common/gui/Named.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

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

    // Once the box has hidden: whether OK closed it.
    bool confermato() const { return m_confermato; }

protected:
    GenericDialog(const QString &name, SmartDialogs &placement, ui::Ui &ui, QWidget *parent);

    // Called by the subclass once its controls are laid out.
    void restorePlacement();

    // Makes the answer buttons and lays them out: btnOk "&OK" (the default button), wired to
    // conferma(), btnAnnulla "&Annulla", wired to annulla(), and btnHelp "&Guida", which opens
    // the help topic `guida`, when the box has one (not 0). A subclass may relabel, rename or
    // hide them, or add its own buttons to the layout.
    // A column: OK, Annulla, the help button, then the stretch (the right-hand side of a box).
    QVBoxLayout *colonnaPulsanti(int guida = 0);
    // A row: the stretch, OK and Annulla, with the help button at the row's left end or after
    // Annulla (the foot of a box).
    enum class LatoGuida { Sinistra, Destra };
    QHBoxLayout *rigaPulsanti(int guida = 0, LatoGuida lato = LatoGuida::Sinistra);
    // The buttons alone, for a box whose design places them among its own.
    void creaPulsanti(int guida = 0);

    // The answers: OK's once the box's own check passes, and Annulla's. Both leave the
    // hourglass on for the caller's work and hide the box.
    void conferma();
    void annulla();
    // The box's check before OK's answer, and what OK stores: false keeps the box open (it has
    // said why).
    virtual bool confermabile() { return true; }
    // The box's check before Annulla's answer (a question whether to give up): false keeps it
    // open.
    virtual bool annullabile() { return true; }
    // What Annulla's answer undoes before the box hides: the level the box opened, the changes
    // it made.
    virtual void annullamento() {}

    // A box shown again starts without an answer.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc: Annulla's answer; nothing when the box has hidden or disabled its Annulla (it can
    // only be confirmed).
    void reject() override;

    ui::Ui &m_ui;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnAnnulla = nullptr;
    QPushButton *m_btnHelp = nullptr;

private:
    void rispondi(bool confermato);

    SmartDialogs &m_placement;
    QString m_captionPlaced;
    bool m_confermato = false;
};

// How a function shows its dialog modally: exec(), or, in a test, what drives the dialog
// instead (empty: exec()).
using MostraDialogo = std::function<void(QDialog &)>;
void MostraModale(QDialog &dialogo, const MostraDialogo &mostra);

// The body of the function that shows a dialog: the dialog made from `argomenti` and shown
// modally, both under the hourglass scope that puts the pointer back once the function ends;
// `risposta` of it after OK, nullopt after Annulla.
//
//     return Chiedi<frmRU>(ui, {}, &frmRU::Regolamento, placement, ui, parent);
template <typename Dialogo, typename Risposta, typename... Argomenti>
auto Chiedi(ui::Ui &ui, const MostraDialogo &mostra, Risposta risposta, Argomenti &&...argomenti)
    -> std::optional<std::invoke_result_t<Risposta, const Dialogo &>>
{
    MouseInAttesa attesa(ui);
    Dialogo dialogo(std::forward<Argomenti>(argomenti)...);
    MostraModale(dialogo, mostra);
    if (!dialogo.confermato())
        return std::nullopt;
    return std::invoke(risposta, std::as_const(dialogo));
}

// The same for a dialog whose OK is its whole answer (it stores what it shows): whether OK
// closed it.
template <typename Dialogo, typename... Argomenti>
bool Conferma(ui::Ui &ui, const MostraDialogo &mostra, Argomenti &&...argomenti)
{
    return Chiedi<Dialogo>(ui, mostra, [](const Dialogo &) { return true; }, std::forward<Argomenti>(argomenti)...)
        .has_value();
}

} // namespace qvr
