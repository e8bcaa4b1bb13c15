/*
 * Turns a grid showing a roll-of-honour view into output and back again. PreparaGrigliaAlbo adds a
 * spacer column, a title row and a heading row and returns the settings it replaced;
 * RipristinaGrigliaAlbo needs that value to undo the work, so the two calls belong in a pair
 * around printing or exporting. EsportaAlbo works on the grid as it stands: it splits the
 * destination number into a format and a route, then writes straight into the chosen folder, or
 * into ExpTemp when the file is to be mailed. The small text functions supply titles, file names
 * and the mail subject.
 */
#include "views/honours/OutputAlbo.h"

#include "common/Folders.h"
#include "common/HtmlExportFixup.h"
#include "common/OutsidePrograms.h"
#include "common/WorkFolders.h"
#include "messaging/Posta.h"
#include "output/reports/CorniceReport.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kBase = QStringLiteral("Albo d'Oro");
const grid::Colour kBiancoAlbo = grid::rgb(255, 255, 255);

QString expTemp(const QString &cartellaDati) { return QDir(cartellaDati).filePath(QStringLiteral("ExpTemp")); }

} // namespace THIS_FILE
} // namespace

QString TitoloVistaAlbo(int vista)
{
    static const char *nomi[] = {"Vittorie", "Piazzamenti", "Storico", "Dettagliato"};
    // View 3 reads nomi[2] and gives "Albo d'Oro - Storico"; a number outside 1 to 4 gives an
    // empty string and never reaches the array.
    return vista >= 1 && vista <= 4 ? QStringLiteral("Albo d'Oro - ") + QLatin1String(nomi[vista - 1]) : QString();
}

QString IntestazioneAlbo(const QString &lega, const QString &anno, const QString &stagione)
{
    // Each value is trimmed and stands between /fb1 and /fb0, so bold ends before the next label
    // begins.
    return QStringLiteral("/fi0 - Albo d'Oro /fb1") + lega.trimmed() + QStringLiteral("/fb0 anno /fb1") + anno.trimmed() +
           QStringLiteral("/fb0, Stagione /fb1") + stagione.trimmed() + QStringLiteral("/fb0");
}

QString OggettoMailAlbo(const QString &lega)
{
    return THIS_FILE::kBase + QStringLiteral(" [") + lega.trimmed() + QLatin1Char(']');
}

QString NomeFileAlbo(int destinazione)
{
    // A number outside 1 to 9 gives the bare name without an extension.
    if (destinazione < 1 || destinazione > 9)
        return THIS_FILE::kBase;
    // The formats repeat every three destinations: 2, 5 and 8 all give (n - 1) % 3 = 1 and so
    // share one extension.
    return THIS_FILE::kBase + output::EstensioneFormato((destinazione - 1) % 3);
}

