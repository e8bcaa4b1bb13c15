/*
 * Both classes read the busy state in the initializer list, before the constructor body changes
 * it, so the destructor can put the earlier state back.
 */
#include "common/MouseInAttesa.h"

#include "platform/ui/Ui.h"

namespace qvr {

MouseInAttesa::MouseInAttesa(ui::Ui &ui) : m_ui(ui), m_eraInAttesa(ui.busy())
{
    m_ui.setBusy(true);
}

MouseInAttesa::~MouseInAttesa()
{
    if (!m_lasciato)
        m_ui.setBusy(m_eraInAttesa);
}

MouseNormaleDurante::MouseNormaleDurante(ui::Ui &ui) : m_ui(ui), m_eraInAttesa(ui.busy())
{
    m_ui.setBusy(false);
}

MouseNormaleDurante::~MouseNormaleDurante()
{
    m_ui.setBusy(m_eraInAttesa);
}

} // namespace qvr
