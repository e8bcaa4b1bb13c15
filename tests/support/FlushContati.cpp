/*
 * Counts each flush under its file's path as the observer announces it, just before it happens.
 */
#include "tests/support/FlushContati.h"

#include <numeric>

namespace qvr::test {

FlushContati::FlushContati()
    : m_sistema([this](SistemaFileOsservato::Evento evento, const SistemaFileOsservato::File &file) {
        if (evento == SistemaFileOsservato::Evento::PrimaDelFlush)
            ++m_flush[file.percorso];
    })
{
}

int FlushContati::di(const QString &percorso) const
{
    // A path never flushed counts as 0, and the lookup adds no entry to the map.
    return m_flush.value(percorso) + m_flush.value(percorso + QStringLiteral("-journal"));
}

const QMap<QString, int> &FlushContati::tutti() const
{
    return m_flush;
}

int FlushContati::totale() const
{
    return std::accumulate(m_flush.cbegin(), m_flush.cend(), 0);
}

} // namespace qvr::test
