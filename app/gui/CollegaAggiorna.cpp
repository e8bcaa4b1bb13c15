#include "app/gui/CollegaAggiorna.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "common/VersioneProgramma.h"
#include "exchange/download/NomiDownload.h"
#include "exchange/gui/frmUpdate.h"
#include "platform/shell/Shell.h"

namespace qvr {

void CollegaAggiorna(frmQVR2000 &finestra, ContestoApplicazione &c)
{
    ComandiLega *lega = ComandiLega::di(finestra);
    if (!lega)
        return;
    lega->Aggiorna = [&finestra, &c] {
        if (!c.lega.legaAperta())
            return false;
        const ImpostazioniDownload download = c.internet.LeggiImpostazioniDownload();
        ServiziUpdate servizi{c.opzioni, download, c.cartellaDati,
                              NumeroVersione(kVersioneMaggiore, kVersioneMinore, kVersioneRevisione),
                              ChiaviFileKrv::da(download)};
        servizi.salvaOpzioni = [&c] { c.archivio.SalvaOpzioni(c.opzioni); };
        servizi.esegui = [](const QString &programma) { return shell::runAndWait(programma, {}).started; };
        servizi.apriDescrizione = [](const QString &file) { return shell::openWithDesktop(file); };
        servizi.armaUscita = [&c](const QString &programma, const QString &digest) {
            c.AggiornamentoInAttesa = AggiornamentoScaricato{programma, digest};
        };
        return frmUpdate::mostra(c.lega, *c.posizioni, c.ui, std::move(servizi), &finestra);
    };
}

} // namespace qvr
