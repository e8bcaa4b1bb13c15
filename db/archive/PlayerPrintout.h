#pragma once
// The print sheet of the Serie A archive editor: the players of a matchday, of one team or
// of all, ordered by three keys the user chooses.
#include <QtGlobal>

namespace qvr {

class LeagueDb;

namespace grid {
class Grid;
}

// Sort keys, in the order of the print dialog's lists.
enum ChiaveStampaGiocatori : qint16 {
    ChiaveCodice = 0,
    ChiaveCosto = 1,
    ChiaveNome = 2,
    ChiaveSquadra = 3,
    ChiaveRuolo = 4,
};

struct OrdineStampa
{
    qint16 chiave = ChiaveNome;
    qint16 discendente = 0;   // non-zero: descending
};

// Writes one row per player from row 3 on (rows 1 and 2 are the caller's heading): code,
// price, role word, team, name, coloured by role and framed. False, with the sheet
// untouched, when a key is outside 0 to 4. A DaoError reaches the caller.
bool StampaGiocatoriSquadraDiA(LeagueDb &db, grid::Grid &foglio, bool tutteLeSquadre, qint32 idSquadra,
                               qint16 giornata, OrdineStampa primo, OrdineStampa secondo, OrdineStampa terzo);

} // namespace qvr
