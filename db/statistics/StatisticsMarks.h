#pragma once
// The league-specific layer of the archive's statistics tables: which players are on the
// open league's rosters (the rostered marks), which of its fantasy teams own them (the owner
// table StatisticheTesserato and the owner lists "+A++B+"), which league the marks belong to
// (StatisticheInfo.Lega), and the reading of a user's statistics query.
//
// None takes a transaction of its own or catches an error: they run inside the caller's
// level, and a failing statement (DaoError) reaches the caller with the statements before it
// done.
#include "platform/dao/StatementBounds.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct cStatistiche;

// Empty the statistics tables: Statistiche, StatisticheInfo, StatisticheTesserato; and the
// Top & Flop tables.
void SvuotaStatistiche(LeagueDb &db);
void SvuotaTopFlop(LeagueDb &db);

// Clear the rostered marks of the archive's players (or of the statistics rows), the
// header's league and the owner table.
void ResettaTesseratiStatistiche(LeagueDb &db);
void ResettaTesseratiTabellaStatistiche(LeagueDb &db);
// Set the marks of the open league's rostered players in the archive (or in the statistics
// rows), add their owners, and write the league file's name into the header (its other
// fields kept; a missing header is written with only Lega).
void MarcaTesseratiStatistiche(LeagueDb &db);
void MarcaTesseratiTabellaStatistiche(LeagueDb &db);
// The same for the fantasy teams of the given divisions only (none: nobody is marked).
void MarcaTesseratiDivisioniStatistiche(LeagueDb &db, const QList<qint32> &divisioni);

// Write each owned player's owner list into Statistiche (Fantasquadre, and its first 254
// characters into FantasquadreTxt), or into StatisticheTopFlop (Fantasquadre).
void AggiornaFantasquadreStatistiche(LeagueDb &db);
void AggiornaFantasquadreTopFlop(LeagueDb &db);

// The columns CaricaStatistiche copies, positions 1 to 33 of the statistics query window
// (position 0 unused; 31 is Squadra, always read).
using ColonneStatistiche = std::array<bool, 34>;

// Why a statistics query was refused or stopped.
struct RifiutoQueryStatistiche
{
    QString messaggio;
};

// Runs the user's statistics query read-only and fills `righe` from index 0 with at most
// `limite` rows (no limit when missing): ID and Squadra always, the chosen columns besides.
// The query must be a single SELECT that reads Statistiche and nothing else; any other text
// is refused before anything runs (the result says why) and `righe` is left empty. Query
// files are exchanged between users: the query runs within `limiti` (Esc, time, memory), and
// one stopped leaves `righe` empty and the result says why; nothing is changed. Any other
// failure of the engine reaches the caller.
std::optional<RifiutoQueryStatistiche> CaricaStatistiche(LeagueDb &db, const QString &query,
                                                         QList<cStatistiche> &righe, const ColonneStatistiche &colonne,
                                                         std::optional<qint16> limite = std::nullopt,
                                                         const dao::StatementBounds &limiti = {});

// Why a statement from outside was stopped, to follow "... è stata interrotta": " perché
// durava più di 120 secondi", " perché occupava più di 256 MB di memoria", or nothing for
// Esc.
QString MotivoInterruzione(dao::StatementStop perche, const dao::StatementBounds &limiti);

} // namespace qvr
