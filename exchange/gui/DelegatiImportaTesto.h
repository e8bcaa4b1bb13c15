#pragma once
// The editors of the pasted-text windows' grid, made only while a cell is edited: one list and
// one number box serve a whole column, however many rows the text has. (A drop-down of every
// player on each row took a minute and two gigabytes for 10,000 rows.)
#include <QStringList>
#include <QStyledItemDelegate>

class QTableWidgetItem;

namespace qvr {

// A cell whose value is an entry of a list: the entry's position in Qt::UserRole (-1: none,
// shown as `nessuna`), the entry's text shown.
class DelegatoElenco : public QStyledItemDelegate
{
public:
    DelegatoElenco(QStringList voci, QString nessuna, QObject *parent);

    // Writes the choice into a cell of the column.
    void scegli(QTableWidgetItem &cella, int voce) const;
    static int scelta(const QTableWidgetItem *cella);

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const override;

private:
    QString testo(int voce) const;

    QStringList m_voci;
    QString m_nessuna;
};

// A cell holding a whole number of [minimo, massimo] (Qt::EditRole).
class DelegatoNumero : public QStyledItemDelegate
{
public:
    DelegatoNumero(int minimo, int massimo, QObject *parent);

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override;

private:
    int m_minimo;
    int m_massimo;
};

} // namespace qvr
