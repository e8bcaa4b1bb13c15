/*
 * Maps a criterion code to its column and kind, decides which matches count, and scores one match
 * for the English average. These are fixed rules with no state.
 */
#include "engine/standings/CodiciClassifica.h"

namespace qvr {

std::optional<CriterioClassifica> CriterioDaCodice(qint32 codice)
{
    static const CriterioClassifica criteri[] = {
        {1, colonna::Punti, false, false},
        {2, colonna::PuntiScontriDiretti, false, true},
        {3, colonna::DifferenzaReti, false, false},
        {4, colonna::DifferenzaRetiScontriDiretti, false, true},
        {5, colonna::DifferenzaRetiScontriDirettiX2, false, true},
        {6, colonna::MediaParziali, false, false},
        {7, colonna::MediaTotali, false, false},
        {8, colonna::SommaParziali, false, false},
        {9, colonna::SommaTotali, false, false},
        {10, colonna::GolFatti, false, false},
        {11, colonna::GiornataIngresso, true, false},
        {12, colonna::GolFattiX2, false, false},
        {13, colonna::Sorteggio, true, false},
        {14, colonna::GolFattiScontriDiretti, false, true},
        {15, colonna::GolFattiScontriDirettiX2, false, true},
        {16, colonna::MediaInglese, false, false},
    };
    // The code minus one is the index, so the entries must stay in code order without gaps.
    if (codice < 1 || codice > 16)
        return std::nullopt;
    return criteri[codice - 1];
}

bool IncontroContato(qint32 idTipo, bool giocato)
{
    return giocato && (idTipo == 1 || (idTipo >= 4 && idTipo <= 8));
}

int ValoreMediaInglese(bool casa, int golPropri, int golAvversari, bool nuova)
{
    // Goals come from the scored side's view, so the away side passes its own goals first. A 1-1
    // draw gives the home side -1, or -2 with `nuova`, and the away side 0 in both tables.
    if (golPropri > golAvversari)
        return casa ? 0 : (nuova ? 2 : 1);
    if (golPropri == golAvversari)
        return casa ? (nuova ? -2 : -1) : 0;
    return casa ? (nuova ? -3 : -2) : -1;
}

} // namespace qvr
