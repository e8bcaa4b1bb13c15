#include "app/gui/CollegaFormazioni.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "matchday/gui/frmFormazioni.h"

namespace qvr {

void CollegaFormazioni(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Formazioni = [&finestre, &finestra](qint16 giornata, bool proprietarioPrincipale) {
        ContestoApplicazione &c = finestra.contesto();
        ServiziFormazioni servizi;
        servizi.controllo = finestre.Controllo;
        servizi.posta = c.composizione;
        servizi.opzioni = &c.opzioni;
        servizi.cartellaProgramma = c.cartellaProgramma;
        if (ComandiArchivio *archivio = ComandiArchivio::di(finestra))
            servizi.stampante = &archivio->stampante();
        servizi.opzioneDownload = [&c](const QString &chiave, const QString &predefinito) {
            const ValoreOpzione v = c.internet.LeggiOpzioneInternet(QStringLiteral("Download"), chiave,
                                                                    ValoreOpzione::testo(predefinito), false);
            return v.isVuoto() ? predefinito : v.comeTesto();
        };
        return frmFormazioni::mostra(c.lega, c.competizioni, *c.posizioni, c.ui, giornata, servizi,
                                     proprietarioPrincipale ? &finestra : nullptr);
    };
}

} // namespace qvr
