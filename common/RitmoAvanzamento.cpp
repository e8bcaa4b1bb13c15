#include "common/RitmoAvanzamento.h"

#include <algorithm>

namespace qvr {

RitmoAvanzamento::Disegno RitmoAvanzamento::valore(int valore, int minimo, int massimo, qint64 adessoMs)
{
    if (m_mostrato == valore) {
        m_inAttesa.reset();
        return Disegno::Nessuno;
    }
    const bool estremo = valore <= minimo || valore >= massimo;
    if (estremo || !m_ultimoDisegno || adessoMs - *m_ultimoDisegno >= kIntervalloMs) {
        disegnato(valore, adessoMs);
        return Disegno::Ora;
    }
    m_inAttesa = valore;
    return Disegno::Dopo;
}

qint64 RitmoAvanzamento::attesa(qint64 adessoMs) const
{
    if (!m_ultimoDisegno)
        return 0;
    return std::max<qint64>(0, *m_ultimoDisegno + kIntervalloMs - adessoMs);
}

void RitmoAvanzamento::disegnaInAttesa(qint64 adessoMs)
{
    if (m_inAttesa)
        disegnato(*m_inAttesa, adessoMs);
}

void RitmoAvanzamento::impostato(int valore)
{
    m_mostrato = valore;
    m_inAttesa.reset();
}

void RitmoAvanzamento::disegnato(int valore, qint64 adessoMs)
{
    m_mostrato = valore;
    m_ultimoDisegno = adessoMs;
    m_inAttesa.reset();
}

} // namespace qvr
