/*
 * Maps a view type, given as a number or as text, to its caption and its successor, and picks a
 * list entry from the last played matchday; nothing here keeps state.
 */
#include "views/topflop/SceltaPeriodo.h"

namespace qvr {

QString DidascaliaTipoTopFlop(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("&Giornata");
    case 1: return QStringLiteral("&Lega");
    case 2: return QStringLiteral("&Serie di giornate");
    default: return {};
    }
}

QString TipoTopFlopSuccessivo(const QString &tipo)
{
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    if (!ok)
        return tipo;
    switch (n) {
    case 0: return QStringLiteral("1");
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("0");
    default: return tipo;
    }
}

int IndiceGiornataPredefinita(const QList<qint16> &giornate, qint16 ultimaGiocata)
{
    if (giornate.isEmpty())
        return -1;
    if (ultimaGiocata < giornate.first())
        return 0;
    if (giornate.last() < ultimaGiocata)
        return int(giornate.size() - 1);
    // Past the checks above, the matchday lies within the list's ends: with 3, 5, 8 and last
    // played 6, this returns index 2, the entry of 8.
    for (int k = 0; k < giornate.size(); ++k)
        if (giornate[k] >= ultimaGiocata)
            return k;
    return int(giornate.size() - 1);
}

} // namespace qvr
