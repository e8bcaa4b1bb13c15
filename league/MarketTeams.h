#pragma once
// Adding and removing the league's fantasy teams from the market window: a new team with its
// automatic entries (Grand Prix pairings and matches included), and a removal followed by the
// renumbering of every group's positions so that no group keeps a hole.
#include <QString>

namespace qvr {

class LeagueDb;
struct cFantasquadra;

// A new team as the market adds it: "Squadra <n>" (n = the teams before it plus one), the
// first free number, the kit defaults, the auction phase.
cFantasquadra NuovaSquadraMercato(LeagueDb &db, int squadreEsistenti, qint32 idDivisione);

// The matchday a team added now joins the groups from: the last played fantasy matchday when
// it is the archive's last, else the next one.
qint16 GiornataDiIscrizione(LeagueDb &db);

// Stores the team and enters it into every group of the competitions with automatic entry
// (one Grand Prix pairing and match per fantasy matchday not yet marked). Its new ID, or 0
// when a write failed (nothing of it stays).
qint32 AggiungiSquadraMercato(LeagueDb &db, cFantasquadra &squadra);

// Removes the team with what hangs on it, then compacts every group's positions. False when
// a write failed (nothing of it stays).
bool EliminaSquadraMercato(LeagueDb &db, qint32 idSquadra);

// Renumbers the occupants (direct entries and this league's passes) of every group 1 to n in
// their order, moving the pairings along; groups already numbered 1 to n stay as they are.
// False when a write failed.
bool RicompattaPosizioniGironi(LeagueDb &db);

// The refusals of the two buttons.
QString AvvisoTroppeSquadre();
QString DomandaEliminaSquadra(const QString &nome);
QString AvvisoUnicaSquadra();

} // namespace qvr
