/*
 * Turns the archive's printout into a file and, on request, into an e-mail. The destination number
 * picked in the print dialog decides both the format and the route: straight into a folder the
 * user chooses, or through ExpTemp when the file is to be mailed, with a copy to the folder if
 * both were asked. The folder and any overwrite are settled before anything is written, and
 * ExpTemp is removed again once the composer returns or a step fails.
 */
#include "matchday/archive/OutputArchivio.h"

#include "common/Folders.h"
#include "common/HtmlExportFixup.h"
#include "common/OutsidePrograms.h"
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "output/reports/CorniceReport.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

QString NomeFileOutputArchivio(const QString &anno, int formato)
{
    return QStringLiteral("ArchivioA") + anno.trimmed() + output::EstensioneFormato(formato);
}

int FormatoDestinazione(int destinazione)
{
    if (destinazione < 1 || destinazione > 9)
        return -1;
    // The formats repeat in threes: 1, 4 and 7 are HTML, 2, 5 and 8 Excel, 3, 6 and 9
    // tab-separated. For 5, (5 - 1) % 3 = 1, FormatoExcel.
    return (destinazione - 1) % 3;
}

QString IntestazioneArchivio(const QString &nomeArchivio, const QString &anno, const QString &giornata)
{
    return QStringLiteral("/fi0 - Archivio A /fb1") + nomeArchivio.trimmed() + QStringLiteral("/fb0 anno /fb1")
        + anno.trimmed() + QStringLiteral("/fb0, giornata /fb1") + giornata.trimmed() + QStringLiteral("/fb0");
}

QString OggettoPostaArchivio(const QString &nomeLega)
{
    return QStringLiteral("Archivio A [") + nomeLega.trimmed() + QStringLiteral("]");
}

QString TestoPostaArchivio()
{
    return QStringLiteral("Archivio giocatori di A generato con Quorvane in allegato");
}

bool ScriviFoglioArchivio(grid::Grid &foglio, int formato, const QString &percorso, bool ottimizza, bool attendi,
                          ServiziOutputArchivio &s)
{
    bool scritto = false;
    switch (formato) {
    case FormatoHtml:
        scritto = foglio.ExportToHTML(percorso);
        if (scritto) {
            try {
                // Works on the file just written; its failure counts as a failed write and gets
                // the message at the end.
                CorreggiFileHtml(percorso);
            } catch (const RuntimeError &) {
                scritto = false;
            }
        }
        if (scritto && ottimizza) {
            // Waiting matters when the file is copied and attached right afterwards. A rewriter
            // that does not start leaves `scritto` true, since the file as exported is still
            // usable.
            if (attendi) {
                // The path is one argument, whatever blanks or signs it holds.
                const QString programma = RiscrittoreHtml(s.cartellaProgramma);
                const shell::RunResult esito = EseguiComando(programma, {percorso}, FinestraSenzaFuoco);
                if (!esito.started)
                    s.ui.exclamation(QStringLiteral("Non è stato possibile avviare l'ottimizzatore HTML ")
                                     + QDir::toNativeSeparators(programma)
                                     + QStringLiteral(": il file viene usato senza ottimizzazione."));
            } else
                OttimizzaFileHtml({percorso}, s.cartellaProgramma);
        }
        break;
    case FormatoExcel: {
        // The sheet is exported unprotected, then gets back the state it had, also when the export
        // returned false.
        const bool protetto = foglio.Protect();
        foglio.setProtect(false);
        scritto = foglio.ExportToExcel(percorso, s.foglioExcel);
        foglio.setProtect(protetto);
        break;
    }
    default:
        scritto = foglio.SaveTabFile(percorso);
        break;
    }
    if (!scritto)
        s.ui.critical(QStringLiteral("Non è stato possibile scrivere il file ") + QDir::toNativeSeparators(percorso)
                      + QStringLiteral(". Controllare che la cartella sia accessibile e che ci sia spazio sul disco."));
    return scritto;
}

