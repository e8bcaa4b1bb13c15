/*
 * Generates the online help as static HTML: a page per topic, an index grouped by heading and a
 * page on using the help. ScriviGuida empties the target folder, then renders each topic and saves
 * it under its context number, and finally adds the two fixed-name pages. The rendering functions
 * only return strings, and pagina wraps every body in the same head and style. Searching needs no
 * server, because the index carries its own text and a script that filters it in the browser.
 */
#include "data/Programma/ArgomentiGuida.h"
#include "data/Programma/FileProgramma.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace qvr::programma {

namespace {

// The class "nascosto" is what the index script sets on entries that do not match; renaming it in
// one place alone would leave them visible.
const char kStile[] =
    "body{font-family:Verdana,Arial,sans-serif;font-size:14px;max-width:52em;margin:1.5em auto;color:#222}"
    "h1{color:#003070;font-size:22px}h2{color:#003070;font-size:17px;border-bottom:1px solid #ccd}"
    "dt{font-weight:bold;margin-top:.6em}dd{margin-left:1.5em}.finestra{color:#555}"
    "li.nascosto{display:none}nav{margin-top:2em;font-size:12px}";

// Topic texts are UTF-8 literals; they are decoded and then escaped once, so the result can go
// straight into a body or a quoted attribute.
QString testo(const char *t)
{
    return QString::fromUtf8(t).toHtmlEscaped();
}

// Escapes the title but inserts body and script as they are, so callers must pass a plain title
// and finished HTML. All four values go into a single arg call, which does not scan inserted text
// again: a "%1" inside a topic stays as written.
QString pagina(const QString &titolo, const QString &corpo, const QString &script = {})
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>%2</style>\n%3</head>\n<body>\n%4</body>\n</html>\n")
        .arg(titolo.toHtmlEscaped(), QString::fromLatin1(kStile), script, corpo);
}

QString scrivi(const QString &cartella, const QString &nome, const QString &html)
{
    QSaveFile file(QDir(cartella).filePath(nome));
    const QByteArray byte = html.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size() || !fs::commitSaved(file))
        return file.fileName();
    return {};
}

// The marker %1 occurs twice in the heading piece, and one argument fills both places.
QString paginaArgomento(const ArgomentoGuida &a)
{
    QString corpo = QStringLiteral("<h1>%1</h1>\n<p class=\"finestra\">Finestra &laquo;%1&raquo; &mdash; %2</p>\n"
                                   "<p>%3</p>\n")
                        .arg(testo(a.finestra), testo(a.sezione), testo(a.descrizione));
    // A topic without controls gets no section at all, rather than a heading over an empty list.
    if (!a.voci.isEmpty()) {
        corpo += QStringLiteral("<h2>Controlli e comandi</h2>\n<dl>\n");
        for (const VoceGuida &v : a.voci)
            corpo += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n").arg(testo(v.controllo), testo(v.azione));
        corpo += QStringLiteral("</dl>\n");
    }
    corpo += QStringLiteral("<nav><a href=\"index.htm\">Indice della guida</a> &middot; "
                            "<a href=\"guida.htm\">Uso della guida</a></nav>\n");
    // The raw title is passed because pagina escapes it; using testo here would turn "&" into
    // "&amp;amp;".
    return pagina(QString::fromUtf8(a.finestra), corpo);
}

