/*
 * Runs the connectors in sequence on one main window and context. CollegaPosta comes first and
 * fills the context's posta and composizione if they are empty, so the later connectors find both
 * set.
 */
#include "app/gui/CollegaProgramma.h"

#include "app/gui/CollegaAggiorna.h"
#include "app/gui/CollegaDocumenti.h"
#include "app/gui/CollegaImpostazioni.h"
#include "app/gui/CollegaPosta.h"
#include "app/gui/CollegaScambio.h"
#include "app/gui/CollegaSito.h"
#include "app/gui/CollegaWizard.h"

namespace qvr {

void CollegaProgramma(frmQVR2000 &finestra, ContestoApplicazione &contesto)
{
    CollegaPosta(finestra, contesto);
    CollegaDocumenti(finestra, contesto);
    CollegaAggiorna(finestra, contesto);
    CollegaSito(finestra, contesto);
    CollegaScambio(finestra, contesto);
    CollegaImpostazioniLega(finestra);
    CollegaAutocomposizione(finestra);
}

} // namespace qvr
