/*
 * The registered factory holds the context by reference, so the context must outlive it. It reads
 * posizioni and ModoTrabMethod when a card is built, not at registration.
 */
#include "app/gui/CollegaGiocatore.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "views/gui/frmGiocatore.h"

namespace qvr {

void CollegaGiocatore(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::Giocatore, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        return new frmGiocatore(servizi, AmbienteGiocatore{contesto.lega, contesto.competizioni,
                                                           contesto.posizioni.get(), contesto.ModoTrabMethod, {}});
    });
}

} // namespace qvr
