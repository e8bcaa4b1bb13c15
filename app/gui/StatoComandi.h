#pragma once
// Keeps the toolbar in step with the open league: the league and competition commands, the
// per-matchday tools swept when no league is open, the league, competition and forum combos.
// (A closing view leaves the window list through the window manager.)
#include <functional>

namespace qvr {

class BarraComandi;
class ImpostazioniInternet;
class LeagueDb;

class StatoComandi
{
public:
    StatoComandi(BarraComandi &barra, LeagueDb &lega, const ImpostazioniInternet &internet);

    // Builds the per-matchday tools of the open league and sets the two next-matchday
    // commands; with no league open it only disables those two.
    std::function<void()> CreaComandiGiornate;
    // Removes the per-matchday tools, up to the highest one created.
    std::function<void()> RimuoviComandiGiornate;

    void DisabilitaComandiLega();
    void AbilitaComandiLega();
    void CaricaComboCompetizioni();
    void AbilitaComandiCompetizione();
    void DisabilitaComandiCompetizione();
    // Rebuilds the league list and fills the league combo, selecting nothing.
    void CaricaComboLeghe();
    void CaricaListaForum();

private:
    void comandiLega(bool abilitati);
    // The commands that need tables the open league lacks (its upgrade failed) are turned
    // off, their tips saying why.
    void togliComandiSenzaTabelle();

    BarraComandi &m_barra;
    LeagueDb &m_lega;
    const ImpostazioniInternet &m_internet;
};

} // namespace qvr
