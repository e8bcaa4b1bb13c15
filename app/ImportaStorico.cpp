#include "app/ImportaStorico.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/ui/Ui.h"

namespace qvr {

QList<VoceSceltaLega> LegheDaCuiImportare(const LeagueDb &lega)
{
    QList<VoceSceltaLega> voci;
    const QList<InfoLega> &elenco = lega.ElencoLeghe();
    for (int posizione = 1; posizione < elenco.size(); ++posizione) {
        if (posizione == lega.IndiceLegaCorrente())
            continue;
        const InfoLega &l = elenco[posizione];
        voci.append({l.Nome + QStringLiteral(" [") + QString::number(l.Stagione) + QLatin1Char(':')
                         + QString::number(l.AnnoArchivio) + QLatin1Char(']'),
                     qint16(posizione)});
    }
    return voci;
}

void ImportaDatiStorici(LeagueDb &lega, ui::Ui &ui, const PassiImportaStorico &passi)
{
    // The openings and closings below put the normal pointer back when they fail: each step
    // sets the hourglass again.
    MouseInAttesa attesa(ui);
    const qint16 aperta = lega.IndiceLegaCorrente();
    const std::optional<qint16> scelta = passi.ScegliLega(LegheDaCuiImportare(lega));
    if (scelta && *scelta >= 1 && *scelta < lega.ElencoLeghe().size()
        && aperta >= 1 && aperta < lega.ElencoLeghe().size()) {
        // Copies, kept across the closings and openings below.
        const InfoLega sorgente = lega.ElencoLeghe()[*scelta];
        const InfoLega destinazione = lega.ElencoLeghe()[aperta];
        if (lega.VerificaFileLega(sorgente.FileLega)) {
            lega.ChiudiLegaCorrente();
            ui.setBusy(true);
            ApriLegaPerNome(lega, sorgente.FileLega, true);
            // A league that did not open (its opening told why) gives no history to copy.
            if (lega.legaAperta()) {
                ui.setBusy(true);
                lega.IniziaTransazione();
                passi.CalcolaDatiStorici();
                lega.ConfermaTransazione();
                lega.ChiudiLegaCorrente();
                ui.setBusy(true);
                passi.CopiaDatiStorici(sorgente.FileArchivio, destinazione.FileArchivio,
                                       QString::number(sorgente.AnnoArchivio),
                                       QString::number(destinazione.AnnoArchivio));
            }
            ui.setBusy(true);
            if (ApriLegaPerIndice(lega, aperta))
                passi.LegaRiaperta();
        } else {
            ui.critical(QStringLiteral("Non è stato possibile caricare la Lega da continuare, probabilmente per "
                                       "mancanza del file di Archivio Giocatori. E' possibile provare a recuperare "
                                       "un backup."));
        }
    }
    passi.AggiornaSfondo();
}

} // namespace qvr
