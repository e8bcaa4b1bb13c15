#pragma once
// The files an installation keeps in the program folder beside qvr, which the first run
// copies into a new data folder or which the program reads there: the default options, the
// mail archive's template, the first-run marker, the readme, the icon, the statistics queries
// of the Query folder and the help pages. Each is written by the program's own code where it has
// one (the options store, the query editor), so what is shipped is what the program reads.
//
// FileCartellaProgramma() is the one list of them, with their names: the build writes the files
// of the list beside the program (qvr_genera_file_programma), and the installation takes what
// the build wrote (data/CMakeLists.txt). Every writer takes the path of its file or folder and
// answers what it could not write (empty: done).
#include <QString>
#include <QStringList>

#include <span>

namespace qvr::programma {

struct FileProgramma
{
    const char *nome;                           // in the program folder
    QString (*scrivi)(const QString &percorso); // of the file, or of the folder
};

std::span<const FileProgramma> FileCartellaProgramma();

// The writers of the list.

// Every option at its default, except those whose default is a folder of the data folder or a
// colour of the desktop, which a new data folder takes from where it lies.
QString ScriviOpzioniPredefinite(const QString &percorso);
// The options a shipped options file leaves out.
const QStringList &OpzioniNonSpedite();

// The template of an archived mail, with its five placeholders.
QString ScriviModelloEmail(const QString &percorso);

// The first-run marker that makes the first start open the readme.
QString ScriviMarcatorePrimaEsecuzione(const QString &percorso);

QString ScriviLeggimi(const QString &percorso);

// The program's icon, which its desktop shortcuts show.
QString ScriviIcona(const QString &percorso);

// The 32 statistics queries under their numbers, with the marker "Rename!.txt" that makes the
// next start give them their titles.
QString ScriviInterrogazioniStatistiche(const QString &percorso);

// A page per help topic, the contents and index "index.htm" and "guida.htm" on the use of the
// help.
QString ScriviGuida(const QString &percorso);

} // namespace qvr::programma
