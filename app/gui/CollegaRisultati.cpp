/*
 * Fills three matchday command slots with lambdas that capture only the main window and fetch the
 * context from it at each run. Printer, composer and backup are therefore looked up when a command
 * starts, not when it is connected. The context's posizioni must be set by then, because each
 * lambda dereferences it.
 */
#include "app/gui/CollegaRisultati.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/ComandiLega.h"
#include "matchday/gui/frmModGiornata.h"
#include "matchday/gui/frmRicalcolo.h"
#include "matchday/gui/frmRisultati.h"
#include "messaging/Posta.h"

namespace qvr {

void collegaFinestreRisultati(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    finestre.Risultati = [&finestra](qint16 giornata, const QList<FormazioneErrata> &escluse) {
        ContestoApplicazione &c = finestra.contesto();
        // The report prints on the program's printer and mails through its composer.
        ServiziReportRisultati report;
        report.cartellaProgramma = c.cartellaProgramma;
        report.opzioni = &c.opzioni;
        // The printer belongs to the archive commands. If they are not attached to the main
        // window, the report keeps its default value for stampante.
        if (ComandiArchivio *archivio = ComandiArchivio::di(finestra))
            report.stampante = &archivio->stampante();
        if (ComposizionePosta *posta = c.composizione)
            report.inviaPosta = [posta](QStringList &allegati, QString &oggetto, QString &testo) {
                return posta->InviaEmailConAllegati(allegati, oggetto, testo);
            };
        // The report services are a local passed by address, so the pointer is good only for the
        // duration of this call.
        return frmRisultati::calcola(c.lega, c.competizioni, *c.posizioni, c.ui, giornata, escluse,
                                     c.ModoTrabMethod, &report, &finestra);
    };
    finestre.ModificaRisultati = [&finestra](qint32 idCompetizione, qint16 giornataDiA) {
        ContestoApplicazione &c = finestra.contesto();
        return frmModGiornata::modifica(c.lega, *c.posizioni, c.ui, idCompetizione, giornataDiA, &finestra);
    };
    finestre.Ricalcolo = [&finestra] {
        ContestoApplicazione &c = finestra.contesto();
        // Without the league's backup the wizard cannot be asked for one.
        std::function<void()> backup;
        // Both the commands object and its Backup slot are tested, because calling an empty
        // std::function throws. The wrapper drops the message that Backup returns, as the wizard's
        // callback has no result.
        if (ComandiLega *lega = ComandiLega::di(finestra); lega && lega->Backup)
            backup = [lega] { lega->Backup(); };
        return frmRicalcolo::ricalcola(c.lega, c.competizioni, *c.posizioni, c.ui, backup, c.ModoTrabMethod,
                                       c.opzioni.BassaPriorita, &finestra);
    };
}

} // namespace qvr
