#pragma once
// The best ("Top") and worst ("Flop") players of each role from the Top & Flop table,
// laid into a grid: grid[r][j] is the player of role r (1 to 4) at rank j (from 1; rank 0
// and row 0 are never filled). A cell whose role ran out of players holds a record with ID
// -1. The grid grows to the ranks it needs; cells outside the ranks asked for stay as they
// were. No error handler: a failing statement reaches the caller with the grid partly
// filled.
#include <QList>

#include <array>

namespace qvr {

class LeagueDb;
struct cStatisticheTopFlop;

using GrigliaTopFlop = QList<QList<cStatisticheTopFlop>>;
// One count per role: element r-1 for role r.
using ConteggiRuoli = std::array<qint16, 4>;

// The common filter of the six lists.
struct FiltroTopFlop
{
    qint16 minimaAffidabilita = 0;
    // 0: rank by FMT, then MVT; any other value: by MVT, then FMT.
    qint16 ordine = 0;
    // Rostered and free players; both or neither: every player.
    bool tesserati = true;
    bool liberi = true;
};

void ListaTopRuoli(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi, const FiltroTopFlop &filtro);
void ListaFlopRuoli(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi, const FiltroTopFlop &filtro);
// Among the players the fantasy team holds (not sold), by the role it holds them under.
void ListaTopRuoliFantasquadra(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi,
                               const FiltroTopFlop &filtro, qint32 idFantasquadra);

// The reserves: per role, the `riempi` players ranked right after the first `salta`; every
// cell up to the largest fill count starts as an ID -1 record.
void ListaTopRuoliRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                          const ConteggiRuoli &riempi, const FiltroTopFlop &filtro);
void ListaFlopRuoliRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                           const ConteggiRuoli &riempi, const FiltroTopFlop &filtro);
void ListaTopRuoliFantasquadraRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                                      const ConteggiRuoli &riempi, const FiltroTopFlop &filtro,
                                      qint32 idFantasquadra);

} // namespace qvr
