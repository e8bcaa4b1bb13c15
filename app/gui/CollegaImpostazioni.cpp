/*
 * Fills empty command slots with lambdas that keep references to the context and the main window,
 * both of which must outlive the slots. Neither function sets a slot while the context has no
 * posizioni, because the lambdas dereference it without testing again.
 */
#include "app/gui/CollegaImpostazioni.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaContinuazione.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "league/gui/frmSetupCompetizione.h"
#include "league/gui/frmSetupLega.h"

namespace qvr {

void CollegaImpostazioniCompetizione(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    if (!c.posizioni)
        return;
    finestre.ImpostazioniCompetizione = [&c, &finestra](qint32 idCompetizione) {
        MostraImpostazioniCompetizione(c.lega, *c.posizioni, idCompetizione, &finestra);
    };
}

// ComandiLega has to be attached to the main window before this call, otherwise the function
// returns with nothing connected.
void CollegaImpostazioniLega(frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    ComandiLega *lega = ComandiLega::di(finestra);
    if (!c.posizioni || !lega)
        return;
    lega->NuovaLega = [&c, &finestra] {
        const EsitoFinestraNuovaLega esito =
            MostraNuovaLega(c.lega, *c.posizioni, ContinuazioneStagione(finestra), &finestra);
        // Repacks the window's result into the type that ComandiLega declares, field by field.
        return ComandiLega::EsitoNuovaLega{esito.creata, esito.daContinuazione};
    };
    lega->ImpostazioniLega = [&c, &finestra] { return MostraImpostazioniLega(c.lega, *c.posizioni, &finestra); };
    // The main frame worked out its commands' states before these windows joined.
    finestra.barraComandi().aggiornaDisponibilita();
}

} // namespace qvr
