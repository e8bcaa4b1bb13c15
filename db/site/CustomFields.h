#pragma once
// The custom team fields of the open league file (tables Campo and CampoValore).
//
// The single-row routines work on the league record layer's handle inside the caller's
// transaction level; a failure goes to GestisciErroreDB (undoing the innermost level) and
// gives false; a key that matches no row is no failure. The lists and the bulk delete run on
// the league query handle and let a failure (DaoError) reach the caller; a list replaces the
// caller's list and holds its rows from index 0.
#include "db/records/cCampo.h"

#include <QList>

namespace qvr {

class LeagueDb;

bool LeggiCampo(LeagueDb &db, cCampo &campo);
// Nome is stored trimmed, and as Null when it is blank.
bool AggiornaCampo(LeagueDb &db, const cCampo &campo);
// The field's values stay (EliminaValoriCampo removes them).
bool EliminaCampo(LeagueDb &db, const cCampo &campo);
// Puts the new row's key into the record's ID.
bool AggiungiCampo(LeagueDb &db, cCampo &campo);

bool LeggiCampoValore(LeagueDb &db, cCampoValore &valore);
bool AggiornaCampoValore(LeagueDb &db, const cCampoValore &valore);
bool AggiungiCampoValore(LeagueDb &db, cCampoValore &valore);

void EliminaValoriCampo(LeagueDb &db, qint32 idCampo);
// Every field by Ordine (equal positions in storage order).
void ListaCampi(LeagueDb &db, QList<cCampo> &campi);
// The team's value of each field of ListaCampi, at the same index; an entry with ID 0 when
// the team has none.
void CercaValoreCampo(LeagueDb &db, qint32 idSquadra, QList<cCampoValore> &valori);
// Every stored value whose field exists, with its field at the same index, by team and
// then field order.
void ListaCampiValori(LeagueDb &db, QList<cCampo> &campi, QList<cCampoValore> &valori);

} // namespace qvr
