#pragma once
// The match sheets' modifiers of many matches in one statement, for the figures that walk a
// team's whole season: one read in place of one per sheet, and only the columns those figures
// use.
#include <QList>

namespace qvr {

class LeagueDb;
struct cTabellino;

// Every stored sheet of the matches `idIncontri` (of both sides, whatever their league), in no
// particular order, with only its key (IDIncontro, IDSquadra, IDLega) and its eight modifiers
// (ModPortiere to ModM3Pers) read as LeggiTabellino reads them; every other field keeps a new
// record's value. Nothing is written; an engine error, or a Null where LeggiTabellino refuses
// one, reaches the caller.
QList<cTabellino> CaricaModificatoriTabellini(LeagueDb &db, const QList<qint32> &idIncontri);
// The same for every stored sheet, in one pass over the table: for the figures of every team.
QList<cTabellino> CaricaModificatoriDiOgniTabellino(LeagueDb &db);

} // namespace qvr
