/*
 * Starts a downloaded update through the caller's callback, but only after AggiornamentoVerificato
 * has accepted both its location and its MD5 digest.
 */
#include "app/AggiornamentoUscita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

bool AggiornamentoVerificato(const AggiornamentoScaricato &aggiornamento, const QString &cartellaDati)
{
    const QString atteso = aggiornamento.md5Atteso.trimmed();
    if (atteso.size() != 32 || aggiornamento.programma.isEmpty())
        return false;
    // Only a file of the downloads folder, whatever the path was made of.
    const QFileInfo programma(aggiornamento.programma);
    // The canonical forms resolve ".." and symbolic links and are empty for a path that does not
    // exist, so the prefix test compares real locations. The "/" added to the folder keeps a
    // sibling such as "DL2" from passing as "DL".
    const QString download = QDir(QDir(cartellaDati).filePath(QStringLiteral("DL"))).canonicalPath();
    const QString percorso = programma.canonicalFilePath();
    if (download.isEmpty() || percorso.isEmpty() || !programma.isFile()
        || !percorso.startsWith(download + QLatin1Char('/'), Qt::CaseInsensitive))
        return false;
    return Md5File(percorso).compare(atteso, Qt::CaseInsensitive) == 0;
}

bool AvviaAggiornamentoAllUscita(const std::optional<AggiornamentoScaricato> &aggiornamento,
                                 const QString &cartellaDati,
                                 const std::function<bool(const QString &programma)> &avvia)
{
    if (!aggiornamento || !avvia || !AggiornamentoVerificato(*aggiornamento, cartellaDati))
        return false;
    return avvia(QFileInfo(aggiornamento->programma).canonicalFilePath());
}

} // namespace qvr
