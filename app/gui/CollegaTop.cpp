/*
 * The registered factory builds a new frmTop per call, reading posizioni and ModoTrabMethod from
 * the captured context, which must remain alive as long as the registration.
 */
#include "app/gui/CollegaTop.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "views/gui/frmTop.h"

namespace qvr {

void CollegaTop(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::Top, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        return new frmTop(servizi, AmbienteTop{contesto.lega, contesto.competizioni, contesto.posizioni.get(),
                                               contesto.ModoTrabMethod});
    });
}

} // namespace qvr
