#pragma once
// Every fantasy team's name of the league file in one statement, for those who name many teams
// (every column of the team window's Tutte, every opponent of a register).
#include <QHash>
#include <QString>

namespace qvr {

class LeagueDb;

// By team ID, each name as stored (as LeggiFantasquadra reads it). Nothing is written; an
// engine error reaches the caller.
QHash<qint32, QString> NomiFantasquadre(LeagueDb &db);

} // namespace qvr
