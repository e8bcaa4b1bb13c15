/*
 * Registers a factory that fills an environment from the context and moves it into a new window.
 * Flat buttons and program folder are copied at that moment, whereas the two size callbacks keep a
 * reference to the context and use its archive at each call.
 */
#include "app/gui/CollegaTopFlop.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "views/gui/frmTopFlop.h"

namespace qvr {

void CollegaTopFlop(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::TopFlop, [&contesto](ServiziViste &servizi) -> VistaFinestra * {
        AmbienteTopFlop ambiente{contesto.lega, contesto.competizioni, contesto.posizioni.get()};
        ambiente.scartaVotoLontano = contesto.ModoTrabMethod;
        ambiente.cartellaProgramma = contesto.cartellaProgramma;
        ambiente.pulsantiPiatti = contesto.opzioni.FlatButtons;
        ambiente.caricaDimensione = [&contesto] { return contesto.archivio.CaricaDimensioneMagliette(contesto.opzioni); };
        ambiente.salvaDimensione = [&contesto](qint16 d) { contesto.archivio.SalvaDimensioneMagliette(d); };
        return new frmTopFlop(servizi, std::move(ambiente));
    });
}

} // namespace qvr
