#pragma once
// The results window's substitution button: the side's stored choice list shown in
// "Selezione sostituzioni" under the hourglass, and the user's ticks copied back into it once
// a valid choice is confirmed. The caller then computes the match again with the list.
#include "engine/match/MatchTypes.h"

#include <QString>

class QWidget;

namespace qvr {

class LeagueDb;
class SmartDialogs;

// The competition's limit is read by its rule index (NumeroSostituzioni).
void SelezionaSostituzioni(LeagueDb &db, SmartDialogs &placement, ProposteLato &proposte, const QString &squadra,
                           qint32 idCompetizione, bool riservaUfficioPortiere, QWidget *parent = nullptr);

} // namespace qvr
