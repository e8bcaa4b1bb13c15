#pragma once
// The files an installation keeps in the program folder beside qvr, which the first run
// copies into a new data folder or which the program reads there: the default options, the
// mail archive's template, the first-run marker, the readme, the icon, the statistics queries
// of the Query folder and the help pages. Each is written by the program's own code where it has
// one (the options store, the query editor), so what is shipped is what the program reads.
//
// Every writer takes the program folder and answers what it could not write (empty: done).
#include <QString>
#include <QStringList>

namespace qvr::programma {

// "qvr.ini": every option at its default, except those whose default is a folder of the data
// folder or a colour of the desktop, which a new data folder takes from where it lies.
QString ScriviOpzioniPredefinite(const QString &cartellaProgramma);
// The options a shipped "qvr.ini" leaves out.
const QStringList &OpzioniNonSpedite();

// "docemail.rtf": the template of an archived mail, with its five placeholders.
QString ScriviModelloEmail(const QString &cartellaProgramma);

// "firstex.exc": the first-run marker that makes the first start open the readme.
QString ScriviMarcatorePrimaEsecuzione(const QString &cartellaProgramma);

// "leggimi.htm": the readme.
QString ScriviLeggimi(const QString &cartellaProgramma);

// "qvr.svg": the program's icon, which its desktop shortcuts show.
QString ScriviIcona(const QString &cartellaProgramma);

// The folder "query": the 32 statistics queries under their numbers, with the marker
// "Rename!.txt" that makes the next start give them their titles.
QString ScriviInterrogazioniStatistiche(const QString &cartellaProgramma);

// The folder "help": a page per help topic, the contents and index "index.htm" and
// "guida.htm" on the use of the help.
QString ScriviGuida(const QString &cartellaProgramma);

} // namespace qvr::programma
