// Writes the files an installation keeps in the program folder: the default options, the
// mail archive's template, the first-run marker, the readme, the icon, the statistics queries
// and the help pages.
//
// Usage: qvr_genera_file_programma <program folder>.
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvr_genera_file_programma <program folder>\n");
        return 2;
    }
    const QString programma = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QDir().mkpath(programma)) {
        std::fprintf(stderr, "qvr_genera_file_programma: cannot make %s\n", qPrintable(programma));
        return 1;
    }
    using namespace qvr::programma;
    for (auto scrivi : {ScriviOpzioniPredefinite, ScriviModelloEmail, ScriviMarcatorePrimaEsecuzione, ScriviLeggimi,
                        ScriviIcona, ScriviInterrogazioniStatistiche, ScriviGuida}) {
        const QString errore = scrivi(programma);
        if (!errore.isEmpty()) {
            std::fprintf(stderr, "qvr_genera_file_programma: %s\n", qPrintable(errore));
            return 1;
        }
    }
    return 0;
}
