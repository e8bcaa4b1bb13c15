/*
 * Takes a finished sheet through printing: page range, header, footer and job name are set on it,
 * an optional preview may stop it, and then each copy is one print action. A wrapper around the
 * print engine remembers a failure and the output file across the copies, so the outcome can be
 * told once at the end. A separate function picks the print dialog's first destination.
 */
#include "output/PrintSequence.h"

#include "common/settings/Opzioni.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QDir>

#include <cstdlib>

namespace qvr::output {

QString piePaginaStandard()
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc");
}

QString intestazioneStandard(const QString &intestazione)
{
    // Italics are still on where the owner's text begins, so that text has to switch them off
    // itself.
    return QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1") + ui::appTitle().trimmed() + intestazione;
}

int ultimaPaginaDaStampare(const QString &numeroPagine)
{
    // The box takes digits only, but a hand-made value may still carry a sign.
    bool ok = false;
    const long long n = numeroPagine.trimmed().toLongLong(&ok);
    const long long last = ok ? std::llabs(n) : 0;
    // "-3" gives 3, while "0" and text that is no whole number give 1. The upper limit keeps the
    // value within an int.
    return last <= 0 ? 1 : int(std::min<long long>(last, 1'000'000));
}

int StampaFoglio(grid::Grid &sheet, const ScelteStampa &scelte, const PaginaStampa &pagina,
                 const MostraAnteprima &anteprima)
{
    sheet.setPrintColor(scelte.colore);
    if (scelte.soloPrimePagine) {
        sheet.setPrintType(grid::PrintPages);
        sheet.setPrintPageStart(1);
        sheet.setPrintPageEnd(ultimaPaginaDaStampare(scelte.numeroPagine));
    } else {
        sheet.setPrintType(grid::PrintAll);
    }
    sheet.setPrintHeader(intestazioneStandard(pagina.intestazione));
    sheet.setPrintFooter(piePaginaStandard());
    sheet.setPrintJobName(ui::appTitle().trimmed() + pagina.nomeStampa);
    sheet.setPrintSmartPrint(pagina.smartPrint);

    // With the preview wanted but no callback given, nothing prints; the test also avoids calling
    // an empty std::function, which would throw.
    if (scelte.anteprima && !(anteprima && anteprima(sheet)))
        return 0;
    // Zero or a negative number still prints one copy.
    const int copies = std::max(1, scelte.copie);
    for (int i = 0; i < copies; ++i)
        sheet.setAction(grid::ActionPrint);
    return copies;
}

bool StampaControllata::print(const grid::Grid &foglio)
{
    // The copies after a failed one are not tried: the printout has failed.
    if (fallita)
        return false;
    // A file holds the printout once: a later copy would only write it again, and could fail
    // where the first did not.
    if (m_stampata && !m_file.isEmpty())
        return true;
    m_file = m_motore.outputFile();
    m_stampata = true;
    fallita = !m_motore.print(foglio);
    return !fallita;
}

void StampaControllata::diciEsito(ui::Ui &ui) const
{
    const QString file = QDir::toNativeSeparators(m_file);
    if (fallita && file.isEmpty())
        ui.critical(QStringLiteral("La stampa non è riuscita: controllare la stampante."));
    else if (fallita)
        ui.critical(QStringLiteral("La stampa non è riuscita: non è stato possibile scrivere il file \"%1\". "
                                   "Controllare che la cartella sia accessibile e che ci sia spazio sul disco.")
                        .arg(file));
    else if (m_stampata && !file.isEmpty())
        ui.information(QStringLiteral("La stampa è stata salvata nel file \"%1\".").arg(file));
}

int destinazioneIniziale(Operazione operazione, const Opzioni &opzioni)
{
    // Exports use 1 to 3 and sending uses 4 to 6: InviiFormato 1 gives 5, and anything but 0 or 1
    // gives 6.
    switch (operazione) {
    case Operazione::Stampa:
        return 0;
    case Operazione::Esporta:
        return opzioni.EsportazioniFormato == 0 ? 1 : opzioni.EsportazioniFormato == 1 ? 2 : 3;
    case Operazione::Invia:
        return opzioni.InviiFormato == 0 ? 4 : opzioni.InviiFormato == 1 ? 5 : 6;
    }
    return 0;
}

} // namespace qvr::output
