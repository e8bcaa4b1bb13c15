#include "app/gui/CollegaFormazioni.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "matchday/gui/frmFormazioni.h"

namespace qvr {

void CollegaFormazioni(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Formazioni = [&finestra](qint16 giornata, bool proprietarioPrincipale) {
        ContestoApplicazione &c = finestra.contesto();
        return frmFormazioni::mostra(c.lega, c.competizioni, *c.posizioni, c.ui, giornata,
                                     proprietarioPrincipale ? &finestra : nullptr);
    };
}

} // namespace qvr
