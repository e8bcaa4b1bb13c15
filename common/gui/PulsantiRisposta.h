#pragma once
// The answer buttons of a box and the row that holds them, as every box names, labels and
// places them. GenericDialog builds its boxes on these; a box of another kind (resizable, with
// a close box) uses them directly.
#include <initializer_list>
#include <tuple>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qvr {

// OK, Annulla and the help button, not yet wired nor laid out: btnOk "&OK", btnAnnulla
// "&Annulla", btnHelp "&Guida" (null without `conGuida`, for a box with no
// help topic). Children of `box`, or, without it, of the box whose layout places them: then
// they come in the focus order where the layout has them.
//
//     std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
std::tuple<QPushButton *, QPushButton *, QPushButton *> CreaPulsantiRisposta(bool conGuida = true,
                                                                             QWidget *box = nullptr);

// A row whose widgets stand at its right end, in order: the foot of a box.
QHBoxLayout *RigaADestra(std::initializer_list<QWidget *> elementi);

} // namespace qvr
