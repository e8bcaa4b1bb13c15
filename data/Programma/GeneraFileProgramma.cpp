// Writes the files of FileCartellaProgramma() into the program folder, then the list of what
// it wrote, which the installation takes.
//
// Usage: qvr_genera_file_programma <program folder> <list file>.
#include "data/ElencoSpediti.h"
#include "data/Programma/FileProgramma.h"

#include "platform/memory/MemoryReuse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    qvr::TrattieniMemoriaLiberata();
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvr_genera_file_programma <program folder> <list file>\n");
        // Wrong usage ends with 2 and a failed write with 1, so a calling build step can tell them
        // apart.
        return 2;
    }
    // Made absolute first, so the writers get full paths and their error texts name the exact
    // place.
    const QDir programma(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    if (!QDir().mkpath(programma.path())) {
        std::fprintf(stderr, "qvr_genera_file_programma: cannot make %s\n", qPrintable(programma.path()));
        return 1;
    }
    QStringList scritti;
    for (const qvr::programma::FileProgramma &file : qvr::programma::FileCartellaProgramma()) {
        const QString nome = QString::fromLatin1(file.nome);
        // The first failure ends the run before the list is written, so a new list is never
        // produced for an incomplete set.
        const QString errore = file.scrivi(programma.filePath(nome));
        if (!errore.isEmpty()) {
            std::fprintf(stderr, "qvr_genera_file_programma: %s\n", qPrintable(errore));
            return 1;
        }
        // Records the name relative to the program folder; a writer that fills a whole folder
        // still adds just one entry.
        scritti << nome;
    }
    if (!qvr::ScriviElencoSpediti(QString::fromLocal8Bit(argv[2]), scritti)) {
        std::fprintf(stderr, "qvr_genera_file_programma: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
