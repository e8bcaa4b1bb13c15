/*
 * Normalises the data folder's path and resolves names below it, so year 2006 gives the folder
 * "DL\2006".
 */
#include "common/settings/CartellaDati.h"

#include "common/Paths.h"
#include "platform/fs/FileNames.h"

namespace qvr {

// A blank path stays empty instead of becoming a lone separator, so isEmpty() can recognise it.
CartellaDati::CartellaDati(const QString &percorso)
    : m_percorso(percorso.trimmed().isEmpty() ? QString() : AggiungiBackslash(percorso))
{
}

QString CartellaDati::file(const QString &relativo) const
{
    return fs::resolvePath(m_percorso, relativo);
}

QString CartellaDati::cartellaDownload(qint16 annoArchivio) const
{
    return file(QStringLiteral("DL\\") + QString::number(annoArchivio));
}

} // namespace qvr
