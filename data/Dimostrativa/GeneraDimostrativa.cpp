// Writes the demonstration season into the program folder's "data" folder: the league file of
// "Lega Dimostrativa" and its player archive, built in a temporary data folder and then moved
// beside the other shipped files.
//
// Usage: qvr_genera_dimostrativa <data folder to fill> <folder of CalendarioSD.mdb>. The folder
// is the generator's own: the league and archive files it holds are replaced by the new ones.
#include "data/Dimostrativa/StagioneDimostrativa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvr_genera_dimostrativa <data folder> <program folder>\n");
        return 2;
    }
    // The league code moves the current folder: every path is made absolute first.
    const QString destinazione = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString programma = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QTemporaryDir lavoro;
    if (!lavoro.isValid() || !QDir().mkpath(destinazione)) {
        std::fprintf(stderr, "qvr_genera_dimostrativa: no folder to work in\n");
        return 1;
    }
    const qvr::dimostrativa::EsitoDimostrativa esito =
        qvr::dimostrativa::CostruisciStagioneDimostrativa(lavoro.path(), programma);
    if (!esito.ok) {
        std::fprintf(stderr, "qvr_genera_dimostrativa: %s\n", qPrintable(esito.errore));
        return 1;
    }
    const QDir leghe(lavoro.filePath(QStringLiteral("DATA")));
    // A season of another archive year (a build after June) leaves no older files behind.
    QDir uscita(destinazione);
    for (const QString &vecchio : uscita.entryList({QStringLiteral("*.qvr"), QStringLiteral("*.qva")}, QDir::Files))
        uscita.remove(vecchio);
    for (const QString &file : {esito.fileLega, esito.fileArchivio}) {
        const QString finale = QDir(destinazione).filePath(file);
        QFile::remove(finale);
        if (!QFile::copy(leghe.filePath(file), finale)) {
            std::fprintf(stderr, "qvr_genera_dimostrativa: cannot write %s\n", qPrintable(finale));
            return 1;
        }
    }
    return 0;
}
