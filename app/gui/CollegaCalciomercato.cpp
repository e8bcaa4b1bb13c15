#include "app/gui/CollegaCalciomercato.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "league/gui/frmCalciomercato.h"
#include "messaging/Posta.h"

namespace qvr {

void CollegaCalciomercato(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    if (!c.posizioni)
        return;
    finestre.Calciomercato = [&c, &finestra](bool &salvato) {
        ServiziCalciomercato servizi;
        servizi.archivio = &c.archivio;
        servizi.cartellaDati = c.cartellaDati.percorso();
        servizi.opzioneDownload = [&c](const QString &chiave, const QString &predefinito) {
            const ValoreOpzione v =
                c.internet.LeggiOpzioneInternet(QStringLiteral("Download"), chiave, ValoreOpzione::testo(predefinito), false);
            return v.isVuoto() ? predefinito : v.comeTesto();
        };
        servizi.cartellaProgramma = c.cartellaProgramma;
        if (ComposizionePosta *posta = c.composizione)
            servizi.inviaPosta = [posta](QStringList &allegati, QString &oggetto, QString &testo) {
                return posta->InviaEmailConAllegati(allegati, oggetto, testo);
            };
        frmCalciomercato mercato(c.lega, *c.posizioni, c.opzioni, servizi, &finestra);
        const bool ok = mercato.esegui();
        salvato = mercato.salvato();
        return ok;
    };
}

} // namespace qvr
