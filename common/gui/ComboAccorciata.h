#pragma once
// A drop-down list of names of any length at a width of its own, such as the toolbar's list of
// competitions: the entry shown ends in "…" where the box ends, never cut inside a letter, and
// the whole name shows as the box's tip while it is shortened.
#include <QComboBox>

namespace qvr {

class ComboAccorciata : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // What the box shows of its current entry at its present width.
    QString testoMostrato() const;
    // The width at which the box shows whole each of its entries of ordinary length
    // (platform/grid/OrdinaryNames.h), its frame, arrow and picture included.
    int larghezzaVociOrdinarie() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int spazioTesto() const;
};

} // namespace qvr
