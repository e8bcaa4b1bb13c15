#pragma once
// The best-eleven settings: ten league options (table Opzione, so they travel with the league
// and are written inside the line-up window's transaction), their defaults, and the tables
// that turn a stored list index into a window of matchdays or an exclusion threshold.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace qvr {

class LeagueDb;

struct ImpostazioniBest11
{
    int giornateDiCalcolo = 0;              // index of VociGiornateBest11
    std::array<int, 4> mvFm{50, 50, 50, 50}; // per role 1-4: fantasy share of the value, percent
    bool mvFmUguali = false;
    int tcf = 75;                           // home-or-away share of the value, percent
    double diffPreferisci = 0.2;            // home preference margin; <= 0 switches it off
    int escludiAffidabilita = 0;            // index of VociEsclusioneBest11
    int escludiDisponibilita = 0;           // index of VociEsclusioneBest11
    bool andamentoUguali = false;
    std::array<int, 4> andamento{50, 50, 50, 50}; // per role 1-4: fantasy-trend share, percent
    double diffAndamento = 0.2;             // rising-form preference margin; <= 0 switches it off

    bool operator==(const ImpostazioniBest11 &) const = default;
};

// The stored values; a missing or unreadable row gives the default.
ImpostazioniBest11 LeggiImpostazioniBest11(LeagueDb &db);
// Writes all sixteen rows (adding the missing ones).
void ScriviImpostazioniBest11(LeagueDb &db, const ImpostazioniBest11 &impostazioni);

// "Tutte", "Ultima", "Ultime 3" ... "Ultime 20".
QStringList VociGiornateBest11();
// "Non escludere", "5 %" ... "50 %", "60 %" ... "90 %".
QStringList VociEsclusioneBest11();

// The matchdays of window `indice` looking back from the last played matchday `ultima`;
// nullopt for the whole season (index 0, or an index outside the list).
std::optional<std::pair<qint16, qint16>> FinestraGiornateBest11(int indice, qint16 ultima);

// The threshold of an exclusion index: -1 for "Non escludere", 5 x index up to 50, then 60,
// 70, 80, 90; 0 for an index outside the list.
int SogliaEsclusioneBest11(int indice);

} // namespace qvr
