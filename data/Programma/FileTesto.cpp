/*
 * Writes the small text files of the program folder: the mail template, the first-run marker, the
 * icon and the readme. Each public writer prepares its whole content in memory and hands it to one
 * local helper, which saves it and reports the outcome. An empty answer means success and a path
 * names the file that could not be written, which is the contract of the list that calls them. The
 * writers share no state and can run in any order.
 */
#include "data/Programma/FileProgramma.h"

#include "common/VersioneProgramma.h"
#include "data/Dimostrativa/StagioneDimostrativa.h"
#include "platform/fs/SaveFile.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace qvr::programma {

namespace {

// Returns the path itself as the error text, so the caller can print it unchanged. It makes no
// folders: when the parent folder is missing, opening fails and the path comes back.
QString scrivi(const QString &percorso, const QByteArray &contenuto)
{
    // QSaveFile collects the data in a temporary file, so leaving before the commit discards it
    // and a previous file at this path stays as it was.
    QSaveFile file(percorso);
    // The order matters: the short circuit keeps a file that failed to open from being written,
    // and one written only in part from being committed. The file is opened without text mode, so
    // the line ends of the content are stored exactly as given.
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !fs::commitSaved(file))
        return percorso;
    return {};
}

// The archived mail: the composer fills the placeholders with RTF-escaped texts. The template
// is read in the Windows code page, so it holds ASCII alone.
const char kModelloEmail[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue128;\\red96\\green96\\blue96;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs28\\cf1\\b Messaggio di posta elettronica\\b0\\par\r\n"
    "\\fs20\\cf2\\par\r\n"
    "\\b Destinatari:\\b0  <listadestinatari>\\par\r\n"
    "\\b Oggetto:\\b0  <oggetto>\\par\r\n"
    "\\b Allegati:\\b0  <listaallegati>\\par\r\n"
    "\\b Inviato il:\\b0  <data>\\par\r\n"
    "\\cf0\\par\r\n"
    "\\f1\\fs20 <testo>\\par\r\n"
    "}\r\n";

// For values placed between tags. The fixed parts of the readme are already HTML and must not pass
// through here, or their tags would show as text.
QString escapeHtml(const QString &testo)
{
    return testo.toHtmlEscaped();
}

} // namespace

QString ScriviModelloEmail(const QString &percorso)
{
    // The constructor stops at the terminating zero, so that byte does not end up in the file;
    // passing sizeof as the length would add it.
    return scrivi(percorso, QByteArray(kModelloEmail));
}

// The file has no content, so only its presence can carry meaning. Writing zero bytes returns 0,
// which equals the content's size, and the helper therefore counts it as a success.
QString ScriviMarcatorePrimaEsecuzione(const QString &percorso)
{
    return scrivi(percorso, QByteArray());
}

// The disc is centred at 32 with a radius of 31.5, so it runs from 0.5 to 63.5 and its edge is not
// cut by the 64-unit view box. The y of the letter is its baseline, not its middle, which is why
// it is 46 rather than 32; a new font size needs a new y.
QString ScriviIcona(const QString &percorso)
{
    // The quick loader's tray icon, drawn the same: a green disc with a white "Q".
    const QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <circle cx=\"32\" cy=\"32\" r=\"31.5\" fill=\"#1f7a3a\"/>\n"
        "  <text x=\"32\" y=\"46\" font-family=\"sans-serif\" font-size=\"42\" font-weight=\"bold\" "
        "fill=\"#ffffff\" text-anchor=\"middle\">Q</text>\n"
        "</svg>\n";
    return scrivi(percorso, svg);
}

