#pragma once
// The calendar view's grid: a league's matches and its pairings still without matches, by
// Serie A matchday, with a "Tabe" button on each Serie A matchday header and a "Mod" button
// on each fantasy matchday header, laid out in two blocks side by side. Each Serie A matchday,
// and within it each fantasy matchday and each group, is a print block: a printed page keeps
// it whole, or repeats its headings where it goes on. The two halves of the vertical layout
// go down their printed pages apart, each filling its pages; the pairs of the horizontal one
// fill the pages across both halves. There a matchday goes on on the next page between its
// fantasy matchdays and groups, and only a group's list is kept whole.
//
// The build works on plain values: the calendar rows of the list procedures and the names
// and positions they refer to (`NomiCalendario`), read once per build by CalendarData.h.
// Tests give both directly and read the grid back; nothing here needs a display.
//
// Grid columns: 1 and 2 the left block (texts; buttons and scores), 3 the space between,
// 4 and 5 the right block, 6 to 9 hidden: on a header row the Serie A matchday of a button
// in column 2 (6) or 5 (7), and the competition of a "Mod" button in column 2 (8) or 5 (9).
#include "db/fixtures/CalendarTable.h"
#include "db/records/CompetitionRecords.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qvr {

namespace grid {
class Grid;
}

namespace colonnaCalendario {
inline constexpr int Colonne = 9;
inline constexpr int GiornataSinistra = 6;
inline constexpr int GiornataDestra = 7;
inline constexpr int CompetizioneSinistra = 8;
inline constexpr int CompetizioneDestra = 9;
} // namespace colonnaCalendario

inline const QString kPulsanteTabe = QStringLiteral("Tabe");
inline const QString kPulsanteMod = QStringLiteral("Mod");

// What the entries refer to, read once for a whole build.
struct NomiCalendario
{
    QHash<qint32, QString> squadre;                     // this league's teams: Nome by ID
    QHash<QPair<qint32, qint32>, QString> squadreCache; // other leagues' teams by (IDLega, IDSquadra)
    QHash<qint32, QString> nomiLega;                    // other leagues' names by IDLega
    QHash<qint32, QString> gironi;                      // group names by ID
    QHash<qint32, QString> gruppi;                      // names of groups of groups by ID
    QList<cIscritta> iscritte;                          // every entry, in storage order
    QList<cPassaGirone> passaGirone;                    // in storage order
    QList<cPassaGruppo> passaGruppo;
};

enum class LayoutCalendario { Orizzontale, Verticale };

struct OpzioniCalendario
{
    LayoutCalendario layout = LayoutCalendario::Orizzontale;
    // The columns whose width the user set by hand: the build keeps their widths.
    QList<int> colonneDellUtente;
    // Where the user last scrolled to.
    int rigaSuperiore = 1;
    int colonnaSinistra = 1;
    // False while the program has no window for the manual editing of results: the fantasy
    // matchday headers then carry no "Mod" button (their hidden columns are written all the same).
    bool pulsantiMod = true;
    // Progress of the walk, 20 to 100.
    std::function<void(int)> avanzamento;
};

struct EsitoCalendario
{
    int righe = 1;
    // The header of the last Serie A matchday whose first listed entry was played (or of
    // matchday 1 while none is): the build scrolls it to the top.
    std::optional<int> rigaDaMostrare;
};

// The rows in the order they are shown: Serie A matchday, competition, group, fantasy matchday,
// home team, match before pairing. Texts compare without regard to case; rows that tie on
// every key keep their order. The rows themselves stay where they are.
std::vector<const RigaTabellaIncontri *> OrdinaVociCalendario(const TabellaIncontri &voci);

// Empties the grid and writes the calendar of `voci` (sorted here) into it. Columns 1 to 5 fit
// their texts, as they are now, except those the user sized (`colonneDellUtente`).
EsitoCalendario CaricaCalendarioOrizzontale(grid::Grid &griglia, TabellaIncontri voci, const NomiCalendario &nomi,
                                            OpzioniCalendario opzioni);
EsitoCalendario CaricaCalendario(grid::Grid &griglia, TabellaIncontri voci, const NomiCalendario &nomi,
                                 const OpzioniCalendario &opzioni);

// What a button of the grid asks for: the Serie A matchday, and for "Mod" the competition,
// read from the hidden columns of the button's side. nullopt for any other cell.
struct PulsanteCalendario
{
    bool tabe = false;       // "Tabe"; otherwise "Mod"
    qint16 giornataDiA = 0;
    qint32 idCompetizione = 0;
};
std::optional<PulsanteCalendario> LeggiPulsanteCalendario(const grid::Grid &griglia, int colonna, int riga);

} // namespace qvr
