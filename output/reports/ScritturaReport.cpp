/*
 * Writes a report's grid to a file and, for the destinations that send, mails it. esegui settles
 * the folder first, then has the file written either straight into it or into the work folder,
 * from which spedisci copies it to the chosen folder and mails it. scrivi wraps the real writing
 * in scriviFile between the kind's primaDiScrivere and dopoScrittura, so the grid is altered only
 * while the file is written. A false or empty result from one step keeps the later ones from
 * running.
 */
#include "output/reports/ScritturaReport.h"

#include "common/Folders.h"
#include "common/HtmlExportFixup.h"
#include "common/OutsidePrograms.h"
#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr::output {

namespace {
namespace THIS_FILE {

const QString kExpTemp = QStringLiteral("ExpTemp");

// A read-only file stays, as it did where the program comes from; the rest is removed.
bool cancellaFile(const QString &percorso)
{
    const QFileInfo info(percorso);
    // Tested before the removal: false leaves the file alone, and liberaPercorso then asks whether
    // to try again.
    if (!info.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    return QFile::remove(percorso);
}

QString nativo(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

} // namespace THIS_FILE
} // namespace

void RimuoviLavoro(const ServiziReport &s)
{
    if (!s.cartellaDati.isEmpty())
        RimuoviExpTemp(s.cartellaDati);
}

QString ScritturaReport::percorso(const QString &cartella, int formato) const
{
    // scegliCartella and esegui both build the path here, so the file cleared for overwriting is
    // the one then written.
    return AggiungiBackslash(cartella.trimmed()) + m_tipo.nomeBase + EstensioneFormato(formato);
}

void ScritturaReport::esegui(int d, int formato, bool ottimizza)
{
    // The two answers are independent: when both hold, the file is written in the work folder,
    // then copied and mailed.
    const bool esporta = DestinazioneEsporta(d);
    const bool invia = DestinazioneInvia(d);
    QString cartella;
    if (esporta) {
        cartella = scegliCartella(formato);
        if (cartella.isEmpty()) {
            // PreparaExpTemp has not run yet, so this can only clear what was there before the
            // call.
            if (invia)
                RimuoviLavoro(m_s);
            return;
        }
    }
    // Without mail the file goes straight to its place, and the HTML optimiser is not waited for.
    if (!invia) {
        scrivi(percorso(cartella, formato), formato, d, ottimizza, false);
        return;
    }
    try {
        PreparaExpTemp(m_s.cartellaDati);
        const QString lavoro = AggiungiBackslash(m_s.cartellaDati) + THIS_FILE::kExpTemp;
        // A destination that only sends asks for no folder, so the work folder is recorded;
        // otherwise scegliCartella has already recorded the chosen one.
        if (!esporta && m_s.cartellaDestinazione)
            *m_s.cartellaDestinazione = lavoro;
        // The mailed file is the optimised one: the optimiser is waited for.
        if (scrivi(percorso(lavoro, formato), formato, d, ottimizza, true))
            spedisci(esporta ? cartella : QString());
    } catch (const RuntimeError &errore) {
        m_s.ui.critical(QStringLiteral("Non è stato possibile preparare i file da inviare: ") + errore.description());
    }
    // Also reached after a failed write or a caught RuntimeError. The paths handed to spedisci's
    // mail call stop being valid here.
    RimuoviLavoro(m_s);
}

QString ScritturaReport::scegliCartella(int formato)
{
    const QString iniziale = CartellaIniziale(m_s);
    const QString testo = QStringLiteral("Seleziona la cartella di destinazione del file ") + m_tipo.nomeBase
        + EstensioneFormato(formato);
    // A chooser supplied by the services takes the place of the window's own dialog; a blank
    // answer from either counts as a cancel.
    const QString cartella = m_s.scegliCartella ? m_s.scegliCartella(testo, iniziale) : m_s.ui.chooseFolder(testo, iniziale);
    if (cartella.trimmed().isEmpty())
        return {};
    // Recorded before the overwrite question, so refusing the overwrite still leaves this folder
    // remembered.
    if (m_s.cartellaDestinazione)
        *m_s.cartellaDestinazione = cartella;
    if (!liberaPercorso(percorso(cartella, formato)))
        return {};
    return cartella;
}

bool ScritturaReport::liberaPercorso(const QString &p)
{
    if (!QFileInfo(p).isFile())
        return true;
    if (m_s.ui.message({QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?"), ui::appTitle(),
                        ui::Buttons::YesNo, ui::Icon::Question})
        != ui::Answer::Yes)
        return false;
    const auto cancella = m_s.cancella ? m_s.cancella : THIS_FILE::cancellaFile;
    // Repeats until the file is gone or the user answers anything but Yes; true therefore means
    // the path is free.
    while (!cancella(p)) {
        if (m_s.ui.message({QStringLiteral("Non è stato possibile cancellare il file per la sovrascrittura. E' possibile "
                                           "che sia attualmente aperto. Riprovare?"),
                            ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Information})
            != ui::Answer::Yes)
            return false;
    }
    return true;
}

// The two hooks must stay paired with the same format and destination: the register report, for
// one, fills its spacer column in the first, and in the second empties it and restores the saved
// width.
bool ScritturaReport::scrivi(const QString &p, int formato, int d, bool ottimizza, bool attendi)
{
    if (m_tipo.primaDiScrivere)
        m_tipo.primaDiScrivere(m_g, formato, d);
    bool scritto = false;
    try {
        scritto = scriviFile(p, formato, d, ottimizza, attendi);
    } catch (...) {
        // Undone before the exception goes on, so the grid does not stay dressed for the file.
        if (m_tipo.dopoScrittura)
            m_tipo.dopoScrittura(m_g, formato, d);
        throw;
    }
    if (m_tipo.dopoScrittura)
        m_tipo.dopoScrittura(m_g, formato, d);
    return scritto;
}

bool ScritturaReport::scriviFile(const QString &p, int formato, int, bool ottimizza, bool attendi)
{
    bool scritto = false;
    if (formato == FormatoHtm) {
        scritto = m_g.ExportToHTML(p, false, QString());
        if (scritto) {
            try {
                CorreggiFileHtml(p);
            } catch (const RuntimeError &errore) {
                m_s.ui.critical(QStringLiteral("Non è stato possibile correggere il file HTML ") + THIS_FILE::nativo(p)
                                + QStringLiteral(": ") + errore.description());
                // Returns here so that the general message at the end does not follow this more
                // exact one.
                return false;
            }
            if (ottimizza) {
                if (attendi) {
                    // The path is one argument, whatever blanks or signs it holds.
                    const QString programma = RiscrittoreHtml(m_s.cartellaProgramma);
                    // A program that does not start gives only a warning: scritto stays true and
                    // the file is mailed as it is.
                    if (!EseguiComando(programma, {p}, FinestraSenzaFuoco).started)
                        m_s.ui.exclamation(QStringLiteral("Non è stato possibile avviare l'ottimizzatore HTML ")
                                           + THIS_FILE::nativo(programma)
                                           + QStringLiteral(": il file viene inviato senza ottimizzazione."));
                } else {
                    OttimizzaFileHtml({p}, m_s.cartellaProgramma);
                }
            }
        }
    } else if (formato == FormatoXls) {
        m_g.setProtect(false);
        scritto = m_g.ExportToExcel(p, m_tipo.foglioExcel, QString());
        // Set back whether or not the export worked; the grid ends up protected whatever its state
        // before.
        m_g.setProtect(true);
    } else {
        // Any format other than HTML and Excel ends here as a tab file.
        scritto = m_g.SaveTabFile(p);
    }
    if (!scritto)
        m_s.ui.critical(QStringLiteral("Non è stato possibile scrivere il file ") + THIS_FILE::nativo(p)
                        + QStringLiteral(". Controllare che la cartella sia accessibile e che ci sia spazio sul disco."));
    return scritto;
}

void ScritturaReport::spedisci(const QString &cartellaScelta)
{
    QStringList elenco;
    // Entry 0 is not a file to send: the copy loop starts from 1 and removeFirst drops it before
    // the mail. The list must therefore hold at least that entry.
    ElencaFileExpTemp(m_s.cartellaDati, elenco);
    if (!cartellaScelta.isEmpty()) {
        // One file at a time, so a failure names the file; nothing is mailed after it.
        for (qsizetype i = 1; i < elenco.size(); ++i) {
            try {
                // The list passed has the same shape, a blank entry 0 and then the one file.
                CopiaFilesInCartella({QString(), elenco[i]}, cartellaScelta);
            } catch (const RuntimeError &errore) {
                m_s.ui.critical(QStringLiteral("Non è stato possibile copiare il file ") + THIS_FILE::nativo(elenco[i])
                                + QStringLiteral(" nella cartella ") + THIS_FILE::nativo(cartellaScelta) + QStringLiteral(": ")
                                + errore.description());
                return;
            }
        }
    }
    elenco.removeFirst();
    // With the word "Registro voti" and a league named "Alfa" the subject is "Registro voti
    // [Alfa]".
    QString oggetto = m_tipo.parolaOggetto + QStringLiteral(" [") + m_s.lega.nome.trimmed() + QStringLiteral("]");
    QString testo = m_tipo.testoPosta;
    if (m_s.invia)
        m_s.invia(elenco, oggetto, testo);
}

} // namespace qvr::output
