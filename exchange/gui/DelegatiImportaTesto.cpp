/*
 * Supplies the editors for two kinds of grid column: a choice from a list and a bounded whole
 * number. For the list, the position in Qt::UserRole is the real value and the shown text is
 * derived from it, so scegli and setModelData write both together. The view calls createEditor,
 * then setEditorData, and setModelData on commit.
 */
#include "exchange/gui/DelegatiImportaTesto.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableWidgetItem>

namespace qvr {

DelegatoElenco::DelegatoElenco(QStringList voci, QString nessuna, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_voci(std::move(voci))
    , m_nessuna(std::move(nessuna))
{
}

QString DelegatoElenco::testo(int voce) const
{
    return voce >= 0 && voce < m_voci.size() ? m_voci.at(voce) : m_nessuna;
}

void DelegatoElenco::scegli(QTableWidgetItem &cella, int voce) const
{
    cella.setData(Qt::UserRole, voce);
    cella.setText(testo(voce));
}

int DelegatoElenco::scelta(const QTableWidgetItem *cella)
{
    // A cell that never went through scegli has no Qt::UserRole, which toInt() turns into 0, the
    // first entry, and not -1.
    return cella ? cella->data(Qt::UserRole).toInt() : -1;
}

QWidget *DelegatoElenco::createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *elenco = new QComboBox(padre);
    elenco->addItems(m_voci);
    elenco->setPlaceholderText(m_nessuna);
    // An entry picked from the list is the cell's value at once.
    connect(elenco, &QComboBox::activated, this, [this, elenco] {
        auto *self = const_cast<DelegatoElenco *>(this);
        // commitData has the view call setModelData while the editor still exists, so closeEditor
        // must come second. The cast is there because createEditor is const and the signals are
        // not.
        emit self->commitData(elenco);
        emit self->closeEditor(elenco);
    });
    return elenco;
}

void DelegatoElenco::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    static_cast<QComboBox *>(editor)->setCurrentIndex(indice.data(Qt::UserRole).toInt());
}

void DelegatoElenco::setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const
{
    const int voce = static_cast<QComboBox *>(editor)->currentIndex();
    modello->setData(indice, voce, Qt::UserRole);
    modello->setData(indice, testo(voce), Qt::DisplayRole);
}

DelegatoNumero::DelegatoNumero(int minimo, int massimo, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_minimo(minimo)
    , m_massimo(massimo)
{
}

QWidget *DelegatoNumero::createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *numero = new QSpinBox(padre);
    numero->setRange(m_minimo, m_massimo);
    return numero;
}

} // namespace qvr
