#pragma once
// What a team's statistics count over its stored line-up rows, in one statement: the starts
// of each player and the substitutions made.
#include <QList>

namespace qvr {

class LeagueDb;

struct TitolariEdEntrati
{
    // As ContaTitolariGiocatori gives them, without its element 0: for each player with at
    // least one open-league row of the team at position 0, the number of such rows.
    QList<qint16> titolari;
    // As ContaEntrati gives it: the team's rows with a bench position and Entrato set.
    qint16 entrati = 0;
};

// The counts of team `idSquadra` over all its matches, played or not. Nothing is written; an
// engine error reaches the caller.
TitolariEdEntrati ContaTitolariEdEntrati(LeagueDb &db, qint32 idSquadra);

} // namespace qvr
