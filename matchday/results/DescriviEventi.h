#pragma once
// The one-line summary of the events behind a player's bonus and malus points, the tooltip of
// his points in the results window: goals (of the competition's chosen grade source, or the
// majority of the three), penalties, own goals, goals conceded, decisive goals, saved and
// missed penalties, assists, cards and the special value.
#include <QString>
#include <QtGlobal>

namespace qvr {

struct cPunteggio;

// `usaTabellino` 1 to 3 takes that source's counts; any other value the majority of the
// three. Empty when nothing applies.
QString DescriviEventi(qint16 usaTabellino, const cPunteggio &punteggio);

} // namespace qvr
