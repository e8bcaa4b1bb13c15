#pragma once
// A drop-down list of names of any length at a width of its own, such as the toolbar's list of
// competitions. Like every list under the program's style (platform/ui/gui/ProgramStyle.h), the
// entry shown ends in "…" where the box ends, whole as the box's tip; this one also says how
// wide it must be to show its entries of ordinary length whole, so that a row of lists gives
// each that width before any other (common/gui/CoppiaDiCombo.h).
#include <QComboBox>

namespace qvr {

class ComboAccorciata : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // The width at which the box shows whole each of its entries of ordinary length
    // (platform/grid/OrdinaryNames.h), its frame, arrow and picture included.
    int larghezzaVociOrdinarie() const;
};

} // namespace qvr