// Assembles the page section by section, so that each section fills its own place markers. The
// first piece opens the body and the last one closes it; a new section belongs between them.
QString ScriviLeggimi(const QString &percorso)
{
    const QString titolo = ui::appTitle();
    // Each call fills the lowest marker left, so the order of the calls is the order of the parts:
    // 4, 2 and 7 would give "4.2.7".
    const QString versione =
        QStringLiteral("%1.%2.%3").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione);
    const QString lega = escapeHtml(dimostrativa::kNomeLega);
    QString html;
    html += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>Leggimi - %1</title>\n"
        "<style>body{font-family:Verdana,Arial,sans-serif;font-size:14px;max-width:52em;margin:2em auto;"
        "color:#222}h1{color:#003070}h2{color:#003070;border-bottom:1px solid #ccd;padding-bottom:2px}"
        "code{background:#eef;padding:0 3px}</style>\n</head>\n<body>\n")
                .arg(escapeHtml(titolo));
    html += QStringLiteral("<h1>%1</h1>\n<p>Versione %2</p>\n").arg(escapeHtml(titolo), versione);
    html += QStringLiteral(
        "<p>Quorvane gestisce leghe di fantacalcio costruite sul campionato di Serie A per un'intera stagione. "
        "L'amministratore della lega tiene le squadre con le rose acquistate al calciomercato, le competizioni "
        "con i loro calendari, le formazioni, i voti dei giocatori; da questi il programma calcola ogni "
        "incontro, le classifiche, le statistiche e l'albo d'oro. Tutto si può stampare, esportare, inviare "
        "per posta elettronica e pubblicare come sito web.</p>\n");
    // Folder name and command-line option are fixed text here, not taken from constants, so a
    // change of either has to be repeated by hand.
    html += QStringLiteral(
        "<h2>La prima esecuzione</h2>\n"
        "<p>Alla prima esecuzione il programma crea la cartella <code>Quorvane</code> nella cartella Documenti "
        "e vi copia le impostazioni, le interrogazioni statistiche e la lega dimostrativa. Da quel momento "
        "tutti i dati (leghe, archivi dei giocatori, siti, backup) si trovano in quella cartella. Con "
        "l'opzione <code>-nodocfolder</code> sulla riga di comando i dati restano invece nella cartella del "
        "programma.</p>\n");
    // The figures come from the constants of the demonstration league, so the readme follows them
    // when they change. The name goes in first and the numbers after it, one call at a time: a
    // name containing "%2" would have that part replaced by the next number.
    html += QStringLiteral(
        "<h2>La lega dimostrativa</h2>\n"
        "<p>Per provare subito il programma scegli <b>%1</b> nella casella delle leghe della barra degli "
        "strumenti. La lega ha %2 fantasquadre con le rose già acquistate, un campionato e una coppa creati "
        "con l'autocomposizione delle competizioni, i risultati delle prime %3 giornate già calcolati e le "
        "formazioni della %4&ordf; giornata, i cui voti sono già nell'archivio: basta calcolarne i "
        "risultati con <b>Calcola Prossimi Risultati</b> della barra <b>Calcolo</b>. L'archivio dei giocatori contiene le squadre di Serie A con "
        "600 giocatori dai nomi inventati.</p>\n")
                .arg(lega)
                .arg(dimostrativa::kSquadre)
                .arg(dimostrativa::kGiornateCalcolate)
                .arg(dimostrativa::kProssimaGiornata);
    html += QStringLiteral(
        "<h2>Una nuova lega</h2>\n"
        "<p>Con <b>Nuova Lega</b> si creano il file della lega e, se manca, l'archivio dei giocatori della "
        "stagione. L'autocomposizione delle competizioni prepara campionato, coppa e supercoppa; il "
        "calciomercato riempie le rose; poi, giornata dopo giornata, si inseriscono le formazioni e i voti "
        "e si calcolano i risultati.</p>\n");
    // The link is relative, so it works only while the guide lies beside the readme in a folder
    // called help.
    html += QStringLiteral(
        "<h2>La guida</h2>\n"
        "<p>Il tasto <b>Guida</b> di ogni finestra apre la pagina della guida che la descrive. L'indice "
        "della guida in linea si apre dal menu <b>?</b> oppure da qui: "
        "<a href=\"help/index.htm\">Guida in linea</a>.</p>\n</body>\n</html>\n");
    // The encoding must match the charset declared in the page head, or the accented letters would
    // be garbled.
    return scrivi(percorso, html.toUtf8());
}

} // namespace qvr::programma
