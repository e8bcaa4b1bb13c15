#pragma once
// The match sheets of many matches in one statement, for the figures that walk a team's whole
// season: one read in place of one per sheet.
#include <QList>

namespace qvr {

class LeagueDb;
struct cTabellino;

// Every stored sheet of the matches `idIncontri` (of both sides, whatever their league), as
// LeggiTabellino reads them, in no particular order. Nothing is written; an engine error
// reaches the caller.
QList<cTabellino> CaricaTabelliniIncontri(LeagueDb &db, const QList<qint32> &idIncontri);

} // namespace qvr
