#include "app/gui/CollegaRisultati.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "app/gui/ComandiLega.h"
#include "matchday/gui/frmRicalcolo.h"
#include "matchday/gui/frmRisultati.h"

namespace qvr {

void collegaFinestreRisultati(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Risultati = [&finestra](qint16 giornata, const QList<FormazioneErrata> &escluse) {
        ContestoApplicazione &c = finestra.contesto();
        return frmRisultati::calcola(c.lega, c.competizioni, *c.posizioni, c.ui, giornata, escluse,
                                     c.ModoTrabMethod, &finestra);
    };
    finestre.Ricalcolo = [&finestra] {
        ContestoApplicazione &c = finestra.contesto();
        // Without the league's backup the wizard cannot be asked for one.
        std::function<void()> backup;
        if (ComandiLega *lega = ComandiLega::di(finestra); lega && lega->Backup)
            backup = [lega] { lega->Backup(); };
        return frmRicalcolo::ricalcola(c.lega, c.competizioni, *c.posizioni, c.ui, backup, c.ModoTrabMethod,
                                       &finestra);
    };
}

} // namespace qvr
