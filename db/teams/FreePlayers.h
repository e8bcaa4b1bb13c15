#pragma once
// The free-player search of the transfer market: the Serie A players of the archive's latest
// matchday whom no team of the league (or of one division) holds, filtered by role and
// Serie A team and sorted by five keys.
//
// Each search rewrites GiocatoreA.MarkTesserato of the whole archive before it selects. No
// error handler: an engine error reaches the caller.
#include <QList>
#include <QString>

#include <array>

namespace qvr {

class LeagueDb;
struct RigaGiocatoreLibero;

// Sort codes, one per sort position: 0 player code, 1 price, 2 name, 3 role, 4 Serie A team.
using CodiciOrdinamento = std::array<qint16, 5>;

// What the search asks for besides the duplicates flag.
struct FiltroLiberi
{
    bool P = true;
    bool D = true;
    bool C = true;
    bool A = true;
    CodiciOrdinamento ordine{2, 0, 1, 3, 4};
    qint32 squadraDiA = -1;   // a SquadraDiA.ID, or -1 for every team
};

// The statement that selects the unmarked players of ListaLiberi. A sort code outside 0 to
// 4 is refused: throws DaoError (3001, invalid argument).
QString TestoSelezioneLiberi(const FiltroLiberi &filtro);

// Fills `liberi` (element 0 empty) and returns the number found. With `duplicati` no player
// is excluded. A sort code outside 0 to 4 is refused before anything is changed.
qint16 CercaGiocatoriLiberi(LeagueDb &db, QList<RigaGiocatoreLibero> &liberi, bool duplicati,
                            const FiltroLiberi &filtro);
// The same, excluding only the players held by teams of division `idDivisione` (0: the
// teams of no division).
qint16 CercaGiocatoriLiberiDivisione(LeagueDb &db, QList<RigaGiocatoreLibero> &liberi, bool duplicati,
                                     const FiltroLiberi &filtro, qint32 idDivisione);

} // namespace qvr
