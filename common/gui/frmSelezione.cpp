/*
 * Fills a list box with the caller's entries, runs it modally and turns the way it was left into a
 * SceltaSelezione. An entry's value travels in its item's Qt::UserRole data, where the
 * preselection and the answer read it back. The outcome rests on the base's confermato() and on
 * m_nonAssociare, which is set just before the box cancels itself. Seleziona takes the box from
 * construction to answer, and ScegliVoce cuts that answer down to one value.
 */
#include "common/gui/frmSelezione.h"

#include "common/MouseInAttesa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmSelezione::frmSelezione(SmartDialogs &placement, ui::Ui &ui, const DomandaSelezione &domanda, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSelezione"), placement, ui, parent)
{
    // The placement is remembered under the design caption, whatever the caller's.
    setWindowTitle(DomandaSelezione{}.titolo);

    auto *lbl = named(new QLabel(domanda.richiesta, this), "lbl");
    // Callers put names in the prompt.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setWordWrap(true);
    m_lst = named(new QListWidget(this), "lst");
    m_lst->setMinimumSize(320, 240);
    if (domanda.piuVoci)
        m_lst->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const VoceSelezione &voce : domanda.voci) {
        auto *item = new QListWidgetItem(voce.testo, m_lst);
        item->setData(Qt::UserRole, voce.valore);
    }
    QHBoxLayout *pulsanti = rigaPulsanti();
    // OK starts disabled and the selection handler below turns it on, so that handler must be
    // connected before the preselection runs.
    m_btnOk->setEnabled(false);
    // Disattivato leaves the button visible but grey; Nascosto both disables and hides it.
    m_btnAnnulla->setEnabled(domanda.annulla == DomandaSelezione::Annulla::Mostrato);
    m_btnAnnulla->setVisible(domanda.annulla != DomandaSelezione::Annulla::Nascosto);
    auto *btnNoAssoc = named(new QPushButton(QStringLiteral("Non Assoc."), this), "btnNoAssoc");
    btnNoAssoc->setVisible(domanda.nonAssociare);
    pulsanti->insertWidget(0, btnNoAssoc);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl);
    layout->addWidget(m_lst);
    layout->addLayout(pulsanti);

    // Choosing an entry (click, keys, or the caller's preselection) enables OK; the focus
    // alone does not, so OK never answers with an entry the user did not pick.
    connect(m_lst, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_lst->selectedItems().isEmpty())
            m_btnOk->setEnabled(true);
    });
    connect(m_lst, &QListWidget::itemDoubleClicked, this, &frmSelezione::conferma);
    connect(btnNoAssoc, &QPushButton::clicked, this, [this] {
        // Set before annulla(), so that scelta() can tell this exit from a plain cancel.
        m_nonAssociare = true;
        annulla();
    });
    // The loop does not stop at a match: in a single-choice list where rows 1 and 4 both hold the
    // value, row 4 ends up chosen.
    if (domanda.preselezionata)
        for (int i = 0; i < m_lst->count(); ++i)
            if (m_lst->item(i)->data(Qt::UserRole).toInt() == *domanda.preselezionata)
                m_lst->setCurrentRow(i);

    // Must run before the caller's caption replaces the design one.
    restorePlacement();
    setWindowTitle(domanda.titolo);
}

bool frmSelezione::confermabile()
{
    // A double click can come before any entry was chosen.
    return m_btnOk->isEnabled();
}

SceltaSelezione frmSelezione::scelta() const
{
    SceltaSelezione s;
    s.esito = confermato() ? SceltaSelezione::Scelta
                           : m_nonAssociare ? SceltaSelezione::NonAssociare : SceltaSelezione::Annullata;
    if (s.esito == SceltaSelezione::Annullata)
        return s;
    // The entry the user chose: the list's current row alone may be one the focus gave it.
    const QList<QListWidgetItem *> scelte = m_lst->selectedItems();
    // "Non Assoc." needs no entry: the answer then keeps posizione -1 and valore 0.
    if (scelte.isEmpty())
        return s;
    // Among several chosen entries the current one stands for them, if it is itself selected.
    const QListWidgetItem *item = m_lst->currentItem() && m_lst->currentItem()->isSelected() ? m_lst->currentItem()
                                                                                              : scelte.first();
    s.posizione = m_lst->row(item);
    s.valore = item->data(Qt::UserRole).toInt();
    // Walked by row, because selectedItems() does not promise the list's order.
    if (s.esito == SceltaSelezione::Scelta)
        for (int i = 0; i < m_lst->count(); ++i)
            if (m_lst->item(i)->isSelected())
                s.valori << m_lst->item(i)->data(Qt::UserRole).toInt();
    return s;
}

SceltaSelezione Seleziona(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const DomandaSelezione &domanda,
                          const MostraDialogo &mostra)
{
    MouseInAttesa attesa(ui);
    frmSelezione box(placement, ui, domanda, parent);
    MostraModale(box, mostra);
    // The answer holds copies, so it outlives the box and its items.
    return box.scelta();
}

std::optional<qint32> ScegliVoce(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                 const DomandaSelezione &domanda, const MostraDialogo &mostra)
{
    const SceltaSelezione s = Seleziona(placement, ui, parent, domanda, mostra);
    // "Non Assoc." may carry a highlighted entry's value, which is dropped here.
    if (s.esito != SceltaSelezione::Scelta)
        return std::nullopt;
    return s.valore;
}

} // namespace qvr
