#pragma once
// Importing a team from another league file: the other roster sorted into the players found
// in this league's archive (by name) and those not found, a not-found player taken under the
// name of an archive player, the roster-size check of the choice, and the writing of the
// chosen players (registration and "Conferma di ..." ledger entry each, at the old cost, the
// contract one year longer or shorter), with the other team's own data when asked.
#include "league/MarketRules.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;
struct RigaRosa;
struct cFantasquadra;

// One player offered by the import dialog. `testo` is what the list shows and what the ledger
// entry names ("D: Rossi Mario [3]"); its first letter is the role the player is registered in.
struct GiocatoreImportato
{
    QString testo;
    qint32 idGiocatore = 0; // in this league's archive; 0 when not found
    quint8 ruolo = 0;
    qint16 contratto = 0;   // the other league's contract code
    qint32 costo = 0;       // the other league's purchase cost
};

struct RosaImportata
{
    QList<GiocatoreImportato> trovati, nonTrovati; // from 0
};

// The contract as the lists show it: "3", or "3P" for a youth contract (code 103).
QString TestoContrattoImportato(qint16 contratto);

// The other roster (element 0 unused) sorted by the players' trimmed names in this archive;
// replacements for the injured list (-1) and loans (-2) are left out.
RosaImportata SmistaRosaDaImportare(LeagueDb &db, const QList<RigaRosa> &rosa);

// A not-found player taken as the archive player `id` of that role and name: "R: name [C]",
// C the contract code as stored.
GiocatoreImportato ImportaComeAltro(const GiocatoreImportato &nonTrovato, qint32 id, quint8 ruolo, const QString &nome);

// The new contract: one year more, or one less but never below 1. A youth contract keeps its
// youth mark: 101 shortened stays 101.
qint16 ContrattoImportato(qint16 contratto, bool decrementa);

// The warning when the chosen players of a role outnumber the league's roster size of that
// role; empty when they fit or the league has free rosters.
QString AvvisoTroppiGiocatori(const RegoleMercato &r, const QList<GiocatoreImportato> &scelti);

// Empties the team (registrations, ledger, line-ups, market closed cleared), copies the other
// team's own data when given, and writes the chosen players; all or nothing.
bool RegistraImportazione(LeagueDb &db, qint32 idSquadra, const QList<GiocatoreImportato> &scelti, bool decrementa,
                          const std::optional<cFantasquadra> &datiSquadra);

} // namespace qvr
