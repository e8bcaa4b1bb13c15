/*
 * Every call of the registered factory makes a new frmRegvoti. The context is captured by
 * reference and must therefore outlive the registration.
 */
#include "app/gui/CollegaRegistro.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "matchday/gui/frmRegvoti.h"

namespace qvr {

void CollegaRegistro(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::RegVoti, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        return new frmRegvoti(servizi, AmbienteRegistro{contesto.lega, contesto.competizioni,
                                                        contesto.posizioni.get(), contesto.ModoTrabMethod, {}});
    });
}

} // namespace qvr
