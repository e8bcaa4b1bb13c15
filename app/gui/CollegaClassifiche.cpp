#include "app/gui/CollegaClassifiche.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "views/gui/frmClassifica.h"
#include "views/gui/frmSerieA.h"

namespace qvr {

void CollegaClassifiche(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::Classifica, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        return new frmClassifica(servizi, AmbienteViste{contesto.lega, contesto.posizioni.get()});
    });
    finestre.registraTipo(tipo_vista::SerieA, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        return new frmSerieA(servizi, AmbienteViste{contesto.lega, contesto.posizioni.get()});
    });
}

} // namespace qvr
