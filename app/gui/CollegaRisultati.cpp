#include "app/gui/CollegaRisultati.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "matchday/gui/frmRisultati.h"

namespace qvr {

void collegaFinestreRisultati(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Risultati = [&finestra](qint16 giornata, const QList<FormazioneErrata> &escluse) {
        ContestoApplicazione &c = finestra.contesto();
        return frmRisultati::calcola(c.lega, c.competizioni, *c.posizioni, c.ui, giornata, escluse,
                                     c.ModoTrabMethod, &finestra);
    };
}

} // namespace qvr
