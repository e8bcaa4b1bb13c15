#pragma once
// The name of a league export file: it carries the container kind and the version of the
// program that wrote it, and the league file's name. The kind is taken from the name alone,
// never from the content.
//
//     Lega-06-2007-[l]-[850].exp   7z container, version 850, league file Lega-06-2007.qvr
//     Lega-06-2007-[z]-[850].exp   zip container
//     Lega-06-2007-l-850.exp       the same with its brackets taken out (still accepted)
//     Lega.exp                     older single zlib file, version 600
#include <QString>

#include <optional>

namespace qvr::esportazione {

// 'L' a 7z archive, 'Z' a zip archive, 'B' the older single zlib-compressed "alldata.tab".
struct NomeEsportazione
{
    QChar tipo = u'B';
    int versione = 600;
    bool conVersione = false;
    // The brackets were taken out of the name (-l-850.exp): the import warns about it.
    bool senzaParentesi = false;
    // The league file the export becomes: its bare name with ".qvr".
    QString fileLega;
};

// Reads kind, version and league file from a path; when a pattern matches several times
// (also in the folders of the path) the last match counts.
NomeEsportazione LeggiNomeEsportazione(const QString &percorso);

// The running program's version as the names carry it: 8.5.0 gives 850.
int VersioneCorrente();

// The export's file name for a league file ("data\" and folders are dropped, its extension
// too) and the export compression code: "-[l]" for 20 to 29, "-[z]" for 30 to 39; nullopt
// for any other code, which no export writes.
std::optional<QString> NomeFileEsportazione(const QString &fileLega, int compExp);

} // namespace qvr::esportazione
