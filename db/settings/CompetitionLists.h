#pragma once
// Whole competitions: the lists of the open league's and of another league file's
// competitions, and the copy of one competition's settings from another league file onto a
// competition of the open league.
#include "db/records/cCompetizione.h"

#include <QList>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

// Replaces the list with every competition of the open league, each read in full with
// LeggiCompetizione, by ascending identifier (0-based; empty without competitions). The query
// handles no error: a failure reaches the caller with the list as far as it got; a
// competition whose read fails is reported by LeggiCompetizione and stays as far as it was
// read.
void ListaCompetizioni(LeagueDb &db, QList<cCompetizione> &competizioni);

// The same on another league file the caller opened (and closes), each read with
// CaricaCompetizioneDaDatabase.
void ListaCompetizioniDaDatabase(dao::Database &database, QList<cCompetizione> &competizioni);

// Copies the competition `idOrigine` of the other league file onto the competition
// `idDestinazione` of the open league: every rule (the name included) as
// CaricaCompetizioneDaDatabase reads it, the bands of the eight band tables (the target's
// bands and links deleted, the source's added as new bands of the open league in ascending
// Min) and the allowed formations (the target's deleted, the source's added with their
// modifiers).
//
// Two things stay the open league's own: the target keeps its default-competition mark, so a
// copy never leaves two default competitions nor none where there was one; and an allowed
// formation is matched to the open league's formation with the same numbers of defenders,
// midfielders and forwards (identifiers differ between files), one the open league lacks
// being left out.
//
// On return `lavoro` holds what was written, with the target's ID. The copy begins no
// transaction: it runs in the caller's level. The record routines it calls report their own
// failures; a list query that fails (a band table missing from an older file) reaches the
// caller, what was done before it staying in the caller's level.
void CopiaImpostazioniCompetizione(LeagueDb &db, dao::Database &altraLega, qint32 idOrigine, qint32 idDestinazione,
                                   cCompetizione &lavoro);

} // namespace qvr
