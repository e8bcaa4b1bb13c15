#include "common/settings/CartellaDati.h"

#include "common/Paths.h"
#include "platform/fs/FileNames.h"

namespace qvr {

CartellaDati::CartellaDati(const QString &percorso)
    : m_percorso(percorso.trimmed().isEmpty() ? QString() : AggiungiBackslash(percorso))
{
}

QString CartellaDati::file(const QString &relativo) const
{
    return fs::resolvePath(m_percorso, relativo);
}

} // namespace qvr
