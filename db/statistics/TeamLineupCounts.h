#pragma once
// What a team's statistics count over its stored line-up rows: the starts of each player and
// the substitutions made. Either in one statement of their own (ContaTitolariEdEntrati), or
// tallied by a reader that goes over the team's open-league rows anyway
// (ConteggioTitolariEdEntrati), with the same figures.
#include <QList>

#include <map>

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

// The same counts from rows given one at a time. A reader of the team's open-league rows (all
// of them, whatever their match) gives each row Conta takes; the team's rows of other leagues,
// which only the substitutions count, are read by conteggi().
class ConteggioTitolariEdEntrati
{
public:
    // Whether either figure counts a row of Formazione (a start, or a bench position with
    // Entrato set), from its Pos (`senzaPos`: Null) and Entrato as read: Pos=0 OR (Pos>0 AND
    // Entrato=True), where a Null position is neither.
    static bool Conta(bool senzaPos, int pos, bool entrato) { return !senzaPos && (pos == 0 || (pos > 0 && entrato)); }

    // A row that counts: a start when `pos` (Formazione.Pos as read) is 0, else a substitution.
    void riga(qint32 idGiocatore, int pos);
    // The counts, with the team's rows of other leagues read now.
    TitolariEdEntrati conteggi(LeagueDb &db, qint32 idSquadra);

private:
    std::map<qint32, int> m_partenze;   // by player, in the order ContaTitolariGiocatori gives them
    int m_entrati = 0;
};

} // namespace qvr
