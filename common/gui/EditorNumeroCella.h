#pragma once
// The input rule of the number cells of a window's table: a whole or decimal number within a
// range, typed with the program's decimal symbol (or the keypad's "."), and written back into
// the cell with its decimals in that symbol (common/NumeroCella.h). A text out of the range,
// or no number, leaves the cell as it was. Every table of the program with number cells uses
// this one rule, so a decimal means the same in all of them.
#include <QStyledItemDelegate>

namespace qvr {

class EditorNumeroCella : public QStyledItemDelegate
{
public:
    // `decimali` 0: whole numbers only.
    EditorNumeroCella(QObject *padre, double minimo, double massimo, int decimali);

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const override;

private:
    double m_minimo, m_massimo;
    int m_decimali;
};

} // namespace qvr