// The contents by heading, each entry a link to its page; "?cerca=" shows only the entries
// whose title or description holds the keyword.
QString indice(const QList<ArgomentoGuida> &argomenti)
{
    // Headings are collected by text in order of first appearance, so the order of the topics
    // decides the order of the sections.
    QStringList sezioni;
    for (const ArgomentoGuida &a : argomenti)
        if (!sezioni.contains(QString::fromUtf8(a.sezione)))
            sezioni << QString::fromUtf8(a.sezione);
    QString corpo = QStringLiteral(
        "<h1>Guida in linea di Quorvane</h1>\n"
        "<p>Ogni finestra ha la sua pagina, che il tasto <b>Guida</b> della finestra apre direttamente. "
        "<a href=\"guida.htm\">Come si usa la guida</a>.</p>\n"
        "<p id=\"ricerca\"></p>\n");
    for (const QString &sezione : std::as_const(sezioni)) {
        corpo += QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(sezione.toHtmlEscaped());
        QList<const ArgomentoGuida *> voci;
        for (const ArgomentoGuida &a : argomenti)
            if (QString::fromUtf8(a.sezione) == sezione)
                voci << &a;
        // The comparison follows the locale of the run that generates the pages. The pointers
        // refer to the caller's list, which outlives this function, so sorting moves no topics.
        std::sort(voci.begin(), voci.end(), [](const ArgomentoGuida *x, const ArgomentoGuida *y) {
            return QString::fromUtf8(x->finestra).localeAwareCompare(QString::fromUtf8(y->finestra)) < 0;
        });
        // The search text is lowercased here because the script lowercases the keyword too. Topic
        // 17120 gives a data-testo starting "collegamento crea collegamenti" and a link to
        // 17120.htm; the browser undoes the escaping before the script compares.
        for (const ArgomentoGuida *a : std::as_const(voci))
            corpo += QStringLiteral("<li data-testo=\"%1\"><a href=\"%2.htm\">%3</a></li>\n")
                         .arg((testo(a->finestra) + u' ' + testo(a->descrizione)).toLower(),
                              QString::number(a->contesto), testo(a->finestra));
        corpo += QStringLiteral("</ul>\n");
    }
    // The script stands in the head, so it waits for the document before looking for entries.
    // Without a keyword it leaves the full list. With "?cerca=FTP" it looks for "ftp" anywhere in
    // an entry, even inside a word, and counts the hits. The keyword is shown through textContent,
    // so it appears as text and is not parsed as markup.
    const QString script = QStringLiteral(
        "<script>\n"
        "window.addEventListener('DOMContentLoaded', function () {\n"
        "  var cerca = new URLSearchParams(window.location.search).get('cerca');\n"
        "  if (!cerca) return;\n"
        "  var parola = cerca.trim().toLowerCase(), trovate = 0;\n"
        "  document.querySelectorAll('li[data-testo]').forEach(function (voce) {\n"
        "    var c = voce.getAttribute('data-testo').indexOf(parola) >= 0;\n"
        "    if (c) trovate++; else voce.className = 'nascosto';\n"
        "  });\n"
        "  document.getElementById('ricerca').textContent = trovate\n"
        "    ? 'Pagine che contengono \"' + cerca + '\":'\n"
        "    : 'Nessuna pagina contiene \"' + cerca + '\".';\n"
        "});\n"
        "</script>\n");
    return pagina(QStringLiteral("Guida in linea di Quorvane"), corpo, script);
}

QString usoDellaGuida()
{
    return pagina(
        QStringLiteral("Uso della guida"),
        QStringLiteral(
            "<h1>Uso della guida</h1>\n"
            "<p>La guida è fatta di pagine che si aprono nel browser.</p>\n<dl>\n"
            "<dt>Dalle finestre</dt><dd>Il tasto <b>Guida</b> di una finestra apre la pagina che la descrive: "
            "a che cosa serve, e che cosa fanno i suoi controlli e i suoi comandi.</dd>\n"
            "<dt>Dal menu ?</dt><dd><b>Guida in linea</b> apre l'indice, diviso per argomento; <b>Uso della "
            "guida</b> apre questa pagina.</dd>\n"
            "<dt>Dall'Aiuto guidato</dt><dd>La parola cercata mostra nell'indice solo le pagine che la "
            "contengono.</dd>\n"
            "<dt>Una pagina che manca</dt><dd>Se la pagina di una finestra non è nella cartella <b>help</b> del "
            "programma, un messaggio dice quale pagina manca e dove è stata cercata.</dd>\n</dl>\n"
            "<nav><a href=\"index.htm\">Indice della guida</a></nav>\n"));
}

} // namespace

// Returns the path that could not be made or written, or an empty string. It stops at the first
// failure, leaving the pages already saved in place.
QString ScriviGuida(const QString &cartella)
{
    // Clearing first removes the pages of topics that no longer exist. Everything in the folder
    // goes, so it must hold nothing but the guide.
    QDir(cartella).removeRecursively();
    if (!QDir().mkpath(cartella))
        return cartella;
    const QList<ArgomentoGuida> &argomenti = ArgomentiGuida();
    // Page names are numbers, so they cannot collide with index.htm or guida.htm.
    for (const ArgomentoGuida &a : argomenti)
        if (const QString errore = scrivi(cartella, QString::number(a.contesto) + QStringLiteral(".htm"),
                                          paginaArgomento(a));
            !errore.isEmpty())
            return errore;
    if (const QString errore = scrivi(cartella, QStringLiteral("index.htm"), indice(argomenti)); !errore.isEmpty())
        return errore;
    return scrivi(cartella, QStringLiteral("guida.htm"), usoDellaGuida());
}

} // namespace qvr::programma
