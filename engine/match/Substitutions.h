#pragma once
// Who fills a side's eleven playing slots: the graded starters, bench players for the starters
// without a grade, official reserves, or the manual substitutions the administrator entered,
// and the substitution choice list when the competition's limit leaves a real choice.
#include "engine/match/Decimals.h"
#include "engine/match/MatchTypes.h"
#include "engine/match/SideIndex.h"

#include <QList>

#include <array>

namespace qvr {

struct cCompetizione;

// True as soon as a row carries a manual substitution (Manuale not 0).
bool VerificaFormazioneManuale(const FormazioneCalcolo &righe);

// The manual substitutions applied to a copy of the rows: each starter whose Manuale names a
// row's ID leaves (Pos -1, Manuale 0) and that row starts (Pos 0); then the rows are put in role
// order by exchange sort (rows already in role order stay). `marche` gets, per row after the
// call, the row's Manuale as it arrived, or 1 for a row that came in; `origini` the row's
// position (0-based) in the rows as they arrived.
void ApplicaSostituzioniManuali(FormazioneCalcolo &righe, QList<qint32> &marche, QList<int> &origini);

// The slot operations; slots past the eleventh are ignored (a line-up may list twelve starters).
inline void OccupaPosto(TabellePosti &t, int posto, int lato, qint16 riga, qint16 stato)
{
    if (posto < 1 || posto > kPostiInCampo)
        return;
    t.PostiInCampo[lato][posto] = PostoInCampo{riga, stato};
    t.RigheInCampo[lato][posto] = riga;
}
void AssegnaRiservaUfficio(TabellePosti &t, int posto, int lato, int ruolo);
void LiberaPosto(TabellePosti &t, int posto, int lato);

// Manual mode of a side: fills its slots from its rows (caller's order) and the manual
// substitutions. No limit applies and no choice list is built.
void SostituzioniManuali(const FormazioneCalcolo &righe, int lato, TabellePosti &t);

// What the automatic mode of a side decided about its choice list.
struct SceltaLato
{
    bool SceltaSostituzioni = false;   // a choice list was built
    bool RiservaUfficioPortiere = false;
    // When a list was built: the stored EntratoRiserva flags of the side's rows in this match
    // are cleared and set on these players.
    QList<qint32> idEntratoRiserva;
};

// Automatic mode of a side. `memorizzate` is the side's last choice list as the results window
// keeps it: its ticks take precedence over the stored flags, and it is replaced whenever a list
// is built. The grade routines' figures come with the rows.
void SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, int lato, TabellePosti &t,
                             ProposteLato &memorizzate, SceltaLato &scelta, const Arrotondamento &r);
// The same with the side's rows already indexed; a list built goes to `nuove` (true returned)
// and `memorizzate` is only read.
bool SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, const IndiceRighe &indice,
                             int lato, TabellePosti &t, const ProposteLato &memorizzate, ProposteLato &nuove,
                             SceltaLato &scelta, const Arrotondamento &r);

// The graded bench player of the role with the lowest bench number (the last row in row order
// at that number), or 0; the n-th graded bench player of the role in bench order (row order for
// equal numbers), or 0. Positions are 1-based.
int CercaPrimaRiservaConVoto(const FormazioneCalcolo &righe, int ruolo);
// The same with the grade test a calculation uses (conVoto, or conVotoGP for the Grand Prix).
int CercaPrimaRiserva(const FormazioneCalcolo &righe, int ruolo, bool GiocatoreCalcolo::*graduato);
// The largest bench number of the rows (0 without a bench).
int UltimaPanchina(const FormazioneCalcolo &righe);
int CercaRiservaConVoto(const FormazioneCalcolo &righe, int ruolo, int n);

// Letter of a role: "P", "D", "C", "A".
QString LetteraRuoloCalcolo(int ruolo);

} // namespace qvr
