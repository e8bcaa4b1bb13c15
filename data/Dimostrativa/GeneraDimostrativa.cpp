// Writes the demonstration season into the program folder: the league file of "Lega
// Dimostrativa" and its player archive in its "data" folder, the standings columns of its
// groups as "colonneclassifica.ini" and a line-up message of its next matchday as
// "formmsg.txt", all built in a temporary data folder and then copied beside the other
// shipped files; then the list of what it wrote, which the installation takes.
//
// Usage: qvr_genera_dimostrativa <program folder> <list file>. The program folder holds
// CalendarioSD.mdb; its "data" folder is the generator's own: the league and archive files
// there are replaced.
#include "data/Dimostrativa/StagioneDimostrativa.h"
#include "data/ElencoSpediti.h"

#include "platform/memory/MemoryReuse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool copia(const QString &origine, const QString &destinazione)
{
    QFile::remove(destinazione);
    if (QFile::copy(origine, destinazione))
        return true;
    std::fprintf(stderr, "qvr_genera_dimostrativa: cannot write %s\n", qPrintable(destinazione));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    qvr::TrattieniMemoriaLiberata();
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvr_genera_dimostrativa <program folder> <list file>\n");
        return 2;
    }
    // The league code moves the current folder: every path is made absolute first.
    const QDir programma(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QString cartellaDati = QStringLiteral("data");
    const QString dati = programma.filePath(cartellaDati);
    QTemporaryDir lavoro(qvr::dimostrativa::CartellaDiLavoro() + QStringLiteral("/qvr-dimostrativa-XXXXXX"));
    if (!lavoro.isValid() || !QDir().mkpath(dati)) {
        std::fprintf(stderr, "qvr_genera_dimostrativa: no folder to work in\n");
        return 1;
    }
    const qvr::dimostrativa::EsitoDimostrativa esito =
        qvr::dimostrativa::CostruisciStagioneDimostrativa(lavoro.path(), programma.path());
    if (!esito.ok) {
        std::fprintf(stderr, "qvr_genera_dimostrativa: %s\n", qPrintable(esito.errore));
        return 1;
    }
    // A season of another archive year (a build after June) leaves no older files behind.
    QDir uscita(dati);
    for (const QString &vecchio : uscita.entryList({QStringLiteral("*.qvr"), QStringLiteral("*.qva")}, QDir::Files))
        uscita.remove(vecchio);
    const QDir leghe(lavoro.filePath(QStringLiteral("DATA")));
    for (const QString &file : {esito.fileLega, esito.fileArchivio})
        if (!copia(leghe.filePath(file), uscita.filePath(file)))
            return 1;
    const QString colonne = QStringLiteral("colonneclassifica.ini");
    const QString messaggio = QStringLiteral("formmsg.txt");
    if (!copia(esito.fileColonne, programma.filePath(colonne))
        || !copia(esito.fileMessaggio, programma.filePath(messaggio)))
        return 1;
    const QStringList scritti{cartellaDati + u'/' + esito.fileLega, cartellaDati + u'/' + esito.fileArchivio, colonne,
                              messaggio};
    if (!qvr::ScriviElencoSpediti(QString::fromLocal8Bit(argv[2]), scritti)) {
        std::fprintf(stderr, "qvr_genera_dimostrativa: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
