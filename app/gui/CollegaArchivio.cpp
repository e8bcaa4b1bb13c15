#include "app/gui/CollegaArchivio.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/VisteDopoFinestra.h"
#include "app/gui/WindowManager.h"
#include "app/gui/CollegaContinuazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "common/MouseInAttesa.h"
#include "matchday/archive/FileKrv.h"
#include "exchange/gui/frmImportaCrediti.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmSetupSqA.h"
#include "matchday/gui/frmVoti.h"
#include "messaging/Posta.h"
#include "views/gui/frmCalendarioA.h"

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
        MouseInAttesa attesa(c.ui);
        frmSetupSqA impostazioni(c.lega, *c.posizioni, c.ui, &finestra);
        // A newspaper renamed: the views that name it show the new name at once.
        MostraEAggiornaViste(
            c.lega, [&impostazioni] { impostazioni.exec(); },
            [&finestra] { finestra.finestre().AggiornaTutteLeFinestre(); });
    };
    comandi.MostraCalendarioA = [&finestra] {
        ContestoApplicazione &c = finestra.contesto();
        frmCalendarioA::mostra(c.lega, *c.posizioni, c.cartellaProgramma, &finestra);
    };
    comandi.MostraEdSqA = [&finestra, &comandi] {
        ContestoApplicazione &c = finestra.contesto();
        ServiziEdSqA servizi;
        servizi.cartellaProgramma = c.cartellaProgramma;
        servizi.opzioni = &c.opzioni;
        servizi.chiavi = ChiaviFileKrv::da(c.internet.LeggiImpostazioniDownload());
        servizi.stampante = &comandi.stampante();
        if (ComposizionePosta *posta = c.composizione)
            servizi.inviaPosta = [posta](QStringList &allegati, QString &oggetto, QString &testo) {
                return posta->InviaEmailConAllegati(allegati, oggetto, testo);
            };
        servizi.importaCrediti = ImportaCreditiDaTesto(c.lega, *c.posizioni, c.ui, &finestra);
        frmEdSqA editor(c.lega, *c.posizioni, c.ui, servizi, &finestra);
        // A player renamed, moved to another team or given another role: the views show it.
        MostraEAggiornaViste(
            c.lega, [&editor] { editor.exec(); }, [&finestra] { finestra.finestre().AggiornaTutteLeFinestre(); });
    };
    CollegaStoricoArchivio(comandi, finestra);
}

} // namespace qvr
