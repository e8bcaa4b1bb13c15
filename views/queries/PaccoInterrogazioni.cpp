#include "views/queries/PaccoInterrogazioni.h"

#include "platform/fs/SyncToDisk.h"
#include "platform/shell/Shell.h"
#include "views/queries/FileInterrogazione.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qvr::interrogazioni {

EsitoPacco CreaPaccoInterrogazioni(const QString &cartellaQuery, const QString &programma)
{
    EsitoPacco esito;
    const QString nonCreato = QStringLiteral("Impossibile creare ") + kNomePacco + QStringLiteral(": ");
    QDir cartella(cartellaQuery);
    if (!cartella.exists()) {
        esito.messaggio = nonCreato + QStringLiteral("la cartella Query non esiste.");
        return esito;
    }
    // Pattern by pattern, each in name order.
    QStringList file;
    for (const char *modello : {"*.qry", "*.ord", "*.int", "*.vis"})
        file += cartella.entryList({QString::fromLatin1(modello)}, QDir::Files, QDir::Name);
    if (file.isEmpty()) {
        esito.messaggio = QStringLiteral("Nessuna interrogazione da archiviare in ") + kNomePacco + QLatin1Char('.');
        return esito;
    }
    if (programma == QStringLiteral("gcab") && QStandardPaths::findExecutable(programma).isEmpty()) {
        esito.messaggio = nonCreato + QStringLiteral("programma gcab non trovato.");
        return esito;
    }
    // Bare names after "--", so a file name starting with "-" is never taken for an option.
    const QString temporaneo = QStringLiteral("QueryPack.cab.new");
    QFile::remove(cartella.filePath(temporaneo));
    QStringList argomenti{QStringLiteral("--create"), QStringLiteral("--nopath"), QStringLiteral("--zip"), temporaneo,
                          QStringLiteral("--")};
    argomenti += file;
    const shell::RunResult r = shell::runAndWait(programma, argomenti, cartella.absolutePath(), 120000);
    if (!r.started) {
        esito.messaggio = nonCreato + QStringLiteral("programma gcab non trovato.");
        return esito;
    }
    if (!r.finished || r.exitCode != 0 || !QFile::exists(cartella.filePath(temporaneo))) {
        QFile::remove(cartella.filePath(temporaneo));
        esito.messaggio = nonCreato + (r.error.isEmpty() ? QStringLiteral("gcab non ha completato l'archivio.") : r.error);
        return esito;
    }
    // gcab does not flush what it writes: the cabinet is on the disk before it replaces the
    // old one, in one rename, so that a power cut leaves one of the two whole.
    if (!fs::renameDurably(cartella.filePath(temporaneo), cartella.filePath(kNomePacco))) {
        QFile::remove(cartella.filePath(temporaneo));
        esito.messaggio = nonCreato + QStringLiteral("il file non può essere scritto.");
        return esito;
    }
    esito.ok = true;
    esito.file = int(file.size());
    esito.messaggio = QStringLiteral("%1 file archiviati in %2.").arg(file.size()).arg(kNomePacco);
    return esito;
}

} // namespace qvr::interrogazioni
