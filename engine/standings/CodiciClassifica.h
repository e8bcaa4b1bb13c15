#pragma once
// The sixteen standing criteria (TipoClassifica.Codice): the column each writes in the
// standings work table, its sort direction and whether it is a head-to-head criterion,
// computed only among teams still level. And the figure columns beside them.
#include <QtGlobal>

#include <optional>

namespace qvr {

struct CriterioClassifica
{
    qint32 codice = 0;
    int colonna = 0;
    bool crescente = false;      // "Giornata di ingresso" and "Sorteggio": the lower value ranks higher
    bool scontriDiretti = false; // head-to-head: computed within each run of level teams
};

// The criterion of a code 1 to 16; nothing for any other code.
std::optional<CriterioClassifica> CriterioDaCodice(qint32 codice);

namespace colonna {
// Criteria (the columns of codes 1 to 16).
inline constexpr int Punti = 2;
inline constexpr int PuntiScontriDiretti = 3;
inline constexpr int DifferenzaReti = 4;
inline constexpr int DifferenzaRetiScontriDiretti = 5;
inline constexpr int DifferenzaRetiScontriDirettiX2 = 6;
inline constexpr int MediaParziali = 7;
inline constexpr int MediaTotali = 8;
inline constexpr int SommaParziali = 9;
inline constexpr int SommaTotali = 10;
inline constexpr int GolFatti = 11;
inline constexpr int GolFattiX2 = 12;
inline constexpr int GolFattiScontriDiretti = 13;
inline constexpr int GolFattiScontriDirettiX2 = 14;
inline constexpr int GiornataIngresso = 15;
inline constexpr int Sorteggio = 16;
// Figures: results at home, away and in total, the English average, goals, score extremes.
inline constexpr int PcV = 17, PcN = 18, PcP = 19, PfV = 20, PfN = 21, PfP = 22, PtV = 23, PtN = 24, PtP = 25;
inline constexpr int MediaInglese = 26;
inline constexpr int RcF = 27, RcS = 28, RfF = 29, RfS = 30, RtF = 31, RtS = 32;
inline constexpr int PMin = 33, PMax = 34, PDSt = 35, PAvv = 36, TMin = 37, TMax = 38, TDSt = 39, TAvv = 40;
// The bonus/malus points the ranking added to the first criterion.
inline constexpr int BonusMalus = 41;
} // namespace colonna

// A played head-to-head match: kinds 1 and 4 to 8.
bool IncontroContato(qint32 idTipo, bool giocato);

// What one head-to-head match adds to a side's English average ("Media Inglese"), by venue
// and result; the competition's NuovaMediaInglese chooses the table.
int ValoreMediaInglese(bool casa, int golPropri, int golAvversari, bool nuova);

} // namespace qvr
