#pragma once
// The roll of honour of the open league file (tables AlboCompetizione, AlboFantasquadra and
// AlboPosizione).
//
// The single-row routines work on the league record layer's handle, inside whatever
// transaction level the caller holds. A failure goes to GestisciErroreDB (which undoes the
// innermost level) and the routine returns false; a key that matches no row is no failure.
// Texts are stored trimmed. The lists and deletes run on the league query handle (or on the
// database given) and let a failure (DaoError) reach the caller. Lists replace the caller's
// list and hold the rows from index 0 on.
#include "db/records/cAlbo.h"

#include <QList>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

// Competitions of the roll. The add puts the new row's number into the record's ID.
bool LeggiAlboCompetizione(LeagueDb &db, cAlboCompetizione &albo);
bool AggiornaAlboCompetizione(LeagueDb &db, const cAlboCompetizione &albo);
bool EliminaAlboCompetizione(LeagueDb &db, const cAlboCompetizione &albo);
bool AggiungiAlboCompetizione(LeagueDb &db, cAlboCompetizione &albo);

// Teams of the roll, the same way.
bool LeggiAlboFantasquadra(LeagueDb &db, cAlboFantasquadra &albo);
bool AggiornaAlboFantasquadra(LeagueDb &db, const cAlboFantasquadra &albo);
bool AggiungiAlboFantasquadra(LeagueDb &db, cAlboFantasquadra &albo);

// Placings, found by their four key fields. There is no update: a changed placing is
// deleted under its old key and added again. The table refuses a second placing with the
// same key.
bool LeggiAlboPosizione(LeagueDb &db, cAlboPosizione &posizione);
bool EliminaAlboPosizione(LeagueDb &db, const cAlboPosizione &posizione);
bool AggiungiAlboPosizione(LeagueDb &db, const cAlboPosizione &posizione);

// Every roll competition (team) by name, names trimmed.
void ListaAlboCompetizioni(LeagueDb &db, QList<cAlboCompetizione> &lista);
void ListaAlboFantasquadre(LeagueDb &db, QList<cAlboFantasquadra> &lista);
// The placings that belong to a roll competition and a roll team, by year, season,
// competition and position.
void ListaAlboPosizioni(LeagueDb &db, QList<cAlboPosizione> &lista);
// The placings whose roll entries exist, joined with the names of what the entries stand
// for; by roll team name when `perNomeFantasquadra`, otherwise in no particular order.
void ListaAlboCompleto(LeagueDb &db, QList<AlboRigaCompleta> &lista, bool perNomeFantasquadra = false);
// The years (ascending), and the season and year pairs, that hold placings.
void ListaAnniAlbo(LeagueDb &db, QList<qint16> &lista);
void ListaStagioniAlbo(LeagueDb &db, QList<AlboAnnoStagione> &lista);
// The roll entries of another open league file, names as stored.
void ListaAlboCompetizioniTutte(dao::Database &altra, QList<cAlboCompetizione> &lista);
void ListaAlboFantasquadreTutte(dao::Database &altra, QList<cAlboFantasquadra> &lista);

// Delete a roll entry together with its placings; the placings of one competition and year
// (every season).
void EliminaAlboCompetizioneConPosizioni(LeagueDb &db, qint32 idAlboCompetizione);
void EliminaAlboFantasquadraConPosizioni(LeagueDb &db, qint32 idAlboFantasquadra);
void EliminaAlboPosizioniAnno(LeagueDb &db, qint32 idAlboCompetizione, qint16 anno);

} // namespace qvr
