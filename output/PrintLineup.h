#pragma once
// A fantasy team's list on the line-up printout ("Formazioni Incontri"): the starters and the
// bench as the line-up window shows them, each with shirt, "T" or "R", code, name and Serie A
// team with his place among the penalty takers when that order applies, and on request the
// rest of the roster ("-" rows, the stand). Side 0 writes columns 2 to 6, any other side
// columns 7 to 11.
#include "output/PrintInputs.h"

#include <QList>
#include <QStringList>

namespace qvr::output {

// One team's line-up as the line-up window holds it for the match being printed.
struct FormazioneDaStampare
{
    QList<RigaFormazioneStampa> righe;  // starters (1 to 11), then the bench in bench order
    QStringList rigoristi;              // element k - 1: the k-th taker's GiocatoreA.ID as text
    // The window's penalty-takers page is on (match kinds 6, 7 and 8).
    bool ordineRigori = false;
    QList<RigaRosaStampa> rosa;         // the whole roster, in the window's order
};

// Whether the penalty-taker order shows for a match of this kind: the line-up window switches
// its takers page on for the kinds 6, 7 and 8 (the ties settled by penalties in one go).
bool MostraOrdineRigori(qint32 tipoIncontro);

// From row h: one row per line-up row, then with `conTribuna` one row per roster player not
// in the line-up. Returns the next free row, h + the line-up rows + the stand rows + 1.
int StampaFormazioneSquadra(grid::Grid &sheet, int h, int lato, const FormazioneDaStampare &formazione,
                            bool conTribuna);

// The place of line-up row i's player (1-based) among the penalty takers, 0 when he has none.
// An identifier that is empty or not a whole number matches nobody.
int PosizioneRigorista(const QList<RigaFormazioneStampa> &righe, const QStringList &rigoristi, int i);

} // namespace qvr::output