namespace {
namespace THIS_FILE {

// Step A: the folder, and leave to overwrite an existing file. Empty when the user stops.
QString cartellaDestinazione(const QString &nomeFile, ServiziOutputArchivio &s)
{
    const QString cartella = s.ui.chooseFolder(QStringLiteral("Seleziona la cartella di destinazione del file ") + nomeFile,
                                               s.cartellaEsportazioni);
    if (cartella.isEmpty())
        return {};
    // Kept before the overwrite question, so the next dialog starts here even if the user then
    // refuses.
    s.cartellaEsportazioni = cartella;
    const QString bersaglio = QDir(cartella).filePath(nomeFile);
    if (!QFileInfo::exists(bersaglio))
        return cartella;
    if (s.ui.message({QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?"), ui::appTitle(),
                      ui::Buttons::YesNo, ui::Icon::Question})
        != ui::Answer::Yes)
        return {};
    // The old file is deleted before the new one is written, which shows whether it is free. Each
    // failure asks again, until the deletion succeeds or the user gives up, which counts as a
    // cancel.
    while (!QFile::remove(bersaglio)) {
        if (s.ui.message({QStringLiteral("Non è stato possibile cancellare il file per la sovrascrittura. E' possibile "
                                         "che sia attualmente aperto. Riprovare?"),
                          ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Information})
            != ui::Answer::Yes)
            return {};
    }
    return cartella;
}

} // namespace THIS_FILE
} // namespace

bool EsportaInviaArchivio(grid::Grid &foglio, int destinazione, bool ottimizza, const QString &nomeFile,
                          const QString &oggetto, ServiziOutputArchivio &s)
{
    const int formato = FormatoDestinazione(destinazione);
    if (formato < 0)
        return false;
    // 1 to 3 export only, 4 to 6 send only, 7 to 9 do both: 8 saves an Excel file in the folder
    // and mails it too.
    const bool esporta = destinazione <= 3 || destinazione >= 7;
    const bool invia = destinazione >= 4;
    QString cartella;
    if (esporta) {
        cartella = THIS_FILE::cartellaDestinazione(nomeFile, s);
        if (cartella.isEmpty()) {
            if (invia)
                RimuoviExpTemp(s.cartellaDati);
            return false;
        }
    }
    // An export alone goes straight to its folder without waiting for the HTML rewriter, as
    // nothing here reads the file again.
    if (!invia)
        return ScriviFoglioArchivio(foglio, formato, QDir(cartella).filePath(nomeFile), ottimizza, false, s);

    try {
        PreparaExpTemp(s.cartellaDati);
        const QString temporanea = QDir(s.cartellaDati).filePath(QStringLiteral("ExpTemp"));
        if (!ScriviFoglioArchivio(foglio, formato, QDir(temporanea).filePath(nomeFile), ottimizza, true, s)) {
            RimuoviExpTemp(s.cartellaDati);
            return false;
        }
        QStringList file;
        ElencaFileExpTemp(s.cartellaDati, file);
        // The copy takes the list whole and the composer takes it without its first element, so
        // the copy has to come before removeFirst.
        if (esporta)
            CopiaFilesInCartella(file, cartella);
        file.removeFirst();
        // The composer takes its arguments by non-const reference; copies keep its edits out of
        // `oggetto` and s.testoPosta.
        QString soggetto = oggetto;
        QString testo = s.testoPosta;
        // The composer's answer is not looked at: the result true says that the file was handed
        // over, not that a message left.
        if (s.invia)
            s.invia(file, soggetto, testo);
    } catch (const RuntimeError &errore) {
        s.ui.critical(QStringLiteral("Non è stato possibile preparare i file da inviare: ") + QString::fromUtf8(errore.what()));
        RimuoviExpTemp(s.cartellaDati);
        return false;
    }
    // The attachments disappear here, so the composer must have finished with them by the time it
    // returns.
    RimuoviExpTemp(s.cartellaDati);
    return true;
}

} // namespace qvr
