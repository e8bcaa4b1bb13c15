/*
 * Forwards an import's progress calls to the window's widgets. Both the phase interface and the
 * bar interface end in the same setters, which update the BarraAvanzamento base first and the
 * widget second; relay then computes the percentage from the base's numbers. The label and the
 * window may be null, the two bars may not.
 */
#include "matchday/gui/AvanzamentoQt.h"

#include "common/gui/AscoltoEsc.h"
#include "common/gui/MuoviBarra.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace qvr {

AvanzamentoQt::AvanzamentoQt(QLabel *etichetta, QProgressBar *barra, QProgressBar *percentuale, QWidget *finestra,
                             int ogni)
    : m_etichetta(etichetta)
    , m_barra(barra)
    , m_percentuale(percentuale)
    , m_finestra(finestra)
    , m_ogni(ogni)
{
}

// Defined here because the unique_ptr needs the complete AscoltoEsc to destroy it, and the header
// only declares that class.
AvanzamentoQt::~AvanzamentoQt() = default;

void AvanzamentoQt::mostra(const QString &testo)
{
    if (m_etichetta) {
        if (!testo.isEmpty())
            m_etichetta->setText(testo);
        m_etichetta->show();
        m_etichetta->repaint();
    }
    setValue(0);
    m_percentuale->show();
}

void AvanzamentoQt::fase(const QString &testo)
{
    if (m_etichetta) {
        m_etichetta->setText(testo);
        m_etichetta->repaint();
    }
}

void AvanzamentoQt::massimo(int valore)
{
    setMaximum(valore);
}

void AvanzamentoQt::valore(int valore)
{
    setValue(valore);
}

void AvanzamentoQt::nascondi()
{
    if (m_etichetta)
        m_etichetta->hide();
    m_percentuale->hide();
    m_barra->hide();
}

void AvanzamentoQt::ridisegna()
{
    if (m_finestra)
        m_finestra->repaint();
}

bool AvanzamentoQt::escPremuto()
{
    if (!m_esc)
        m_esc = std::make_unique<AscoltoEsc>();
    return m_esc->premuto();
}

void AvanzamentoQt::fineAscoltoEsc()
{
    m_esc.reset();
}

void AvanzamentoQt::setMinimum(int valore)
{
    BarraAvanzamento::setMinimum(valore);
    m_barra->setMinimum(valore);
}

void AvanzamentoQt::setMaximum(int valore)
{
    BarraAvanzamento::setMaximum(valore);
    // QProgressBar lowers its minimum when given a smaller maximum. With a minimum of 1 and a
    // maximum of 0 the widget gets 1, while the base keeps 0.
    m_barra->setMaximum(std::max(valore, m_barra->minimum()));
}

void AvanzamentoQt::setValue(int valore)
{
    BarraAvanzamento::setValue(valore);
    MuoviBarra(m_barra, valore);
    relay();
}

void AvanzamentoQt::relay()
{
    // With m_ogni at 25, values 0, 25 and 50 redraw the percentage and 51 does not. Testing m_ogni
    // > 1 first also avoids a division by zero.
    if (m_ogni > 1 && BarraAvanzamento::valore % m_ogni != 0)
        return;
    MuoviBarra(m_percentuale, Percentuale(BarraAvanzamento::valore, BarraAvanzamento::massimo));
}

void BarraPercentualeQt::setValue(int percento)
{
    BarraPercentuale::setValue(percento);
    MuoviBarra(m_barra, percento);
}

void BarraPercentualeQt::setVisible(bool visibile)
{
    BarraPercentuale::setVisible(visibile);
    m_barra->setVisible(visibile);
}

} // namespace qvr
