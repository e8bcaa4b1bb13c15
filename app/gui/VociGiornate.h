#pragma once
// The per-matchday entries of the main toolbar: for each Serie A matchday of the open league's
// archive one line-up, one grades and one results tool, listed in the menus "Inserisci
// &Formazioni...", "Inserisci &Voti..." and "Calcola &Risultati...", with the next matchday to
// play marked by the pictures of the next-matchday commands and set apart by separators.
#include "app/PianoGiornate.h"

#include <functional>

namespace qvr {

class BarraComandi;
class LeagueDb;

class VociGiornate
{
public:
    // `disponibile` tells whether a kind's chain can start (its first window exists); the
    // entries of a kind that cannot are listed disabled.
    VociGiornate(BarraComandi &barra, LeagueDb &db, std::function<bool(TipoVoceGiornata)> disponibile);

    // Rebuilds the three menus from the open league and enables the two next-matchday
    // commands when some matchday has fantasy matches. With no league open it only disables
    // those two and leaves the menus as they are.
    void CreaComandiGiornate();
    // Removes every per-matchday tool still in the toolbar, up to the highest one ever
    // created, whatever the archive holds now. The separators stay until the next rebuild.
    void RimuoviComandiGiornate();

    // The highest matchday whose tools are in the toolbar; 0 when none is.
    int massimaCreata() const { return m_massimaCreata; }

private:
    void costruisci(const PianoGiornate &piano);
    void rimuoviDa(int prima);

    BarraComandi &m_barra;
    LeagueDb &m_db;
    std::function<bool(TipoVoceGiornata)> m_disponibile;
    int m_massimaCreata = 0;
};

} // namespace qvr
