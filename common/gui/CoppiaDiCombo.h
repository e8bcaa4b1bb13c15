#pragma once
// Two drop-down lists side by side in the room their row gives them, such as a register's team
// and its source of grades: the first shows its entries of ordinary length whole before the
// second does, the second then takes the rest, down to its few letters and "…" with its tip
// (ComboAccorciata). Where the row has room for the ordinary entries of both, what is left goes
// three parts to the first and one to the second. Neither asks the window for more than its
// smallest width: the window's own smallest size stays as it was.
#include <QLayout>

namespace qvr {

class ComboAccorciata;

class CoppiaDiCombo : public QLayout
{
public:
    CoppiaDiCombo(ComboAccorciata *prima, ComboAccorciata *seconda);
    ~CoppiaDiCombo() override;

    // The two lists are its only items.
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect &rect) override;

private:
    static constexpr int kLettere = 4; // the few letters each shows at the least
    int intervallo() const;
    // The widths the two take in `width`.
    std::pair<int, int> larghezze(int width) const;

    ComboAccorciata *m_prima;
    ComboAccorciata *m_seconda;
    QList<QLayoutItem *> m_voci;
};

} // namespace qvr