DecorazioneAlbo PreparaGrigliaAlbo(grid::Grid &g, const QString &titolo, bool dettagliato, bool stampaGriglia)
{
    // The two grid settings must be read here, before the next lines change them, or the removal
    // would put back the output's values.
    const DecorazioneAlbo decorazione{dettagliato, g.AllowCellOverflow(), g.DisplayColHeaders()};
    g.setAllowCellOverflow(true);
    // The heading row copied under the title takes the place of the grid's own.
    g.setDisplayColHeaders(false);
    g.setPrintGrid(stampaGriglia);
    // The grid stays hidden from here until RipristinaGrigliaAlbo shows it again.
    g.setVisible(false);
    if (dettagliato) {
        // Column 6 is counted before the spacer goes in. The removal uses the same number only
        // after deleting the spacer, so both mean the same column.
        g.setCol(6);
        g.setColHidden(true);
    }
    // The limits grow by exactly what is inserted below, two rows and one column; the removal
    // takes the same amounts off.
    g.setMaxRows(g.MaxRows() + 2);
    g.setMaxCols(g.MaxCols() + 1);
    g.setCol(1);
    g.setAction(grid::ActionInsertCol);
    g.setColWidth(1, 0.3);
    // The spacer's own header gets a blank text, which the heading loop below then copies into row
    // 2 like the others.
    g.SetText(1, 0, QStringLiteral(" "));
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setCol(1);
        g.setRow(r);
        g.setBackColor(THIS_FILE::kBiancoAlbo);
    }
    // Both rows go in at row 1, so the data starts at row 3, with row 1 for the title and row 2
    // for the headings.
    g.setRow(1);
    g.setAction(grid::ActionInsertRow);
    g.setAction(grid::ActionInsertRow);
    g.setCol(1);
    g.setRow(1);
    g.setFontName(QStringLiteral("Verdana"));
    g.setFontSize(26);
    g.setFontBold(true);
    g.setFontItalic(true);
    g.setBackColor(THIS_FILE::kBiancoAlbo);
    g.SetText(1, 1, titolo);
    for (int c = 1; c <= g.MaxCols(); ++c) {
        // Row 0 holds the grid's column headers. They are copied after the spacer is in place, so
        // each text lands over its own shifted column.
        g.SetText(c, 2, g.GetText(c, 0));
        g.setCol(c);
        g.setRow(2);
        g.setBackColor(THIS_FILE::kBiancoAlbo);
        g.setFontName(QStringLiteral("Verdana"));
        g.setFontSize(10);
        g.setFontBold(true);
        g.setTypeHAlign(grid::AlignCenter);
    }
    // The heading row stands over the data rows: a page that goes on with them starts again
    // with it, as it does with the header row of a view's block that it goes on with.
    g.AddPrintBlock(1, 2, g.MaxCols(), g.MaxRows() - 1);
    // The teams' names, right of the spacer, and the owners' of the detailed view: on paper a
    // long one wraps in its cell.
    g.setPrintNameCols(dettagliato ? std::vector<int>{2, 5} : std::vector<int>{2});
    g.setPrintSmartPrint(true);
    g.setButtonDrawMode(4);
    g.setCol(1);
    g.setRow(1);
    g.setAction(grid::ActionActiveCell);
    return decorazione;
}

void RipristinaGrigliaAlbo(grid::Grid &g, const DecorazioneAlbo &decorazione)
{
    // The block is named by the column and row it was added with, so it goes before the spacer and
    // the two rows are deleted.
    g.RemovePrintBlock(1, 2);
    g.setPrintNameCols({});
    g.setCol(1);
    g.setAction(grid::ActionDeleteCol);
    g.setRow(1);
    g.setAction(grid::ActionDeleteRow);
    g.setAction(grid::ActionDeleteRow);
    g.setMaxCols(g.MaxCols() - 1);
    g.setMaxRows(g.MaxRows() - 2);
    // The flag travels in the returned value, so the caller need not remember which view was
    // decorated.
    if (decorazione.dettagliato) {
        g.setCol(6);
        g.setColHidden(false);
    }
    g.setAllowCellOverflow(decorazione.debordava);
    g.setDisplayColHeaders(decorazione.intestazioni);
    g.setVisible(true);
    g.setButtonDrawMode(0);
}

