#pragma once
// The view types of the Top & Flop window and the matchday each type picks by itself.
#include <QList>
#include <QString>

namespace qvr {

// "&Giornata", "&Lega", "&Serie di giornate" for types 0, 1 and 2; empty otherwise.
QString DidascaliaTipoTopFlop(int tipo);
// The type the type button turns to: 0 -> 1 -> 2 -> 0; any other text is left alone.
QString TipoTopFlopSuccessivo(const QString &tipo);

// The entry of the matchday lists (their Serie A matchdays, in list order) that the
// one-matchday view selects by itself for the last played matchday: the first entry when
// that lies before the list, the last when it lies after it, else the first entry at it
// or later. -1 for an empty list.
int IndiceGiornataPredefinita(const QList<qint16> &giornate, qint16 ultimaGiocata);

} // namespace qvr
