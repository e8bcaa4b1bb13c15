/*
 * Lays out two combo boxes side by side, sharing the row's width by what their ordinary entries
 * need. The size hints report the wished and the least width to the parent layout, and
 * setGeometry() then splits the width actually given through larghezze(). The gap between the
 * boxes comes from one place, so hints and placement agree.
 */
#include "common/gui/CoppiaDiCombo.h"

#include "common/gui/ComboAccorciata.h"

#include <QBoxLayout>
#include <QWidgetItem>

#include <algorithm>

namespace qvr {

CoppiaDiCombo::CoppiaDiCombo(ComboAccorciata *prima, ComboAccorciata *seconda)
    : m_prima(prima)
    , m_seconda(seconda)
{
    setContentsMargins(0, 0, 0, 0);
    for (ComboAccorciata *combo : {prima, seconda}) {
        // Its smallest width: a few letters, where the pair gives it no more.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(kLettere);
        addChildWidget(combo);
        // The layout owns these items, not the combo boxes: deleting a QWidgetItem leaves its
        // widget alive.
        m_voci.append(new QWidgetItem(combo));
    }
}

CoppiaDiCombo::~CoppiaDiCombo()
{
    qDeleteAll(m_voci);
}

void CoppiaDiCombo::addItem(QLayoutItem *item)
{
    // A layout takes ownership of an item added to it, so one that is not wanted has to be deleted
    // here.
    delete item;
}

QLayoutItem *CoppiaDiCombo::itemAt(int index) const
{
    // Yields null for an index out of range, which is how Qt's loops over a layout's items find
    // the end.
    return m_voci.value(index);
}

QLayoutItem *CoppiaDiCombo::takeAt(int index)
{
    // The item taken passes to the caller, and the destructor no longer deletes it.
    return index >= 0 && index < m_voci.size() ? m_voci.takeAt(index) : nullptr;
}

int CoppiaDiCombo::count() const
{
    return int(m_voci.size());
}

int CoppiaDiCombo::intervallo() const
{
    // Unless given one, as far apart as the other controls of the row they stand in.
    if (spacing() >= 0)
        return spacing();
    const auto *riga = qobject_cast<const QBoxLayout *>(parent());
    return riga ? std::max(0, riga->spacing()) : 0;
}

QSize CoppiaDiCombo::sizeHint() const
{
    const int altezza = std::max(m_prima->sizeHint().height(), m_seconda->sizeHint().height());
    return {m_prima->larghezzaVociOrdinarie() + intervallo() + m_seconda->larghezzaVociOrdinarie(), altezza};
}

QSize CoppiaDiCombo::minimumSize() const
{
    const int altezza = std::max(m_prima->minimumSizeHint().height(), m_seconda->minimumSizeHint().height());
    return {m_prima->minimumSizeHint().width() + intervallo() + m_seconda->minimumSizeHint().width(), altezza};
}

std::pair<int, int> CoppiaDiCombo::larghezze(int width) const
{
    const int spazio = std::max(0, width - intervallo());
    const int minimoPrima = m_prima->minimumSizeHint().width();
    const int minimoSeconda = m_seconda->minimumSizeHint().width();
    const int prima = std::max(minimoPrima, m_prima->larghezzaVociOrdinarie());
    const int seconda = std::max(minimoSeconda, m_seconda->larghezzaVociOrdinarie());
    // Room for both: with 400 pixels after the gap and needs of 150 and 100, 150 are left over.
    // The first takes 112 of them and gets 262; the second gets 138, computed by subtraction so
    // that rounding loses no pixel.
    if (spazio >= prima + seconda) {
        const int resto = spazio - prima - seconda;
        return {prima + resto * 3 / 4, spazio - prima - resto * 3 / 4};
    }
    // Too narrow for both: with 200 pixels, a first need of 150 and a second minimum of 60, the
    // first gets 140 and the second 60. The first never goes below its own minimum, even if the
    // second is then squeezed to 0.
    const int datoAllaPrima = std::max(minimoPrima, std::min(prima, spazio - minimoSeconda));
    return {datoAllaPrima, std::max(0, spazio - datoAllaPrima)};
}

void CoppiaDiCombo::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // After takeAt() an item may be gone, and the indexes below need both.
    if (m_voci.size() != 2)
        return;
    const auto [prima, seconda] = larghezze(rect.width());
    m_voci[0]->setGeometry(QRect(rect.x(), rect.y(), prima, rect.height()));
    m_voci[1]->setGeometry(QRect(rect.x() + prima + intervallo(), rect.y(), seconda, rect.height()));
}

} // namespace qvr