EsitoEsportazioneAlbo EsportaAlbo(grid::Grid &g, int destinazione, const ContestoEsportazioneAlbo &c)
{
    if (destinazione < 1 || destinazione > 9)
        return EsitoEsportazioneAlbo::Annullato;
    // Destination 8, for example, gives 7 % 3 = 1, Excel, and is both saved and mailed. Numbers 1
    // to 3 only save, 4 to 6 only mail, 7 to 9 do both.
    const int formato = (destinazione - 1) % 3; // 0 HTML, 1 Excel, 2 tab
    const bool scegli = destinazione <= 3 || destinazione >= 7;
    const bool invia = destinazione >= 4;
    const QString nome = NomeFileAlbo(destinazione);

    QString cartella, bersaglio;
    if (scegli) {
        cartella = c.ui.chooseFolder(QStringLiteral("Seleziona la cartella di destinazione del file ") + nome,
                                     c.cartellaIniziale);
        // A blank folder name counts as cancelling; nothing has been written yet, so there is
        // nothing to tidy up.
        if (cartella.trimmed().isEmpty())
            return EsitoEsportazioneAlbo::Annullato;
        bersaglio = QDir(cartella.trimmed()).filePath(nome);
        if (QFileInfo::exists(bersaglio)) {
            if (c.ui.message({QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?"),
                              ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question}) != ui::Answer::Yes)
                return EsitoEsportazioneAlbo::Annullato;
            // The old file is removed before the export, so a file found there later can only be a
            // new one. The question repeats until the removal works or the user gives up.
            while (!QFile::remove(bersaglio))
                if (c.ui.message({QStringLiteral("Non è stato possibile cancellare il file per la sovrascrittura. E' "
                                                 "possibile che sia attualmente aperto. Riprovare?"),
                                  ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Information}) != ui::Answer::Yes)
                    return EsitoEsportazioneAlbo::Annullato;
        }
    }

    // The single way out for failures: it names the path, clears the work folder if this
    // destination uses one, and returns Fallito.
    const auto fallito = [&](const QString &percorso) {
        c.ui.exclamation(QStringLiteral("Impossibile scrivere il file ") + QDir::toNativeSeparators(percorso));
        if (invia)
            RimuoviExpTemp(c.cartellaDati);
        return EsitoEsportazioneAlbo::Fallito;
    };
    // Destinations 2, 5 and 6 write with the grid's protection off.
    const auto scrivi = [&](const QString &percorso, bool attendiOttimizzatore) {
        const bool sproteggi = destinazione == 2 || destinazione == 5 || destinazione == 6;
        if (sproteggi)
            g.setProtect(false);
        bool ok = false;
        if (formato == 0)
            ok = g.ExportToHTML(percorso, false, QString());
        else if (formato == 1)
            ok = g.ExportToExcel(percorso, THIS_FILE::kBase, QString());
        else
            ok = g.SaveTabFile(percorso);
        // Reached after a failed export too, because the result is kept in ok instead of being
        // returned at once.
        if (sproteggi)
            g.setProtect(true);
        // Success needs both the grid's own answer and a file on disk.
        ok = ok && QFileInfo::exists(percorso);
        if (ok && formato == 0) {
            CorreggiFileHtml(percorso);
            if (c.ottimizzaHtml) {
                // The rewriter gets the page as one argument; a missing one is passed over.
                const QString riscrittore = RiscrittoreHtml(c.cartellaProgramma);
                // The mail route sets the flag, as it copies and attaches this same file next. The
                // outcome of the rewriter does not change ok in either branch.
                if (!attendiOttimizzatore)
                    OttimizzaFileHtml({percorso}, c.cartellaProgramma);
                else if (QFileInfo::exists(riscrittore))
                    EseguiComando(riscrittore, {percorso}, FinestraSenzaFuoco);
            }
        }
        return ok;
    };

    if (!invia)
        return scrivi(bersaglio, false) ? EsitoEsportazioneAlbo::Fatto : fallito(bersaglio);

    // A mailed file is written into ExpTemp first, even when a folder was chosen; the chosen
    // folder receives a copy.
    const QString lavoro = QDir(THIS_FILE::expTemp(c.cartellaDati)).filePath(nome);
    try {
        PreparaExpTemp(c.cartellaDati);
    } catch (const std::exception &) {
        return fallito(lavoro);
    }
    if (!scrivi(lavoro, true))
        return fallito(lavoro);
    QStringList elenco;
    try {
        ElencaFileExpTemp(c.cartellaDati, elenco);
        if (scegli)
            CopiaFilesInCartella(elenco, cartella.trimmed());
    } catch (const std::exception &) {
        // The path reported is the chosen target if there is one, otherwise the work file, since
        // bersaglio stays empty for destinations 4 to 6.
        return fallito(bersaglio.isEmpty() ? lavoro : bersaglio);
    }
    // The copy is checked by its result: an earlier file of that name was already removed, so
    // finding one means the copy arrived.
    if (scegli && !QFileInfo::exists(bersaglio))
        return fallito(bersaglio);
    // Attachments are taken from index 1 on; entry 0 of the list is left out.
    QStringList allegati = elenco.mid(1);
    QString oggetto = OggettoMailAlbo(c.lega);
    QString testo = kTestoMailAlbo;
    // Without a posta object the mail step is passed over and the export still ends as Fatto.
    if (c.posta)
        c.posta->InviaEmailConAllegati(allegati, oggetto, testo);
    // The work folder goes only after the mail call, because the attachments are files inside it.
    RimuoviExpTemp(c.cartellaDati);
    return EsitoEsportazioneAlbo::Fatto;
}

} // namespace qvr
