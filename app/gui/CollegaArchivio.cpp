#include "app/gui/CollegaArchivio.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/gui/frmSetupSqA.h"
#include "matchday/gui/frmVoti.h"

namespace qvr {

void collegaFinestreArchivio(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Voti = [&finestra](qint16 giornata) {
        ContestoApplicazione &c = finestra.contesto();
        return frmVoti::mostra(c.lega, c.competizioni, *c.posizioni, c.ui,
                               ChiaviFileKrv::da(c.internet.LeggiImpostazioniDownload()), giornata,
                               c.ModoTrabMethod, &finestra);
    };
}

void collegaComandiArchivio(ComandiArchivio &comandi, frmQVR2000 &finestra)
{
    comandi.MostraSetupSqA = [&finestra] {
        ContestoApplicazione &c = finestra.contesto();
        frmSetupSqA impostazioni(c.lega, *c.posizioni, c.ui, &finestra);
        impostazioni.exec();
    };
}

} // namespace qvr
