/*
 * Assembles the environment the report routines work in, then copies the routines into the archive
 * commands' table. Folder paths are taken once, while options, composer and active view are
 * reached through lambdas, so each use sees their current state. The context's posizioni must be
 * set before the call, since it is dereferenced at once.
 */
#include "app/gui/CollegaReport.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "app/gui/SfondoPrincipale.h"
#include "messaging/Posta.h"
#include "output/gui/ReportFinestre.h"
#include "platform/grid/gui/QtPrintEngine.h"

#include <QMdiSubWindow>

namespace qvr {

void collegaReport(ComandiArchivio &comandi, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    // One of each for the main window, so the user's settings meet the next report.
    auto *dialoghi = new output::DialoghiReport(comandi.stampante(), *c.posizioni, c.ui, &finestra);
    dialoghi->cartellaProgramma = c.cartellaProgramma;

    output::AmbienteReport a;
    a.ui = &c.ui;
    a.lega = &c.lega;
    a.cartellaDati = c.cartellaDati.percorso();
    a.cartellaProgramma = c.cartellaProgramma;
    a.esportazioniCartella = [&c] { return c.opzioni.EsportazioniCartella; };
    a.esportazioniFormato = [&c] { return int(c.opzioni.EsportazioniFormato); };
    a.inviiFormato = [&c] { return int(c.opzioni.InviiFormato); };
    // A pointer rather than a copy, so the reports and the context share one destination folder.
    a.cartellaDestinazione = &c.CartellaDestinazione;
    a.dialoghi = dialoghi;
    a.stampante = &comandi.stampante();
    // Without a composer the result is false and nothing is sent.
    a.invia = [&c](QStringList &allegati, QString &oggetto, QString &testo) {
        return c.composizione && c.composizione->InviaEmailConAllegati(allegati, oggetto, testo);
    };
    // With no current subwindow the answer is null, which the routines may receive.
    a.vistaAttiva = [&finestra]() -> QWidget * {
        const QMdiSubWindow *cornice = finestra.areaMdi()->currentSubWindow();
        return cornice ? cornice->widget() : nullptr;
    };
    const QHash<QString, output::RoutineReport> report = output::ReportDelleViste(a);
    for (auto it = report.begin(); it != report.end(); ++it)
        comandi.report.insert(it.key(), it.value());
}

} // namespace qvr
