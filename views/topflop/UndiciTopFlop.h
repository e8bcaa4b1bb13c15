#pragma once
// The best ("Top") and worst ("Flop") eleven of the Top & Flop statistics, each with its
// reserves: the formation search, the players of each role and the rows the window's grids
// show. The team window draws a best eleven the same way.
//
// Counts are per role P, D, C, A (element 0 to 3). A zero count of the eleven reads as
// P 1, D 4, C 3, A 3, a zero reserve count as 1, 4, 4, 4.
#include "db/records/StatisticsRecords.h"
#include "db/statistics/TopFlopLists.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr {

class LeagueDb;
struct cModulo;
struct cStatisticheTopFlop;

enum class LatoTopFlop { Top, Flop };

struct ParametriUndici
{
    ConteggiRuoli modulo{1, 4, 3, 3};  // the formation to use or to start from
    ConteggiRuoli riserve{1, 4, 4, 4};
    FiltroTopFlop filtro;
    bool moduloMigliore = true;       // search the formation with the best (worst) total
    bool soloModuliValidi = true;     // among the default competition's formations only
};

struct UndiciTopFlop
{
    ConteggiRuoli modulo{};      // the counts taken
    GrigliaTopFlop giocatori;    // [role 1-4][rank 1..count]; empty slots have ID -1
    GrigliaTopFlop riserve;      // [role 1-4][rank 1..largest reserve count]
    double totale = 0;
};

// What a player shows: MVT when `ordine` is non-zero, else FMT.
double ValoreMostrato(const cStatisticheTopFlop &giocatore, qint16 ordine);

// A value or a total as the grids and labels show it: general format, the program's
// decimal symbol ("6,333").
QString TestoValore(double valore);

ConteggiRuoli ConteggiConPredefiniti(ConteggiRuoli conteggi);
ConteggiRuoli RiserveConPredefinite(ConteggiRuoli riserve);

// The formation taken among the candidates for the totals given in the same order: the
// strictly highest (Top, above 0) or strictly lowest (Flop, below 99999); ties keep the
// earlier one; none taken gives the first. nullopt for an empty list.
std::optional<int> ModuloScelto(LatoTopFlop lato, const QList<double> &totali);

// The candidate formations of the search, by defenders, midfielders, forwards.
QList<cModulo> ModuliCandidati(LeagueDb &db, bool soloModuliValidi);

// Computes one eleven and its reserves from the statistics as they stand.
UndiciTopFlop CalcolaUndici(LeagueDb &db, LatoTopFlop lato, const ParametriUndici &parametri);

// The number of reserves found (entries whose ID is not -1).
qint16 ContaRiserve(const GrigliaTopFlop &riserve);

// "+Alfa++Beta+" shown as "Alfa, Beta".
QString TestoFantasquadre(const QString &fantasquadre);

// One row of an eleven's or a reserves' grid, columns 1 to 6 of the window's grids.
struct RigaUndici
{
    int ruolo = 0;           // 1 P, 2 D, 3 C, 4 A
    QString lettera;         // column 1
    QString nome;            // column 2: "Nome (Squadra)", empty for an empty slot
    double valore = 0;       // column 3
    QString proprietari;     // column 4
    QString fantasquadre;    // column 5 (eleven only)
    qint32 id = -1;          // column 6
};

// The eleven's rows, empty slots included, in role order; the reserves' rows, empty ones left out.
QList<RigaUndici> RigheUndici(const UndiciTopFlop &undici, qint16 ordine);
QList<RigaUndici> RigheRiserve(const UndiciTopFlop &undici, qint16 ordine);

} // namespace qvr
